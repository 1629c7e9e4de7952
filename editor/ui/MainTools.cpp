// TForm1: the tool-mode dispatcher. Entering and leaving modes, the pointer mapping with grid
// snapping and the point-of-dot rule, the mouse handlers of the page images and the status
// panels of the tools. What each mode does lives in its ToolModeHandler (ToolMode.h).
#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "Main.h"
#include "PageImageWidget.h"
#include "Paintsettei.h"
#include "StatusPanels.h"
#include "Tenshuhenkou.h"
#include "Tenzukigou.h"
#include "ToolPanel.h"
#include "Wakusettei.h"
#include "figures/CoordinatePanel.h"
#include "figures/PointerRules.h"
#include "tools/ToolModes.h"

using namespace vixo;

// The order matters. The old handler leaves with the old mode still set, the snap marker is
// hidden, and only then does the session switch. The new handler's Enter comes last, after the
// menu captions and switches are reset, so whatever it changes there stays.
void TForm1::EnterToolMode(int mode, int filter) {
    ToolModeHandler* old = CurrentTool();
    if (old) old->Leave(session_->toolMode);
    if (preview_) preview_->Hide(snapMarker_);
    session_->EnterToolMode(mode, filter);
    ShowAreaButtons();
    // The dot-kind window belongs to the kind change modes only.
    if (tenshuHenkouForm_ && mode != ToolModeId::ChangeKind &&
        mode != ToolModeId::ChangeKindContinuous) {
        tenshuHenkouForm_->hide();
    }
    if (tenzuKigouForm_ && mode != ToolModeId::Marks) tenzuKigouForm_->hide();
    if (toolPanel_) {
        // Menu-only modes have no button, so every button is released; any other mode presses its
        // own.
        if (IsMenuOnlyMode(mode)) {
            toolPanel_->ReleaseModeButtons();
        } else {
            toolPanel_->PressModeButton(mode);
        }
    }
    RefreshView();

    ShowToolModeName();
    // A mode may have changed or disabled them while it ran.
    modosuM_->setText(QStringLiteral("Undo[BackSpace](&1)"));
    yarinaosiM_->setText(QStringLiteral("Redo[Shift+BackSpace](&2)"));
    gridM_->setEnabled(true);
    centerLineM_->setEnabled(true);
    tenjiCellM_->setEnabled(true);
    ToolModeHandler* handler = toolModes_.Find(mode);
    // Without a handler the arrow cursor is shown. Otherwise the handler decides between the arrow
    // and a blank cursor on both page images.
    SetSystemCursorShown(!handler || handler->ShowsSystemCursor(mode));
    if (handler) handler->Enter(mode);
    ShowPrompt();
}

// Keeps the tool panel's selection and the paint window's images in step with the drawing. Either
// one is skipped when it does not exist.
void TForm1::DrawingChanged() {
    if (toolPanel_) toolPanel_->ShowSelection();
    if (paintSetteiForm_) paintSetteiForm_->DrawImages();
}

void TForm1::UndoTurnedOff() {
    // Long enough to be read; the status panels come back afterwards.
    statusBar()->showMessage(QString::fromStdString(session_->UndoOffMessage()), 15000);
}

// The basic mode comes from the drawing settings and is entered with filter 0.
void TForm1::ReturnToBasicMode() { EnterToolMode(settings.drawing.basicMode, 0); }

