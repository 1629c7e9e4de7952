#include "ReferencePage.h"

#include <algorithm>

namespace vixo {

std::vector<CellDifference> DifferenceCells(const DotPage& a, const DotPage& b) {
    std::vector<CellDifference> cells;
    const std::uint8_t* left = a.Cells();
    const std::uint8_t* right = b.Cells();
    // A cell beyond a page's paper is not on that page's sheet: it holds no dot there.
    const int width = std::max(a.Width(), b.Width());
    const int height = std::max(a.Height(), b.Height());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::size_t i = std::size_t(x) * kPageRows + y;
            const int kindA = a.IsInsidePage(x, y) ? int(left[i]) : int(kNoDot);
            const int kindB = b.IsInsidePage(x, y) ? int(right[i]) : int(kNoDot);
            if (kindA != kindB) cells.push_back({x, y, kindA, kindB});
        }
    }
    return cells;
}

PageCell ReferenceTarget(int x, int y, int cx, int cy, int a, int b, bool referenceLandscape,
                         bool mainLandscape) {
    if (referenceLandscape == mainLandscape) return {a + x - cx, b + y - cy};
    if (mainLandscape) return {a + y - cy, b - (x - cx)};
    // From a landscape reference onto a portrait page the centre lands two cells short.
    return {a - (y - cy) - 2, b + (x - cx)};
}

}  // namespace vixo
