// Where the dots of a braille cell lie on the dot page: dots 7 apart across and 8 apart down
// inside a cell, cells 19 apart, lines 42 apart. On a landscape page the same cell is turned so
// that it reads the same on the screen (x runs down the screen, y from right to left).
#pragma once

#include "BrailleCell.h"
#include "DotPage.h"

namespace vixo {

inline constexpr int kCellPitch = 19;
inline constexpr int kLinePitch = 42;
inline constexpr int kBrailleDotKind = kDotM;

struct CellOrigin {
    int x = 0;
    int y = 0;
    bool operator==(const CellOrigin&) const = default;
};

// Page offset of dot 1..6 from dot 1 of the cell.
CellOrigin DotOffset(int dot, bool landscape);
// The origin of the next cell along the line.
CellOrigin NextCell(CellOrigin cell, bool landscape);
// The writing position snapped to the standard cell grid.
CellOrigin StandardPosition(CellOrigin position, int pageHeight, bool landscape);
// True when all six dot positions of the cell lie inside the page area.
bool CellInsidePage(const DotPage& page, CellOrigin cell, bool landscape);
// Where a start click may fix the writing position: the writing range of the window, narrowed
// so that the whole first cell lies on the page.
bool IsInWritingRange(const DotPage& page, CellOrigin position, bool landscape);
// The cell code read from the page: bit k set when dot k + 1 is an M dot inside the page.
BrailleCell ReadCell(const DotPage& page, CellOrigin cell, bool landscape);
// Puts the dots of the cell as M dots under the put-dot rule (not recorded).
void PutCell(DotPage& page, CellOrigin cell, BrailleCell value, bool landscape);
// Removes every M dot in the box around the cell (the box the writer clears before writing).
void ClearCellBox(DotPage& page, CellOrigin cell, bool landscape);

}  // namespace vixo
