/*
 * Renders braille cells as text, either as their dot digits (singly or space-separated) or as
 * Unicode braille pattern characters encoded in UTF-8.
 */
#include "BrailleCell.h"

namespace vixo {

std::string CellDotNumbers(BrailleCell cell) {
    std::string dots;
    for (int k = 0; k < 6; ++k) {
        if (cell & (1u << k)) dots += char('1' + k);
    }
    return dots.empty() ? std::string("0") : dots;
}

std::string CellsAsDotNumbers(const BrailleCells& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ' ';
        text += CellDotNumbers(cells[i]);
    }
    return text;
}

std::string CellsAsBraillePatterns(const BrailleCells& cells) {
    // The pattern block uses the same bit order as our cells for dots 1 to 6.
    std::string text;
    for (BrailleCell cell : cells) {
        // The mask keeps the code point within U+2800..U+283F, where every character takes three
        // UTF-8 bytes; e.g. a cell with only dot 1 gives U+2801, the bytes E2 A0 81.
        const unsigned codePoint = 0x2800u + (cell & kCellMask);
        text += char(0xE0 | (codePoint >> 12));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
        text += char(0x80 | (codePoint & 0x3F));
    }
    return text;
}

}  // namespace vixo
