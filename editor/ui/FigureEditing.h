// Modes 100..115: re-editing a registered figure in the figure-edit window (Zukeihenkei.h).
// A click chooses the nearest registered figure; the window's controls change a copy of its
// record, which is shown highlighted, and apply it or erase the figure. The editing itself is
// the core's (tools/FigureEditor.h).
#pragma once

#include "ToolMode.h"
#include "tools/FigureEditor.h"

class TZukeiHenkeiForm;

namespace vixo {

class FigureEditMode : public ToolModeHandler, public SessionObserver {
public:
    explicit FigureEditMode(EditorToolHost& form);

    // The window's controls; called once the window exists.
    void Attach(TZukeiHenkeiForm& window);

    QString Name(int mode) const override;
    QString Prompt(int mode, int clickState) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int, PagePoint) override {}
    void Click(int mode, PagePoint p) override;
    void RightPress(int, PagePoint) override {}
    void RedrawPreview(int mode) override;
    // Undo or redo put back other figures: the choice follows them.
    void PageRestored() override;

    // KakoZukeiSB and the three menu items: opens editing on a tab (0 expand/contract,
    // 1 erase, 2 kind of line).
    void Open(int tab);
    // ChooseFigureKind: the newest figure of the kind in ZukeiCB.
    void ChooseFigureKind();
    const FigureEditor& Editor() const { return editor_; }

private:
    // A figure was chosen: the window shows it, the page is redrawn with its highlight.
    void Chosen();
    // The copy changed: the highlight and the indicator follow it.
    void CopyChanged();
    void ShowHighlight();
    void Apply();
    void Erase();
    QRgb KindColour() const;

    FigureEditor editor_;
    TZukeiHenkeiForm* window_ = nullptr;
    PreviewMark highlight_;
    // The last click chose nothing: the prompt says so.
    bool missed_ = false;
};

}  // namespace vixo
