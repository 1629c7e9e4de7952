/*
 * AreaToolMode hands the pointer and key events of the area modes to an AreaController and, as
 * that controller's host, draws what it asks for: a rubber band, an outline built edge by edge and
 * a transform preview, each held as a PreviewMark in the editor's preview layer. It also serves
 * the controller's requests for dialogs, coordinate text, the mode panel and the pointer's
 * position. KindBrushMode forwards presses, drags and releases to a KindBrush and keeps a square
 * of the drawing interval around the pointer. It remembers where that square was, so a redraw can
 * put it back.
 */
#include "AreaModes.h"

#include <QCursor>
#include <QKeyEvent>

#include "Dialogs.h"
#include "PageImageWidget.h"
#include "Tenshuhenkou.h"
#include "TextFile.h"
#include "view/PageView.h"

namespace vixo {

// --- the area controller's modes ---

AreaToolMode::AreaToolMode(EditorToolHost& form)
    : ToolModeHandler(form), controller_(form.Session(), *this) {}

// A mode with no area tool definition gets an empty prompt.
QString AreaToolMode::Prompt(int mode, int clickState) const {
    const AreaToolDefinition* tool = AreaTool(mode);
    if (!tool) return QString();
    // With one click in, a full polygon gets its own prompt before any shape-dependent text.
    if (clickState == 1 && controller_.PolygonFull()) {
        return QString::fromUtf8(kPolygonFullPrompt);
    }
    // The shape of an area under way is the one it started with.
    const bool polygon =
        clickState == 0 ? form_.Session().tool.polygonArea : controller_.Polygon().Count() > 0;
    return QString::fromStdString(
        AreaPrompt(*tool, clickState, polygon, form_.Session().tool.separateScale));
}

// The reset drops any half-specified area left from an earlier visit; of these modes, only
// ChangeKind opens the kind-change window.
void AreaToolMode::Enter(int mode) {
    controller_.Reset();
    if (mode == ToolModeId::ChangeKind) form_.TenshuHenkouForm()->ShowForMode(mode);
}

// The controller may have hidden the system pointer through SetPointerHidden, so leaving shows it
// again.
void AreaToolMode::Leave(int) {
    controller_.Reset();
    SetPointerHidden(false);
}

void AreaToolMode::MouseMove(int mode, PagePoint p) { controller_.MouseMove(*AreaTool(mode), p); }

void AreaToolMode::Click(int mode, PagePoint p) { controller_.Click(*AreaTool(mode), p); }

void AreaToolMode::RightPress(int mode, PagePoint p) { controller_.RightPress(*AreaTool(mode), p); }

// Only Ctrl goes to the controller; any other key is reported as not handled.
bool AreaToolMode::KeyDown(int mode, QKeyEvent* event) {
    if (event->key() != Qt::Key_Control) return false;
    return controller_.CtrlKey(*AreaTool(mode));
}

void AreaToolMode::RedrawPreview(int mode) {
    // The recomposition took every mark off: the controller draws what it shows again.
    outline_.clear();
    controller_.Redraw(*AreaTool(mode));
}

// With no tool for the mode nothing is specified, but the prompt and preview are still refreshed.
void AreaToolMode::EntireArea(int mode) {
    if (const AreaToolDefinition* tool = AreaTool(mode)) controller_.EntireArea(*tool);
    form_.ShowPrompt();
    form_.FlushPreview();
}

// A line band is one segment from a to b; a rectangle is four edges through its corners in turn,
// with the modulo closing the last edge back to a. For a=(2,3), b=(10,7) the corners are (2,3),
// (10,3), (10,7), (2,7).
void AreaToolMode::ShowBand(const AreaBand& band) {
    form_.Preview().Show(band_, [&](ToolPreview::Pen& pen) {
        if (!band.rectangle) {
            pen.Line(band.a, band.b);
            return;
        }
        const PagePoint corners[4] = {band.a, {band.b.x, band.a.y}, band.b, {band.a.x, band.b.y}};
        for (int i = 0; i < 4; ++i) pen.Line(corners[i], corners[(i + 1) % 4]);
    });
}

void AreaToolMode::HideBand() { form_.Preview().Hide(band_); }

void AreaToolMode::AddOutlineEdge(PagePoint a, PagePoint b) {
    // Each edge gets its own mark, so the last edge alone can be taken off.
    outline_.emplace_back();
    form_.Preview().Show(outline_.back(), [&](ToolPreview::Pen& pen) { pen.Line(a, b); });
}

void AreaToolMode::RemoveLastOutlineEdge() {
    // An empty outline has nothing to take off; the call returns quietly.
    if (outline_.empty()) return;
    form_.Preview().Hide(outline_.back());
    outline_.pop_back();
}

void AreaToolMode::HideOutline() {
    // Last drawn, first taken off: each mark restores exactly the pixels under it.
    while (!outline_.empty()) RemoveLastOutlineEdge();
}

void AreaToolMode::ShowTransform(const AreaPreview& preview) {
    const DotPage& page = form_.Page();
    // The guide segments are always drawn; the transformed dots follow only when preview.dots is
    // set and the transform built for the pointer is valid, each dot plotted with its own kind.
    form_.Preview().Show(transform_, [&](ToolPreview::Pen& pen) {
        for (const PageSegment& segment :
             TransformMarks(preview.mode, preview.state, preview.area, preview.pointer,
                            preview.centre, preview.landscape)) {
            pen.Line(segment.a, segment.b);
        }
        if (!preview.dots) return;
        const AreaTransform transform =
            AreaTransform::For(preview.mode, preview.area.box, preview.pointer, preview.landscape,
                               preview.centre, preview.separateScale, preview.referenceLandscape);
        if (!transform.Valid()) return;
        ForEachPreviewDot(page, transform, [&](int x, int y, int kind) { pen.Dot(x, y, kind); });
    });
}

void AreaToolMode::HideTransform() { form_.Preview().Hide(transform_); }

void AreaToolMode::SetCoordinateText(const std::string& text) {
    form_.SetCoordinateText(QString::fromStdString(text));
}

void AreaToolMode::Attention(const std::string& text) {
    AppDialogs().Attention(form_.DialogParent(), QString::fromStdString(text));
}

std::string AreaToolMode::AskComponentPath(const std::string& title) {
    const Settings& settings = form_.Session().settings;
    const QString folder = QString::fromStdString(settings.folders.components);
    // The dialog repeats until it yields an empty path, a new file, a Yes or a Cancel; answering
    // No asks for another name.
    for (;;) {
        const std::string path =
            AppDialogs()
                .SaveFile(form_.DialogParent(), QString::fromStdString(title), folder, QString(),
                          QStringLiteral("sVXO-file(*.svxo)|*.SVXO"), QStringLiteral("svxo"))
                .toStdString();
        // The file dialog does not ask: a file of that name (the open document too) is
        // replaced only after Yes, as a document save asks.
        if (path.empty() || !FileExists(path)) return path;
        const int answer = AppDialogs().Message(
            form_.DialogParent(),
            QStringLiteral("sVXO-file with the same name already exists. Overwrite?"),
            QStringLiteral("Attention"), Dialogs::Icon::Question,
            Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
        if (answer == Dialogs::Yes) return path;
        if (answer == Dialogs::Cancel) return {};
    }
}

void AreaToolMode::StartPaste(const AreaBox& box) {
    controller_.StartPaste(box);
    form_.ShowPrompt();
}

void AreaToolMode::EndPaste() {
    controller_.EndPlacing();
    form_.ShowPrompt();
}

void AreaToolMode::RestartMode() { form_.EnterToolMode(form_.Session().toolMode, 0); }

void AreaToolMode::ScaleRuleChanged() {
    const bool hidden = form_.Session().toolMode == ToolModeId::ExpandToHidden;
    // The panel text joins the dot rule of the mode with the scale rule, e.g. "Expand/Contract (to
    // hidden dots)[Separate scale on W,H]".
    form_.SetModePanelText(QString::fromLatin1(hidden ? "Expand/Contract (to hidden dots)"
                                                      : "Expand/Contract (Dot kind changeless)") +
                           QString::fromLatin1(form_.Session().tool.separateScale
                                                   ? "[Separate scale on W,H]"
                                                   : "[Same scale on W,H]"));
}

void AreaToolMode::LeadPointer(PagePoint areaCentre) {
    // 5 dots right of and below the area's centre on the screen.
    const float s = form_.View().Scale();
    // The offset scales with the view and is truncated: at scale 1.5 it is int(7.5) = 7 pixels
    // each way; mapToGlobal then turns the point on the current orientation's page image into
    // screen coordinates for QCursor.
    const QPoint screen = form_.Preview().Screen(areaCentre) + QPoint(int(5 * s), int(5 * s));
    QCursor::setPos(form_.PageImageOf(form_.Landscape())->mapToGlobal(screen));
}

// The flag is inverted: hiding the pointer means the system cursor is not shown.
void AreaToolMode::SetPointerHidden(bool hidden) { form_.SetSystemCursorShown(!hidden); }

void AreaToolMode::ReturnToBasicMode() { form_.ReturnToBasicMode(); }

bool AreaToolMode::Landscape() const { return form_.Landscape(); }

// --- the kind-change brush ---

KindBrushMode::KindBrushMode(EditorToolHost& form)
    : ToolModeHandler(form), brush_(form.Session()) {}

QString KindBrushMode::Prompt(int, int) const {
    return QStringLiteral("Left click : Process,  Right click : Inverse treatment,  Drag OK");
}

void KindBrushMode::Enter(int mode) {
    shown_ = false;
    // The marker goes far off the page, so none is left showing from before; no square is shown
    // until the pointer moves.
    form_.Tool().marker = {-1000, -1000};
    form_.TenshuHenkouForm()->ShowForMode(mode);
}

void KindBrushMode::Leave(int) {
    form_.Preview().Hide(square_);
    shown_ = false;
}

void KindBrushMode::ShowSquare(PagePoint p) {
    // The square reaches the drawing interval on each side: p=(50,40) with interval 3 spans
    // (47,37) to (53,43).
    const int d = form_.Drawing().interval;
    form_.Preview().Show(square_, [&](ToolPreview::Pen& pen) {
        pen.PageSquare({p.x - d, p.y - d}, {p.x + d, p.y + d});
    });
    // shown_ and at_ let RedrawPreview put the same square back after a recomposition.
    shown_ = true;
    at_ = p;
}

void KindBrushMode::MouseMove(int, PagePoint p) {
    // The old square is hidden first; the brush follows the pointer only while a button is down,
    // and the square returns only where MarkerFollows agrees.
    form_.Preview().Hide(square_);
    shown_ = false;
    if (form_.Tool().mouseButton != 0) brush_.Move(p);
    if (MarkerFollows(p)) ShowSquare(p);
}

void KindBrushMode::LeftPress(int, PagePoint p) {
    form_.Preview().Hide(square_);
    // false: the left button processes; the right press below passes true for the inverse
    // treatment.
    brush_.Press(p, false);
    ShowSquare(p);
}

void KindBrushMode::RightPress(int, PagePoint p) {
    form_.Preview().Hide(square_);
    brush_.Press(p, true);
    ShowSquare(p);
}

void KindBrushMode::Release(int) { brush_.Release(); }

void KindBrushMode::PointerLeft(int) {
    // shown_ goes false, so a redraw while the pointer is outside leaves no square.
    form_.Preview().Hide(square_);
    shown_ = false;
}

void KindBrushMode::RedrawPreview(int) {
    if (shown_) ShowSquare(at_);
}

}  // namespace vixo
