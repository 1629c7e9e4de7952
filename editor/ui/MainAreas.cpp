// TForm1: the area editing tools. Their buttons (area shape, target filter, the copy, move,
// symmetry, rotation, expand/contract, erase and kind-change modes), the "Modification",
// "Editing" and "Target" menus, the dot-kind window and the whole-page clear dialog.
#include <QActionGroup>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "AreaModes.h"
#include "Dialogs.h"
#include "Main.h"
#include "Paths.h"
#include "StatusPanels.h"
#include "Tenshuhenkou.h"
#include "TextFile.h"
#include "ToolPanel.h"
#include "Vxofiles.h"
#include "Zenikishoukyou.h"
#include "tools/ClipboardTools.h"
#include "tools/ToolModes.h"

using namespace vixo;

namespace {

// One button of the tool panel: the tool mode it stands for, the object name it gets, and its hint
// text.
struct AreaToolButton {
    ToolModeId mode;
    const char* name;
    const char* hint;
};

// In the panel's rows of three: copies above the matching moves.
constexpr AreaToolButton kAreaToolButtons[] = {
    {ToolModeId::Copy, "HeikouCopySB", "Copy"},
    {ToolModeId::LineSymmetricCopy, "SenTaishouCopySB", "Line symmetric copy"},
    {ToolModeId::PointSymmetricCopy, "TenTaishouCopySB", "Point symmetric copy"},
    {ToolModeId::RotateCopy, "SonobaKaitenCopySB", "Rotate in place and copy it"},
    {ToolModeId::RotateCopyFree, "KaitenCopySB", "Rotate around the specified center and copy"},
    {ToolModeId::ExpandToHidden, "KakudaiSB",
     "Specify an area and expand/contract (to hidden dots)"},
    {ToolModeId::Move, "HeikouMoveSB", "Move"},
    {ToolModeId::LineSymmetricMove, "SenTaishouMoveSB", "Line symmetric move"},
    {ToolModeId::PointSymmetricMove, "TenTaishouMoveSB", "Point symmetric move"},
    {ToolModeId::Rotate, "SonobaKaitenMoveSB", "Rotate in place"},
    {ToolModeId::RotateFree, "KaitenMoveSB", "Rotate around the specified center"},
    {ToolModeId::ExpandKeepKind, "KakudaiSSB",
     "Specify an area and expand/contract (Dot kind changeless)"},
    {ToolModeId::EraseArea, "RyouikiShoukyoSB", "Specify an area to erase"},
};

// One "Modification" submenu: the tool mode it enters and its caption. CreateAreaTools gives each
// submenu the three target filter items.
struct TransformMenu {
    ToolModeId mode;
    const char* caption;
};

// Listed in menu order: the five copy modes, then the five move modes, with their accelerators
// running from &1 to &A.
constexpr TransformMenu kTransformMenus[] = {
    {ToolModeId::Copy, "Copy(&1)"},
    {ToolModeId::LineSymmetricCopy, "Line symmetric copy(&2)"},
    {ToolModeId::PointSymmetricCopy, "Point symmetric copy(&3)"},
    {ToolModeId::RotateCopy, "Rotate in place and copy(&4)"},
    {ToolModeId::RotateCopyFree, "Rotate around the specified center and copy(&5)"},
    {ToolModeId::Move, "Move(&6)"},
    {ToolModeId::LineSymmetricMove, "Line symmetric move(&7)"},
    {ToolModeId::PointSymmetricMove, "Point symmetric move(&8)"},
    {ToolModeId::Rotate, "Rotate in place(&9)"},
    {ToolModeId::RotateFree, "Rotate around the specified center(&A)"},
};

// Menu captions of target filters 1 to 3, so index f - 1 holds filter f. The panel's buttons take
// the same texts from kFilterNames, without the accelerators.
constexpr const char* kFilterItems[3] = {"The selected kind of dot only(&1)",
                                         "All kinds of dot(&2)",
                                         "Except the selected kind of dot(&3)"};
constexpr const char* kFilterNames[3] = {"The selected kind of dot only", "All kinds of dot",
                                         "Except the selected kind of dot"};

}  // namespace

