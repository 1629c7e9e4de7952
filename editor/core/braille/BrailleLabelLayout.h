// Braille labels against the page: where the writer put a label's cells, whether the page still
// holds them, the label's text as shown (as typed while its cells are unchanged, else read
// back), finding a label under a point, and recording a label when a text is written.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BrailleLabels.h"
#include "BrailleLineList.h"
#include "BrailleReader.h"
#include "BrailleWriter.h"

namespace vixo {

// The cells of the label's text in its notation.
BrailleCells LabelCells(const BrailleLabel& label);
// Where the writer puts them on this page (the paper decides where lines wrap).
WritePlan LabelPlan(const DotPage& page, const BrailleLabel& label);
// True when every cell of the label lies on the page as written (and there is at least one).
bool LabelMatchesPage(const DotPage& page, const BrailleLabel& label);

// The typed text of a label spread over its cells as a reading would show it: a shown cell
// gets the typed characters it stands for (katakana and full-width letters as typed). Empty
// when the typed text cannot be lined up with the reading of its cells (the literal notation,
// a text the reading does not give back).
std::vector<CellReading> LabelTypedCells(const BrailleLabel& label, const BrailleCells& cells);

// The label's text: as typed while the page holds its cells, else its cells read back.
std::string LabelText(const DotPage& page, const BrailleLabel& label, BrailleReading reading);

// What the labels of a view show over their cells, by cell origin: only labels whose cells
// are all on the page and whose text lines up with them.
using LabelOverlay = std::map<std::pair<int, int>, CellReading>;
LabelOverlay BuildLabelOverlay(const DotPage& page, bool landscape);

// The newest label of the view with a cell whose box (the decoded character's box) holds the
// point; -1 when none does.
int FindBrailleLabel(const DotPage& page, int x, int y, bool landscape);

// Keeps a text just written at (x, y): the labels it wrote over go first. Nothing is kept for
// a write that put no cell.
void RecordBrailleLabel(DotPage& page, const BrailleLabel& label);

// Rewrites label `index` with a new text in place: the cell boxes of its old cells are cleared,
// the new text is written at its position in its view and notation (lines registered), and
// the label holds the new text; one snapshot for all of it. An empty text erases the label's
// cells and forgets it. When none of the new cells would fit on the page nothing changes
// (CanNotWriteMore, no snapshot).
WriteResult RewriteBrailleLabel(DotPage& page, int index, std::string_view utf8Text,
                                BrailleLineLists& lines, const SnapshotWriter& snapshot);

// Registers the lines of every label with the decoding display, as writing them did.
void RegisterLabelLines(const DotPage& page, BrailleLineLists& lines);

}  // namespace vixo
