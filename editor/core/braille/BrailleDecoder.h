// Braille on the page read back as letters and digits: one line at a time with number mode
// (its thousands point and the connector that ends it), capitals and capital lock, and the
// search for braille lines in an area or the whole page.
#pragma once

#include <optional>
#include <vector>

#include "BrailleGeometry.h"
#include "BrailleLineList.h"

namespace vixo {

// What one cell of a decoded line stands for.
enum class DecodedKind {
    Separator,  // blank, dots 36 or dots 2356: ends number mode and capitals (dots 36 right
                // after a number is the connector instead: NotShown, the word goes on)
    Shown,      // a letter, a digit or a thousands point, drawn over the cell
    NotShown,   // a sign (number, capital) or any other cell without a character
};

struct DecodedCell {
    CellOrigin cell;  // dot 1 of the cell on the page
    BrailleCell code = 0;
    DecodedKind kind = DecodedKind::NotShown;
    char character = 0;  // for Shown cells
};

// Decodes the cells of the line from (x, y) up to end (portrait: the largest x a cell may start
// at, landscape: the smallest y; 0 means the end of the page line). Every cell read is returned
// in line order; the view draws the Shown ones.
std::vector<DecodedCell> DecodeLine(const DotPage& page, BrailleLine line, bool landscape);

// The page rectangle (corners inclusive, x1 <= x2, y1 <= y2) that the view fills behind a
// decoded character: 3 dots around the cell, 10 across and 18 down the screen from dot 1.
struct PageRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const PageRect&) const = default;
};
PageRect DecodedCharacterBox(CellOrigin cell, bool landscape);

// The characters of a decoded line as a text: each shown character, one space for each run of
// separators between two shown characters, nothing for the other cells.
std::string DecodedText(const std::vector<DecodedCell>& cells);

// Area decode: the first cell near the first corner (x0, y0) holding an M dot, searched over
// offsets -2..4 across and down the screen; none when no candidate has an M dot.
std::optional<CellOrigin> FindFirstCell(const DotPage& page, int x0, int y0, bool landscape);
// The lines of an area decode: from the first cell found near (x0, y0), one line every 42 dots
// while it starts before the second corner, each ending at the second corner. Empty when no
// first cell is found.
std::vector<BrailleLine> AreaDecodeLines(const DotPage& page, int x0, int y0, int x1, int y1,
                                         bool landscape);
// The lines of the entire-page decode: every standard line of the page, full length.
std::vector<BrailleLine> EntirePageDecodeLines(const DotPage& page, bool landscape);

// The portrait end (or landscape end) that DecodeLine uses for a given end value.
int EffectiveLineEnd(const DotPage& page, int end, bool landscape);

}  // namespace vixo
