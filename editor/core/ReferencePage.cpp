#include "ReferencePage.h"

namespace vixo {

std::vector<CellDifference> DifferenceCells(const DotPage& a, const DotPage& b) {
    std::vector<CellDifference> cells;
    const std::uint8_t* left = a.Cells();
    const std::uint8_t* right = b.Cells();
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const std::size_t i = std::size_t(x) * kPageRows + y;
            if (left[i] != right[i]) cells.push_back({x, y, left[i], right[i]});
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
