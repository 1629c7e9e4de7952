/*
 * Snaps pointer positions to the grid and moves the pointer onto a nearby dot. PointOfDot asks
 * PointOfDotFilter::Accepts about each cell it scans, so the filter decides which dot ends the
 * search.
 */
#include "figures/PointerRules.h"

namespace vixo {

PagePoint SnapToGrid(PagePoint p, int g) {
    if (g <= 0) return p;
    // Adding g / 2 before the integer division rounds to the nearest multiple. With g = 10, x = 14
    // gives 19 / 10 = 1, so 10, and x = 15 gives 20.
    return {g * ((p.x + g / 2) / g), g * ((p.y + g / 2) / g)};
}

bool PointOfDotFilter::Accepts(int kind) const {
    if (kind == kNoDot) return false;
    if (!restrictKind) return true;
    switch (targetFilter) {
        case 2:
            return true;
        case 1:
            return kind == currentKind;
        case 3:
            return kind != currentKind;
        default:
            return false;
    }
}

PagePoint PointOfDot(const DotPage& page, PagePoint p, int interval, bool landscape,
                     const PointOfDotFilter& filter) {
    for (int i = p.x; i >= 0 && i > p.x - interval; --i) {
        for (int k = 0; k < interval; ++k) {
            const int j = landscape ? p.y + k : p.y - k;
            if (landscape ? j >= page.Height() : j < 0) break;
            if (!DotPage::IsInsideStorage(i, j)) continue;
            if (filter.Accepts(page.Cell(i, j))) return {i, j};
        }
    }
    return p;
}

}  // namespace vixo
