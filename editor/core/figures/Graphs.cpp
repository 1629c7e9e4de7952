#include "figures/Graphs.h"

#include <cmath>
#include <cstdlib>

#include "figures/DotSpacing.h"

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

void Put(DotSink sink, long long x, long long y, int index) {
    sink(Clamped(x), Clamped(y), index);
}

}  // namespace

WalkResult WalkParabola(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const long long x0 = vertex.x;
    const long long y0 = vertex.y;
    long long x1 = point.x;
    const long long y1 = point.y;
    if (x1 == x0) return WalkResult::Nothing;
    // The right half is computed and mirrored.
    if (x1 < x0) x1 = 2 * x0 - x1;
    const double k = double(y0 - y1) / double((x1 - x0) * (x1 - x0));
    auto withMirror = [&](long long x, long long y, int index) {
        Put(sink, x, y, index);
        Put(sink, 2 * x0 - x, y, index);
    };

    GraphWalker walk(style, false);
    walk.Start(x0, y0, [&](long long x, long long y, int index) { Put(sink, x, y, index); });
    // Along the columns while the curve is flat.
    for (long long x = x0 + 1; x <= x1; ++x) {
        const long long dx = x - x0;
        const long long y = Trunc(double(y0) - k * double(dx * dx));
        const long long oBefore = walk.O();
        const long long pBefore = walk.P();
        if (!walk.Step(x, y, withMirror)) continue;
        const double slope = double(pBefore - y) / double(x - oBefore);
        if (std::tan(slope) > 1) break;
    }
    walk.SkipPattern();
    // Along the rows where it is steep.
    const long long height = std::llabs(y0 - y1);
    if (k > 0) {
        for (long long y = walk.P() - 1; y >= y0 - height; --y) {
            walk.Step(Trunc(std::sqrt(double(y0 - y) / k) + double(x0)), y, withMirror);
        }
    } else if (k < 0) {
        for (long long y = walk.P() + 1; y <= y0 + height; ++y) {
            walk.Step(Trunc(double(x0) + std::sqrt(double(y0 - y) / k)), y, withMirror);
        }
    }
    return WalkResult::Drawn;
}

WalkResult WalkIrrational(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const long long x0 = vertex.x;
    const long long y0 = vertex.y;
    const long long x1 = point.x;
    long long y1 = point.y;
    if (y1 == y0) return WalkResult::Nothing;
    // Computed downward from the vertex, drawn flipped when the click lies above it.
    const bool flipped = y1 < y0;
    if (flipped) y1 = 2 * y0 - y1;
    const double k = double(x0 - x1) / double((y1 - y0) * (y1 - y0));
    auto draw = [&](long long x, long long y, int index) {
        Put(sink, x, flipped ? 2 * y0 - y : y, index);
    };

    GraphWalker walk(style, false);
    walk.Start(x0, y0, draw);
    for (long long y = y0 + 1; y <= y1; ++y) {
        const long long dy = y - y0;
        const long long x = Trunc(double(x0) - k * double(dy * dy));
        const long long oBefore = walk.O();
        const long long pBefore = walk.P();
        if (!walk.Step(x, y, draw)) continue;
        const double slope = double(oBefore - x) / double(y - pBefore);
        if (std::tan(slope) > 1) break;
    }
    walk.SkipPattern();
    const long long width = std::llabs(x0 - x1);
    if (k > 0) {
        for (long long x = walk.O() - 1; x >= x0 - width; --x) {
            walk.Step(x, Trunc(std::sqrt(double(x0 - x) / k) + double(y0)), draw);
        }
    } else if (k < 0) {
        for (long long x = walk.O() + 1; x <= x0 + width; ++x) {
            walk.Step(x, Trunc(double(y0) + std::sqrt(double(x0 - x) / k)), draw);
        }
    }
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
    walk.Start(x0, function == Trigonometric::Cos ? point.y : y0, [&](long long x, long long y,
                                                                      int index) {
        Put(sink, x, y, index);
    });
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

}  // namespace vixo
