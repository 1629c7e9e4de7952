/*
 * Maps braille cells to dot positions on a page: the offsets of the six dots, the step to the next
 * cell, snapping to the cell grid, range checks, and reading, putting and clearing a cell's M
 * dots.
 */
#include "BrailleGeometry.h"

namespace vixo {

CellOrigin DotOffset(int dot, bool landscape) {
    const int column = (dot - 1) / 3;  // 0 for dots 1..3, 1 for dots 4..6
    const int row = (dot - 1) % 3;
    // E.g. dot 6 lies at (7, 16) in portrait and at (16, -7) in landscape.
    if (landscape) return {row * 8, -column * 7};
    return {column * 7, row * 8};
}

CellOrigin NextCell(CellOrigin cell, bool landscape) {
    if (landscape) return {cell.x, cell.y - kCellPitch};
    return {cell.x + kCellPitch, cell.y};
}

CellOrigin StandardPosition(CellOrigin position, int pageHeight, bool landscape) {
    if (landscape) {
        // Landscape y snaps counting down from Height() - 1: with height 500, y 470 gives 499 - 19
        // = 480. In portrait, (50, 100) gives (38, 84).
        return {(position.x / kLinePitch) * kLinePitch,
                pageHeight - 1 - ((pageHeight - 1 - position.y) / kCellPitch) * kCellPitch};
    }
    return {(position.x / kCellPitch) * kCellPitch, (position.y / kLinePitch) * kLinePitch};
}

bool CellInsidePage(const DotPage& page, CellOrigin cell, bool landscape) {
    // Dots 1 and 6 are the opposite corners of the cell.
    const CellOrigin far = DotOffset(6, landscape);
    return page.IsInsidePage(cell.x, cell.y) && page.IsInsidePage(cell.x + far.x, cell.y + far.y);
}

bool IsInWritingRange(const DotPage& page, CellOrigin p, bool landscape) {
    const int w = page.Width();
    const int h = page.Height();
    const bool inRange = landscape ? (p.x >= 0 && p.x <= w - 19 && p.y >= 6 && p.y <= h - 1)
                                   : (p.x >= 0 && p.x <= w - 7 && p.y >= 0 && p.y <= h - 19);
    return inRange && CellInsidePage(page, p, landscape);
}

BrailleCell ReadCell(const DotPage& page, CellOrigin cell, bool landscape) {
    BrailleCell code = 0;
    for (int dot = 1; dot <= 6; ++dot) {
        const CellOrigin d = DotOffset(dot, landscape);
        const int x = cell.x + d.x;
        const int y = cell.y + d.y;
        // Dot positions outside the page read as unset.
        if (page.IsInsidePage(x, y) && page.Cell(x, y) == kBrailleDotKind) {
            code |= BrailleCell(1u << (dot - 1));
        }
    }
    return code;
}

void PutCell(DotPage& page, CellOrigin cell, BrailleCell value, bool landscape) {
    for (int dot = 1; dot <= 6; ++dot) {
        // A clear bit puts nothing, so M dots already at those positions stay.
        if (!(value & (1u << (dot - 1)))) continue;
        const CellOrigin d = DotOffset(dot, landscape);
        page.PutDot(cell.x + d.x, cell.y + d.y, kPutPlain, kBrailleDotKind);
    }
}

void ClearCellBox(DotPage& page, CellOrigin cell, bool landscape) {
    // The box reaches 4 dots around the cell, one more than DecodedCharacterBox, and removes only
    // M dots.
    const int x1 = cell.x - 4;
    const int x2 = landscape ? cell.x + 18 : cell.x + 10;
    const int y1 = landscape ? cell.y - 10 : cell.y - 4;
    const int y2 = landscape ? cell.y + 4 : cell.y + 18;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) page.RemoveDot(x, y, kBrailleDotKind);
    }
}

}  // namespace vixo
