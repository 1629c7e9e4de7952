// Tactile print geometry: every dot becomes a filled black disc whose diameter tells the
// printer which dot size to raise. Positions are in units of 1/450 inch and converted to
// printer pixels at the end; the discs go to a PrintCanvas (QPainter on a QPrinter in the
// program, a recording canvas in tests).
#pragma once

#include <optional>

#include "DotFile.h"

namespace vixo {

inline constexpr int kTactileLeft = 420;  // x of column 0
inline constexpr int kTactileTop = 442;   // y of row 0
inline constexpr double kTactilePitch = 4.8;
inline constexpr int kTactileUnitsPerInch = 450;

struct TactileDisc {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TactileDisc&) const = default;
};

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    // A filled black ellipse in the box (left, top)-(right, bottom), printer pixels.
    virtual void Disc(const TactileDisc& box) = 0;
    virtual void NewPage() = 0;
};

// Radius in 1/450 inch: S 6, M 12, L 20, LL 30; 0 for hidden dots and empty cells.
int TactileRadius(int kind);
// trunc(value) x dpi div 450.
int TactileToDevice(double value, int dpi);
// The disc of a dot of `kind` at cell (x, y); nothing for kinds that do not print.
std::optional<TactileDisc> TactileDiscAt(int x, int y, int kind, int dpi);

// Prints one page of columns x rows cells, kindAt(x, y) giving each cell's kind, column by
// column as the printer expects them.
template <class KindAt>
void PrintTactilePage(int columns, int rows, KindAt&& kindAt, int dpi, PrintCanvas& canvas) {
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (auto disc = TactileDiscAt(x, y, kindAt(x, y), dpi)) canvas.Disc(*disc);
        }
    }
}

// The converter's print: the whole 600 x 900 grid, whatever the paper, once per copy with a
// new page between copies (not after the last).
void PrintConverterGrid(const ConverterGrid& grid, int dpi, int copies, PrintCanvas& canvas);

}  // namespace vixo
