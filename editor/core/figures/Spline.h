// The spline tool's relay points and the curve through them: a straight dotted segment for
// two points, otherwise a cubic per segment (natural ends when open, periodic when closed),
// dotted so that consecutive dots are more than one interval apart.
#pragma once

#include <array>

#include "figures/DotSink.h"

namespace vixo {

inline constexpr int kSplineRelayLimit = 50;

struct RelayPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(RelayPoint, RelayPoint) = default;
};

// The relay points of the curve being built. One more slot than the limit holds the copy of
// the first point that closes a curve of 50 points.
class SplineRelays {
public:
    enum class Click {
        Started,       // the first point
        Added,         // one more relay point
        FinishOpen,    // clicked on the last point: draw the open curve through Points()
        FinishClosed,  // clicked on the first point: Points() now ends with its copy
        Refused,       // 50 points held: "Stop to make line longer."
    };

    // A left click at p; "on" a point means a squared distance below 25 dots.
    Click LeftClick(PagePoint p);
    // Right button: drops the last point; false when none is left (back to click state 0).
    bool RemoveLast();
    void Clear() { count_ = 0; }

    int Count() const { return count_; }
    const RelayPoint* Points() const { return points_.data(); }
    const RelayPoint& Point(int index) const { return points_[index]; }
    const RelayPoint& Last() const { return points_[count_ - 1]; }

private:
    std::array<RelayPoint, kSplineRelayLimit + 1> points_{};
    int count_ = 0;
};

// Walks the curve through points[0..count-1]; closed means the last point is a copy of the
// first. The first dot (truncated point 0) is unpatterned. Nothing for fewer than 2 points,
// more than 51, or a system that cannot be solved.
WalkResult WalkSpline(const RelayPoint* points, int count, bool closed, DotStyle style,
                      DotSink sink);

}  // namespace vixo
