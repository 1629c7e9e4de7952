// TForm1: the tactile print of the open document ("3D-print(&8)") and the continuous print of
// documents marked in the print list ("3D-print continuausly(&3)"); the ink print of either
// ("Print by ordinary printer(&9)", "Print by ordinary printer continuausly(&4)").
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "Dialogs.h"
#include "Fromfolder.h"
#include "Main.h"
#include "MenuTitled.h"
#include "Printjikkou.h"
#include "Sumijiprint.h"
#include "Vxofiles.h"

using namespace vixo;

// Made on first use and kept. SumijiPrintForm also creates it, because the ink print window shares
// its printer with it.
TPrintJikkouForm* TForm1::PrintJikkouForm() {
    if (!printJikkouForm_) printJikkouForm_ = new TPrintJikkouForm(*session_, this);
    return printJikkouForm_;
}

TSumijiPrintForm* TForm1::SumijiPrintForm() {
    if (sumijiPrintForm_) return sumijiPrintForm_;
    sumijiPrintForm_ = new TSumijiPrintForm(*session_, this);
    // One printer for both: what is chosen in one is the choice of the other.
    sumijiPrintForm_->SharePrinterWith(*PrintJikkouForm());
    // The dialog's orientation buttons turn the main view.
    connect(sumijiPrintForm_, &TSumijiPrintForm::OrientationWanted, this, [this](bool landscape) {
        // Index 1 of the page control is the landscape page and 0 the portrait one. The index is
        // set only when the orientation differs, so a request for the current one changes nothing.
        if (Landscape() != landscape) pageControl_->setCurrentIndex(landscape ? 1 : 0);
    });
    connect(sumijiPrintForm_, &TSumijiPrintForm::EscapePressed, this, &TForm1::ReturnToBasicMode);
    return sumijiPrintForm_;
}

// Made on first use. The folder window's two print requests send its list of paths to the 3D print
// window, or to the ink print window together with the main view's orientation.
TFromFolderForm* TForm1::FromFolderForm() {
    if (fromFolderForm_) return fromFolderForm_;
    fromFolderForm_ = new TFromFolderForm(this);
    connect(fromFolderForm_, &TFromFolderForm::PrintWanted, this,
            [this](const QStringList& paths) { PrintJikkouForm()->ShowContinuous(paths); });
    connect(fromFolderForm_, &TFromFolderForm::InkPrintWanted, this,
            [this](const QStringList& paths) { SumijiPrintForm()->ShowList(paths, Landscape()); });
    return fromFolderForm_;
}

void TForm1::BuildPrintMenus() {
    QMenuBar* bar = menuBar();
    // In the File menu after the two saves.
    if (QMenu* file = MenuTitled(bar, QStringLiteral("  File(&1) "))) {
        // The item is matched by its caption. If no item has it, before stays null, both prints
        // are appended at the end, and no separator is added.
        QAction* before = nullptr;
        for (QAction* action : file->actions()) {
            if (action->text() == QStringLiteral("Exit after overwrite save(&A)")) before = action;
        }
        auto* print = new QAction(QStringLiteral("3D-print(&8)"), file);
        print->setObjectName(QStringLiteral("PrintJikkouM"));
        // Both go before the same item, so the 3D print comes first and the ink print after it.
        file->insertAction(before, print);
        auto* ink = new QAction(QStringLiteral("Print by ordinary printer(&9)"), file);
        ink->setObjectName(QStringLiteral("SumijiPrintM"));
        file->insertAction(before, ink);
        if (before) file->insertSeparator(before);
        connect(print, &QAction::triggered, this, &TForm1::PrintJikkouMClick);
        connect(ink, &QAction::triggered, this, &TForm1::SumijiPrintMClick);
    }
    // Found through the menu bar: BuildToolMenus makes the Tools menu with the bar as its parent.
    // Before that menu exists, the two continuous items are not added.
    if (QMenu* tools = bar->findChild<QMenu*>(QStringLiteral("ToolsM"))) {
        QAction* renzoku = tools->addAction(QStringLiteral("3D-print continuausly(&3)"));
        renzoku->setObjectName(QStringLiteral("Renzoku3DPrintM"));
        connect(renzoku, &QAction::triggered, this, &TForm1::Renzoku3DPrintMClick);
        QAction* renzokuInk =
            tools->addAction(QStringLiteral("Print by ordinary printer continuausly(&4)"));
        renzokuInk->setObjectName(QStringLiteral("RenzokuPrintM"));
        connect(renzokuInk, &QAction::triggered, this, &TForm1::RenzokuPrintMClick);
    }
}

void TForm1::PrintJikkouMClick() { PrintJikkouForm()->ShowSingle(); }

void TForm1::SumijiPrintMClick() { SumijiPrintForm()->ShowSingle(Landscape()); }

void TForm1::Renzoku3DPrintMClick() { ShowPrintList(0); }

void TForm1::RenzokuPrintMClick() { ShowPrintList(1); }

// When AskSaveQuestion returns false, nothing happens. The dialog starts in the documents folder
// only when that setting is valid (1), and otherwise with no folder. printerKind 0 opens the
// folder window for 3D printing, and any other value opens it for ink printing.
void TForm1::ShowPrintList(int printerKind) {
    if (!AskSaveQuestion()) return;
    if (vxoFilesForm_ && vxoFilesForm_->isVisible()) vxoFilesForm_->hide();
    QString folder = settings.folders.documentsValid == 1
                         ? QString::fromStdString(settings.folders.documents)
                         : QString();
    // The chosen file stands for its folder. A folder without a .svxo file (in any case) asks for
    // another one. Yes reopens the dialog in that folder: picking notes.txt in a folder with no
    // sVXO files and answering Yes shows the dialog again there. No, or a cancelled dialog, ends
    // the loop.
    for (;;) {
        const QString chosen =
            AppDialogs().OpenFile(this, QStringLiteral("Select a sVXO-file folder"), folder,
                                  QStringLiteral("Now open to thumbnaile sVXO-files"),
                                  QStringLiteral("sVXO-file(*.svxo)|*.SVXO"));
        if (chosen.isEmpty()) return;
        const QDir dir = QFileInfo(chosen).dir();
        if (!dir.entryList({QStringLiteral("*.svxo")}, QDir::Files, QDir::IgnoreCase).isEmpty()) {
            if (printerKind == 0) {
                FromFolderForm()->ShowFor3DPrint(dir.absolutePath(), view_->colours);
            } else {
                FromFolderForm()->ShowForInkPrint(dir.absolutePath(), view_->colours);
            }
            return;
        }
        const int answer = AppDialogs().Message(
            this, QStringLiteral("Can not find any sVXO-file. Search another folder?"),
            QStringLiteral("Attention"), Dialogs::Icon::Question, Dialogs::Yes | Dialogs::No);
        if (answer != Dialogs::Yes) return;
        folder = dir.absolutePath();
    }
}