void TForm1::ShowToolModeName() {
    // The expand/contract modes append their scale rule: their panel is wider. Each panel is
    // as wide as the mode's texts ask in the font at hand, the form's width at the least.
    const int formWidth = session_->toolMode == ToolModeId::ExpandToHidden ||
                                  session_->toolMode == ToolModeId::ExpandKeepKind
                              ? 222
                              : 130;
    // The least width is 222 for the two expand modes and 130 for every other mode.
    statusPanelRow_->FitTexts(0, ModePanelTexts(toolModes_, session_->toolMode), formWidth);
    // With two texts, an expand mode with a shared scale (separateScale false) shows texts[1]. A
    // mode with one text always shows texts[0].
    const QStringList texts = ModePanelTexts(toolModes_, session_->toolMode);
    // The expand/contract modes show their scale rule: separate first, same second.
    statusPanels_[0]->setText(texts.size() > 1 ? texts[session_->tool.separateScale ? 0 : 1]
                                               : texts[0]);
    // The coordinate and prompt panels start empty for the new mode; ShowPrompt fills the prompt
    // again.
    statusPanels_[1]->clear();
    statusPanels_[2]->clear();
}

void TForm1::ShowPrompt() {
    ToolModeHandler* handler = CurrentTool();
    // The prompt depends on the mode and its click state, so it is refreshed after clicks and mode
    // changes. With no handler the panel is empty.
    statusPanels_[2]->setText(
        handler ? handler->Prompt(session_->toolMode, session_->tool.clickState) : QString());
}

void TForm1::SetCoordinateText(const QString& text) { statusPanels_[1]->setText(text); }

// Repaints only the rectangle the preview changed, on the page image of the current orientation.
// An empty rectangle repaints nothing.
void TForm1::FlushPreview() {
    const QRect area = preview_->TakeChanged();
    if (!area.isEmpty()) PageImageOf(view_->Landscape())->update(area);
}

void TForm1::RefreshToolView() { RefreshView(); }

void TForm1::ToolPreviewLost() {
    // Every recomposition (view commands, undo, erase operations) wipes the XOR drawings.
    if (!preview_) return;
    // The handler draws its preview again on the fresh image before the changed area is flushed.
    if (ToolModeHandler* handler = CurrentTool()) handler->RedrawPreview(session_->toolMode);
    FlushPreview();
}

void TForm1::SetSystemCursorShown(bool shown) {
    const Qt::CursorShape shape = shown ? Qt::ArrowCursor : Qt::BlankCursor;
    // Both images get the shape, so it still holds after the orientation changes.
    portraitImage_->setCursor(shape);
    landscapeImage_->setCursor(shape);
}

void TForm1::SetPointOfDot(bool on) {
    if (toolPanel_) toolPanel_->SetPointOfDot(on);
}

// False when no tool panel exists.
bool TForm1::PointOfDot() const { return toolPanel_ && toolPanel_->PointOfDot(); }

// Maps a pixel of the page image to a page cell and keeps the unsnapped cell in rawPointer. When
// the grid is on and the mode uses it, the grid snaps the point. The point-of-dot rule applies
// only with the grid off, so the two never both move the point. onPage and tool.pointer are then
// set from the final point.
PagePoint TForm1::MapPointer(QPoint pixel, bool& onPage) {
    PagePoint p;
    view_->CellAt(pixel.x(), pixel.y(), p.x, p.y);
    const int x = p.x;
    const int y = p.y;
    session_->tool.rawPointer = p;
    onPage = page_->IsInsidePage(x, y);
    ToolModeHandler* handler = CurrentTool();
    const bool gridOn = view_->flags.gridFunction == kGridOn;
    if (gridOn && handler && handler->SnapsToGrid(session_->toolMode)) {
        p = SnapToGrid(p, view_->flags.gridInterval);
    }
    snappedToDot_ = false;
    if (!gridOn && PointOfDot() && handler && handler->UsesPointOfDot(session_->toolMode)) {
        const PointOfDotFilter filter{settings.drawing.restrictFreehandKind == 1,
                                      session_->tool.targetFilter, session_->drawing.dotKind};
        const PagePoint before = p;
        p = vixo::PointOfDot(*page_, p, session_->drawing.interval, view_->Landscape(), filter);
        // This is true only when the rule moved the point. PointerMove uses it to choose the
        // coordinate shown and whether the marker appears.
        snappedToDot_ = !(p == before);
    }
    onPage = page_->IsInsidePage(p.x, p.y);
    session_->tool.pointer = p;
    return p;
}

