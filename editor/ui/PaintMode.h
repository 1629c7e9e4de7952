// Mode 27, paint: the brush with its pointer marker, the rectangle and polygon areas of the
// area controller (through an area mode of its own), and AutoFill. The way and the pattern
// come from the painting pattern window (Paintsettei.h).
#pragma once

#include <memory>

#include "AreaModes.h"
#include "ToolMode.h"
#include "paint/AutoFill.h"
#include "paint/PaintTool.h"

namespace vixo {

class PaintMode : public ToolModeHandler {
public:
    explicit PaintMode(EditorToolHost& form);

    QString Prompt(int mode, int clickState) const override;
    bool SnapsToGrid(int) const override { return Way() == PaintWay::Area; }
    bool ShowsSystemCursor(int) const override { return Way() != PaintWay::Brush; }
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void LeftPress(int mode, PagePoint p) override;
    void Click(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void Release(int mode) override;
    void PointerLeft(int mode) override;
    bool KeyDown(int mode, QKeyEvent* event) override;
    void RedrawPreview(int mode) override;

    // Another pattern was chosen: the brush marker goes until the pointer moves.
    void PatternChanged();

private:
    PaintWay Way() const { return form_.Session().paint.way; }
    void ShowMarker(PagePoint p);
    void HideMarker();

    AreaToolMode area_;
    PaintBrush brush_;
    std::unique_ptr<AutoFill> fill_ = std::make_unique<AutoFill>();
    PreviewMark marker_;
    bool markerShown_ = false;
    PagePoint markerAt_;
};

}  // namespace vixo
