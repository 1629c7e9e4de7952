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
    // The "Modified" panel is to be shown or hidden.
    virtual void ModifiedPanelChanged(bool shown) = 0;
    // The paper changed: page images must be recreated for the new size.
    virtual void PaperChanged() = 0;
};

}  // namespace vixo
