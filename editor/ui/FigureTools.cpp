#include "FigureTools.h"

#include <QCursor>
#include <QKeyEvent>

#include "Dialogs.h"
#include "Main.h"
#include "Wakusettei.h"
#include "figures/CoordinatePanel.h"
#include "figures/CurvedFigures.h"
#include "figures/FigureCommit.h"

namespace vixo {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

bool IsTwoClickFigure(int mode) {
    return mode == 2 || mode == 3 || mode == 7 || mode == 8 || mode == 9 || mode == 10 ||
           mode == 12;
}

bool HasSecondStage(int mode) { return mode == 5 || mode == 6 || mode == 11 || mode == 20; }

}  // namespace

// --- the figure tools ---

QString FigureToolMode::Prompt(int mode, int clickState) const {
    switch (clickState) {
        case 0:
            switch (mode) {
                case 2:
                case 3:
                case 4:
                case 5:
                case 6:
                    return QStringLiteral("Fix a starting point.");
                case 7:
                case 12:
                case 20:
                    return QStringLiteral("Fix a vertex.");
                case 9:
                case 10:
                case 11:
                    return QStringLiteral("Specify the center.");
                case 8:
                    return QStringLiteral("Fix a vertex of the rectangle area.");
                default:
                    return QString();
            }
        case 1:
            switch (mode) {
                case 2:
                case 3:
                case 5:
                    return QStringLiteral("Fix the end point.");
                case 4:
                case 6:
                    return QStringLiteral("Fix the relay point. (Right click : Exit)");
                case 7:
                case 8:
                case 12:
                    return QStringLiteral("Fix the opposing corner.");
                case 9:
                case 10:
                    return QStringLiteral("Fix the size or the shape.");
                case 11:
                    return QStringLiteral(
                        "Fix a starting point and draw in the clockwise direction.");
                case 20:
                    return QStringLiteral("Fix another vertex.");
                default:
                    return QString();
            }
        case 2:
            switch (mode) {
                case 5:
                case 6:
                    return QStringLiteral("Fix the width of arc.");
                case 11:
                    return QStringLiteral("Fix the end point.");
                case 20:
                    return QStringLiteral(
                        "Fix the size or the shape. Ctrl-key : Equilateral triangle");
                default:
                    return QString();
            }
        default:
            return QString();
    }
}

void FigureToolMode::Enter(int mode) {
    shown_.on = false;
    if (mode == 12) form_.WakuSetteiForm()->ShowBesideMain();
}

void FigureToolMode::Leave(int mode) {
    Hide();
    if (mode == 12) form_.WakuSetteiForm()->hide();
}

Figure FigureToolMode::FirstStageFigure(int mode, PagePoint a, PagePoint b) const {
    switch (mode) {
        case 3:
            return HVLineFigure(a, b);
        case 7:
            return RectangleFigure(a, b);
        case 8:
            return LatticeFigure(a, b);
        case 9:
            return CircleFigure(a, b);
        case 10:
            return EllipseFigure(a, b);
        case 12:
            return TableFigure(
                a, b, DivisionsForView(form_.WakuSetteiForm()->Counts(), form_.Landscape()));
        case 4:
            return LineFigure(chain_.Last(), b);
        default:  // line, the chord of an arc, the first side of a triangle
            return LineFigure(a, b);
    }
}

QString FigureToolMode::PanelText(const Shown& s) const {
    const PagePoint pointer = s.stage == 1 ? s.b : s.c;
    const bool onPage = form_.Page().IsInsidePage(pointer.x, pointer.y);
    const QString prefix = onPage ? Text(PointerPrefixText(pointer)) : QString();
    if (s.stage == 2) {
        switch (s.mode) {
            case 5:
            case 6:
                return Text(ArcWidthPanelText(s.a, s.b, s.c));
            case 11:
                return Text(PieSweepPanelText(s.a, s.b, s.c));
            case 20:
                return Text(TrianglePanelText(s.a, s.b, s.c));
            default:
                return QString();
        }
    }
    switch (s.mode) {
        case 3:
            return Text(HVLinePanelText(s.a, HVLineEnd(s.a, s.b)));
        case 4:
            return Text(PolylinePanelText(chain_, s.b));
        case 7:
        case 8:
        case 12:
            return Text(BoxPanelText(s.a, s.b));
        case 9:
            return prefix + Text(CirclePanelText(s.a, s.b));
        case 10:
            return prefix + Text(EllipsePanelText(s.a, s.b));
        case 11:
            return Text(PieRadiusPanelText(s.b, s.a));
        default:
            return Text(LinePanelText(s.a, s.b));
    }
}

