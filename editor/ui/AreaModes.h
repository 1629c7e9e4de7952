// The area editing modes of the editor window: copy, move, symmetry and rotation (40..51),
// expand/contract (13, 14), erase by area (30) and the kind change in an area (38) run the
// core's area controller (tools/AreaTool.h) with their rubber bands, outlines and previews
// drawn here; the kind-change brush (39) shows its square and converts under it.
#pragma once

#include <vector>

#include "ToolMode.h"
#include "tools/AreaTool.h"

class TTenshuHenkouForm;

namespace vixo {

class AreaToolMode : public ToolModeHandler, private AreaToolHost {
public:
    explicit AreaToolMode(EditorToolHost& form);

    QString Prompt(int mode, int clickState) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void Click(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    bool KeyDown(int mode, QKeyEvent* event) override;
    void RedrawPreview(int mode) override;

    // "Specify the entire area".
    void EntireArea(int mode);
    // The paste modes start with their dots in the page's drawn-dot list.
    void StartPaste(const AreaBox& box);
    // The placing ends, the mode stays: it waits for dots to place again.
    void EndPaste();
    const AreaController& Controller() const { return controller_; }

private:
    void ShowBand(const AreaBand& band) override;
    void HideBand() override;
    void AddOutlineEdge(PagePoint a, PagePoint b) override;
    void RemoveLastOutlineEdge() override;
    void HideOutline() override;
    void ShowTransform(const AreaPreview& preview) override;
    void HideTransform() override;
    void SetCoordinateText(const std::string& text) override;
    void Attention(const std::string& text) override;
    std::string AskComponentPath(const std::string& title) override;
    void RestartMode() override;
    void ScaleRuleChanged() override;
    void LeadPointer(PagePoint areaCentre) override;
    void SetPointerHidden(bool hidden) override;
    void ReturnToBasicMode() override;
    bool Landscape() const override;

    AreaController controller_;
    PreviewMark band_;
    PreviewMark transform_;
    std::vector<PreviewMark> outline_;
};

// Mode 39: the square brush that changes the dot kind under the pointer.
class KindBrushMode : public ToolModeHandler {
public:
    explicit KindBrushMode(EditorToolHost& form);

    QString Prompt(int mode, int clickState) const override;
    bool SnapsToGrid(int) const override { return false; }
    bool ShowsSystemCursor(int) const override { return false; }
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void LeftPress(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void Release(int mode) override;
    void PointerLeft(int mode) override;
    void RedrawPreview(int mode) override;

private:
    void ShowSquare(PagePoint p);

    KindBrush brush_;
    PreviewMark square_;
    bool shown_ = false;
    PagePoint at_;
};

}  // namespace vixo
