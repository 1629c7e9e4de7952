// TForm1: the Display menu and its keys, zoom, grid boxes, orientation, the whole-page
// window, undo and redo, and the settings and version windows.
#include <QComboBox>
#include <QScrollArea>
#include <QTabWidget>

#include "Allimage.h"
#include "Dialogs.h"
#include "DocumentFile.h"
#include "Foldersettei.h"
#include "Irosettei.h"
#include "Main.h"
#include "PageImageWidget.h"
#include "Paintsettei.h"
#include "Sakuzusettei.h"
#include "ToolPanel.h"
#include "Version.h"
#include "tools/ToolModes.h"

using namespace vixo;

// The full redraw runs in this order: the background layer, the composed page, the tool panel's
// selection, then the menu check marks.
void TForm1::RefreshView() {
    view_->RedrawBackground();
    view_->ComposePage();
    if (toolPanel_) toolPanel_->ShowSelection();
    ShowDisplayChecks();
}

void TForm1::ShowDisplayChecks() {
    const ViewFlags& flags = view_->flags;
    // Each action is paired with whether it should be checked. Null actions are skipped, so items
    // that were never built are left alone.
    const std::pair<QAction*, bool> checks[] = {
        {allImageM_, allImageForm_ && allImageForm_->isVisible()},
        {gridM_, flags.gridFunction != kGridOff},
        {centerLineM_, !flags.centreLineHidden},
        {hiddenDotM_, flags.showHidden},
        {tenjiCellM_, flags.brailleGuide},
        {sumiyakuHyoujiM_, flags.decodeBraille},
    };
    for (const auto& [action, on] : checks) {
        if (action) action->setChecked(on);
    }
}

void TForm1::RelayoutWholePage() {
    if (allImageForm_ && allImageForm_->isVisible()) allImageForm_->Relayout();
}

void TForm1::SetGridFunction(int function) {
    // The value is kept within 0..2; for example, 5 becomes 2 and -1 becomes 0.
    view_->flags.gridFunction = std::clamp(function, 0, 2);
    // The grid and the braille cell guide do not show together.
    if (view_->flags.gridFunction != kGridOff) view_->flags.brailleGuide = false;
    // The blocker stops setCurrentIndex from emitting the box's change signal while the flag
    // already holds the new value.
    const QSignalBlocker block(gridFunctionCB_);
    gridFunctionCB_->setCurrentIndex(view_->flags.gridFunction);
    RefreshView();
}

void TForm1::SetGridInterval(int interval) {
    // Intervals 3..45 map to box indices 0..42; for example, interval 31 is index 28.
    view_->flags.gridInterval = std::clamp(interval, 3, 45);
    const QSignalBlocker block(gridKankakuCB_);
    gridKankakuCB_->setCurrentIndex(view_->flags.gridInterval - 3);
    RefreshView();
}

void TForm1::SetCentreLineHidden(bool hidden) {
    view_->flags.centreLineHidden = hidden;
    RefreshView();
}

void TForm1::ColoursChanged(bool withBackground) {
    // Colours are rebuilt from the settings. The background layer is redrawn only when asked, the
    // page always.
    view_->colours = ViewColoursFrom(settings);
    if (withBackground) view_->RedrawBackground();
    view_->ComposePage();
}

// True in freehand mode, and in braille writing only while no click is pending (clickState 0).
bool TForm1::ShowsPointerMarker() const {
    return session_->toolMode == ToolModeId::Freehand ||
           (session_->toolMode == ToolModeId::BrailleWriting && session_->tool.clickState == 0);
}

void TForm1::MoveMarkerToBraillePosition() {
    // Before a display toggle redraws, the marker moves to the braille position, so it is drawn
    // there rather than at the last pointer position.
    session_->tool.marker = {session_->braillePosition.x, session_->braillePosition.y};
    // The modes that show a pointer marker show it there until the pointer comes back.
    ToolModeHandler* handler = CurrentTool();
    if (ShowsPointerMarker() && handler)
        handler->MouseMove(session_->toolMode, session_->tool.marker);
}

void TForm1::GridMClick() {
    MoveMarkerToBraillePosition();
    // Cycles 0, 1, 2, 0. Through SetGridFunction, any non-zero result also turns the braille guide
    // off.
    SetGridFunction((view_->flags.gridFunction + 1) % 3);
}

