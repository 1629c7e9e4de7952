// Writing braille cells into the page at the writing position, word by word with wrapping,
// as the braille writing window does after each typed text or chord sequence.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "BrailleGeometry.h"
#include "BrailleLineList.h"
#include "TranslateText.h"
#include "UndoStore.h"

namespace vixo {

// The message the window shows when the page is full.
inline constexpr const char kCanNotWriteMoreMessage[] = "Can not write more.";

// A cell value the writer takes as the blank cell.
inline constexpr BrailleCell kWrittenAsBlank = 127;

enum class WriteOutcome {
    Written,              // every cell was handled (cells off the page are skipped)
    CanNotWriteMore,      // the next line would lie beyond the page, or no cell lies on the
                          // page; the rest is not written
    OutsideWritingRange,  // WriteBrailleText only: the position is not a writing position
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Written;
    CellOrigin position;   // the writing position for the next write
    int cellsWritten = 0;  // cells put on the page, blanks included
};

// Where the writer puts each cell: its origin, the cell (blanks included), the start of its
// line and its index in the cells given.
struct PlacedCell {
    CellOrigin at;
    BrailleCell cell = 0;
    CellOrigin lineStart;
    std::size_t index = 0;
};
struct WritePlan {
    WriteOutcome outcome = WriteOutcome::Written;
    CellOrigin position;  // the writing position after the write
    std::vector<PlacedCell> cells;
};
// The layout of WriteCells below without writing anything.
WritePlan PlanWrite(const DotPage& page, CellOrigin position, const BrailleCells& cells,
                    bool landscape);

// Called once per write with the new writing position, to store an undo snapshot.
using SnapshotWriter = std::function<void(const DotPage&, BraillePosition)>;

// Writes the cells at the writing position: the cells are split into words at blank cells (a
// word keeps its terminating blank); a word that does not fit the rest of the line goes whole
// to the next line; each cell first clears the M dots of its box; cells not wholly on the page
// are skipped with the rest of their word; every written cell registers its line in the list
// of the page orientation. All words are written, however many. One snapshot is written at
// the end, also when the page end stopped the writing. A write that puts none of its cells
// changes nothing: CanNotWriteMore, the position stays and no snapshot is written, so that
// the caller keeps the cells.
WriteResult WriteCells(DotPage& page, CellOrigin position, const BrailleCells& cells,
                       bool landscape, BrailleLineLists& lines, const SnapshotWriter& snapshot);
WriteResult WriteCells(DotPage& page, CellOrigin position, const BrailleCells& cells,
                       bool landscape, BrailleLineLists& lines, UndoStore& undo);

// Typed text written at a free position, as the writing window does it: the UTF-8 text is
// converted to the single-byte input, translated in the notation and written, and kept as a
// braille label of the page. A position outside the writing range writes nothing and no
// snapshot.
WriteResult WriteBrailleText(DotPage& page, int x, int y, std::string_view utf8Text,
                             BrailleNotation notation, bool landscape, BrailleLineLists& lines,
                             const SnapshotWriter& snapshot);
// The same for callers without a decoding display or undo: the lines are not kept and no
// snapshot is written.
WriteResult WriteBrailleText(DotPage& page, int x, int y, std::string_view utf8Text,
                             BrailleNotation notation, bool landscape = false);

}  // namespace vixo
