#include "figures/DotSpacing.h"

#include <algorithm>
#include <cmath>

namespace vixo {

namespace {

struct LineKindPattern {
    const char* name;
    int period;
    int drawn;  // the first `drawn` positions of each period carry a dot
};

constexpr LineKindPattern kPatterns[kLineKindCount] = {
    {"1,0", 1, 1}, {"2,1", 3, 2}, {"3,1", 4, 3},   {"4,1", 5, 4}, {"2,2", 4, 2},
    {"3,2", 5, 3}, {"4,2", 6, 4}, {"3,3", 6, 3},   {"4,3", 7, 4}, {"5,3", 8, 5},
    {"4,4", 8, 4}, {"5,4", 9, 5}, {"Chain", 9, 0},
};

constexpr int kChain = 12;

}  // namespace

bool LineKindDraws(int n, int lineKind) {
    if (lineKind < 0 || lineKind >= kLineKindCount || n < 0) return false;
    const LineKindPattern& pattern = kPatterns[lineKind];
    int phase = n % pattern.period;
    // One dot, two gaps, four dots, two gaps.
    if (lineKind == kChain) return phase == 0 || (phase >= 3 && phase <= 6);
    return phase < pattern.drawn;
}

const char* LineKindName(int lineKind) {
    return lineKind >= 0 && lineKind < kLineKindCount ? kPatterns[lineKind].name : "";
}

int NextLineKind(int lineKind) {
    // A kind no button shows (a damaged figure file may hold any number) starts the cycle.
    if (lineKind < 0 || lineKind >= kLineKindCount - 1) return 0;
    return lineKind + 1;
}

int IntervalInRange(int interval) { return std::clamp(interval, kMinInterval, kMaxInterval); }

WalkResult DotSegment(PagePoint a, PagePoint b, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const int n = Round(length / style.interval);
    const double sx = n > 0 ? dx / n : 0.0;
    const double sy = n > 0 ? dy / n : 0.0;
    for (int i = 0; i <= n; ++i) {
        if (LineKindDraws(i, style.lineKind)) sink(Round(a.x + i * sx), Round(a.y + i * sy), i);
    }
    return WalkResult::Drawn;
}

}  // namespace vixo
