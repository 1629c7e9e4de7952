// A braille cell: six bits, bit k standing for dot k + 1; 0 is the blank cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vixo {

using BrailleCell = std::uint8_t;
using BrailleCells = std::vector<BrailleCell>;

inline constexpr BrailleCell kBlankCell = 0;
inline constexpr BrailleCell kCellMask = 0x3F;

// The cell of a number written with its dot digits, e.g. 146 -> dots 1, 4 and 6. Digits other
// than 1..6 are ignored; 0 gives the blank cell.
constexpr BrailleCell CellFromDotNumbers(int dotNumbers) {
    BrailleCell cell = 0;
    for (; dotNumbers > 0; dotNumbers /= 10) {
        const int dot = dotNumbers % 10;
        if (dot >= 1 && dot <= 6) cell |= BrailleCell(1u << (dot - 1));
    }
    return cell;
}

// The dots of a cell in ascending order ("146"), "0" for the blank cell.
std::string CellDotNumbers(BrailleCell cell);
// Cells as dot numbers separated by one space ("3456 1 12").
std::string CellsAsDotNumbers(const BrailleCells& cells);
// Cells as Unicode braille patterns (U+2800 block), UTF-8 encoded.
std::string CellsAsBraillePatterns(const BrailleCells& cells);

}  // namespace vixo
