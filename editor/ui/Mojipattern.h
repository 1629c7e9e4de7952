// "Character under the screen": the small window of tool mode 33 in which the character to
// lay under the page is typed, with its size and font, and the mode itself (the click that
// fixes the character's centre, with a square preview of its size).
#pragma once

#include <functional>

#include "ToolMode.h"
#include "ToolWindow.h"
#include "view/Underlays.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TMojiPatternForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TMojiPatternForm(QWidget* parent);

    int Size() const;
    QString FontName() const;
    QString Text() const;
    // The position is fixed: the character box takes the focus.
    void FocusCharacter();
    void OKBClick();
    void Button1Click();
    void MojiSitaeFontCBChange();

signals:
    // "OK" after the position was fixed (the window closes).
    void Confirmed();
    // The size changed: the preview follows.
    void SizeChanged();
    // The window closed, by "OK", "Cancel" or its close button.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSpinBox* mojiSizeUD_ = nullptr;
    QComboBox* mojiSitaeFontCB_ = nullptr;
    QLineEdit* moji1_ = nullptr;
};

namespace vixo {

// Tool mode 33: the pointer shows a square of the character's size; a click inside the page
// fixes its centre, "OK" in the window shows the character under the page.
class CharacterUnderlayMode : public ToolModeHandler {
public:
    // window: the mode's window, made when the mode first needs it.
    CharacterUnderlayMode(EditorToolHost& form, std::function<TMojiPatternForm&()> window,
                          CharacterUnderlay& underlay);

    QString Prompt(int mode, int clickState) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    bool SnapsToGrid(int) const override { return false; }
    void MouseMove(int mode, PagePoint p) override;
    void Click(int mode, PagePoint p) override;
    void RightPress(int, PagePoint) override {}
    void RedrawPreview(int mode) override;

    bool PositionFixed() const { return fixed_; }
    // "OK": the character typed is shown from now on (false without a fixed position).
    bool Confirm();
    // The window's size box changed: the square follows at the last pointer position.
    void SizeChanged();
    // Whether the mode is leaving (its window then closes without sending it back).
    bool Leaving() const { return leaving_; }

private:
    void ShowSquare(PagePoint centre);

    std::function<TMojiPatternForm&()> window_;
    CharacterUnderlay& underlay_;
    PreviewMark square_;
    PagePoint last_{-1000, -1000};
    PagePoint centre_{0, 0};
    bool fixed_ = false;
    bool leaving_ = false;
};

}  // namespace vixo
