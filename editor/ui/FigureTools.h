// The drawing tools' modes: the figure tools (Line 2, H/V line 3, Polyline 4, Arc 5, Polyarc 6,
// Rectangle 7, Lattice 8, Circle 9, Ellipse 10, Pie 11, Table 12, Triangle 20, the graphs
// Parabola 21, Hyperbola 22, Irrational function 23, Sin 24, Cos 25, Tan 26), Freehand (1),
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
#include "tools/FigureTools.h"
#include "tools/FreehandTool.h"
#include "tools/RelayTool.h"

namespace vixo {

// The figure tools: their click state machine and shapes are the core's (tools/FigureTools.h);
// this draws the previews, commits and leads the pointer for it.
class FigureToolMode : public ToolModeHandler, private FigureToolHost {
public:
    explicit FigureToolMode(EditorToolHost& form);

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
    void ShowPreview(const FigurePreview& preview) override;
    void HidePreview(const FigurePreview& preview) override;
    void Commit(const Figure& figure) override;
    void SetCoordinateText(const std::string& text) override;
    DrawingParameters Drawing() const override;
    ShapeContext Shapes() const override;
    bool IsOnPage(PagePoint p) const override;
    void LeadPointer(PagePoint pageOffset) override;

    PreviewMark mark_;
    FigureController controller_;
};

class FreehandMode : public ToolModeHandler {
public:
    explicit FreehandMode(EditorToolHost& form);

    QString Prompt(int mode, int clickState) const override;
    bool SnapsToGrid(int) const override { return false; }
    bool ShowsSystemCursor(int) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int mode, PagePoint p) override;
    void LeftPress(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void Release(int mode) override;
    void PointerLeft(int mode) override;
    void RedrawPreview(int mode) override;

private:
    bool MarkerWanted() const;
    void ShowMarker(PagePoint p);
    void MoveMarker(PagePoint p);
    void HideMarker();

    FreehandController controller_;
    PreviewMark marker_;
    bool markerShown_ = false;
    PagePoint markerAt_;
};

// The spline curve: the core's relay controller (tools/RelayTool.h) with its preview here.
class SplineMode : public ToolModeHandler, private RelayToolHost {
public:
    explicit SplineMode(EditorToolHost& form);

    QString Prompt(int mode, int clickState) const override;
    bool UsesPointOfDot(int) const override { return true; }
    void Enter(int mode) override;
    void Leave(int mode) override;
    void MouseMove(int, PagePoint) override {}
    void Click(int mode, PagePoint p) override;
    void RightPress(int mode, PagePoint p) override;
    void RedrawPreview(int mode) override;

private:
    void ShowPreview(const RelayPreview& preview) override;
    void HidePreview(const RelayPreview& preview) override;
    void CommitSpline(const RelayPoint* points, int count, bool closed) override;
    void TooManyPoints() override;
    DrawingParameters Drawing() const override;

    PreviewMark mark_;
    RelayController controller_;
};

class NeutralMode : public ToolModeHandler {
public:
    explicit NeutralMode(EditorToolHost& form) : ToolModeHandler(form) {}
    QString Prompt(int mode, int clickState) const override;
    void MouseMove(int, PagePoint) override {}
    void RightPress(int, PagePoint) override {}
};

}  // namespace vixo
