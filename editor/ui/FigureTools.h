// The drawing tools' modes: the figure tools (Line 2, H/V line 3, Polyline 4, Arc 5, Polyarc 6,
// Rectangle 7, Lattice 8, Circle 9, Ellipse 10, Pie 11, Table 12, Triangle 20), Freehand (1),
// Spline curve (19) and the neutral basic mode (31). Each turns clicks into points (the click
// state machine), hands the points to the figure walks of the core and shows the walks'
// positions as preview dots or commits them to the page.
#pragma once

#include "ToolMode.h"
#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "figures/Freehand.h"
#include "figures/Spline.h"
#include "figures/StraightFigures.h"

namespace vixo {

class FigureToolMode : public ToolModeHandler {
public:
    explicit FigureToolMode(TForm1& form) : ToolModeHandler(form) {}

    QString Prompt(int mode, int clickState) const override;
    bool UsesPointOfDot(int) const override { return true; }
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void Click(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    bool KeyDown(int mode, QKeyEvent* event) override;
    void RedrawPreview(int mode) override;

private:
    // What the preview shows; drawn with the drawing parameters of the moment.
    struct Shown {
        bool on = false;
        int mode = 0;
        int stage = 1;  // 1 the rubber band, 2 the second stage (arc, pie, triangle)
        PagePoint a, b, c;
    };
    void Paint(const Shown& shown, ToolPreview::Pen& pen);
    // Shows shown_ in place of what the mark showed.
    void Draw();
    void Show(int mode, int stage, PagePoint a, PagePoint b, PagePoint c = {});
    void Hide();
    void ShowFirstStage(int mode, PagePoint p);
    void ShowSecondStage(int mode, PagePoint p);
    // The figure of the last click, committed with the current parameters.
    bool Commit(const Figure& figure);
    Figure FirstStageFigure(int mode, PagePoint a, PagePoint b) const;
    QString PanelText(const Shown& shown) const;

    Shown shown_;
    PreviewMark mark_;
    PolylineChain chain_;
};

class FreehandMode : public ToolModeHandler {
public:
    explicit FreehandMode(TForm1& form) : ToolModeHandler(form) {}

    QString Prompt(int mode, int clickState) const override;
    bool SnapsToGrid(int) const override { return false; }
    bool ShowsSystemCursor(int) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void LeftPress(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void Release(int mode) override;
    void RedrawPreview(int mode) override;

private:
    bool MarkerWanted() const;
    void ShowMarker(PagePoint p);
    void MoveMarker(PagePoint p);
    void HideMarker();

    FreehandStroke stroke_;
    PreviewMark marker_;
    bool markerShown_ = false;
    PagePoint markerAt_;
};

class SplineMode : public ToolModeHandler {
public:
    explicit SplineMode(TForm1& form) : ToolModeHandler(form) {}

    QString Prompt(int mode, int clickState) const override;
    bool UsesPointOfDot(int) const override { return true; }
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int, PagePoint) override {}
    void Click(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void RedrawPreview(int mode) override;

    const SplineRelays& Relays() const { return relays_; }

private:
    void Show();
    void Hide();

    SplineRelays relays_;
    PreviewMark mark_;
    bool shown_ = false;
};

class NeutralMode : public ToolModeHandler {
public:
    explicit NeutralMode(TForm1& form) : ToolModeHandler(form) {}
    QString Prompt(int mode, int clickState) const override;
    void MouseMove(int, PagePoint) override {}
    void RightPress(int, PagePoint) override {}
};

}  // namespace vixo
