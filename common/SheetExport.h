// What the SVG and G-code exports share: the page they read (its paper and a cell reader), the
// place of each dot on the sheet as the tactile print lays it out, and the fixed-point text of
// millimetre values, which both write hundreds of thousands of times.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DotKinds.h"
#include "TactilePrint.h"

namespace vixo {

// The disc of a dot as the tactile print lays it out before converting to printer pixels:
// centre and radius in 1/450 inch from the sheet's top-left corner; nothing for kinds that do
// not print.
struct TactileDot {
    int cx = 0;
    int cy = 0;
    int r = 0;
};
std::optional<TactileDot> TactileDotAt(int x, int y, int kind);
inline double TactileUnitsToMm(double units) { return units * 25.4 / kTactileUnitsPerInch; }
inline double MmToTactileUnits(double mm) { return mm * kTactileUnitsPerInch / 25.4; }

// The sheet a page of this paper is printed on, in millimetres: A4 210 x 297, JIS B5 182 x 257.
struct SheetSize {
    int widthMm = 0;
    int heightMm = 0;
};
SheetSize SheetSizeOf(Paper paper);

// The printable area of a page: its paper (the page area W x H) and the kind of each cell.
struct ExportPage {
    Paper paper = Paper::A4;
    std::function<int(int x, int y)> kindAt;
};

// value with `decimals` (0..4) digits after the point, rounded half away from zero, as
// "%.*f" would write it (without a negative zero).
void AppendFixed(std::string& out, double value, int decimals);

}  // namespace vixo
