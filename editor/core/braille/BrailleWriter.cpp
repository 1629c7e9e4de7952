/*
 * Turns a run of braille cells into positions on a dot page and then draws them there. PlanWrite
 * copies the cells, splits them into words at blank cells and walks a CellPlanner through the
 * page, wrapping whole words to new lines, without changing the page. WriteCells takes that plan,
 * clears and draws each placed cell, registers its line and stores one undo snapshot.
 * WriteBrailleText checks the position, translates UTF-8 text into cells, writes them through
 * WriteCells and keeps the text as a label once anything was written.
 */
#include "BrailleWriter.h"

#include "BrailleInput.h"
#include "BrailleLabelLayout.h"

namespace vixo {

namespace {

// Lays the cells out as the writer puts them, without touching the page.
class CellPlanner {
public:
    CellPlanner(const DotPage& page, CellOrigin position, bool landscape)
        : page_(page), pos_(position), landscape_(landscape), lineStart_(position) {}

    // Moves to the start of the next line; false when that line lies beyond the page.
    bool NewLine() {
        // Landscape lines step along x and each starts at the bottom row, page height - 1;
        // portrait lines step along y and start at x 0.
        CellOrigin next = landscape_ ? CellOrigin{pos_.x + kLinePitch, page_.Height() - 1}
                                     : CellOrigin{0, pos_.y + kLinePitch};
        const bool beyond = landscape_ ? next.x > page_.Width() - 20 : next.y > page_.Height() - 20;
        if (beyond) return false;
        pos_ = next;
        lineStart_ = next;
        return true;
    }

    // Gets the letter count without the terminating blank, so that blank may run past the line's
    // end; landscape counts down in y from the current cell.
    bool WordFits(int cellCount) const {
        if (landscape_) return pos_.y - kCellPitch * cellCount >= -9;
        return pos_.x + kCellPitch * cellCount <= page_.Width() + 8;
    }

    // Checked after each word, so the next word starts on a fresh line once the position has run
    // off this one.
    bool PastLineEnd() const { return landscape_ ? pos_.y < 6 : pos_.x > page_.Width() - 10; }

    // Places the cells of one word, terminating blank included.
    void PlaceWord(const BrailleCell* cells, std::size_t count, std::size_t firstIndex,
                   std::vector<PlacedCell>& placed) {
        for (std::size_t i = 0; i < count; ++i) {
            // The position moves on only one cell and the rest of the word is dropped, not placed.
            if (!CellInsidePage(page_, pos_, landscape_)) {
                // The rest of the word would not be on the page either. The skipped cell's box
                // is left alone: a write that puts no cell must leave the page as it was.
                pos_ = NextCell(pos_, landscape_);
                return;
            }
            // firstIndex + i ties each placed cell back to its index in the cells given.
            placed.push_back({pos_, cells[i], lineStart_, firstIndex + i});
            pos_ = NextCell(pos_, landscape_);
        }
    }

    CellOrigin Position() const { return pos_; }

private:
    const DotPage& page_;
    CellOrigin pos_;
    bool landscape_;
    CellOrigin lineStart_;
};

}  // namespace

WritePlan PlanWrite(const DotPage& page, CellOrigin position, const BrailleCells& input,
                    bool landscape) {
    BrailleCells cells = input;
    for (BrailleCell& cell : cells) {
        // The substitution runs before the mask, so a cell of value kWrittenAsBlank splits words
        // like a blank.
        if (cell == kWrittenAsBlank) cell = kBlankCell;
        cell &= kCellMask;
    }
    CellPlanner planner(page, position, landscape);
    WritePlan plan;
    std::size_t start = 0;
    while (start < cells.size()) {
        std::size_t stop = start;
        while (stop < cells.size() && cells[stop] != kBlankCell) ++stop;
        // Example: A B blank C gives the word 0..2 with withBlank 3, then the word 3..4 with no
        // blank. A second blank in a row becomes a word of zero letters and one cell.
        const int letters = int(stop - start);
        const std::size_t withBlank = stop < cells.size() ? stop + 1 : stop;
        if (!planner.WordFits(letters) && !planner.NewLine()) {
            plan.outcome = WriteOutcome::CanNotWriteMore;
            break;
        }
        planner.PlaceWord(cells.data() + start, withBlank - start, start, plan.cells);
        start = withBlank;
        if (planner.PastLineEnd() && !planner.NewLine()) {
            plan.outcome = WriteOutcome::CanNotWriteMore;
            break;
        }
    }
    plan.position = planner.Position();
    // An empty input places nothing but keeps Written, with the position unchanged.
    if (plan.cells.empty() && !cells.empty()) {
        // Nothing would go on the page: the position stays.
        plan.outcome = WriteOutcome::CanNotWriteMore;
        plan.position = position;
    }
    return plan;
}

WriteResult WriteCells(DotPage& page, CellOrigin position, const BrailleCells& input,
                       bool landscape, BrailleLineLists& lines, const SnapshotWriter& snapshot) {
    const WritePlan plan = PlanWrite(page, position, input, landscape);
    WriteResult result{plan.outcome, plan.position, int(plan.cells.size())};
    // Nothing went on the page: nothing to undo, and the caller keeps the cells.
    if (plan.cells.empty() && !input.empty()) return result;
    BrailleLineList& list = lines.For(landscape);
    for (const PlacedCell& placed : plan.cells) {
        ClearCellBox(page, placed.at, landscape);
        PutCell(page, placed.at, placed.cell, landscape);
        // The line is keyed by its start and the cell's coordinate along the line.
        list.RegisterBrailleLine(placed.lineStart.x, placed.lineStart.y,
                                 landscape ? placed.at.y : placed.at.x);
    }
    if (snapshot) snapshot(page, BraillePosition{result.position.x, result.position.y});
    return result;
}

WriteResult WriteCells(DotPage& page, CellOrigin position, const BrailleCells& cells,
                       bool landscape, BrailleLineLists& lines, UndoStore& undo) {
    return WriteCells(
        page, position, cells, landscape, lines,
        [&undo](const DotPage& written, BraillePosition at) { undo.WriteSnapshot(written, at); });
}

WriteResult WriteBrailleText(DotPage& page, int x, int y, std::string_view utf8Text,
                             BrailleNotation notation, bool landscape, BrailleLineLists& lines,
                             const SnapshotWriter& snapshot) {
    const CellOrigin position{x, y};
    if (!IsInWritingRange(page, position, landscape)) {
        return {WriteOutcome::OutsideWritingRange, position, 0};
    }
    const BrailleCells cells = TranslateText(BrailleInputBytesFromUtf8(utf8Text), notation);
    const WriteResult result = WriteCells(page, position, cells, landscape, lines, snapshot);
    // The label is kept only when a cell was written and the text is within kBrailleLabelTextLimit
    // bytes.
    if (result.cellsWritten > 0 && utf8Text.size() <= kBrailleLabelTextLimit) {
        RecordBrailleLabel(page, {x, y, landscape, notation, std::string(utf8Text)});
    }
    return result;
}

WriteResult WriteBrailleText(DotPage& page, int x, int y, std::string_view utf8Text,
                             BrailleNotation notation, bool landscape) {
    // A list used for this call only, so the registered lines are thrown away afterwards.
    BrailleLineLists unused;
    return WriteBrailleText(page, x, y, utf8Text, notation, landscape, unused, {});
}

}  // namespace vixo
