#include "figures/Graphs.h"

#include <cmath>
#include <cstdlib>

#include "figures/DotSpacing.h"
#include "figures/Figure.h"

namespace vixo {

namespace {

// The walking rule. Positions are 64-bit: a tangent near its quarter turn reaches about
// 1e9 times the amplitude, and its squared distance must not overflow.
class GraphWalker {
public:
    GraphWalker(DotStyle style, bool equalDistanceCounts)
        : lineKind_(style.lineKind),
          limit_(static_cast<long long>(style.interval) * style.interval),
          equalCounts_(equalDistanceCounts) {}

    // The first dot position, always drawn.
    template <class Draw>
    void Start(long long x, long long y, Draw draw) {
        draw(x, y, 0);
        o_ = x;
        p_ = y;
        q_ = 1;
    }

    // A candidate position: true when it became a dot position (drawn or not).
    template <class Draw>
    bool Step(long long x, long long y, Draw draw) {
        const long long dx = x - o_;
        const long long dy = y - p_;
        const long long distance = dx * dx + dy * dy;
        if (equalCounts_ ? distance < limit_ : distance <= limit_) return false;
        if (LineKindDraws(q_, lineKind_)) draw(x, y, q_);
        o_ = x;
        p_ = y;
        ++q_;
        return true;
    }