// Made on the first call and kept. The window's ModeWanted goes to EnterToolMode with filter 0, so
// the current target filter stays as it is.
TTenshuHenkouForm* TForm1::TenshuHenkouForm() {
    if (!tenshuHenkouForm_) {
        tenshuHenkouForm_ = new TTenshuHenkouForm(*session_, this);
        connect(tenshuHenkouForm_, &TTenshuHenkouForm::ModeWanted, this,
                [this](int mode) { EnterToolMode(mode); });
        ConnectToolWindow(*tenshuHenkouForm_);
    }
    return tenshuHenkouForm_;
}

// Made on the first call. It opens documents through OpenFromBrowser and also serves as the
// component chooser of ChooseComponentIn.
TVxoFilesForm* TForm1::VxoFilesForm() {
    if (!vxoFilesForm_) {
        vxoFilesForm_ = new TVxoFilesForm(this);
        connect(vxoFilesForm_, &TVxoFilesForm::OpenWanted, this, &TForm1::OpenFromBrowser);
    }
    return vxoFilesForm_;
}

// Made on the first call. The dialog's undo and redo requests run the main window's own Undo and
// Redo commands, so they pass the same gate as the Edit menu.
TZenikiShoukyoForm* TForm1::ZenikiShoukyoForm() {
    if (!zenikiShoukyoForm_) {
        zenikiShoukyoForm_ = new TZenikiShoukyoForm(*session_, this);
        connect(zenikiShoukyoForm_, &TZenikiShoukyoForm::UndoWanted, this, &TForm1::ModosuMClick);
        connect(zenikiShoukyoForm_, &TZenikiShoukyoForm::RedoWanted, this,
                &TForm1::YarinaosiMClick);
    }
    return zenikiShoukyoForm_;
}

