// TForm1: marks mode. The palette of the mark set, its tool button and menu item, and the
// chosen mark handed to the paste placement of the area tools.
#include <QMenu>
#include <QToolButton>

#include "AreaModes.h"
#include "Dialogs.h"
#include "Main.h"
#include "Tenzukigou.h"
#include "Tenzukigousakusei.h"
#include "ToolPanel.h"
#include "marks/Marks.h"
#include "tools/ToolModes.h"

using namespace vixo;

// Made on first use and kept, so later calls return the same window. A mark chosen in it starts
// the paste again with that mark, and its finish request goes back to the basic mode.
TTenzuKigouForm* TForm1::TenzuKigouForm() {
    if (tenzuKigouForm_) return tenzuKigouForm_;
    tenzuKigouForm_ = new TTenzuKigouForm(*session_, this);
    ConnectToolWindow(*tenzuKigouForm_);
    connect(tenzuKigouForm_, &TTenzuKigouForm::MarkChosen, this, [this] { LoadSelectedMark(); });
    connect(tenzuKigouForm_, &TTenzuKigouForm::FinishWanted, this, &TForm1::ReturnToBasicMode);
    return tenzuKigouForm_;
}

TTenzuKigouSakuseiForm* TForm1::TenzuKigouSakuseiForm() {
    if (tenzuKigouSakuseiForm_) return tenzuKigouSakuseiForm_;
    tenzuKigouSakuseiForm_ = new TTenzuKigouSakuseiForm(*session_, this);
    // An applied set replaces the marks in the settings. The palette is redrawn only if it already
    // exists, and LoadSelectedMark does nothing outside marks mode.
    connect(tenzuKigouSakuseiForm_, &TTenzuKigouSakuseiForm::ApplyWanted, this,
            [this](const MarkSet& set) {
                settings.marks = set;
                if (tenzuKigouForm_) tenzuKigouForm_->Redraw();
                LoadSelectedMark();
            });
    return tenzuKigouSakuseiForm_;
}

// Each of the three additions is skipped when its panel or menu is missing, so this runs after the
// tool panel and the Drawing and Tools menus are built.
void TForm1::CreateMarkTools() {
    if (toolPanel_) {
        toolPanel_->AddModeButton(Code(ToolModeId::Marks), QStringLiteral("TenzuKigouSB"),
                                  QStringLiteral("Designed marks"),
                                  ToolModeIcon(Code(ToolModeId::Marks)),
                                  [this] { TenzukigouKakikomiMClick(); });
    }
    if (auto* tools = findChild<QMenu*>(QStringLiteral("ToolsM"))) {
        QAction* editor = new QAction(QStringLiteral("Make marks of dots(&1)"), tools);
        editor->setObjectName(QStringLiteral("TenzukigouSakuseiM"));
        // value(0) gives null on an empty menu, and the editor item is then appended; otherwise it
        // goes first, ahead of the items already there.
        tools->insertAction(tools->actions().value(0), editor);
        connect(editor, &QAction::triggered, this, [this] { TenzukigouSakuseiMClick(); });
    }
    if (QMenu* drawing = DrawingMenu()) {
        QAction* marks = drawing->addAction(QStringLiteral("Marks(&H)"));
        marks->setObjectName(QStringLiteral("TenzukigouKakikomiM"));
        connect(marks, &QAction::triggered, this, [this] { TenzukigouKakikomiMClick(); });
    }
}

void TForm1::TenzukigouKakikomiMClick() {
    // An empty set only warns: the mode is still entered and the window still shown.
    if (MarkSetIsEmpty(settings.marks)) {
        AppDialogs().Attention(this, QString::fromLatin1(kNoMarkRegistered));
    }
    EnterToolMode(Code(ToolModeId::Marks));
    // TenzuKigouForm() creates the window if needed, and the lines below use the member directly
    // because of this call. The window is placed only while it is hidden, so a window already
    // shown stays where it is.
    if (!TenzuKigouForm()->isVisible()) {
        tenzuKigouForm_->adjustSize();
        PlaceToolWindow(*tenzuKigouForm_);
        tenzuKigouForm_->show();
    }
    tenzuKigouForm_->Redraw();
    LoadSelectedMark();
    activateWindow();
}

void TForm1::TenzukigouSakuseiMClick() {
    TenzuKigouSakuseiForm()->Ask();
    ReturnToBasicMode();
}

// Turns the palette's selected mark into an AreaBox and starts the area handler's paste with it,
// so the next clicks place that mark. Outside marks mode, or when the handler is not an area tool,
// nothing happens.
void TForm1::LoadSelectedMark() {
    if (session_->toolMode != ToolModeId::Marks) return;
    auto* handler = dynamic_cast<AreaToolMode*>(toolModes_.Find(Code(ToolModeId::Marks)));
    if (!handler) return;
    // An empty mark leaves the list empty: clicks on the page place nothing.
    AreaBox box;
    LoadMark(*page_, settings.marks, TenzuKigouForm()->Selected(), box);
    handler->StartPaste(box);
    FlushPreview();
}
