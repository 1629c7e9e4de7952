/*
 * A scope guard that stands in for a page's observer. It gathers cell changes into one bounding
 * box and passes other notices straight on. The constructor installs it only when the page has an
 * observer. The destructor restores that observer and sends a single Recompose after a paper
 * change, or otherwise a single CellsChanged for the box.
 */
#include "BatchedRepaint.h"

#include <algorithm>

#include "DotPage.h"

namespace vixo {

BatchedRepaint::BatchedRepaint(DotPage& page) : page_(page), observer_(page.Observer()) {
    if (observer_) page_.SetObserver(this);
}

BatchedRepaint::~BatchedRepaint() {
    if (!observer_) return;
    page_.SetObserver(observer_);
    if (recompose_) {
        observer_->Recompose();
    } else if (any_) {
        observer_->CellsChanged(x0_, y0_, x1_, y1_);
    }
}

void BatchedRepaint::Extend(int x0, int y0, int x1, int y1) {
    // The first change sets the box. For example, dots at (3,5) and then (1,8) give x 1..3 and y
    // 5..8.
    if (!any_) {
        x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
        any_ = true;
        return;
    }
    x0_ = std::min(x0_, x0);
    y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1);
    y1_ = std::max(y1_, y1);
}

void BatchedRepaint::PaintDot(int x, int y, int code) {
    if (IsDotKind(code)) {
        Extend(x, y, x, y);
    } else {
        // Preview marks are not buffered; they reach the real observer at once.
        observer_->PaintDot(x, y, code);  // a preview mark: not a cell of the page
    }
}

void BatchedRepaint::EraseDot(int x, int y, int /*kind*/) { Extend(x, y, x, y); }

void BatchedRepaint::ModifiedPanelChanged(bool shown) { observer_->ModifiedPanelChanged(shown); }

void BatchedRepaint::PaperChanged() {
    observer_->PaperChanged();
    // A new paper makes the box meaningless, so the destructor recomposes instead.
    recompose_ = true;
}

}  // namespace vixo
