// The figure tools as data: for each mode, how clicks become points (its controller), which
// figure the points make (its shape), its prompts and its keys. FigureController runs any of
// them; a new figure tool is one more row of the table.
#pragma once

#include <optional>
#include <string>

#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "figures/StraightFigures.h"
#include "tools/ToolModes.h"
#include "tools/ToolState.h"

namespace vixo {

enum class ClickController {
    TwoClicks,    // start and end: the figure is committed at the second click
    ThreeClicks,  // start, second point, then the third point (arc, pie, triangle)
    Chain,        // every further click draws a segment from the last one (polyline)
    ArcChain,     // chained arcs: each arc's second point starts the next one (polyarc)
};

// Where the pointer is led after the second click, toward a sensible third point.
enum class PointerLead { None, Arc, Pie };

// What a shape needs beyond the clicks.
struct ShapeContext {
    TableDivisions divisions;  // the table's counts, already turned for the view
    bool landscape = false;    // the view the graphs are computed in
    friend bool operator==(const ShapeContext&, const ShapeContext&) = default;
};

struct FigureToolDefinition {
    ToolModeId mode;
    ClickController controller;
    // Prompts for click states 0, 1 and 2.
    const char* prompts[3];
    // The figure of the first two points (the rubber band, and the commit of two-click tools).
    Figure (*firstStage)(PagePoint a, PagePoint b, const ShapeContext& context);
    // The figure of the three points (three-click tools and chained arcs); nullptr otherwise.
    Figure (*secondStage)(PagePoint a, PagePoint b, PagePoint c);
    // The second stage is shown right at the second click (the triangle), or once the pointer
    // moves, after leading it (arcs and pies).
    bool secondStageAtOnce;
    PointerLead lead;
    // Ctrl in click state 0 starts the next figure from the last start.
    bool ctrlReusesStart;
    // Shift in click state 0 continues from the end of the last figure.
    bool shiftContinues;
};

// nullptr for modes that are not figure tools.
const FigureToolDefinition* FigureTool(int mode);

// What a figure preview shows: everything needed to draw it again, or to remove it, exactly as
// it was drawn, whatever changed in between.
struct FigurePreview {
    int mode = 0;
    int stage = 1;  // 1 the rubber band, 2 the second stage
    PagePoint a, b, c;
    DrawingParameters drawing;
    ShapeContext context;
    // Polyline: the chain's last and previous vertex at the time, for the angle display.
    PolylineChain chain;
    friend bool operator==(const FigurePreview&, const FigurePreview&) = default;
};

// The figure a preview shows, and the coordinate panel's text for it (onPage: the pointer
// point lies on the page).
std::optional<Figure> PreviewedFigure(const FigurePreview& preview);
std::string FigurePanelText(const FigurePreview& preview, bool onPage);

// What the controller asks of the window (or of a test).
class FigureToolHost {
public:
    virtual ~FigureToolHost() = default;
    virtual void ShowPreview(const FigurePreview& preview) = 0;
    // Removes exactly what ShowPreview(preview) drew.
    virtual void HidePreview(const FigurePreview& preview) = 0;
    // Commits the figure with the current drawing parameters (one record, one snapshot).
    virtual void Commit(const Figure& figure) = 0;
    virtual void SetCoordinateText(const std::string& text) = 0;
    virtual DrawingParameters Drawing() const = 0;
    virtual ShapeContext Shapes() const = 0;
    virtual bool IsOnPage(PagePoint p) const = 0;
    // Moves the pointer by a page offset (the suggested third point).
    virtual void LeadPointer(PagePoint pageOffset) = 0;
};

// The click state machine shared by every figure tool.
class FigureController {
public:
    FigureController(ToolState& state, FigureToolHost& host) : state_(state), host_(host) {}

    // A mode entry recomposed the page: nothing is shown any more.
    void Reset() { shown_.reset(); }
    void MouseMove(const FigureToolDefinition& tool, PagePoint p);
    void Click(const FigureToolDefinition& tool, PagePoint p);
    void RightPress(const FigureToolDefinition& tool);
    // Ctrl and Shift with a key; atNewestSnapshot: no redo is pending. True when taken.
    bool CtrlKey(const FigureToolDefinition& tool);
    bool ShiftKey(const FigureToolDefinition& tool, bool atNewestSnapshot);
    // The page image was recomposed: draw what was shown once more.
    void Redraw();

private:
    void Show(const FigureToolDefinition& tool, int stage, PagePoint a, PagePoint b,
              PagePoint c = {});
    void Hide();
    void ShowRubberBand(const FigureToolDefinition& tool, PagePoint p);
    void ShowSecondStage(const FigureToolDefinition& tool, PagePoint p);
    void Commit(const Figure& figure);
    Figure FirstStage(const FigureToolDefinition& tool, PagePoint a, PagePoint b) const;

    ToolState& state_;
    FigureToolHost& host_;
    std::optional<FigurePreview> shown_;
    PolylineChain chain_;
};

}  // namespace vixo