// The panel buttons are built only when a tool panel exists; the three menus are always built. The
// closing ShowAreaButtons makes buttons and menu items show the session's shape and filter.
void TForm1::CreateAreaTools() {
    if (toolPanel_) {
        toolPanel_->StartSecondBlock();
        // A QButtonGroup is exclusive by default, so only one of the two shape buttons can be
        // down.
        auto* shapes = new QButtonGroup(toolPanel_);
        shapeButtons_[0] = toolPanel_->AddGroupButton(
            *shapes, QStringLiteral("ChouhouSB"), QStringLiteral("Rectangle area"),
            AreaButtonIcon(AreaButton::Rectangle), [this] { SetAreaShape(false); });
        shapeButtons_[1] = toolPanel_->AddGroupButton(
            *shapes, QStringLiteral("PolySB"), QStringLiteral("Polygon area"),
            AreaButtonIcon(AreaButton::Polygon), [this] { SetAreaShape(true); });
        QToolButton* clear = toolPanel_->AddActionButton(
            QStringLiteral("ZenikiShoukyoSB"), QStringLiteral("Clear the entire area"),
            AreaButtonIcon(AreaButton::ClearPage), [this] { ZenikiShoukyoSBClick(); });
        // Checkable so that ZenikiShoukyoSBClick can show it down while the clear dialog is asked,
        // and raise it afterwards.
        clear->setCheckable(true);
        auto* filters = new QButtonGroup(toolPanel_);
        const AreaButton filterIcons[3] = {AreaButton::SelectedKind, AreaButton::AllKinds,
                                           AreaButton::ExceptSelected};
        // f is the filter value 1 to 3, while the arrays are indexed from 0. Each lambda captures
        // its own f, so SizeGenteiSB2 sets filter 2.
        for (int f = 1; f <= 3; ++f) {
            filterButtons_[f - 1] = toolPanel_->AddGroupButton(
                *filters, QStringLiteral("SizeGenteiSB%1").arg(f),
                QString::fromLatin1(kFilterNames[f - 1]), AreaButtonIcon(filterIcons[f - 1]),
                [this, f] { SetTargetFilter(f); });
        }
        // The table's order is the panel's order, so adding an entry shifts the copy-above-move
        // pairing of the rows after it.
        for (const AreaToolButton& tool : kAreaToolButtons) {
            toolPanel_->AddModeButton(Code(tool.mode), QString::fromLatin1(tool.name),
                                      QString::fromLatin1(tool.hint),
                                      ToolModeIcon(Code(tool.mode)));
        }
        // Unlike the other mode buttons, HenkouSB has a click handler: it enters the mode chosen
        // in the dot-kind window's combo box, not a fixed mode.
        toolPanel_->AddModeButton(Code(ToolModeId::ChangeKind), QStringLiteral("HenkouSB"),
                                  QStringLiteral("Change the size of dot"),
                                  ToolModeIcon(Code(ToolModeId::ChangeKind)),
                                  [this] { HenkouSBClick(); });
        // ChangeKindContinuous gets no button of its own; it is registered on HenkouSB's button.
        toolPanel_->ShareModeButton(Code(ToolModeId::ChangeKindContinuous),
                                    Code(ToolModeId::ChangeKind));
    }

    // The new menus go in front of the Display menu, found by its caption. The text must match
    // exactly, spaces included.
    QMenuBar* bar = menuBar();
    QAction* display = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == QStringLiteral("  Display(&7) ")) display = action;
    }
    // Adds the three filter items to a menu; item f enters mode with filter f. With an empty
    // pattern the items get no object name. Otherwise, for example, "ClipCopyM%1" with f = 2 gives
    // "ClipCopyM2".
    auto filterItems = [this](QMenu* menu, int mode, const QString& namePattern) {
        for (int f = 1; f <= 3; ++f) {
            QAction* item = menu->addAction(QString::fromLatin1(kFilterItems[f - 1]));
            if (!namePattern.isEmpty()) item->setObjectName(namePattern.arg(f));
            connect(item, &QAction::triggered, this, [this, mode, f] { EnterToolMode(mode, f); });
        }
    };

    // Parented to the bar here, but only placed in it at the end of this method.
    auto* modification = new QMenu(QStringLiteral("  Modification(&4) "), bar);
    modification->setObjectName(QStringLiteral("ModificationM"));
    for (const TransformMenu& entry : kTransformMenus) {
        QMenu* sub = modification->addMenu(QString::fromLatin1(entry.caption));
        filterItems(sub, Code(entry.mode), QString());
    }
    modification->addSeparator();
    QMenu* kinds = modification->addMenu(QStringLiteral("Change the kind of dot(&B)"));
    QAction* henkou1 = kinds->addAction(QStringLiteral("Convert in the specified area(&1)"));
    henkou1->setObjectName(QStringLiteral("Henkou1M"));
    connect(henkou1, &QAction::triggered, this,
            [this] { EnterToolMode(Code(ToolModeId::ChangeKind)); });
    QAction* henkou2 = kinds->addAction(QStringLiteral("Convert in small areas continuously(&2)"));
    henkou2->setObjectName(QStringLiteral("Henkou2M"));
    connect(henkou2, &QAction::triggered, this,
            [this] { EnterToolMode(Code(ToolModeId::ChangeKindContinuous)); });
    // Each filter submenu holds the two expand/contract modes, so every (filter, rule) pair is one
    // menu item.
    QMenu* expand =
        modification->addMenu(QStringLiteral("Specify an area and expand/contract(&D)"));
    for (int f = 1; f <= 3; ++f) {
        QMenu* byFilter = expand->addMenu(QString::fromLatin1(kFilterItems[f - 1]));
        // Suffix "Ho" marks the change-to-hidden rule and "So" the keep-kind rule.
        const struct {
            ToolModeId mode;
            const char* caption;
            const char* suffix;
        } rules[] = {{ToolModeId::ExpandToHidden, "Change to hidden dot(&1)", "Ho"},
                     {ToolModeId::ExpandKeepKind, "Not change the kind of dot(&2)", "So"}};
        for (const auto& rule : rules) {
            QAction* item = byFilter->addAction(QString::fromLatin1(rule.caption));
            // For example, filter 2 with the "Ho" rule gives "KakudaiM2Ho".
            item->setObjectName(QStringLiteral("KakudaiM%1%2").arg(f).arg(rule.suffix));
            const int mode = Code(rule.mode);
            connect(item, &QAction::triggered, this, [this, mode, f] { EnterToolMode(mode, f); });
        }
    }

    auto* editing = new QMenu(QStringLiteral("  Editing(&5) "), bar);
    editing->setObjectName(QStringLiteral("EditingM"));
    filterItems(editing->addMenu(QStringLiteral("Specify an area to erase(&3)")),
                Code(ToolModeId::EraseArea), QStringLiteral("RyouikiShoukyo%1M"));
    QAction* clearPage = editing->addAction(QStringLiteral("Clear the entire area(&5)"));
    clearPage->setObjectName(QStringLiteral("ZenikiShoukyoM"));
    connect(clearPage, &QAction::triggered, this, [this] { ZenikiShoukyoSBClick(); });
    editing->addSeparator();
    filterItems(editing->addMenu(QStringLiteral("Copy to the clipboard(&6)")),
                Code(ToolModeId::CopyToClipboard), QStringLiteral("ClipCopyM%1"));
    filterItems(editing->addMenu(QStringLiteral("Cut and move to the clipboard(&7)")),
                Code(ToolModeId::CutToClipboard), QStringLiteral("ClipCutM%1"));
    QAction* paste = editing->addAction(QStringLiteral("Paste from the clipboard(&8)"));
    paste->setObjectName(QStringLiteral("ClipPasteM"));
    connect(paste, &QAction::triggered, this, [this] { ClipPasteMClick(); });
    filterItems(editing->addMenu(QStringLiteral("Save a part of the data as a component(&9)")),
                Code(ToolModeId::SaveComponent), QStringLiteral("PartSave%1M"));
    QAction* component = editing->addAction(QStringLiteral("Paste a component data(&A)"));
    component->setObjectName(QStringLiteral("BuhinYobidasiM"));
    connect(component, &QAction::triggered, this, [this] { BuhinYobidasiMClick(); });

    // Items 0 and 1 choose the area shape, and items 2 to 4 choose filters 1 to 3. They are kept
    // in targetItems_ so that ShowAreaButtons can check them.
    auto* target = new QMenu(QStringLiteral("  Target(&6) "), bar);
    target->setObjectName(QStringLiteral("TargetM"));
    const char* const targetCaptions[5] = {
        "Rectangle area(&1)", "Polygon area(&2)", "The selected kind of dot only(&3)",
        "All kinds of dot(&4)", "Except the selected kind of dot(&5)"};
    // QActionGroup is exclusive by default, so each group keeps one checked item: one shape and
    // one filter.
    auto* shapeGroup = new QActionGroup(target);
    auto* filterGroup = new QActionGroup(target);
    // The separator goes before index 2, between the shape items and the filter items.
    for (int i = 0; i < 5; ++i) {
        if (i == 2) target->addSeparator();
        QAction* item = target->addAction(QString::fromLatin1(targetCaptions[i]));
        item->setCheckable(true);
        (i < 2 ? shapeGroup : filterGroup)->addAction(item);
        targetItems_[i] = item;
        if (i < 2) {
            connect(item, &QAction::triggered, this, [this, i] { SetAreaShape(i == 1); });
        } else {
            // Index to filter: 2 gives 1, 3 gives 2, 4 gives 3.
            connect(item, &QAction::triggered, this, [this, i] { SetTargetFilter(i - 1); });
        }
    }

    // Inserted as Modification, Editing, Target, each before the Display menu.
    for (QMenu* menu : {modification, editing, target}) bar->insertMenu(display, menu);
    ShowAreaButtons();
}

