// What a view learns from the dot page: single cells that changed, and when to repaint all.
#pragma once

namespace vixo {

class PageObserver {
public:
    virtual ~PageObserver() = default;
    // The cell (inside the page area) now shows kind 1..5.
    virtual void PaintDot(int x, int y, int kind) = 0;
    // The dot of kind at (x, y) was removed.
    virtual void EraseDot(int x, int y, int kind) = 0;
    // Many cells changed: recompose the whole view.
    virtual void Recompose() = 0;
    // The cells of the box x0..x1, y0..y1 (inside the page area) may have changed, each
    // without a PaintDot or EraseDot of its own.
    virtual void CellsChanged(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/) { Recompose(); }
    // The "Modified" panel is to be shown or hidden.
    virtual void ModifiedPanelChanged(bool shown) = 0;
    // The paper changed: page images must be recreated for the new size.
    virtual void PaperChanged() = 0;
};

}  // namespace vixo
