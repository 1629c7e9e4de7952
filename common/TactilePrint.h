// Tactile print geometry: every dot becomes a filled black disc whose diameter tells the
// printer which dot size to raise. Positions are in units of 1/450 inch from the sheet's
// top-left corner and converted to printer pixels at the end; the discs go to a PrintCanvas
// (QPainter on a printer or a PDF file in the programs, a recording canvas in tests). Both
// programs print through this one module.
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

// The sheets of one print job: a page break before every sheet but the first, so a job never
// ends with a blank sheet, even when some of its documents could not be read.
class TactileSheets {
public:
    TactileSheets(PrintCanvas& canvas, int dpi) : canvas_(canvas), dpi_(dpi) {}

    // `copies` sheets of one page of columns x rows cells.
    template <class KindAt>
    void PrintCopies(int columns, int rows, KindAt&& kindAt, int copies) {
        for (int copy = 0; copy < copies; ++copy) {
            if (sheets_ > 0) canvas_.NewPage();
            PrintTactilePage(columns, rows, kindAt, dpi_, canvas_);
            ++sheets_;
        }
    }
    int Sheets() const { return sheets_; }
    int Dpi() const { return dpi_; }

private:
    PrintCanvas& canvas_;
    int dpi_;
    int sheets_ = 0;
};

// The converter's print: the whole 600 x 900 grid, whatever the paper, once per copy.
void PrintConverterGrid(const ConverterGrid& grid, int copies, TactileSheets& sheets);

}  // namespace vixo
