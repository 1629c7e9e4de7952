/*
 * Holds the dot grid in column-major storage and applies edits to it, telling an optional observer
 * what to redraw. Single-dot edits through PutDot and RemoveDot notify the observer per dot. Bulk
 * erases write cells raw and end in one Recompose through ErasedArea. The modified flag and the
 * modified panel are shared state, and the observer hears of the panel only when its visibility
 * flips. FirstDotCell and LastDotCell scan byte ranges for nonzero cells, for the emptiness and
 * row-range checks.
 */
#include "DotPage.h"

#include <algorithm>
#include <cstring>

#include "BatchedRepaint.h"

namespace vixo {

void DotPage::ClearPage() {
    cells_.fill(0);
    registry_.Clear();
    brailleLabels_.Clear();
}

namespace {
// S, M and L are never replaced by a hidden dot, by nothing or by a smaller size.
bool KeepsExisting(int existing, int kind) {
    // The numeric order of the codes decides size: a kind below the existing code counts as
    // smaller. A cell whose code lies outside S to L can always be replaced.
    return existing >= kDotS && existing <= kDotL && (kind == kDotHidden || kind < existing);
}
}  // namespace

void DotPage::PutDot(int x, int y, int mode, int kind) {
    if (!IsInsideStorage(x, y)) return;
    int existing = Cell(x, y);
    if (KeepsExisting(existing, kind)) return;
    // Load mode accepts any cell in the storage, even beyond the page area, but paints only inside
    // it. It sets modified_ without showing the panel and records nothing.
    if (mode == kPutLoad) {
        SetCellRaw(x, y, kind);
        if (IsInsidePage(x, y) && kind != kNoDot && observer_) observer_->PaintDot(x, y, kind);
        modified_ = true;
        return;
    }
    // Every other mode is limited to the page area.
    if (!IsInsidePage(x, y)) return;
    SetCellRaw(x, y, kind);
    if (observer_) {
        // A replaced shape may be larger than the new one: take it off the view first.
        if (existing != kNoDot && existing != kind) observer_->EraseDot(x, y, existing);
        if (kind != kNoDot) observer_->PaintDot(x, y, kind);
    }
    // Only kPutRecord adds the dot to the drawn-dot list. The kind is appended even when it is
    // kNoDot.
    if (mode == kPutRecord) drawn_.Append(kind, x, y);
    SetModifiedAndShowPanel();
}

bool DotPage::PutChangesCell(int x, int y, int kind) const {
    // Applies the rules PutDot uses outside load mode, so a caller can tell beforehand whether a
    // put would change the cell. Writing the same kind again counts as no change.
    if (!IsInsidePage(x, y)) return false;
    const int existing = Cell(x, y);
    return existing != kind && !KeepsExisting(existing, kind);
}

void DotPage::RemoveDot(int x, int y, int kind) {
    // Nothing happens unless the cell holds exactly this kind, so removing the wrong kind leaves
    // the dot in place.
    if (!IsInsidePage(x, y) || Cell(x, y) != kind) return;
    SetCellRaw(x, y, kNoDot);
    if (observer_) observer_->EraseDot(x, y, kind);
    SetModifiedAndShowPanel();
}

void DotPage::EraseListedDots() {
    for (int i = 0; i < drawn_.Count(); ++i) {
        int code = drawn_[i];
        int x = DrawnDotList::XOf(code);
        int y = DrawnDotList::YOf(code);
        // Listed cells are cleared whatever they now hold. ErasePickedDots, below, clears only
        // those still holding the listed kind.
        if (IsInsideStorage(x, y)) SetCellRaw(x, y, kNoDot);
    }
    ErasedArea();
}

int DotPage::ErasePickedDots() {
    int erased = 0;
    for (int i = 0; i < drawn_.Count(); ++i) {
        int code = drawn_[i];
        int x = DrawnDotList::XOf(code);
        int y = DrawnDotList::YOf(code);
        if (IsInsideStorage(x, y) && Cell(x, y) == DrawnDotList::KindOf(code)) {
            SetCellRaw(x, y, kNoDot);
            ++erased;
        }
    }
    // When nothing matched, the page stays unmodified and the view is not recomposed.
    if (erased > 0) ErasedArea();
    return erased;
}

void DotPage::EraseRectangle(int x1, int y1, int x2, int y2, int filter, int kind) {
    int left = std::max(std::min(x1, x2), 0);
    int right = std::min(std::max(x1, x2), width_ - 1);
    int top = std::max(std::min(y1, y2), 0);
    int bottom = std::min(std::max(y1, y2), height_ - 1);
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            int cell = Cell(x, y);
            // Filter 3 skips empty cells, so only dots of other kinds are cleared. Raw writes send
            // nothing to the observer, and ErasedArea makes up for that.
            bool clear = (filter == 1 && cell == kind) || filter == 2 ||
                         (filter == 3 && cell != kNoDot && cell != kind);
            if (clear) SetCellRaw(x, y, kNoDot);
        }
    }
    ErasedArea();
}

