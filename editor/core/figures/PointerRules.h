// Where the pointer lands on the page: grid snapping and the point-of-dot rule, which moves
// the pointer onto the first existing dot of the interval square above and left of it (on
// screen), so that figures start and end exactly on dots already drawn.
#pragma once

#include "DotPage.h"
#include "figures/DotSink.h"

namespace vixo {

// "Grid ON": each coordinate to the nearest multiple of the grid interval g (3..45), halves
// rounding up; integer division truncates toward zero, as off-page positions did before.
PagePoint SnapToGrid(PagePoint p, int g);

// Which dots the point-of-dot rule may pick ("Validate to restrict the kind of dot").
struct PointOfDotFilter {
    bool restrictKind = false;
    int targetFilter = 1;  // 1 the current kind only, 2 all kinds, 3 all but the current kind
    int currentKind = kDotM;

    bool Accepts(int kind) const;
};

// The pointer is the lower-right corner on screen of an interval by interval square; the first
// dot in it (columns from x leftwards, rows from y upwards in portrait, downwards in the
// landscape view, whose page y runs the other way) becomes the pointer. p itself when none.
PagePoint PointOfDot(const DotPage& page, PagePoint p, int interval, bool landscape,
                     const PointOfDotFilter& filter);

}  // namespace vixo