// Shows the session's state on the buttons and the Target menu. It only sets checks and never
// changes the session.
void TForm1::ShowAreaButtons() {
    const bool polygon = session_->tool.polygonArea;
    // Clamped only for display, so an out-of-range stored filter still checks a valid button. The
    // stored value itself is not changed.
    const int filter = std::clamp(session_->tool.targetFilter, 1, 3);
    // The arrays stay null when no tool panel was built; then only the menu items are updated.
    if (shapeButtons_[0]) shapeButtons_[polygon ? 1 : 0]->setChecked(true);
    if (filterButtons_[0]) filterButtons_[filter - 1]->setChecked(true);
    if (targetItems_[0]) {
        targetItems_[polygon ? 1 : 0]->setChecked(true);
        // Filter 1 to 3 maps to menu indices 2 to 4, so filter 1 checks targetItems_[2].
        targetItems_[filter + 1]->setChecked(true);
    }
}

// When a click state is under way, polygonArea stays unchanged. ShowAreaButtons then checks the
// button that was down again, undoing the exclusive group's move to the pressed one. The prompt is
// recomputed either way.
void TForm1::SetAreaShape(bool polygon) {
    // Not while an area is being specified: the button that was down stays down.
    if (session_->tool.clickState == 0) session_->tool.polygonArea = polygon;
    ShowAreaButtons();
    ShowPrompt();
}

// Stored without a range check; the callers in this file pass only 1 to 3.
void TForm1::SetTargetFilter(int filter) {
    session_->tool.targetFilter = filter;
    ShowAreaButtons();
}

// Making the dot-kind window first if needed, it enters whatever mode its combo box currently
// names.
void TForm1::HenkouSBClick() { EnterToolMode(TenshuHenkouForm()->ComboMode()); }