    void SkipPattern() { ++q_; }
    long long O() const { return o_; }
    long long P() const { return p_; }

private:
    int lineKind_;
    long long limit_;
    bool equalCounts_;
    long long o_ = 0;
    long long p_ = 0;
    int q_ = 0;
};

int Clamped(long long v) {
    if (v > 1000000000) return 1000000000;
    if (v < -1000000000) return -1000000000;
    return int(v);
}

void Put(DotSink sink, long long x, long long y, int index) { sink(Clamped(x), Clamped(y), index); }

}  // namespace

namespace {

// Half a parabola in (u, v) coordinates, v = v0 - k (u - u0)^2 through the point, walked
// along u from the vertex while it is flat and then along v while it is steep; u1 > u0.
// The parabola walks it as given, the irrational function with x and y exchanged.
template <class Emit>
void WalkHalfParabola(long long u0, long long v0, long long u1, long long v1, DotStyle style,
                      Emit emit) {
    const double k = double(v0 - v1) / double((u1 - u0) * (u1 - u0));
    GraphWalker walk(style, false);
    walk.Start(u0, v0, [&](long long u, long long v, int) { emit(u, v, 0, true); });
    auto draw = [&](long long u, long long v, int index) { emit(u, v, index, false); };
    for (long long u = u0 + 1; u <= u1; ++u) {
        const long long du = u - u0;
        const long long v = Trunc(double(v0) - k * double(du * du));
        const long long uBefore = walk.O();
        const long long vBefore = walk.P();
        if (!walk.Step(u, v, draw)) continue;
        // The slope from the last dot position, taken as an angle.
        if (std::tan(double(vBefore - v) / double(u - uBefore)) > 1) break;
    }
    walk.SkipPattern();
    const long long reach = std::llabs(v0 - v1);
    if (k > 0) {
        for (long long v = walk.P() - 1; v >= v0 - reach; --v) {
            walk.Step(Trunc(std::sqrt(double(v0 - v) / k) + double(u0)), v, draw);
        }
    } else if (k < 0) {
        for (long long v = walk.P() + 1; v <= v0 + reach; ++v) {
            walk.Step(Trunc(double(u0) + std::sqrt(double(v0 - v) / k)), v, draw);
        }
    }
}

}  // namespace

WalkResult WalkParabola(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const long long x0 = vertex.x;
    long long x1 = point.x;
    if (x1 == x0) return WalkResult::Nothing;
    // The right half is computed and mirrored.
    if (x1 < x0) x1 = 2 * x0 - x1;
    WalkHalfParabola(x0, vertex.y, x1, point.y, style,
                     [&](long long x, long long y, int index, bool vertexDot) {
                         Put(sink, x, y, index);
                         if (!vertexDot) Put(sink, 2 * x0 - x, y, index);
                     });
    return WalkResult::Drawn;
}

WalkResult WalkIrrational(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const long long y0 = vertex.y;
    long long y1 = point.y;
    if (y1 == y0) return WalkResult::Nothing;
    // Computed downward from the vertex, drawn flipped when the click lies above it.
    const bool flipped = y1 < y0;
    if (flipped) y1 = 2 * y0 - y1;
    WalkHalfParabola(y0, vertex.x, y1, point.x, style,
                     [&](long long y, long long x, int index, bool) {
                         Put(sink, x, flipped ? 2 * y0 - y : y, index);
                     });
    return WalkResult::Drawn;
}

WalkResult WalkHyperbola(PagePoint origin, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const long long x0 = origin.x;
    const long long y0 = origin.y;
    const long long x1 = point.x;
    const long long y1 = point.y;
    if (x1 == x0 || y1 == y0) return WalkResult::Nothing;
    const double k = double(x0 - x1) * double(y1 - y0);
    const double m = std::sqrt(std::fabs(k));
    // Right branch (direction +1) or left branch (-1); w the side of the origin's row.
    const long long direction = x1 > x0 ? 1 : -1;
    const long long w = y1 > y0 ? 1 : -1;
    // The mirror in the hyperbola's axis.
    auto withMirror = [&](long long x, long long y, int index) {
        Put(sink, x, y, index);
        Put(sink, x0 - direction * w * (y0 - y), y0 - direction * w * (x0 - x), index);
    };
    const long long dx = std::llabs(x1 - x0);
    const long long dy = std::llabs(y1 - y0);
    const long long reach = dx < dy ? dy : dx;

    GraphWalker walk(style, true);
    walk.Start(Trunc(double(x0) + double(direction) * m + 0.5), Trunc(double(y0) + w * m + 0.5),
               [&](long long x, long long y, int index) { Put(sink, x, y, index); });
    const long long first = Trunc(double(x0) + double(direction) * (m + 1) + 0.5);
    const long long last = x0 + direction * reach;
    for (long long x = first; direction > 0 ? x <= last : x >= last; x += direction) {
        walk.Step(x, Trunc(double(y0) - k / double(x - x0) + 0.5), withMirror);
    }
    return WalkResult::Drawn;
}

WalkResult WalkTrigonometric(Trigonometric function, PagePoint origin, PagePoint point,
                             DotStyle style, DotSink sink) {
    const int d = style.interval;
    if (d < 1) return WalkResult::Nothing;
    const long long x0 = origin.x;
    const long long y0 = origin.y;
    const long long width = std::llabs(static_cast<long long>(point.x) - x0);
    const long long amplitude = static_cast<long long>(point.y) - y0;
    const long long band = std::llabs(amplitude);
    if (width < 2 * d || band < 2 * d) return WalkResult::Nothing;
    const double direction = point.x > origin.x ? 1.0 : -1.0;
    const bool tan = function == Trigonometric::Tan;
    // Tan is drawn with its reflection through the origin, and only inside the band.
    auto draw = [&](long long x, long long y, int index) {
        if (!tan) {
            Put(sink, x, y, index);
        } else if (y >= y0 - band && y <= y0 + band) {
            Put(sink, x, y, index);
            Put(sink, 2 * x0 - x, 2 * y0 - y, index);
        }
    };
    const double w = double(width);
    const long long quarterAmplitude = amplitude / 4;

    GraphWalker walk(style, false);
    walk.Start(x0, function == Trigonometric::Cos ? point.y : y0,
               [&](long long x, long long y, int index) { Put(sink, x, y, index); });
    for (double r = 0; r <= w; r += 0.01) {
        const long long x = Trunc(double(x0) + r * direction + 0.5);
        double y = 0;
        switch (function) {
            case Trigonometric::Sin:
                y = double(y0) + double(amplitude) * std::sin(r * 6.2832 / w) + 0.5;
                break;
            case Trigonometric::Cos:
                y = double(y0) + double(amplitude) * std::cos(r * 6.2832 / w) + 0.5;
                break;
            case Trigonometric::Tan:
                y = double(y0) + std::tan(r * 1.571 / w) * double(quarterAmplitude) + 0.5;
                break;
        }
        walk.Step(x, Trunc(y), draw);
    }
    return WalkResult::Drawn;
}

std::string GraphNothingDrawnReason(int code, PagePoint first, PagePoint second, bool landscape) {
    // The graphs other than the hyperbola exchange x and y in the landscape view.
    if (landscape && code != kFigureHyperbola) {
        first = {first.y, first.x};
        second = {second.y, second.x};
    }
    switch (code) {
        case kFigureParabola:
            if (second.x == first.x) return "the point lies in the vertex's column";
            break;
        case kFigureIrrational:
            if (second.y == first.y) return "the point lies in the vertex's row";
            break;
        case kFigureHyperbola:
            if (second.y == first.y) return "the point lies on the origin's row";
            if (second.x == first.x) return "the point lies on the origin's column";
            break;
        default:
            break;
    }
    return {};
}

}  // namespace vixo