void FigureToolMode::Paint(const Shown& s, ToolPreview::Pen& pen) {
    const DotPage& page = form_.Page();
    const DrawingParameters& drawing = form_.Drawing();
    auto dot = [&](int x, int y) { pen.Dot(x, y, drawing.dotKind); };
    if (s.stage == 2) {
        switch (s.mode) {
            case 5:
            case 6:
                PreviewFigure(page, drawing, ArcFigure(s.a, s.b, s.c), dot);
                break;
            case 11:
                if (s.c != s.a) PreviewFigure(page, drawing, PieFigure(s.a, s.b, s.c), dot);
                pen.CentreCross(s.a);
                break;
            case 20:
                PreviewFigure(page, drawing, TriangleFigure(s.a, s.b, s.c), dot);
                break;
            default:
                break;
        }
        return;
    }
    if (s.mode == 11) {
        pen.Line(s.a, s.b);
        return;
    }
    PreviewFigure(page, drawing, FirstStageFigure(s.mode, s.a, s.b), dot);
}

void FigureToolMode::Draw() {
    form_.Preview().Show(mark_, [&](ToolPreview::Pen& pen) { Paint(shown_, pen); });
}

void FigureToolMode::Show(int mode, int stage, PagePoint a, PagePoint b, PagePoint c) {
    shown_ = {true, mode, stage, a, b, c};
    Draw();
    form_.SetCoordinateText(PanelText(shown_));
}

void FigureToolMode::Hide() {
    form_.Preview().Hide(mark_);
    shown_.on = false;
}

void FigureToolMode::RedrawPreview(int) {
    // The page image was recomposed: what was shown is gone, draw it once more.
    if (shown_.on) Draw();
}

void FigureToolMode::ShowFirstStage(int mode, PagePoint p) {
    ToolState& tool = form_.Tool();
    Show(mode, 1, tool.start, p);
    tool.lastPreview = p;
    tool.previewState = 1;
}

void FigureToolMode::ShowSecondStage(int mode, PagePoint p) {
    ToolState& tool = form_.Tool();
    Show(mode, 2, tool.start, tool.second, p);
    tool.lastPreview = p;
}

void FigureToolMode::MouseMove(int mode, PagePoint p) {
    ToolState& tool = form_.Tool();
    const int state = form_.ClickState();
    if (state == 1) {
        if (tool.previewState == 0 || p != tool.lastPreview || !shown_.on) ShowFirstStage(mode, p);
    } else if (state == 2 && HasSecondStage(mode)) {
        if (tool.previewState == 0 && mode != 20) {
            ShowSecondStage(mode, p);
            tool.previewState = 2;
            // Lead the pointer toward a sensible third point.
            const PagePoint offset = mode == 11 ? PieThirdPointOffset(tool.start, tool.second)
                                                : ArcThirdPointOffset(tool.start, tool.second);
            const ScreenShift shift =
                CursorShiftFor(offset, form_.View().Scale(), form_.Landscape());
            QCursor::setPos(QCursor::pos() + QPoint(int(shift.dx), int(shift.dy)));
        } else if (p != tool.lastPreview || !shown_.on) {
            ShowSecondStage(mode, p);
        }
    }
}

bool FigureToolMode::Commit(const Figure& figure) {
    Hide();
    CommitContext context = form_.FigureCommitContext();
    const bool drawn = CommitFigure(context, form_.Drawing(), figure);
    form_.Tool().freshEntry = false;
    form_.SetCoordinateText(QString());
    return drawn;
}

