// The reference: a second, read-only page shown beside the document. Where the two differ
// (the difference display, and "vixo compare"), and where a dot picked from the reference
// lands on the page when it is placed with the pointer.
#pragma once

#include <vector>

#include "DotPage.h"

namespace vixo {

// A page cell is marked when it holds a dot the display shows (hidden ones only while hidden
// dots are displayed) and the reference holds something else there.
inline bool PageCellDiffers(int pageKind, int referenceKind, bool hiddenShown) {
    if (pageKind == kNoDot || (pageKind == kDotHidden && !hiddenShown)) return false;
    return pageKind != referenceKind;
}
// A reference cell is marked when it holds a dot and the page holds something else there.
inline bool ReferenceCellDiffers(int referenceKind, int pageKind) {
    return referenceKind != kNoDot && referenceKind != pageKind;
}

struct CellDifference {
    int x = 0;
    int y = 0;
    int kindA = 0;
    int kindB = 0;
    bool operator==(const CellDifference&) const = default;
};

// Every cell of the two pages' paper where either page has a dot that the other lacks at
// that cell (hidden dots count on both sides), x outer, y inner. A dot stored beyond its
// page's paper (a B5 page holds 480 x 684 of the storage) is not on the sheet and counts as
// none.
std::vector<CellDifference> DifferenceCells(const DotPage& a, const DotPage& b);

// Where a reference dot (x, y) of an area centred on (cx, cy) lands when the pointer is at
// cell (a, b), by the orientations of the reference view and the main view.
struct PageCell {
    int x = 0;
    int y = 0;
    bool operator==(const PageCell&) const = default;
};
PageCell ReferenceTarget(int x, int y, int cx, int cy, int a, int b, bool referenceLandscape,
                         bool mainLandscape);

// The reference view at one pixel per cell: the pixel of a cell, and the cell of a pixel.
struct ReferenceMapping {
    int width = 600;  // page area of the reference's paper
    int height = 910;
    bool landscape = false;

    int ImageWidth() const { return (landscape ? height : width) + 19; }
    int ImageHeight() const { return (landscape ? width : height) + 19; }
    PageCell PixelOf(int x, int y) const {
        return landscape ? PageCell{height + 8 - y, x + 9} : PageCell{x + 9, y + 9};
    }
    PageCell CellOf(int px, int py) const {
        return landscape ? PageCell{py - 9, height + 8 - px} : PageCell{px - 9, py - 9};
    }
    // Clicks and movements count only this close to the page area.
    bool Inside(PageCell cell) const {
        return cell.x >= -8 && cell.x <= width + 7 && cell.y >= -8 && cell.y <= height + 7;
    }
};

}  // namespace vixo
