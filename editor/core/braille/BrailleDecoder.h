// Braille on the page read back as text, one line at a time through the braille reader (the
// Japanese or the alphabet reading) with the page's labels shown as typed over their cells,
// and the search for braille lines in an area or the whole page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BrailleGeometry.h"
#include "BrailleLabelLayout.h"
#include "BrailleLineList.h"
#include "BrailleReader.h"

namespace vixo {

struct DecodedCell {
    CellOrigin cell;  // dot 1 of the cell on the page
    BrailleCell code = 0;
    DecodedKind kind = DecodedKind::NotShown;
    std::string text;  // UTF-8, for Shown cells
};

// Reads the lines of one view of a page: the cells of a line from (x, y) up to end (portrait:
// the largest x a cell may start at, landscape: the smallest y; 0 means the end of the page
// line), every cell in line order; the view draws the Shown ones. Cells of a label that the
// page still holds show the label's text as typed. Made once per drawing of the lines: the
// labels are laid out when it is made.
class BrailleLineReader {
public:
    BrailleLineReader(const DotPage& page, bool landscape, BrailleReading reading);
    std::vector<DecodedCell> Decode(BrailleLine line) const;
    BrailleReading Reading() const { return reading_; }

private:
    const DotPage& page_;
    bool landscape_;
    BrailleReading reading_;
    LabelOverlay labels_;
};

// One line read on its own.
std::vector<DecodedCell> DecodeLine(const DotPage& page, BrailleLine line, bool landscape,
                                    BrailleReading reading);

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

// The characters of a decoded line as a text (spaces as ReadCellsText puts them).
std::string DecodedText(const std::vector<DecodedCell>& cells, BrailleReading reading);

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

// One line of braille as text, for `vixo decode`.
struct BrailleTextLine {
    int x = 0;  // the line's or the label's first cell
    int y = 0;
    bool landscape = false;
    std::string text;
    bool label = false;    // the text of a braille label
    bool asTyped = false;  // a label whose cells are on the page as written: its typed text
};
// The braille of a document as text: its labels in reading order (portrait ones first), each
// as typed while the page holds its cells, else its cells read back; for a page without
// labels, every standard line of the view that shows characters.
std::vector<BrailleTextLine> DocumentBrailleText(const DotPage& page, bool landscape,
                                                 BrailleReading reading);
// The lines an area decode between the corners (x0, y0) and (x1, y1) reads (labels shown as
// typed over their cells), those that show characters.
std::vector<BrailleTextLine> AreaBrailleText(const DotPage& page, int x0, int y0, int x1, int y1,
                                             bool landscape, BrailleReading reading);

// The portrait end (or landscape end) that DecodeLine uses for a given end value.
int EffectiveLineEnd(const DotPage& page, int end, bool landscape);

}  // namespace vixo