void FigureToolMode::Click(int mode, PagePoint p) {
    ToolState& tool = form_.Tool();
    switch (form_.ClickState()) {
        case 0:
            Hide();
            tool.start = p;
            tool.previewState = 0;
            if (mode == 4 || mode == 6) chain_.Start(p);
            form_.SetClickState(1);
            return;
        case 1:
            Hide();
            tool.previewState = 0;
            if (IsTwoClickFigure(mode)) {
                const Figure figure = FirstStageFigure(mode, tool.start, p);
                if (mode == 2) tool.second = p;
                if (mode == 3) tool.second = HVLineEnd(tool.start, p);
                form_.SetClickState(0);
                Commit(figure);
            } else if (mode == 4) {
                Commit(LineFigure(chain_.Last(), p));
                chain_.Advance(p);
                tool.start = p;
            } else if (mode == 5 || mode == 6 || mode == 11) {
                tool.second = p;
                form_.SetClickState(2);
            } else if (mode == 20) {
                tool.second = p;
                form_.SetClickState(2);
                ShowSecondStage(mode, p);
                tool.previewState = 2;
            }
            return;
        case 2: {
            if (!HasSecondStage(mode)) return;
            Hide();
            const bool closing = tool.previewState == 20;
            if (mode == 11) {
                Commit(PieFigure(tool.start, tool.second, p));
            } else if (mode == 20) {
                Commit(TriangleFigure(tool.start, tool.second, p));
            } else {
                Commit(ArcFigure(tool.start, tool.second, p));
            }
            form_.SetClickState(0);
            tool.previewState = 0;
            if (mode == 6 && !closing) {
                // The chain goes on from the second chord end.
                tool.start = tool.second;
                form_.SetClickState(1);
                ShowFirstStage(mode, form_.Tool().pointer);
            }
            return;
        }
        default:
            return;
    }
}

void FigureToolMode::RightPress(int mode, PagePoint) {
    ToolState& tool = form_.Tool();
    const int state = form_.ClickState();
    if (state == 1) {
        Hide();
        form_.SetClickState(0);
        tool.previewState = 0;
    } else if (state == 2 && HasSecondStage(mode)) {
        // Back to choosing the second point; the start stays.
        Hide();
        form_.SetClickState(1);
        ShowFirstStage(mode, tool.pointer);
    }
}

bool FigureToolMode::KeyDown(int mode, QKeyEvent* event) {
    ToolState& tool = form_.Tool();
    const int state = form_.ClickState();
    const PagePoint pointer = tool.pointer;
    if (event->modifiers() & Qt::ControlModifier) {
        const bool reusesStart = mode == 2 || mode == 3 || mode == 5 || mode == 9 || mode == 10 ||
                                 mode == 11 || mode == 20;
        if (reusesStart && state == 0) {
            if (tool.start.x == -1) return true;
            form_.SetClickState(1);
            if (tool.previewState == 0) ShowFirstStage(mode, pointer);
        } else if (mode == 4 && state == 1) {
            Hide();
            Commit(LineFigure(chain_.Last(), chain_.First()));
            form_.SetClickState(0);
            tool.previewState = 0;
        } else if (mode == 6 && state == 1) {
            Hide();
            tool.second = chain_.First();
            form_.SetClickState(2);
            ShowSecondStage(mode, pointer);
            tool.previewState = 20;
        } else if (mode == 20 && state == 2) {
            const PagePoint third = EquilateralThirdVertex(tool.start, tool.second, pointer);
            Hide();
            Commit(TriangleFigure(tool.start, tool.second, third));
            form_.SetClickState(0);
            tool.previewState = 0;
            form_.SetCoordinateText(QString());
        }
        return true;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        if (state != 0 || form_.UndoPosition() != form_.NewestSnapshot()) return true;
        if ((mode == 2 || mode == 3 || mode == 5) && tool.start.x != -1) {
            form_.SetClickState(1);
            if (tool.previewState == 0) {
                tool.start = tool.second;
                ShowFirstStage(mode, pointer);
            }
        }
        return true;
    }
    return false;
}

// --- freehand ---

QString FreehandMode::Prompt(int, int) const {
    return QStringLiteral("Left click : Dot,  Right click : Erase,  Drag OK");
}

bool FreehandMode::MarkerWanted() const { return form_.settings.drawing.needleCursor == 1; }

bool FreehandMode::ShowsSystemCursor(int) const { return !MarkerWanted(); }

void FreehandMode::Enter(int) {
    markerShown_ = false;
    stroke_.End();
    form_.Tool().marker = {-1000, -1000};
}

void FreehandMode::Leave(int) { HideMarker(); }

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
    markerShown_ = true;
    markerAt_ = p;
}

void FreehandMode::HideMarker() {
    form_.Preview().Hide(marker_);
    markerShown_ = false;
}

void FreehandMode::MoveMarker(PagePoint p) {
    HideMarker();
    if (!MarkerWanted()) return;
    if (form_.Page().IsInsidePage(p.x, p.y)) {
        ShowMarker(p);
        form_.Tool().marker = p;
        form_.SetSystemCursorShown(false);
    } else {
        form_.Tool().marker = {-1001, -1001};
        form_.SetSystemCursorShown(true);
    }
}