void TForm1::PointerMove(QPoint pixel) {
    pointerPixel_ = pixel;
    bool onPage = false;
    const PagePoint p = MapPointer(pixel, onPage);
    // The coordinate panel shows the pointer before grid snapping, but the dot a click will
    // take when it snaps to one; a marker shows that dot.
    const PagePoint raw = snappedToDot_ ? p : session_->tool.rawPointer;
    // The panel is written while the mode waits for its first click (braille writing excepted), or
    // in spline mode, but never in figure edit modes. Otherwise the mode's own text stays.
    if (((session_->tool.clickState == 0 && session_->toolMode != ToolModeId::BrailleWriting) ||
         session_->toolMode == ToolModeId::Spline) &&
        !IsFigureEditMode(session_->toolMode)) {
        SetCoordinateText(page_->IsInsidePage(raw.x, raw.y)
                              ? QString::fromStdString(PointerPanelText(raw))
                              : QStringLiteral(" "));
    }
    if (snappedToDot_) {
        // A square 5 each side of the dot: a dot at (100, 200) gives the corners (95, 195) and
        // (105, 205).
        preview_->Show(snapMarker_, [&](ToolPreview::Pen& pen) {
            pen.PageSquare({p.x - 5, p.y - 5}, {p.x + 5, p.y + 5});
        });
    } else {
        preview_->Hide(snapMarker_);
    }
    pointerX_ = p.x;
    pointerY_ = p.y;
    if (ToolModeHandler* handler = CurrentTool()) handler->MouseMove(session_->toolMode, p);
    FlushPreview();
    // Runs on every move, for each tool window made so far.
    KeepToolWindowsAside();
}

// PointerMove runs first, so tool.pointer is the point of this press. A left press sets
// leftPressOnImage_, which PointerRelease needs before it counts a click. A press off the page
// sets mouseButton but reaches no handler. A right press also refreshes the prompt and clears the
// coordinate panel.
void TForm1::PointerPress(QPoint pixel, Qt::MouseButton button) {
    PointerMove(pixel);
    ToolModeHandler* handler = CurrentTool();
    const PagePoint p = session_->tool.pointer;
    const bool onPage = page_->IsInsidePage(p.x, p.y);
    if (button == Qt::LeftButton) {
        session_->tool.mouseButton = 1;
        leftPressOnImage_ = true;
        if (onPage && handler) handler->LeftPress(session_->toolMode, p);
    } else if (button == Qt::RightButton) {
        session_->tool.mouseButton = 2;
        if (onPage && handler) handler->RightPress(session_->toolMode, p);
        ShowPrompt();
        SetCoordinateText(QString());
    }
    FlushPreview();
}

// A click needs a left press on the image and a release inside the page image's rectangle. Release
// goes to the handler for every button, and mouseButton returns to 0.
void TForm1::PointerRelease(QPoint pixel, Qt::MouseButton button) {
    ToolModeHandler* handler = CurrentTool();
    if (button == Qt::LeftButton && leftPressOnImage_) {
        leftPressOnImage_ = false;
        // The click goes to the mode with the pointer point, on the page or in its margin;
        // a drag released outside the page image is no click and leaves the click state.
        if (handler && view_->PageImage().rect().contains(pixel)) {
            handler->Click(session_->toolMode, session_->tool.pointer);
        }
        ShowPrompt();
    }
    if (handler) handler->Release(session_->toolMode);
    session_->tool.mouseButton = 0;
    FlushPreview();
}

void TForm1::Image1MouseDown(QMouseEvent* event) {
    // buttons() holds the buttons still down after this event, not only the one pressed.
    mouseButtons_ = event->buttons();
    PointerPress(event->position().toPoint(), event->button());
    FocusMemo();
}

void TForm1::Image1MouseMove(QMouseEvent* event) { PointerMove(event->position().toPoint()); }

