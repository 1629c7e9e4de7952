// A change of many cells at once (a fill, a paint over an area, a kind change): the view hears
// of it once, as the box of cells it touched, instead of dot by dot. Repainting dot by dot is
// exact but redraws each neighbour again for every dot beside it; over a whole page that is
// many times the cost of one repaint of the box.
#pragma once

#include "PageObserver.h"

namespace vixo {

class DotPage;

class BatchedRepaint final : private PageObserver {
public:
    // Takes the page's observer's place until destroyed, then passes the changes on. A page
    // without an observer is left alone.
    explicit BatchedRepaint(DotPage& page);
    ~BatchedRepaint() override;
    BatchedRepaint(const BatchedRepaint&) = delete;
    BatchedRepaint& operator=(const BatchedRepaint&) = delete;

private:
    void Extend(int x0, int y0, int x1, int y1);
    void PaintDot(int x, int y, int code) override;
    void EraseDot(int x, int y, int kind) override;
    void CellsChanged(int x0, int y0, int x1, int y1) override { Extend(x0, y0, x1, y1); }
    void Recompose() override { recompose_ = true; }
    void ModifiedPanelChanged(bool shown) override;
    void PaperChanged() override;

    DotPage& page_;
    PageObserver* observer_;
    bool any_ = false;
    bool recompose_ = false;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

}  // namespace vixo