void TForm1::CenterLineMClick() {
    MoveMarkerToBraillePosition();
    SetCentreLineHidden(!view_->flags.centreLineHidden);
}

void TForm1::HiddenDotMClick() {
    MoveMarkerToBraillePosition();
    view_->flags.showHidden = !view_->flags.showHidden;
    RefreshView();
}

void TForm1::TenjiCellMClick() {
    MoveMarkerToBraillePosition();
    ToggleBrailleGuide();
}

// This is the mirror of SetGridFunction's rule: turning the guide on turns the grid off, and the
// box is updated with its signal blocked.
void TForm1::ToggleBrailleGuide() {
    ViewFlags& flags = view_->flags;
    flags.brailleGuide = !flags.brailleGuide;
    if (flags.brailleGuide) {
        flags.gridFunction = kGridOff;
        const QSignalBlocker block(gridFunctionCB_);
        gridFunctionCB_->setCurrentIndex(kGridOff);
    }
    RefreshView();
}

// Toggles the whole-page window. Showing it creates it through AllImageForm if needed and redraws
// so it has content. Either way, focus returns to the main window's memo.
void TForm1::AllImageMClick() {
    if (allImageForm_ && allImageForm_->isVisible()) {
        allImageForm_->hide();
    } else {
        AllImageForm()->setWindowTitle(QStringLiteral("  The image of entire area"));
        allImageForm_->show();
        RefreshView();
    }
    ShowDisplayChecks();
    activateWindow();
    FocusMemo();
}

void TForm1::GridFunctionCBChange() {
    const int index = gridFunctionCB_->currentIndex();
    // An index of -1, meaning no selection, turns the grid off.
    SetGridFunction(index < 0 ? kGridOff : index);
    FocusMemo();
}

void TForm1::GridKankakuCBChange() {
    const int index = gridKankakuCB_->currentIndex();
    // With no selection the interval falls back to 31.
    SetGridInterval(index < 0 ? 31 : index + 3);
    FocusMemo();
}

void TForm1::BGBairituCBChange() {
    int index = bgBairituCB_->currentIndex();
    // With no selection the zoom falls back to kDefaultZoomIndex. That index is written into the
    // box with its signal blocked, so this handler does not run again.
    if (index < 0) {
        index = kDefaultZoomIndex;
        const QSignalBlocker block(bgBairituCB_);
        bgBairituCB_->setCurrentIndex(index);
    }
    // New page images at the new scale; the document and its "Modified" panel stay as they are.
    view_->SetZoomIndex(index);
    RefreshView();
    FocusMemo();
}

void TForm1::PageControlChange() {
    // Only the view turns: the page and its file stay as they are (unsaved edits stay unsaved
    // and are still guarded by the save question).
    view_->SetLandscape(pageControl_->currentIndex() == 1);
    RefreshView();
    RelayoutWholePage();
    if (paintSetteiForm_) paintSetteiForm_->DrawImages();
    FocusMemo();
}

void TForm1::ModosuMClick() { StepThroughSnapshots(false); }

void TForm1::YarinaosiMClick() { StepThroughSnapshots(true); }

void TForm1::StepThroughSnapshots(bool redo) {
    // The session waits while an operation is under way and marks the page modified.
    const UndoStore::Step step = redo ? session_->Redo() : session_->Undo();
    // A failure only warns; the view is left as it was.
    if (step == UndoStore::Step::Failed) {
        AppDialogs().Attention(
            this, redo ? QStringLiteral("Failed to ReDo.") : QStringLiteral("Failed to Undo."));
        return;
    }
    // Any step other than Done or Failed leaves the view untouched.
    if (step != UndoStore::Step::Done) return;
    view_->ComposePage();
    RelayoutWholePage();
}

void TForm1::SakuzuSetteiMClick() {
    // After each settings dialog closes, the editor returns to the basic mode, whatever the
    // dialog's result.
    SakuzuSetteiForm()->exec();
    ReturnToBasicMode();
}

void TForm1::IroSetteiMClick() {
    IroSetteiForm()->exec();
    ReturnToBasicMode();
}

void TForm1::FolderSetteiMClick() {
    FolderSetteiForm()->exec();
    ReturnToBasicMode();
}

void TForm1::VersionMClick() { VersionForm()->exec(); }