void DotPage::EraseRectangleOfCurrentKind(int x1, int y1, int x2, int y2, int currentKind) {
    // The view repaints the neighbours the erased shapes covered, once for the square.
    BatchedRepaint repaint(*this);
    // Unlike in EraseRectangle, the corners are neither ordered nor clipped here. The loops run
    // only when x1 <= x2 and y1 <= y2, and RemoveDot ignores cells off the page.
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) RemoveDot(x, y, currentKind);
    }
}

void DotPage::ResetDrawnDotList(int currentKind, int targetFilter) {
    drawn_.Clear();
    drawn_.savedPickKind = currentKind;
    drawn_.savedPickFilter = targetFilter;
}

void DotPage::SetPaperSize(int flag) {
    paper_ = flag == 0 ? Paper::B5 : Paper::A4;
    width_ = PaperWidth(paper_);
    height_ = PaperHeight(paper_);
    // The observer hears of the paper change before the modified state is reset. The cells are not
    // touched, so dots beyond a smaller page stay in the storage.
    if (observer_) observer_->PaperChanged();
    ClearModified();
}

void DotPage::MarkModified() { SetModifiedAndShowPanel(); }

void DotPage::ClearModified() {
    modified_ = false;
    if (panelShown_) {
        panelShown_ = false;
        if (observer_) observer_->ModifiedPanelChanged(false);
    }
}

bool DotPage::IsEmpty() const {
    const std::uint8_t* end = cells_.data() + cells_.size();
    return FirstDotCell(cells_.data(), end) == end;
}

const std::uint8_t* FirstDotCell(const std::uint8_t* begin, const std::uint8_t* end) {
    const std::uint8_t* p = begin;
    // Mostly empty pages: four words at a time, then one, then the cells of the word found.
    for (std::uint64_t words[4]; end - p >= 32; p += 32) {
        std::memcpy(words, p, 32);
        if ((words[0] | words[1] | words[2] | words[3]) != 0) break;
    }
    for (std::uint64_t word = 0; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word != 0) break;
    }
    while (p < end && *p == 0) ++p;
    return p;
}

const std::uint8_t* LastDotCell(const std::uint8_t* begin, const std::uint8_t* end) {
    const std::uint8_t* p = end;
    for (std::uint64_t words[4]; p - begin >= 32; p -= 32) {
        std::memcpy(words, p - 32, 32);
        if ((words[0] | words[1] | words[2] | words[3]) != 0) break;
    }
    for (std::uint64_t word = 0; p - begin >= 8; p -= 8) {
        std::memcpy(&word, p - 8, 8);
        if (word != 0) break;
    }
    while (p > begin && p[-1] == 0) --p;
    // When no dot is found, the result is end rather than begin, because begin is itself a cell
    // that could hold a dot. Example: a range whose only dot is its first byte returns begin.
    return p == begin ? end : p - 1;
}

void DotPage::SetModifiedAndShowPanel() {
    modified_ = true;
    // The observer is told only when the panel goes from hidden to shown, not on every edit.
    if (!panelShown_) {
        panelShown_ = true;
        if (observer_) observer_->ModifiedPanelChanged(true);
    }
}

void DotPage::ErasedArea() {
    SetModifiedAndShowPanel();
    // Callers change cells raw, so one Recompose redraws everything they touched.
    if (observer_) observer_->Recompose();
}

}  // namespace vixo
