// The three drawing parameters of the tool panel (dot kind, dot interval, line kind), the
// on/off pattern of the line kinds, and segment dotting.
#pragma once

#include "DotKinds.h"
#include "figures/DotSink.h"

namespace vixo {

inline constexpr int kLineKindCount = 13;
inline constexpr int kMinInterval = 1;
inline constexpr int kMaxInterval = 19;

// Whether dot position n (counted from 0) of a figure is drawn in this line kind. A line kind
// outside 0..12 (or a negative n) draws nothing.
bool LineKindDraws(int n, int lineKind);
// "1,0", "2,1", .., "Chain"; "" outside 0..12.
const char* LineKindName(int lineKind);
// The line-kind button: (lineKind + 1) mod 13.
int NextLineKind(int lineKind);
// An interval brought into the 1..19 of the interval buttons (a settings file may hold
// anything, the settings dialog even offers an empty twentieth item).
int IntervalInRange(int interval);

struct DrawingParameters {
    int dotKind = kDotM;
    int interval = 7;
    int lineKind = 0;

    DotStyle Style() const { return {interval, lineKind}; }
    friend bool operator==(const DrawingParameters&, const DrawingParameters&) = default;
};

// Segment dotting: n = round(length / interval) steps, n + 1 positions from a to b with both
// ends exact; position i is drawn when the line kind draws i. A segment shorter than half an
// interval gives the one dot at a. Nothing for an interval below 1.
WalkResult DotSegment(PagePoint a, PagePoint b, DotStyle style, DotSink sink);

}  // namespace vixo
