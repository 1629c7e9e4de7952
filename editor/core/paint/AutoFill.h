// AutoFill: paints the closed region around a click, found from the dots already on the page.
// Every dot that counts as a boundary walls off a 5 x 5 block of the fill grid; boundary dots
// at most the reach apart in both axes are joined by walls (so a dotted outline closes),
// dots near the page edge are walled to it, and the 4-connected region of free cells around
// the click is filled run by run and stamped with the pattern.
#pragma once

#include <vector>

#include "DotPage.h"
#include "paint/PaintPattern.h"
#include "tools/AreaPick.h"

namespace vixo {

// The bridges' search reach for outlines drawn at dot interval d: every closed outline the
// figure tools draw at that interval holds.
int AutoFillReach(int interval);

class AutoFill {
public:
    // Fill grid values.
    static constexpr int kFree = 0;
    static constexpr int kWall = 1;
    static constexpr int kFilled = 2;

    // One click: builds the walls from the page's dots (every dot is a boundary except empty
    // cells and excludedKind), with reach the bridges' search distance (AutoFillReach), and
    // fills the region of the clicked cell. Returns the number of cells filled: 0 when the
    // click lies on a wall or off the page.
    int Click(DotPage& page, const PaintPattern& pattern, int excludedKind, int reach,
              PagePoint click);

    // The fill grid of the last click, in page coordinates (5 cells of margin, all wall).
    const OutlineGrid& Grid() const { return grid_; }

private:
    void BuildWalls(const DotPage& page, int excludedKind, int reach);
    void Bridge(const DotPage& page, PagePoint from, int sx, int sy, int reach);
    bool IsFree(int x, int y) const {
        return OutlineGrid::Contains(x, y) && grid_.At(x, y) == kFree;
    }
    int Fill(DotPage& page, const PaintPattern& pattern, PagePoint seed);

    OutlineGrid grid_;
    int excludedKind_ = kDotHidden;
    std::vector<PagePoint> boundary_;
    // Pending runs of the scanline fill: a full page must not overflow the call stack.
    std::vector<PagePoint> pending_;
};

}  // namespace vixo
