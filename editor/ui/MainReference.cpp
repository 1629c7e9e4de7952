// TForm1: the reference window and tool mode 37 ("Refer another sVXO-file(&5)"): opening a
// reference, placing the dots picked from it, and the difference display on the page image.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "AreaModes.h"
#include "Dialogs.h"
#include "Main.h"
#include "MenuTitled.h"
#include "Sanshou.h"
#include "TextFile.h"
#include "Vxofiles.h"
#include "tools/AreaTransforms.h"
#include "tools/ToolModes.h"

using namespace vixo;

// Made on first use and kept. The window reads the main orientation through mainLandscape whenever
// it needs it. Its requests either enter reference mode, or go back to the basic mode with focus
// on the main window, or step through the undo snapshots.
TSanshouForm* TForm1::SanshouForm() {
    if (sanshouForm_) return sanshouForm_;
    sanshouForm_ = new TSanshouForm(*session_, this);
    sanshouForm_->mainLandscape = [this] { return Landscape(); };
    connect(sanshouForm_, &TSanshouForm::ModeWanted, this, &TForm1::VxoFSanshouMClick);
    connect(sanshouForm_, &TSanshouForm::ReturnWanted, this, [this] {
        activateWindow();
        ReturnToBasicMode();
    });
    // A picked area becomes the paste for later clicks. StartReferencePaste ignores it outside
    // reference mode.
    connect(sanshouForm_, &TSanshouForm::Picked, this, [this](const AreaBox& box) {
        StartReferencePaste(box);
        activateWindow();
    });
    connect(sanshouForm_, &TSanshouForm::IntroduceAllWanted, this, [this](const AreaBox& box) {
        // Every picked dot to its own cell: the pointer on the area's centre.
        CommitContext context = session_->FigureCommitContext();
        // The transform gets both the main view's orientation and the reference window's
        // orientation.
        PlaceTransform(context,
                       AreaTransform::For(Code(ToolModeId::Reference), box, box.Centre(),
                                          Landscape(), {}, false, sanshouForm_->Landscape()),
                       false);
        // Done at once: a later click must not lay the whole reference again.
        EndReferencePaste();
        RefreshView();
    });
    // Forgetting the area ends the paste, so clicks stop placing it.
    connect(sanshouForm_, &TSanshouForm::AreaForgotten, this, &TForm1::EndReferencePaste);
    connect(sanshouForm_, &TSanshouForm::DifferenceChanged, this, [this](bool shown) {
        // The view keeps a pointer to the reference window's document; null turns the difference
        // display off.
        view_->differenceReference = shown ? &sanshouForm_->Reference() : nullptr;
        RefreshView();
    });
    connect(sanshouForm_, &TSanshouForm::UndoWanted, this, &TForm1::StepThroughSnapshots);
    return sanshouForm_;
}

// Inserted before the 3D print item, so this runs after BuildPrintMenus. Without that item, before
// stays null and the entry is appended at the end of File.
void TForm1::CreateReferenceWindow() {
    if (QMenu* file = MenuTitled(menuBar(), QStringLiteral("  File(&1) "))) {
        auto* refer = new QAction(QStringLiteral("Refer another sVXO-file(&5)"), file);
        refer->setObjectName(QStringLiteral("VxoFSanshouM"));
        QAction* before = nullptr;
        for (QAction* action : file->actions()) {
            if (action->objectName() == QStringLiteral("PrintJikkouM")) before = action;
        }
        file->insertAction(before, refer);
        connect(refer, &QAction::triggered, this, &TForm1::VxoFSanshouMClick);
    }
}

// The reference is drawn again only when its difference display is on, and never when the window
// was not yet made.
void TForm1::ReferenceRecomposed() {
    if (sanshouForm_ && sanshouForm_->DifferenceShown()) sanshouForm_->DrawReference();
}

void TForm1::VxoFSanshouMClick() {
    // The mode comes first: OpenReference ends the paste, and EndReferencePaste acts only in
    // reference mode.
    EnterToolMode(Code(ToolModeId::Reference));
    OpenReference();
}

// Both paste calls act only when the session is in reference mode and that mode's handler is an
// area tool. Otherwise they return without touching the view.
void TForm1::StartReferencePaste(const AreaBox& box) {
    auto* handler = dynamic_cast<AreaToolMode*>(toolModes_.Find(Code(ToolModeId::Reference)));
    if (!handler || session_->toolMode != ToolModeId::Reference) return;
    handler->StartPaste(box);
    RefreshView();
    ShowPrompt();
    FlushPreview();
}

void TForm1::EndReferencePaste() {
    auto* handler = dynamic_cast<AreaToolMode*>(toolModes_.Find(Code(ToolModeId::Reference)));
    if (!handler || session_->toolMode != ToolModeId::Reference) return;
    handler->EndPaste();
    FlushPreview();
}

void TForm1::OpenReference() {
    // Nothing is placed until an area of the reference is picked: the mode waits in click
    // state 0 with an empty prompt.
    page_->ResetDrawnDotList(session_->drawing.dotKind, session_->tool.targetFilter);
    EndReferencePaste();
    // A reference already loaded is shown again, without a file dialog.
    if (SanshouForm()->Loaded()) {
        sanshouForm_->ShowLoaded();
        return;
    }
    const QString folder = settings.folders.documentsValid == 1
                               ? QString::fromStdString(settings.folders.documents)
                               : QString();
    QString path =
        AppDialogs().OpenFile(this, QStringLiteral("Open one sVXO-file for reference"), folder,
                              QStringLiteral("Now open to thumbnaile sVXO-files."),
                              QStringLiteral("sVXO-file(*.svxo)|*.svxo|sVXO-file(*.vxo)|*.vxo"));
    if (path.isEmpty()) {
        ReturnToBasicMode();
        return;
    }
    // A path with neither .svxo nor .vxo anywhere in it (in any case) is taken as a pick from a
    // folder. That folder's documents are offered in the thumbnail browser, and a folder without
    // any ends with a notice and the basic mode.
    if (!path.contains(QStringLiteral(".svxo"), Qt::CaseInsensitive) &&
        !path.contains(QStringLiteral(".vxo"), Qt::CaseInsensitive)) {
        // A folder's documents in the thumbnail browser, to choose one.
        const QDir dir = QFileInfo(path).dir();
        if (dir.entryList({QStringLiteral("*.svxo"), QStringLiteral("*.vxo")}, QDir::Files,
                          QDir::IgnoreCase)
                .isEmpty()) {
            AppDialogs().Attention(this, QStringLiteral("No sVXO-file was found."));
            ReturnToBasicMode();
            return;
        }
        // VxoFilesForm() creates the browser if needed. It is hidden before Choose, and an empty
        // answer from it falls into the failure branch below.
        if (VxoFilesForm()->isVisible()) vxoFilesForm_->hide();
        path = vxoFilesForm_->Choose(dir.absolutePath(),
                                     QStringLiteral("Select one sVXO-file for reference"),
                                     view_->colours);
    }
    std::string reason;
    // The reason, when Load gave one, is added with the file name. Each failure returns to the
    // basic mode; on success the mode stays, waiting for an area to be picked.
    if (path.isEmpty() || !sanshouForm_->Load(path, reason)) {
        QString message = QStringLiteral("Failed to open The sVXO-file.");
        if (!reason.empty()) {
            message += QStringLiteral("\n'%1': %2.")
                           .arg(QFileInfo(path).fileName(), QString::fromStdString(reason));
        }
        AppDialogs().Attention(this, message);
        ReturnToBasicMode();
        return;
    }
}
