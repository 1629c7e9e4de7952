/*
 * Adapts the core's tool controllers to the editor window: each mode passes the window's mouse and
 * key events to its controller, and the controller calls back through the host interface to show
 * or hide previews, commit figures, set the coordinate text and move the pointer. FigureToolMode
 * serves all the figure tools by looking up the tool definition for the mode code on each event,
 * and SplineMode drives the relay controller. FreehandMode draws its own needle marker around the
 * freehand controller, and NeutralMode only supplies a prompt. Each mode shows and hides its
 * preview through its own PreviewMark, and RedrawPreview draws it again after the page image is
 * recomposed.
 */
#include "FigureTools.h"

#include <QCursor>
#include <QKeyEvent>

#include "Dialogs.h"
#include "ToolPreview.h"
#include "Wakusettei.h"
#include "figures/CoordinatePanel.h"
#include "figures/CurvedFigures.h"
#include "figures/FigureCommit.h"
#include "view/PageView.h"

namespace vixo {

// --- the figure tools ---

FigureToolMode::FigureToolMode(EditorToolHost& form)
    : ToolModeHandler(form), controller_(form.Tool(), *this) {}

// The definition's prompts are indexed by click state 0 to 2; an unknown mode or any other state
// gives an empty prompt instead of an index outside that range.
QString FigureToolMode::Prompt(int mode, int clickState) const {
    const FigureToolDefinition* tool = FigureTool(mode);
    if (!tool || clickState < 0 || clickState > 2) return QString();
    return QString::fromUtf8(tool->prompts[clickState]);
}

// Reset drops any points the controller gathered under the previous mode. Only the table tool also
// shows the frame settings window beside the main window, and Leave hides it again.
void FigureToolMode::Enter(int mode) {
    controller_.Reset();
    if (mode == Code(ToolModeId::Table)) form_.WakuSetteiForm()->ShowBesideMain();
}

// The preview is hidden before the reset, so no half-built figure stays on the page when another
// mode takes over.
void FigureToolMode::Leave(int mode) {
    form_.Preview().Hide(mark_);
    controller_.Reset();
    if (mode == Code(ToolModeId::Table)) form_.WakuSetteiForm()->hide();
}

// One handler serves every figure tool by passing the definition for the current mode code to the
// controller.
void FigureToolMode::MouseMove(int mode, PagePoint p) {
    controller_.MouseMove(*FigureTool(mode), p);
}

void FigureToolMode::Click(int mode, PagePoint p) { controller_.Click(*FigureTool(mode), p); }

void FigureToolMode::RightPress(int mode, PagePoint) { controller_.RightPress(*FigureTool(mode)); }

// Ctrl is checked first, so Ctrl with Shift goes to CtrlKey. Shift also tells the controller
// whether the undo position is the newest snapshot. Without either modifier the key is not handled
// here (false).
bool FigureToolMode::KeyDown(int mode, QKeyEvent* event) {
    const FigureToolDefinition& tool = *FigureTool(mode);
    if (event->modifiers() & Qt::ControlModifier) return controller_.CtrlKey(tool);
    if (event->modifiers() & Qt::ShiftModifier) {
        return controller_.ShiftKey(tool, form_.UndoPosition() == form_.NewestSnapshot());
    }
    return false;
}

void FigureToolMode::RedrawPreview(int) {
    // The page image was recomposed: what was shown is gone, draw it once more.
    controller_.Redraw();
}

// The dot helper plots each position of the core's figure walk with the dot kind of the preview's
// drawing parameters.
void FigureToolMode::ShowPreview(const FigurePreview& preview) {
    const DotPage& page = form_.Page();
    form_.Preview().Show(mark_, [&](ToolPreview::Pen& pen) {
        auto dot = [&](int x, int y) { pen.Dot(x, y, preview.drawing.dotKind); };
        if (preview.mode == Code(ToolModeId::Pie)) {
            // The radius first, then the pie with its centre cross.
            if (preview.stage == 1) {
                pen.Line(preview.a, preview.b);
                return;
            }
            // The pie is drawn only once the third point has moved away from the centre; before
            // that only the centre cross shows.
            if (preview.c != preview.a) {
                PreviewFigure(page, preview.drawing, *PreviewedFigure(preview), dot);
            }
            pen.CentreCross(preview.a);
            return;
        }
        if (auto figure = PreviewedFigure(preview)) {
            PreviewFigure(page, preview.drawing, *figure, dot);
        }
        // After its curve, the hyperbola gets two axis lines through its origin, 50 page units
        // each way, 100 in all.
        if (preview.mode == Code(ToolModeId::Hyperbola)) {
            // The axes through the origin.
            const PagePoint o = preview.a;
            pen.Line({o.x - 50, o.y}, {o.x + 50, o.y});
            pen.Line({o.x, o.y - 50}, {o.x, o.y + 50});
        }
    });
}

void FigureToolMode::HidePreview(const FigurePreview&) { form_.Preview().Hide(mark_); }

// The finished figure goes to CommitFigure together with the form's commit context and the current
// drawing parameters.
void FigureToolMode::Commit(const Figure& figure) {
    CommitContext context = form_.FigureCommitContext();
    CommitFigure(context, form_.Drawing(), figure);
}

void FigureToolMode::SetCoordinateText(const std::string& text) {
    form_.SetCoordinateText(QString::fromStdString(text));
}

DrawingParameters FigureToolMode::Drawing() const { return form_.Drawing(); }

// The shapes use the counts of the frame settings window, converted by DivisionsForView for the
// view's orientation.
ShapeContext FigureToolMode::Shapes() const {
    return {DivisionsForView(form_.WakuSetteiForm()->Counts(), form_.Landscape()),
            form_.Landscape()};
}

bool FigureToolMode::IsOnPage(PagePoint p) const { return form_.Page().IsInsidePage(p.x, p.y); }

// The page offset becomes a screen shift at the view's scale and orientation, and the system
// cursor moves by it. The int() casts drop any fraction of a pixel.
void FigureToolMode::LeadPointer(PagePoint pageOffset) {
    const ScreenShift shift = CursorShiftFor(pageOffset, form_.View().Scale(), form_.Landscape());
    QCursor::setPos(QCursor::pos() + QPoint(int(shift.dx), int(shift.dy)));
}

// --- freehand ---

QString FreehandMode::Prompt(int, int) const {
    return QStringLiteral("Left click : Dot,  Right click : Erase,  Drag OK");
}

// The needle marker is drawn only when needleCursor is 1; in every other case ShowsSystemCursor
// returns true and the system cursor shows instead.
bool FreehandMode::MarkerWanted() const {
    return form_.Session().settings.drawing.needleCursor == 1;
}

bool FreehandMode::ShowsSystemCursor(int) const { return !MarkerWanted(); }

FreehandMode::FreehandMode(EditorToolHost& form)
    : ToolModeHandler(form), controller_(form.Session()) {}

// markerShown_ is cleared, so a RedrawPreview before the first move draws no marker.
void FreehandMode::Enter(int) {
    markerShown_ = false;
    controller_.Reset();
    form_.Tool().marker = {-1000, -1000};
}

void FreehandMode::Leave(int) { HideMarker(); }

// The needle and eye are drawn in screen pixels from p's screen position, so their size is the
// same at any zoom. The corner ticks are placed at page points: with an interval of 6 the half
// side is 6/2+1 = 4, so the ticks sit 4 page units from p in each direction.
void FreehandMode::ShowMarker(PagePoint p) {
    form_.Preview().Show(marker_, [&](ToolPreview::Pen& pen) {
        const QPoint s = pen.Screen(p);
        const int sx = s.x();
        const int sy = s.y();
        // Four ticks at the corners of the erase square.
        const int half = form_.Drawing().interval / 2 + 1;
        for (const PagePoint corner :
             {PagePoint{p.x - half, p.y - half}, PagePoint{p.x + half, p.y - half},
              PagePoint{p.x - half, p.y + half}, PagePoint{p.x + half, p.y + half}}) {
            const QPoint c = pen.Screen(corner);
            pen.ScreenLine(c, c + QPoint(1, 0), true);
        }
        // The pin: a needle and its eye.
        pen.ScreenLine({sx + 1, sy + 1}, {sx + 10, sy + 10}, true);
        pen.ScreenLine({sx + 4, sy + 5}, {sx + 10, sy + 11}, true);
        pen.ScreenLine({sx + 5, sy + 4}, {sx + 11, sy + 10}, true);
        pen.ScreenEllipse(QRect(QPoint(sx + 8, sy + 8), QPoint(sx + 22, sy + 22)));
        pen.ScreenEllipse(QRect(QPoint(sx + 9, sy + 9), QPoint(sx + 21, sy + 21)));
    });
    // The position is kept so that RedrawPreview can draw the marker again at the same place.
    markerShown_ = true;
    markerAt_ = p;
}

void FreehandMode::HideMarker() {
    form_.Preview().Hide(marker_);
    markerShown_ = false;
}

// The old marker is hidden first, so a move never leaves it behind. It is shown again only when
// the setting wants it and MarkerFollows accepts p.
void FreehandMode::MoveMarker(PagePoint p) {
    HideMarker();
    if (!MarkerWanted()) return;
    if (MarkerFollows(p)) ShowMarker(p);
}

void FreehandMode::RedrawPreview(int) {
    if (markerShown_) ShowMarker(markerAt_);
}

// While button 1 or 2 is held, the marker is hidden before the controller receives the drag. The
// marker then follows the pointer in every case.
void FreehandMode::MouseMove(int, PagePoint p) {
    const int button = form_.Tool().mouseButton;
    if (button == 1 || button == 2) {
        HideMarker();
        controller_.Move(p);
    }
    MoveMarker(p);
}

// The order is the same for both buttons: hide the marker, let the controller act at p, then show
// the marker again.
void FreehandMode::LeftPress(int, PagePoint p) {
    HideMarker();
    controller_.LeftPress(p);
    MoveMarker(p);
}

void FreehandMode::RightPress(int, PagePoint p) {
    HideMarker();
    controller_.RightPress(p);
    MoveMarker(p);
}

void FreehandMode::Release(int) { controller_.Release(); }

// Leaving the view hides the marker and resets the tool's marker point.
void FreehandMode::PointerLeft(int) {
    HideMarker();
    form_.Tool().marker = {-1001, -1001};
}

// --- spline curve ---

SplineMode::SplineMode(EditorToolHost& form)
    : ToolModeHandler(form), controller_(form.Tool(), *this) {}

// State 0 asks for the start and state 1 for each further relay point; any other state has no
// prompt.
QString SplineMode::Prompt(int, int clickState) const {
    if (clickState == 0) return QStringLiteral("Fix a starting point.");
    if (clickState == 1) {
        return QStringLiteral(
            "Fix the relay point. (Click on the end : Exit, Click on the start : Closed curve");
    }
    return QString();
}

void SplineMode::Enter(int) { controller_.Reset(); }

void SplineMode::Leave(int) {
    form_.Preview().Hide(mark_);
    controller_.Reset();
}

void SplineMode::RedrawPreview(int) { controller_.Redraw(); }

void SplineMode::Click(int, PagePoint p) { controller_.Click(p); }

void SplineMode::RightPress(int, PagePoint) { controller_.RightPress(); }

// The spline is previewed through the relay points so far and is never closed. A cross marks the
// first point and, once there are two or more points, the last one. front() is read unchecked, so
// the controller must pass at least one point.
void SplineMode::ShowPreview(const RelayPreview& preview) {
    form_.Preview().Show(mark_, [&](ToolPreview::Pen& pen) {
        const int count = int(preview.points.size());
        const int kind = preview.drawing.dotKind;
        PreviewSpline(form_.Page(), preview.drawing, preview.points.data(), count, false,
                      [&](int x, int y) { pen.Dot(x, y, kind); });
        pen.RelayCross(preview.points.front().x, preview.points.front().y);
        if (count > 1) pen.RelayCross(preview.points.back().x, preview.points.back().y);
    });
}

void SplineMode::HidePreview(const RelayPreview&) { form_.Preview().Hide(mark_); }

// The qualified name is needed because, inside the class, the member CommitSpline would otherwise
// hide the free function.
void SplineMode::CommitSpline(const RelayPoint* points, int count, bool closed) {
    CommitContext context = form_.FigureCommitContext();
    vixo::CommitSpline(context, form_.Drawing(), points, count, closed);
}

// The controller calls this when it refuses a further relay point; the message offers only OK.
void SplineMode::TooManyPoints() {
    AppDialogs().Message(form_.DialogParent(), QStringLiteral("Stop to make line longer."),
                         QStringLiteral("Attention"), Dialogs::Icon::None, Dialogs::Ok);
}

DrawingParameters SplineMode::Drawing() const { return form_.Drawing(); }

// --- the neutral basic mode ---

QString NeutralMode::Prompt(int, int clickState) const {
    // Only click state 0 has a prompt; every other state returns an empty string.
    return clickState == 0 ? QStringLiteral("Select a drawing mode.") : QString();
}

}  // namespace vixo