void FreehandMode::RedrawPreview(int) {
    if (markerShown_) ShowMarker(markerAt_);
}

void FreehandMode::MouseMove(int, PagePoint p) {
    ToolState& tool = form_.Tool();
    if (tool.mouseButton == 1 || tool.mouseButton == 2) {
        HideMarker();
        // A stroke pressed beside the page starts where it reaches the page; either way it
        // ends in one snapshot when its button comes up.
        const bool handled = tool.mouseButton == 1
                                 ? FreehandDrag(form_.Page(), stroke_, p, form_.Drawing())
                                 : FreehandErase(form_.Page(), p, form_.Drawing(), true);
        if (handled) {
            tool.start = tool.mouseButton == 1 ? stroke_.Last() : p;
            tool.previewState = 1;
            tool.freshEntry = false;
        }
    }
    MoveMarker(p);
}

void FreehandMode::LeftPress(int, PagePoint p) {
    ToolState& tool = form_.Tool();
    HideMarker();
    FreehandPress(form_.Page(), stroke_, p, form_.Drawing());
    tool.start = p;
    tool.previewState = 1;
    tool.freshEntry = false;
    MoveMarker(p);
}

void FreehandMode::RightPress(int, PagePoint p) {
    ToolState& tool = form_.Tool();
    HideMarker();
    FreehandErase(form_.Page(), p, form_.Drawing(), false);
    tool.start = p;
    tool.previewState = 1;
    tool.freshEntry = false;
    MoveMarker(p);
}

void FreehandMode::Release(int) {
    ToolState& tool = form_.Tool();
    stroke_.End();
    // One snapshot per stroke, written when its button comes up.
    if (tool.previewState == 1) {
        form_.WriteUndoSnapshot();
        tool.previewState = 0;
    }
}

// --- spline curve ---

QString SplineMode::Prompt(int, int clickState) const {
    if (clickState == 0) return QStringLiteral("Fix a starting point.");
    if (clickState == 1) {
        return QStringLiteral(
            "Fix the relay point. (Click on the end : Exit, Click on the start : Closed curve");
    }
    return QString();
}

void SplineMode::Enter(int) {
    relays_.Clear();
    shown_ = false;
}

void SplineMode::Leave(int) {
    Hide();
    relays_.Clear();
}

void SplineMode::Show() {
    shown_ = true;
    form_.Preview().Show(mark_, [&](ToolPreview::Pen& pen) {
        const int count = relays_.Count();
        if (count == 0) return;
        const int kind = form_.Drawing().dotKind;
        PreviewSpline(form_.Page(), form_.Drawing(), relays_.Points(), count, false,
                      [&](int x, int y) { pen.Dot(x, y, kind); });
        pen.RelayCross(relays_.Point(0).x, relays_.Point(0).y);
        if (count > 1) pen.RelayCross(relays_.Last().x, relays_.Last().y);
    });
}

void SplineMode::Hide() {
    form_.Preview().Hide(mark_);
    shown_ = false;
}

void SplineMode::RedrawPreview(int) {
    if (shown_) Show();
}

void SplineMode::Click(int, PagePoint p) {
    Hide();
    const SplineRelays::Click result = relays_.LeftClick(p);
    switch (result) {
        case SplineRelays::Click::Started:
            form_.SetClickState(1);
            Show();
            break;
        case SplineRelays::Click::Added:
            Show();
            break;
        case SplineRelays::Click::Refused:
            Show();
            AppDialogs().Message(&form_, QStringLiteral("Stop to make line longer."),
                                 QStringLiteral("Attention"), Dialogs::Icon::None, Dialogs::Ok);
            break;
        case SplineRelays::Click::FinishOpen:
        case SplineRelays::Click::FinishClosed: {
            form_.SetClickState(0);
            CommitContext context = form_.FigureCommitContext();
            CommitSpline(context, form_.Drawing(), relays_.Points(), relays_.Count(),
                         result == SplineRelays::Click::FinishClosed);
            form_.Tool().freshEntry = false;
            relays_.Clear();
            break;
        }
    }
}

void SplineMode::RightPress(int, PagePoint) {
    if (relays_.Count() == 0) return;
    Hide();
    if (relays_.RemoveLast()) {
        Show();
    } else {
        relays_.Clear();
        form_.SetClickState(0);
    }
}

// --- the neutral basic mode ---

QString NeutralMode::Prompt(int, int clickState) const {
    return clickState == 0 ? QStringLiteral("Select a drawing mode.") : QString();
}

}  // namespace vixo
