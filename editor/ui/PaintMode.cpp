/*
 * A paint tool handler that routes each pointer, key and preview call by the session's paint way.
 * Brush stamps through a PaintBrush and keeps a preview marker square under the pointer. Area
 * hands everything to an embedded area mode, and AutoFill fills on a click. The marker's point and
 * whether it is shown are remembered, so RedrawPreview can put it back. Enter and Leave also show
 * and hide the painting pattern window.
 */
#include "PaintMode.h"

#include "Paintsettei.h"

namespace vixo {

PaintMode::PaintMode(EditorToolHost& form)
    : ToolModeHandler(form), area_(form), brush_(form.Session()) {}

QString PaintMode::Prompt(int mode, int clickState) const {
    switch (Way()) {
        case PaintWay::Brush:
            return QStringLiteral("Left click : Draw,  Right click : Erase,  Drag OK");
        case PaintWay::Area:
            return area_.Prompt(mode, clickState);
        case PaintWay::AutoFill:
            return QStringLiteral("Specify a closed Area to paint.");
    }
    return QString();
}

void PaintMode::Enter(int mode) {
    markerShown_ = false;
    area_.Enter(mode);
    if (Way() == PaintWay::Brush) form_.Tool().marker = {-1000, -1000};
    form_.PaintSetteiForm()->ShowBesideMain();
}

void PaintMode::Leave(int mode) {
    HideMarker();
    area_.Leave(mode);
    form_.PaintSetteiForm()->hide();
}

void PaintMode::ShowMarker(PagePoint p) {
    // The marker square reaches the drawing interval d on each side of p. For example, p at
    // (50,30) with d 2 covers (48,28) to (52,32) and shows the dots the current pattern would
    // stamp there.
    const int d = form_.Drawing().interval;
    const DotPage& page = form_.Page();
    const PaintPattern pattern = CurrentPattern(form_.Session(), form_.Landscape());
    form_.Preview().Show(marker_, [&](ToolPreview::Pen& pen) {
        pen.PageSquare({p.x - d, p.y - d}, {p.x + d, p.y + d});
        PreviewBrushSquare(page, pattern, p.x - d, p.y - d, p.x + d, p.y + d,
                           [&](int x, int y) { pen.Dot(x, y, pattern.Kind()); });
    });
    markerShown_ = true;
    markerAt_ = p;
}

void PaintMode::PointerLeft(int) {
    if (Way() == PaintWay::Brush) HideMarker();
}

void PaintMode::HideMarker() {
    form_.Preview().Hide(marker_);
    markerShown_ = false;
}

void PaintMode::PatternChanged() {
    if (Way() != PaintWay::Brush) return;
    HideMarker();
    form_.Tool().marker = {1000, 1000};
}

void PaintMode::MouseMove(int mode, PagePoint p) {
    switch (Way()) {
        case PaintWay::Area:
            area_.MouseMove(mode, p);
            return;
        case PaintWay::AutoFill:
            return;
        case PaintWay::Brush:
            break;
    }
    // Stamped dots must not lie under the marker when it comes off.
    HideMarker();
    // Only a drag stamps; with no button held, a move just carries the marker along.
    if (form_.Tool().mouseButton != 0) brush_.Move(p);
    if (MarkerFollows(p)) ShowMarker(p);
}

void PaintMode::LeftPress(int, PagePoint p) {
    if (Way() != PaintWay::Brush) return;
    HideMarker();
    brush_.Press(p, false, form_.Landscape());
    form_.Tool().marker = p;
    ShowMarker(p);
}

void PaintMode::Click(int mode, PagePoint p) {
    switch (Way()) {
        case PaintWay::Area:
            area_.Click(mode, p);
            return;
        case PaintWay::AutoFill:
            AutoFillClick(form_.Session(), *fill_, p, form_.Landscape());
            return;
        case PaintWay::Brush:
            return;
    }
}

void PaintMode::RightPress(int mode, PagePoint p) {
    switch (Way()) {
        case PaintWay::Area:
            area_.RightPress(mode, p);
            return;
        case PaintWay::AutoFill:
            return;
        case PaintWay::Brush:
            HideMarker();
            brush_.Press(p, true, form_.Landscape());
            ShowMarker(p);
            return;
    }
}

void PaintMode::Release(int) {
    // Only a pressed brush is released; only the Brush way ever presses it.
    if (brush_.Down()) brush_.Release();
}

bool PaintMode::KeyDown(int mode, QKeyEvent* event) {
    // Keys go to the area mode only in the Area way; in every other way they are reported as
    // unhandled.
    return Way() == PaintWay::Area && area_.KeyDown(mode, event);
}

void PaintMode::RedrawPreview(int mode) {
    if (Way() == PaintWay::Area) {
        area_.RedrawPreview(mode);
    } else if (markerShown_) {
        ShowMarker(markerAt_);
    }
}

}  // namespace vixo
