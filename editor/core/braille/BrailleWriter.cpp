#include "BrailleWriter.h"

#include "BrailleInput.h"

namespace vixo {

namespace {

class CellWriter {
public:
    CellWriter(DotPage& page, CellOrigin position, bool landscape, BrailleLineList& lines)
        : page_(page), pos_(position), landscape_(landscape), lines_(lines), lineStart_(position) {}

    // Moves to the start of the next line; false when that line lies beyond the page.
    bool NewLine() {
        CellOrigin next = landscape_ ? CellOrigin{pos_.x + kLinePitch, page_.Height() - 1}
                                     : CellOrigin{0, pos_.y + kLinePitch};
        const bool beyond = landscape_ ? next.x > page_.Width() - 20 : next.y > page_.Height() - 20;
        if (beyond) return false;
        pos_ = next;
        lineStart_ = next;
        return true;
    }

    bool WordFits(int cellCount) const {
        if (landscape_) return pos_.y - kCellPitch * cellCount >= -9;
        return pos_.x + kCellPitch * cellCount <= page_.Width() + 8;
    }

    bool PastLineEnd() const { return landscape_ ? pos_.y < 6 : pos_.x > page_.Width() - 10; }

    // Writes the cells of one word, terminating blank included.
    void WriteWord(const BrailleCell* cells, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!CellInsidePage(page_, pos_, landscape_)) {
                // The rest of the word would not be on the page either. The skipped cell's box
                // is left alone: a write that puts no cell must leave the page as it was.
                pos_ = NextCell(pos_, landscape_);
                return;
            }
            ClearCellBox(page_, pos_, landscape_);
            PutCell(page_, pos_, cells[i], landscape_);
            lines_.RegisterBrailleLine(lineStart_.x, lineStart_.y, landscape_ ? pos_.y : pos_.x);
            pos_ = NextCell(pos_, landscape_);
            ++written_;
        }
    }

    CellOrigin Position() const { return pos_; }
    int Written() const { return written_; }

private:
    DotPage& page_;
    CellOrigin pos_;
    bool landscape_;
    BrailleLineList& lines_;
    CellOrigin lineStart_;
    int written_ = 0;
};

}  // namespace

WriteResult WriteCells(DotPage& page, CellOrigin position, const BrailleCells& input,
                       bool landscape, BrailleLineLists& lines, const SnapshotWriter& snapshot) {
    BrailleCells cells = input;
    for (BrailleCell& cell : cells) {
        if (cell == kWrittenAsBlank) cell = kBlankCell;
        cell &= kCellMask;
    }
    CellWriter writer(page, position, landscape, lines.For(landscape));
    WriteResult result;
    std::size_t start = 0;
    while (start < cells.size()) {
        std::size_t stop = start;
        while (stop < cells.size() && cells[stop] != kBlankCell) ++stop;
        const int letters = int(stop - start);
        const std::size_t withBlank = stop < cells.size() ? stop + 1 : stop;
        if (!writer.WordFits(letters) && !writer.NewLine()) {
            result.outcome = WriteOutcome::CanNotWriteMore;
            break;
        }
        writer.WriteWord(cells.data() + start, withBlank - start);
        start = withBlank;
        if (writer.PastLineEnd() && !writer.NewLine()) {
            result.outcome = WriteOutcome::CanNotWriteMore;
            break;
        }
    }
    result.cellsWritten = writer.Written();
    if (result.cellsWritten == 0 && !cells.empty()) {
        // Nothing went on the page: nothing to undo, and the caller keeps the cells.
        result.outcome = WriteOutcome::CanNotWriteMore;
        result.position = position;
        return result;
    }
    result.position = writer.Position();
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
    return WriteCells(page, position, cells, landscape, lines, snapshot);
}

WriteResult WriteBrailleText(DotPage& page, int x, int y, std::string_view utf8Text,
                             BrailleNotation notation, bool landscape) {
    BrailleLineLists unused;
    return WriteBrailleText(page, x, y, utf8Text, notation, landscape, unused, {});
}

}  // namespace vixo
