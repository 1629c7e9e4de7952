// What every figure walk shares: page points, the conversions from reals to dot positions, the
// sink that receives each drawn position, and the outcome of a walk.
//
// A figure is computed by exactly one walk; committing, previewing and rendering a registered
// figure differ only in the sink that the walk hands its positions to.
#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>

namespace vixo {

struct PagePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(PagePoint, PagePoint) = default;
};

// Real to dot position: drops the fraction toward zero. Values far outside any page are held
// at +-1e9 so that a wild input can never overflow the integer.
inline int Trunc(double value) {
    if (!(value == value)) return 0;  // NaN
    if (value > 1e9) return 1000000000;
    if (value < -1e9) return -1000000000;
    return static_cast<int>(value);
}
// "Rounding" of the drawing rules: add 0.5, then truncate toward zero.
inline int Round(double value) { return Trunc(value + 0.5); }

// Pattern index handed with positions that are drawn without asking the line kind.
inline constexpr int kUnpatterned = -1;

// A non-owning reference to a callable taking (x, y, patternIndex) or (x, y). It lives only
// for the call it is passed to, so a lambda written in the argument list is fine.
class DotSink {
public:
    template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, DotSink> &&
             (std::invocable<F&, int, int, int> || std::invocable<F&, int, int>))
        DotSink(F&& callable)  // NOLINT: implicit on purpose, so walks take lambdas directly
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, int x, int y, int index) {
              auto& f = *static_cast<std::remove_reference_t<F>*>(object);
              if constexpr (std::invocable<F&, int, int, int>) {
                  f(x, y, index);
              } else {
                  (void)index;
                  f(x, y);
              }
          }) {}

    void operator()(int x, int y, int index) const { call_(object_, x, y, index); }

private:
    void* object_;
    void (*call_)(void*, int, int, int);
};

enum class WalkResult {
    Nothing,        // a degenerate figure: nothing is drawn, registered or snapshotted
    Drawn,          // the figure was walked (line kinds may still have drawn no dot)
    DrawnUnclosed,  // ellipse whose closing arc could not be formed: no closing arc, no centre
};

// Dot interval and line kind: all a walk needs besides the geometry.
struct DotStyle {
    int interval = 7;
    int lineKind = 0;
};

}  // namespace vixo
