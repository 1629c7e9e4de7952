/*
 * Runs every figure tool from one table: each row gives a mode its click controller, its
 * first-stage and second-stage shape functions, its prompts and its key flags, and
 * FigureController drives a single click state machine over whichever row it is handed. Clicks,
 * moves and keys update the shared ToolState (clickState, previewState, start, second,
 * lastPreview). Each preview drawn is kept in shown_ as a FigurePreview, so Hide can ask the host
 * to erase exactly that drawing before anything new is shown or committed. PreviewedFigure and
 * FigurePanelText rebuild the figure and the coordinate-panel text from a stored preview alone.
 */
#include "tools/FigureTools.h"

#include <iterator>

#include "figures/CoordinatePanel.h"
#include "figures/CurvedFigures.h"

namespace vixo {

namespace {

// Shapes of the first stage: two points (and the table's counts) make the figure.
Figure Line(PagePoint a, PagePoint b, const ShapeContext&) { return LineFigure(a, b); }
Figure HVLine(PagePoint a, PagePoint b, const ShapeContext&) { return HVLineFigure(a, b); }
Figure Rectangle(PagePoint a, PagePoint b, const ShapeContext&) { return RectangleFigure(a, b); }
Figure Lattice(PagePoint a, PagePoint b, const ShapeContext&) { return LatticeFigure(a, b); }
Figure Circle(PagePoint a, PagePoint b, const ShapeContext&) { return CircleFigure(a, b); }
Figure Ellipse(PagePoint a, PagePoint b, const ShapeContext&) { return EllipseFigure(a, b); }
// The grid's division counts come from the context, so the same two points give a different table
// when the counts change.
Figure Table(PagePoint a, PagePoint b, const ShapeContext& context) {
    return TableFigure(a, b, context.divisions);
}
// Code reaches GraphFigure as the graph kind, giving one shape function per graph row; the context
// adds only the landscape flag.
template <int Code>
Figure Graph(PagePoint a, PagePoint b, const ShapeContext& context) {
    return GraphFigure(Code, a, b, context.landscape);
}

// Prompts shared by several rows; each row lists one per click state 0, 1 and 2, with an empty
// string where the tool has no third click.
constexpr const char* kStartPoint = "Fix a starting point.";
constexpr const char* kVertex = "Fix a vertex.";
constexpr const char* kCentre = "Specify the center.";
constexpr const char* kCorner = "Fix the opposing corner.";
constexpr const char* kEndPoint = "Fix the end point.";
constexpr const char* kRelay = "Fix the relay point. (Right click : Exit)";
constexpr const char* kSize = "Fix the size or the shape.";
constexpr const char* kArcWidth = "Fix the width of arc.";
constexpr const char* kTheVertex = "Fix the vertex.";
constexpr const char* kOrigin = "Specify the origin.";

using enum ClickController;

// clang-format off
constexpr FigureToolDefinition kFigureTools[] = {
    // mode                  controller   prompts (click state 0, 1, 2)
    //   first stage, second stage, second stage at once, lead, Ctrl reuses start, Shift continues
    {ToolModeId::Line,       TwoClicks,   {kStartPoint, kEndPoint, ""},
        Line, nullptr, false, PointerLead::None, true, true},
    {ToolModeId::HVLine,     TwoClicks,   {kStartPoint, kEndPoint, ""},
        HVLine, nullptr, false, PointerLead::None, true, true},
    {ToolModeId::Polyline,   Chain,       {kStartPoint, kRelay, ""},
        Line, nullptr, false, PointerLead::None, false, false},
    {ToolModeId::Arc,        ThreeClicks, {kStartPoint, kEndPoint, kArcWidth},
        Line, ArcFigure, false, PointerLead::Arc, true, true},
    {ToolModeId::Polyarc,    ArcChain,    {kStartPoint, kRelay, kArcWidth},
        Line, ArcFigure, false, PointerLead::Arc, false, false},
    {ToolModeId::Rectangle,  TwoClicks,   {kVertex, kCorner, ""},
        Rectangle, nullptr, false, PointerLead::None, false, false},
    {ToolModeId::Lattice,    TwoClicks,   {"Fix a vertex of the rectangle area.", kCorner, ""},
        Lattice, nullptr, false, PointerLead::None, false, false},
    {ToolModeId::Circle,     TwoClicks,   {kCentre, kSize, ""},
        Circle, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Ellipse,    TwoClicks,   {kCentre, kSize, ""},
        Ellipse, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Pie,        ThreeClicks, {kCentre,
                                           "Fix a starting point and draw in the clockwise direction.",
                                           kEndPoint},
        Line, PieFigure, false, PointerLead::Pie, true, false},
    {ToolModeId::Table,      TwoClicks,   {kVertex, kCorner, ""},
        Table, nullptr, false, PointerLead::None, false, false},
    {ToolModeId::Triangle,   ThreeClicks, {kVertex, "Fix another vertex.",
                                           "Fix the size or the shape. Ctrl-key : Equilateral triangle"},
        Line, TriangleFigure, true, PointerLead::None, true, false},
    {ToolModeId::Parabola,   TwoClicks,   {kTheVertex, kSize, ""},
        Graph<kFigureParabola>, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Hyperbola,  TwoClicks,   {kOrigin, kSize, ""},
        Graph<kFigureHyperbola>, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Irrational, TwoClicks,   {kTheVertex, kSize, ""},
        Graph<kFigureIrrational>, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Sin,        TwoClicks,   {kOrigin, kSize, ""},
        Graph<kFigureSin>, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Cos,        TwoClicks,   {kOrigin, kSize, ""},
        Graph<kFigureCos>, nullptr, false, PointerLead::None, true, false},
    {ToolModeId::Tan,        TwoClicks,   {kOrigin, kSize, ""},
        Graph<kFigureTan>, nullptr, false, PointerLead::None, true, false},
};
// clang-format on

bool IsChain(const FigureToolDefinition& tool) {
    // Only these two controllers start chain_ at the first click and keep it across later clicks.
    return tool.controller == Chain || tool.controller == ArcChain;
}

}  // namespace

// Linear search by mode code over the static table, so the returned pointer never dangles; modes
// without a row, such as Freehand (1) or Spline (19), give nullptr.
const FigureToolDefinition* FigureTool(int mode) {
    for (const FigureToolDefinition& tool : kFigureTools) {
        if (Code(tool.mode) == mode) return &tool;
    }
    return nullptr;
}

std::optional<Figure> PreviewedFigure(const FigurePreview& preview) {
    const FigureToolDefinition* tool = FigureTool(preview.mode);
    if (!tool) return std::nullopt;
    // Stage 2 needs all three points; a row without a second-stage function has no stage-2 figure.
    if (preview.stage == 2) {
        if (!tool->secondStage) return std::nullopt;
        return tool->secondStage(preview.a, preview.b, preview.c);
    }
    // A polyline's rubber band runs from the chain's last vertex.
    const PagePoint from = tool->controller == Chain ? preview.chain.Last() : preview.a;
    // Uses the context stored in the preview, not the host's current one, so a stored preview
    // always rebuilds the same figure.
    return tool->firstStage(from, preview.b, preview.context);
}

// The prefix is the pointer's position text (b in stage 1, c in stage 2), built only when that
// point lies on the page, and only circles and ellipses use it.
std::string FigurePanelText(const FigurePreview& s, bool onPage) {
    const std::string prefix = onPage ? PointerPrefixText(s.stage == 1 ? s.b : s.c) : "";
    // In stage 2 only arcs, polyarcs, pies and triangles have panel text; every other mode shows
    // nothing.
    if (s.stage == 2) {
        switch (ToolModeId(s.mode)) {
            case ToolModeId::Arc:
            case ToolModeId::Polyarc:
                return ArcWidthPanelText(s.a, s.b, s.c);
            case ToolModeId::Pie:
                return PieSweepPanelText(s.a, s.b, s.c);
            case ToolModeId::Triangle:
                return TrianglePanelText(s.a, s.b, s.c);
            default:
                return {};
        }
    }
    switch (ToolModeId(s.mode)) {
        case ToolModeId::HVLine:
            // Shows the end the H/V line actually takes from a and b, not the raw pointer b.
            return HVLinePanelText(s.a, HVLineEnd(s.a, s.b));
        case ToolModeId::Polyline:
            return PolylinePanelText(s.chain, s.b);
        case ToolModeId::Rectangle:
        case ToolModeId::Lattice:
        case ToolModeId::Table:
            return BoxPanelText(s.a, s.b);
        case ToolModeId::Circle:
            return prefix + CirclePanelText(s.a, s.b);
        case ToolModeId::Ellipse:
            return prefix + EllipsePanelText(s.a, s.b);
        case ToolModeId::Pie:
            // The pie's first stage fixes the radius around the centre a; the pointer comes first
            // in the arguments.
            return PieRadiusPanelText(s.b, s.a);
        case ToolModeId::Parabola:
        case ToolModeId::Hyperbola:
        case ToolModeId::Irrational:
        case ToolModeId::Sin:
        case ToolModeId::Cos:
        case ToolModeId::Tan:
            // Each graph mode has a table row whose first stage yields a figure, so at stage 1 the
            // optional always holds a value here.
            return GraphPanelText(*PreviewedFigure(s));
        default:
            // Line, the first stage of arcs, polyarcs and triangles, and any other mode land here
            // with plain segment text from a to b.
            return LinePanelText(s.a, s.b);
    }
}

// Unlike PreviewedFigure, reads the host's current shape context; for Chain the segment starts at
// the chain's last vertex whatever a is.
Figure FigureController::FirstStage(const FigureToolDefinition& tool, PagePoint a,
                                    PagePoint b) const {
    if (tool.controller == Chain) return tool.firstStage(chain_.Last(), b, host_.Shapes());
    return tool.firstStage(a, b, host_.Shapes());
}

// Snapshots drawing parameters, shape context and chain into shown_, so a later Hide erases
// exactly what was drawn even if the host's settings change meanwhile.
void FigureController::Show(const FigureToolDefinition& tool, int stage, PagePoint a, PagePoint b,
                            PagePoint c) {
    // Removing the old preview first keeps at most one figure preview on the page.
    Hide();
    shown_ =
        FigurePreview{Code(tool.mode), stage, a, b, c, host_.Drawing(), host_.Shapes(), chain_};
    host_.ShowPreview(*shown_);
    const PagePoint pointer = stage == 1 ? b : c;
    host_.SetCoordinateText(FigurePanelText(*shown_, host_.IsOnPage(pointer)));
}

// Does nothing when nothing is shown, so callers may hide before every state change.
void FigureController::Hide() {
    if (!shown_) return;
    host_.HidePreview(*shown_);
    shown_.reset();
}

// Draws the stored preview again without recomputing it, so host changes since it was made do not
// alter it.
void FigureController::Redraw() {
    if (shown_) host_.ShowPreview(*shown_);
}

// Records where the rubber band was drawn; MouseMove compares against lastPreview to skip redraws
// while the pointer stands still.
void FigureController::ShowRubberBand(const FigureToolDefinition& tool, PagePoint p) {
    Show(tool, 1, state_.start, p);
    state_.lastPreview = p;
    state_.previewState = 1;
}

// Leaves previewState to the caller, which sets 2 for an ordinary third point and 20 for the
// polyarc's closing arc.
void FigureController::ShowSecondStage(const FigureToolDefinition& tool, PagePoint p) {
    Show(tool, 2, state_.start, state_.second, p);
    state_.lastPreview = p;
}

// The preview is removed before the host commits, so it never stays over the committed figure.
void FigureController::Commit(const Figure& figure) {
    Hide();
    host_.Commit(figure);
    state_.freshEntry = false;
    host_.SetCoordinateText({});
}

void FigureController::MouseMove(const FigureToolDefinition& tool, PagePoint p) {
    if (state_.clickState == 1) {
        // Redraws on the first move after a click (previewState 0), on any real move, or when
        // nothing is shown, as after Reset.
        if (state_.previewState == 0 || p != state_.lastPreview || !shown_) ShowRubberBand(tool, p);
    } else if (state_.clickState == 2 && tool.secondStage) {
        // The first move after the second click draws the stage and leads the pointer once;
        // previewState 2 keeps later moves from leading it again. Rows shown at once, and the
        // closing arc (previewState 20), skip the lead.
        if (state_.previewState == 0 && !tool.secondStageAtOnce) {
            ShowSecondStage(tool, p);
            state_.previewState = 2;
            if (tool.lead == PointerLead::Pie) {
                host_.LeadPointer(PieThirdPointOffset(state_.start, state_.second));
            } else if (tool.lead == PointerLead::Arc) {
                host_.LeadPointer(ArcThirdPointOffset(state_.start, state_.second));
            }
        } else if (p != state_.lastPreview || !shown_) {
            ShowSecondStage(tool, p);
        }
    }
}

void FigureController::Click(const FigureToolDefinition& tool, PagePoint p) {
    switch (state_.clickState) {
        case 0:
            Hide();
            state_.start = p;
            state_.previewState = 0;
            if (IsChain(tool)) chain_.Start(p);
            state_.clickState = 1;
            return;
        case 1:
            Hide();
            state_.previewState = 0;
            switch (tool.controller) {
                case TwoClicks: {
                    const Figure figure = FirstStage(tool, state_.start, p);
                    // The end the figure really used, for Shift's continuation.
                    if (tool.shiftContinues) state_.second = figure.p1;
                    // The state returns to 0 before the commit, so the next click starts a new
                    // figure.
                    state_.clickState = 0;
                    Commit(figure);
                    return;
                }
                case Chain:
                    // Each polyline click commits one segment from the chain's last vertex and
                    // stays in state 1; previewState 0 makes the next move draw the new rubber
                    // band.
                    Commit(FirstStage(tool, state_.start, p));
                    chain_.Advance(p);
                    state_.start = p;
                    return;
                case ThreeClicks:
                case ArcChain:
                    state_.second = p;
                    state_.clickState = 2;
                    if (tool.secondStageAtOnce) {
                        ShowSecondStage(tool, p);
                        state_.previewState = 2;
                    }
                    return;
            }
            return;
        case 2: {
            if (!tool.secondStage) return;
            Hide();
            // Read before previewState is cleared below: 20 marks the polyarc's closing arc chosen
            // with Ctrl, which ends the chain instead of continuing it.
            const bool closing = state_.previewState == 20;
            Commit(tool.secondStage(state_.start, state_.second, p));
            state_.clickState = 0;
            state_.previewState = 0;
            if (tool.controller == ArcChain && !closing) {
                // The chain goes on from the second chord end.
                state_.start = state_.second;
                state_.clickState = 1;
                // Draws the rubber band from the new start to the pointer position held in the
                // tool state.
                ShowRubberBand(tool, state_.pointer);
            }
            return;
        }
        default:
            return;
    }
}

void FigureController::RightPress(const FigureToolDefinition& tool) {
    // In state 1 the figure under way is dropped; a polyline's segments already committed stay.
    if (state_.clickState == 1) {
        Hide();
        state_.clickState = 0;
        state_.previewState = 0;
    } else if (state_.clickState == 2 && tool.secondStage) {
        // Back to choosing the second point; the start stays.
        Hide();
        state_.clickState = 1;
        // ShowRubberBand sets previewState back to 1, so the next second click starts the second
        // stage afresh.
        ShowRubberBand(tool, state_.pointer);
    }
}

bool FigureController::CtrlKey(const FigureToolDefinition& tool) {
    const PagePoint pointer = state_.pointer;
    if (tool.ctrlReusesStart && state_.clickState == 0) {
        // A start whose x is -1 is not reused; the key still counts as taken.
        if (state_.start.x == -1) return true;
        state_.clickState = 1;
        // The start kept from the last figure becomes the rubber band's anchor; nothing is drawn
        // if a preview is already under way.
        if (state_.previewState == 0) ShowRubberBand(tool, pointer);
    } else if (tool.controller == Chain && state_.clickState == 1) {
        // Closes the polyline back to its first vertex.
        Commit(LineFigure(chain_.Last(), chain_.First()));
        // Commit has already hidden the rubber band; the polyline ends here.
        state_.clickState = 0;
        state_.previewState = 0;
    } else if (tool.controller == ArcChain && state_.clickState == 1) {
        // The closing arc back to the first vertex.
        Hide();
        state_.second = chain_.First();
        state_.clickState = 2;
        ShowSecondStage(tool, pointer);
        // MouseMove then skips the pointer lead, and the next Click commits this arc and ends the
        // chain.
        state_.previewState = 20;
    } else if (tool.secondStageAtOnce && state_.clickState == 2) {
        // Ctrl swaps the pointer for the vertex that makes the triangle on start and second
        // equilateral, and commits at once.
        const PagePoint third = EquilateralThirdVertex(state_.start, state_.second, pointer);
        Commit(tool.secondStage(state_.start, state_.second, third));
        state_.clickState = 0;
        state_.previewState = 0;
    }
    // The key counts as taken in every case, even when no branch applied.
    return true;
}

bool FigureController::ShiftKey(const FigureToolDefinition& tool, bool atNewestSnapshot) {
    // Ignored while a figure is under way or while a redo is pending.
    if (state_.clickState != 0 || !atNewestSnapshot) return true;
    if (tool.shiftContinues && state_.start.x != -1) {
        state_.clickState = 1;
        if (state_.previewState == 0) {
            // Continues from second: for two-click rows the end the last figure really used (its
            // p1), for the arc its second click.
            state_.start = state_.second;
            ShowRubberBand(tool, state_.pointer);
        }
    }
    return true;
}

}  // namespace vixo