// Releases the mode buttons and shows the clear button down with its name in status panel 0 around
// the Ask call. Afterwards it raises the button and always returns to the basic mode.
void TForm1::ZenikiShoukyoSBClick() {
    QToolButton* button =
        toolPanel_ ? toolPanel_->findChild<QToolButton*>(QStringLiteral("ZenikiShoukyoSB"))
                   : nullptr;
    if (toolPanel_) toolPanel_->ReleaseModeButtons();
    if (button) button->setChecked(true);
    statusPanels_[0]->setText(QStringLiteral("Clear the entire area"));
    ZenikiShoukyoForm()->Ask();
    if (button) button->setChecked(false);
    ReturnToBasicMode();
}

// The handler must be an AreaToolMode. The load is tried only when a handler exists and path is
// non-empty, and only the load fills reason. So a missing handler or an empty path returns to the
// basic mode silently, while a refused file is named with its reason.
void TForm1::StartPaste(int mode, const std::string& path, bool header) {
    AreaBox box;
    auto* handler = dynamic_cast<AreaToolMode*>(toolModes_.Find(mode));
    std::string reason;
    if (!handler || path.empty() || !LoadPasteSourceFile(*page_, path, header, box, reason)) {
        // Nothing to paste: back to the basic mode, without a word unless the file was refused.
        if (!reason.empty()) {
            AppDialogs().Attention(this,
                                   QStringLiteral("'%1': %2.")
                                       .arg(QFileInfo(QString::fromStdString(path)).fileName(),
                                            QString::fromStdString(reason)));
        }
        ReturnToBasicMode();
        return;
    }
    // The view is redrawn before the handler starts placing the loaded box.
    RefreshView();
    handler->StartPaste(box);
}

// Entering the mode first means a failed start returns from the paste mode to the basic mode. The
// clipboard file is read without a header.
void TForm1::ClipPasteMClick() {
    EnterToolMode(Code(ToolModeId::PasteFromClipboard));
    StartPaste(Code(ToolModeId::PasteFromClipboard), ClipboardFilePath(), false);
}

// The outcome decides the path: a chosen .svxo file is used as is; any other name leads to the
// thumbnail chooser of its folder; a cancel leaves component empty. An empty component makes
// StartPaste go back to the basic mode silently.
void TForm1::BuhinYobidasiMClick() {
    EnterToolMode(Code(ToolModeId::PasteComponent));
    const QString folder = QString::fromStdString(ComponentDialogFolder(settings));
    const QString chosen =
        AppDialogs().OpenFile(this, QStringLiteral("Paste the component data"), folder,
                              QStringLiteral("Now open to thumbnaile sVXO-files."),
                              QStringLiteral("sVXO-file(*.svxo)|*.SVXO"));
    std::string component;
    // The test looks for ".svxo" anywhere in the chosen name, in any letter case.
    if (chosen.contains(QStringLiteral(".svxo"), Qt::CaseInsensitive)) {
        component = chosen.toStdString();
    } else if (!chosen.isEmpty()) {
        // The preset name confirmed: the components of the dialog's folder.
        const QDir dir = QFileInfo(chosen).absoluteDir();
        // Both letter cases are listed. With no component file in the folder, the message is shown
        // and the tool ends before the chooser opens.
        if (dir.entryList({QStringLiteral("*.svxo"), QStringLiteral("*.SVXO")}, QDir::Files)
                .isEmpty()) {
            AppDialogs().Attention(this, QString::fromLatin1(kNoComponentData));
            ReturnToBasicMode();
            return;
        }
        // For example, a chosen "folder/name" opens the chooser on "folder". Its "" result, when
        // nothing was picked, becomes an empty path.
        component = ChooseComponentIn(dir.absolutePath()).toStdString();
    }
    // Component files are read with their header, unlike the clipboard file.
    StartPaste(Code(ToolModeId::PasteComponent), component, true);
}

// The thumbnails are drawn in the view's current colours.
QString TForm1::ChooseComponentIn(const QString& folder) {
    return VxoFilesForm()->Choose(folder, QStringLiteral("Paste the component data"),
                                  view_->colours);
}

// Status panel 0 is the mode panel; ZenikiShoukyoSBClick writes its label to the same panel.
void TForm1::SetModePanelText(const QString& text) { statusPanels_[0]->setText(text); }
