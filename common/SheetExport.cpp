/*
 * Converts tactile discs into centre-and-radius dots, gives each paper its sheet size in
 * millimetres, and writes decimal text without printf.
 */
#include "SheetExport.h"

#include <cmath>
#include <cstdint>

#include "DotFile.h"

namespace vixo {

std::optional<TactileDot> TactileDotAt(int x, int y, int kind) {
    const auto disc = TactileDiscAt(x, y, kind, kTactileUnitsPerInch);
    if (!disc) return std::nullopt;
    // Both edges carry the same fraction, so the truncated box keeps its width of 2r.
    const int r = TactileRadius(kind);
    return TactileDot{disc->left + r, disc->top + r, r};
}

SheetSize SheetSizeOf(Paper paper) {
    return paper == Paper::A4 ? SheetSize{210, 297} : SheetSize{182, 257};
}

void AppendFixed(std::string& out, double value, int decimals) {
    // Indexed by decimals, so decimals must lie in 0..4.
    static constexpr std::int64_t kScale[] = {1, 10, 100, 1000, 10000};
    // NaN and infinities are written as zero.
    if (!std::isfinite(value)) value = 0.0;
    const std::int64_t scale = kScale[decimals];
    // For -2.346 with 2 decimals: scaled is 235, a '-' is written, whole is 2 and fraction 35,
    // giving "-2.35".
    const std::int64_t scaled = std::llround(std::fabs(value) * double(scale));
    // A value such as -0.001 at 2 decimals rounds to 0 and is written "0.00", without a sign.
    if (value < 0 && scaled != 0) out.push_back('-');
    const std::int64_t whole = scaled / scale;
    if (whole > 2000000000) {  // no sheet is that large; keep the text finite
        out += "2000000000";
        return;
    }
    AppendNumber(out, static_cast<int>(whole));
    if (decimals == 0) return;
    out.push_back('.');
    std::int64_t fraction = scaled % scale;
    char digits[4];
    // Digits fill from the right, so a fraction of 5 at 2 decimals keeps its leading zero as "05".
    for (int i = decimals - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(digits, std::size_t(decimals));
}

}  // namespace vixo
