// Walks of the curved figures: circle, ellipse (with its closing arc), arc and pie, and the
// suggested third point to which the window moves the mouse cursor after an arc's or a pie's
// second click. Angles are radians with the page y axis pointing down (clockwise on screen).
#pragma once

#include "figures/DotSink.h"

namespace vixo {

// Circle about centre through point: n equal angle steps whose chord is about the interval;
// position i (1..n) carries the pattern index i - 1 and the last one sits at (cx + r, cy).
// Nothing when the interval exceeds the diameter.
WalkResult WalkCircle(PagePoint centre, PagePoint point, DotStyle style, DotSink sink);

// Ellipse about centre with the semi-axes |corner - centre|: an unpatterned first dot, a walk
// along the curve dropping a dot whenever the last one is more than the interval away, then a
// circular arc of even steps back to the first dot. Nothing when a semi-axis is below half the
// interval; DrawnUnclosed when the closing circle cannot be formed.
WalkResult WalkEllipse(PagePoint centre, PagePoint corner, DotStyle style, DotSink sink);

// Arc over the chord p0-p1 through the width point p2; 2L + 1 positions whose first and last
// are snapped to the nearer chord end, the pattern index starting at the line-kind number.
// With p2 on the chord line the arc lies on a radius of 1000000 (on the chord) unless
// straightChordDrawsNothing, which registered-figure rendering asks for.
WalkResult WalkArc(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style, DotSink sink,
                   bool straightChordDrawsNothing = false);

// Pie about centre from start (which fixes the radius) clockwise to the direction of end, up
// to one full turn; only the rim is drawn.
WalkResult WalkPie(PagePoint centre, PagePoint start, PagePoint end, DotStyle style, DotSink sink);

// The pie's clockwise angle from the start point to the end direction, in (0, 6.283184].
double PieSweep(PagePoint centre, PagePoint start, PagePoint end);

// Page vector from the second point toward the suggested third point of an arc (15 dots
// right of and below the chord midpoint).
PagePoint ArcThirdPointOffset(PagePoint p0, PagePoint p1);
// The same for a pie: toward the midpoint between the start point and the point a quarter
// turn clockwise from it about the centre.
PagePoint PieThirdPointOffset(PagePoint centre, PagePoint start);

// Screen pixels by which to move the mouse cursor for a page vector at screen scale s; the
// landscape view turns it with the page.
struct ScreenShift {
    double dx = 0.0;
    double dy = 0.0;
};
ScreenShift CursorShiftFor(PagePoint pageOffset, double scale, bool landscape);

}  // namespace vixo
