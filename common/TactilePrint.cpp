/*
 * Maps each dot kind to a disc radius and each cell to a printer-pixel box, and sends the
 * converter's grid to a print job. A cell's centre is 420 + 4.8x units across and 442 + 4.8y units
 * down, in 1/450 inch.
 */
#include "TactilePrint.h"

namespace vixo {

int TactileRadius(int kind) {
    switch (kind) {
        case kDotS:
            return 6;
        case kDotM:
            return 12;
        case kDotL:
            return 20;
        case kDotLL:
            return 30;
        default:
            return 0;
    }
}

int TactileToDevice(double value, int dpi) {
    // The value is truncated before scaling. For example, an M dot at column 0 has a left edge of
    // 420 - 12 = 408, which at 600 dpi gives 408 * 600 / 450 = 544.
    return static_cast<int>(static_cast<long long>(value) * dpi / kTactileUnitsPerInch);
}

std::optional<TactileDisc> TactileDiscAt(int x, int y, int kind, int dpi) {
    const int r = TactileRadius(kind);
    if (r == 0) return std::nullopt;
    const double cx = kTactileLeft + kTactilePitch * x;
    const double cy = kTactileTop + kTactilePitch * y;
    return TactileDisc{TactileToDevice(cx - r, dpi), TactileToDevice(cy - r, dpi),
                       TactileToDevice(cx + r, dpi), TactileToDevice(cy + r, dpi)};
}

void PrintConverterGrid(const ConverterGrid& grid, int copies, TactileSheets& sheets) {
    // The grid is indexed column first, as grid[x][y].
    sheets.PrintCopies(
        kConverterColumns, kConverterRows, [&grid](int x, int y) { return grid[x][y]; }, copies);
}

}  // namespace vixo