void TForm1::Image1MouseLeave() {
    // The handler is looked up by the session's mode; when there is none, the leave is ignored.
    if (ToolModeHandler* handler = toolModes_.Find(session_->toolMode)) {
        handler->PointerLeft(session_->toolMode);
        FlushPreview();
    }
}

void TForm1::Image1MouseUp(QMouseEvent* event) {
    mouseButtons_ = event->buttons();
    PointerRelease(event->position().toPoint(), event->button());
}

// Starts Kelmo_NQ from the program's folder without waiting for it. A missing file, a path that is
// not a file, or a failed start ends in the warning.
void TForm1::KelmoMClick() {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Kelmo_NQ");
    const QFileInfo converter(path);
    if (converter.exists() && converter.isFile() && QProcess::startDetached(path, {})) return;
    AppDialogs().Message(this, QStringLiteral("Can not find 'Kelmo-NQ'."),
                         QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
}

namespace {

// One drawing tool: its mode, the object names of its panel button and its menu item, and the menu
// caption with its access key.
struct ToolEntry {
    ToolModeId mode;
    const char* button;  // speed button
    const char* item;    // menu item
    const char* caption;
};

// The drawing tools in panel and menu order.
constexpr ToolEntry kDrawingTools[] = {
    {ToolModeId::Freehand, "JiyuuKyokusenSB", "JiyuuKyokusen", "Freehand(&1)"},
    {ToolModeId::Line, "ShasenSB", "Shasen", "Line(&2)"},
    {ToolModeId::HVLine, "TateYokosenSB", "TateYokosen", "H/V line(&3)"},
    {ToolModeId::Polyline, "OresenSB", "Oresen", "Polyline(&4)"},
    {ToolModeId::Rectangle, "ChouhoukeiSB", "Chouhoukei", "Rectangle(&5)"},
    {ToolModeId::Lattice, "SeihoukousiSB", "Seihoukousi", "Lattice(&6)"},
    {ToolModeId::Table, "WakusenSB", "Wakusen", "Table(&7)"},
    {ToolModeId::Triangle, "SankakuSB", "E2", "Triangle(&8)"},
    {ToolModeId::Circle, "EnnSB", "Enn", "Circle(&9)"},
    {ToolModeId::Ellipse, "DaenSB", "Daenn", "Ellipse(&A)"},
    {ToolModeId::Arc, "YumisenSB", "Yumisen", "Arc(&B)"},
    {ToolModeId::Polyarc, "RenzokuYumiSB", "RenzokuYumisen", "Polyarc(&C)"},
    {ToolModeId::Pie, "EnkoSB", "Ennko", "Pie(&D)"},
    {ToolModeId::Spline, "SplineSB", "SplineKyokusenn", "Spline curve(&E)"},
    {ToolModeId::Parabola, "HoubutusenSB", "Houbutusen", "Parabola(&F)"},
    {ToolModeId::Hyperbola, "SoukyokusenSB", "Soukyokusen", "Hyperbola(&G)"},
    {ToolModeId::Irrational, "MurikansuSB", "Murikansu", "Irrational function(&J)"},
    {ToolModeId::Sin, "SinSB", "SinM", "Sin(&K)"},
    {ToolModeId::Cos, "CosSB", "CosM", "Cos(&L)"},
    {ToolModeId::Tan, "TanSB", "TanM", "Tan(&M)"},
    {ToolModeId::Paint, "PaintSB", "Paint", "Paint(&N)"},
};

}  // namespace

// Adds one panel button per kDrawingTools entry, in table order. It then sets the start state: dot
// kind kDotM, the default interval passed through IntervalInRange, and point of dot on. The lambda
// uses pointOfDotOnM_ and pointOfDotOffM_, so BuildToolMenus runs first.
void TForm1::BuildToolPanel() {
    toolPanel_ = new ToolPanel(*this, panel4_);
    auto* layout = new QVBoxLayout(panel4_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolPanel_);
    for (const ToolEntry& tool : kDrawingTools) {
        toolPanel_->AddModeButton(Code(tool.mode), QString::fromLatin1(tool.button),
                                  QString::fromLatin1(ToolModeName(Code(tool.mode))),
                                  ToolModeIcon(Code(tool.mode)));
    }
    toolPanel_->SelectDotKind(kDotM);
    toolPanel_->SelectInterval(IntervalInRange(settings.drawing.defaultInterval));
    toolPanel_->SetPointOfDot(true);
    // The button is also released by the registered-figure button of its group.
    auto showPointOfDot = [this](bool on) {
        (on ? pointOfDotOnM_ : pointOfDotOffM_)->setChecked(true);
    };
    connect(toolPanel_->PointOfDotButton(), &QToolButton::toggled, this, showPointOfDot);
    // Called once, so the menu pair matches the button's state from the start.
    showPointOfDot(toolPanel_->PointOfDot());
}

void TForm1::BuildToolMenus() {
    // After Edit: the drawing tools; before Settings: the Tools menu.
    QMenuBar* bar = menuBar();
    QAction* settingsMenu = nullptr;
    for (QAction* action : bar->actions()) {
        // Menus are found by their exact captions, spaces included; the last match wins.
        if (action->text() == QStringLiteral("  Settings(&9) ")) settingsMenu = action;
    }
    drawingMenu_ = new QMenu(QStringLiteral("  Drawing(&3) "), bar);
    drawingMenu_->setObjectName(QStringLiteral("DrawingM"));
    for (const ToolEntry& tool : kDrawingTools) {
        QAction* action = drawingMenu_->addAction(QString::fromLatin1(tool.caption));
        action->setObjectName(QString::fromLatin1(tool.item));
        const int mode = Code(tool.mode);
        // Each Drawing item enters its mode with the default filter.
        connect(action, &QAction::triggered, this, [this, mode] { EnterToolMode(mode); });
    }
    drawingMenu_->addSeparator();
    // "On" and "Off" are a pair: the one checked is the state of MigisitaSB.
    QMenu* pointOfDot = drawingMenu_->addMenu(QStringLiteral("Specify the point of dot(&P)"));
    // The group is exclusive, so checking one of the pair unchecks the other.
    auto* pair = new QActionGroup(pointOfDot);
    pointOfDotOnM_ = pointOfDot->addAction(QStringLiteral("On"));
    pointOfDotOnM_->setObjectName(QStringLiteral("N27"));
    connect(pointOfDotOnM_, &QAction::triggered, this, [this] { SetPointOfDot(true); });
    pointOfDotOffM_ = pointOfDot->addAction(QStringLiteral("Off"));
    pointOfDotOffM_->setObjectName(QStringLiteral("N29"));
    connect(pointOfDotOffM_, &QAction::triggered, this, [this] { SetPointOfDot(false); });
    for (QAction* action : {pointOfDotOnM_, pointOfDotOffM_}) {
        action->setCheckable(true);
        pair->addAction(action);
    }

    QMenu* tools = new QMenu(QStringLiteral("  Tools(&8) "), bar);
    tools->setObjectName(QStringLiteral("ToolsM"));
    QAction* kelmo = tools->addAction(QStringLiteral(
        "Execute 'Kelmo NQ' (Automatically convert graphic file into sVXO-file)(&2)"));
    kelmo->setObjectName(QStringLiteral("KelmoM"));
    connect(kelmo, &QAction::triggered, this, [this] { KelmoMClick(); });

    QAction* display = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == QStringLiteral("  Display(&7) ")) display = action;
    }
    // Drawing goes before Display, or before Settings when Display is missing, and a null target
    // appends it at the end. Tools goes before Settings, or at the end when Settings is missing.
    bar->insertMenu(display ? display : settingsMenu, drawingMenu_);
    bar->insertMenu(settingsMenu, tools);
}
