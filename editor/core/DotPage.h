// The document: one page of 600 x 910 cells, each holding a dot kind, with the put-dot rule,
// the modified flag, the drawn-dot list and the figure registry. Knows nothing of any view;
// an observer hears which cells changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "DotKinds.h"
#include "FigureRegistry.h"
#include "PageObserver.h"
#include "braille/BrailleLabels.h"

namespace vixo {

// Room for every cell of the page: a pick, a move or a paste never drops a dot.
inline constexpr int kDrawnDotCapacity = kPageCells;

// Dots handed from one step of a tool to the next, coded kind * 1000000 + x * 1000 + y.
class DrawnDotList {
public:
    static constexpr int Code(int kind, int x, int y) { return kind * 1000000 + x * 1000 + y; }
    static constexpr int KindOf(int code) { return code / 1000000; }
    static constexpr int XOf(int code) { return (code % 1000000) / 1000; }
    static constexpr int YOf(int code) { return code % 1000; }

    int Count() const { return int(codes_.size()); }
    int operator[](int index) const { return codes_[std::size_t(index)]; }
    // Appends while there is room; a full list drops the dot silently. So does a dot that the
    // code cannot hold (a coordinate outside 0..999, as a damaged file can give): its code
    // would read back as another kind and place.
    void Append(int kind, int x, int y) {
        if (Count() < kDrawnDotCapacity && x >= 0 && x < 1000 && y >= 0 && y < 1000) {
            codes_.push_back(Code(kind, x, y));
        }
    }
    // Keeps the memory: the next pick of a similar area allocates nothing.
    void Clear() { codes_.clear(); }

    // The dot kind and target filter at the moment of the last reset (the saved pick kind).
    int savedPickKind = kDotM;
    int savedPickFilter = 1;

private:
    std::vector<int> codes_;
};

enum PutDotMode : int { kPutPlain = 0, kPutRecord = 1, kPutLoad = 45 };

class DotPage {
public:
    DotPage() { cells_.fill(0); }

    void SetObserver(PageObserver* observer) { observer_ = observer; }
    PageObserver* Observer() const { return observer_; }

    int Cell(int x, int y) const { return cells_[std::size_t(x) * kPageRows + y]; }
    // Direct write without the put-dot rule or painting (undo snapshots, reference pages).
    void SetCellRaw(int x, int y, int kind) {
        cells_[std::size_t(x) * kPageRows + y] = static_cast<std::uint8_t>(kind);
    }
    const std::uint8_t* Cells() const { return cells_.data(); }
    // Sets every cell to 0 without touching anything else.
    void ClearCellsRaw() { cells_.fill(0); }

    Paper GetPaper() const { return paper_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInsidePage(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    static bool IsInsideStorage(int x, int y) {
        return x >= 0 && x < kPageColumns && y >= 0 && y < kPageRows;
    }

    // Every cell 0, the figure registry and the braille labels emptied; the flag, view and list
    // stay.
    void ClearPage();
    void PutDot(int x, int y, int mode, int kind);
    // Whether PutDot in plain mode would change the cell: on the page, another kind, and not
    // kept by the put-dot rule.
    bool PutChangesCell(int x, int y, int kind) const;
    void RemoveDot(int x, int y, int kind);
    void EraseListedDots();
    // Empties the cells of the drawn-dot list that still hold their listed kind, so a dot put
    // there since stays. Returns the number emptied; none leaves the document untouched.
    int ErasePickedDots();
    void EraseRectangle(int x1, int y1, int x2, int y2, int filter, int kind);
    void EraseRectangleOfCurrentKind(int x1, int y1, int x2, int y2, int currentKind);
    // Empties the drawn-dot list and saves the current kind and filter as the pick settings.
    void ResetDrawnDotList(int currentKind, int targetFilter);
    // 0 selects B5, anything else A4; clears the modified flag and hides the panel.
    void SetPaperSize(int flag);

    bool Modified() const { return modified_; }
    bool ModifiedPanelShown() const { return panelShown_; }
    // Sets the flag and shows the panel (a user command that changes the document).
    void MarkModified();
    // Clears the flag and hides the panel (after a save, open or new document).
    void ClearModified();

    bool IsEmpty() const;

    DrawnDotList& DrawnDots() { return drawn_; }
    const DrawnDotList& DrawnDots() const { return drawn_; }
    FigureRegistry& Registry() { return registry_; }
    const FigureRegistry& Registry() const { return registry_; }
    // The braille texts written into the page, kept with the document like the registry.
    BrailleLabelStore& BrailleLabels() { return brailleLabels_; }
    const BrailleLabelStore& BrailleLabels() const { return brailleLabels_; }

private:
    void SetModifiedAndShowPanel();
    void ErasedArea();

    std::array<std::uint8_t, kPageCells> cells_;
    Paper paper_ = Paper::A4;
    int width_ = PaperWidth(Paper::A4);
    int height_ = PaperHeight(Paper::A4);
    bool modified_ = false;
    bool panelShown_ = false;
    DrawnDotList drawn_;
    FigureRegistry registry_;
    BrailleLabelStore brailleLabels_;
    PageObserver* observer_ = nullptr;
};

// The first and the last cell of [begin, end) holding a dot; end when none does. A page is
// mostly empty: the cells are read 32 at a time.
const std::uint8_t* FirstDotCell(const std::uint8_t* begin, const std::uint8_t* end);
const std::uint8_t* LastDotCell(const std::uint8_t* begin, const std::uint8_t* end);

// Calls visit(x, y) for every cell of the page's storage holding a dot, column by column
// (x-major, y rising), skipping empty runs eight cells at a time: a page is mostly empty.
template <class Visit>
void ForEachDotCell(const std::uint8_t* cells, Visit&& visit) {
    for (int x = 0; x < kPageColumns; ++x) {
        const std::uint8_t* column = cells + std::size_t(x) * kPageRows;
        const std::uint8_t* end = column + kPageRows;
        for (const std::uint8_t* p = FirstDotCell(column, end); p != end;
             p = FirstDotCell(p + 1, end)) {
            visit(x, int(p - column));
        }
    }
}

}  // namespace vixo
