// TForm1: the File menu — new, open, history, save, overwrite, paper — and the open from the
// command line or a drop.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "Allimage.h"
#include "Dialogs.h"
#include "DocumentFile.h"
#include "Main.h"
#include "RecentFiles.h"
#include "TextFile.h"
#include "Vxofiles.h"

using namespace vixo;

namespace {

const QString kAttention = QStringLiteral("Attention");
const QString kFailedToOpen = QStringLiteral("Failed to open the sVXO-file.");
const QString kFailedToSave = QStringLiteral("Failed to save the sVXO-file.");

// The message of a failed save names the file that could not be written (the document or its
// figure file) and the system's reason.
QString SaveFailedMessage(const vixo::WriteFailure& failure) {
    if (failure.path.empty()) return kFailedToSave;
    return kFailedToSave +
           QStringLiteral("\n'%1': %2.")
               .arg(QString::fromStdString(failure.path), QString::fromStdString(failure.reason));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The document extensions are looked for anywhere in the name, in these cases only.
bool HasDocumentExtension(const QString& path) {
    for (const char* ext : {".svxo", ".SVXO", ".vxo", ".VXO"}) {
        if (path.contains(QLatin1String(ext))) return true;
    }
    return false;
}

}  // namespace

bool TForm1::AskSaveQuestion() {
    if (!page_->Modified()) return true;
    const int answer = AppDialogs().Message(
        this, QStringLiteral("The present figure was changed. Save the data to sVXO-file?"),
        kAttention, Dialogs::Icon::Question, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
    if (answer == Dialogs::Cancel) return false;
    // A save that was cancelled or failed stops the command: going on would drop the edits.
    if (answer == Dialogs::Yes) return VxoHozonMClick();
    return true;
}

void TForm1::UpdateTitle() { setWindowTitle(Q(session_->Title())); }

void TForm1::UpdateHistoryMenu() {
    for (int i = 0; i < 8; ++i) {
        const std::string& entry = settings.history[i];
        rirekiM_[i]->setText(QStringLiteral("(&%1)%2").arg(i + 1).arg(Q(entry)));
        rirekiM_[i]->setEnabled(RecentFiles(settings.history).IsUsed(i));
    }
}

void TForm1::RemoveFromHistory(int index) {
    session_->History().Remove(index);
    UpdateHistoryMenu();
}

void TForm1::DocumentRefresh() {
    // The session has started the document afresh (flag, decoded lines, first snapshot) and
    // tells the title itself: this is the window's part.
    if (!view_->Landscape()) scrollBox2_->verticalScrollBar()->setValue(0);
    for (QAction* action : {vxoUwagakiM_, b5a4KirikaeM_, gridM_, centerLineM_, tenjiCellM_}) {
        action->setEnabled(true);
    }
    RefreshView();
    QScrollArea* box = view_->Landscape() ? scrollBox3_ : scrollBox2_;
    box->verticalScrollBar()->setValue(0);
}

void TForm1::DocumentReplaced() {
    view_->flags.showHidden = true;
    DocumentRefresh();
    ReturnToBasicMode();
}

bool TForm1::LoadDocumentFrom(const std::string& path) {
    if (session_->OpenDocument(path)) return true;
    AppDialogs().Attention(this, kFailedToOpen);
    return false;
}

void TForm1::OpenByPath(const QString& path) {
    if (!HasDocumentExtension(path)) {
        AppDialogs().Attention(this, QStringLiteral("VixoＮＱで扱えるデータではありません。"));
        return;
    }
    if (!AskSaveQuestion()) return;
    if (!LoadDocumentFrom(path.toStdString())) return;
    if (allImageForm_ && allImageForm_->isVisible()) allImageForm_->hide();
}

void TForm1::VxoSinkiMClick() {
    if (!AskSaveQuestion()) return;
    session_->NewDocument();
    RelayoutWholePage();
}

void TForm1::VxoOpenMClick() {
    // The modified flag is cleared by the load, not here: a cancelled dialog keeps the edits
    // guarded by the question at the next command.
    if (!AskSaveQuestion()) return;
    const QString folder =
        settings.folders.documentsValid == 1 ? Q(settings.folders.documents) : QString();
    const QString chosen =
        AppDialogs().OpenFile(this, QStringLiteral("Open a (s)VXO-file"), folder,
                              QStringLiteral("Now open to thumbnaile VXO-files."),
                              QStringLiteral("sVXO-file(*.svxo)|*.SVXO|VXO-file(*.vxo)|*.VXO"));
    if (chosen.isEmpty()) return;
    if (HasDocumentExtension(chosen)) {
        if (LoadDocumentFrom(chosen.toStdString())) RelayoutWholePage();
        return;
    }
    // The proposed name came back: the thumbnails of its folder are the way to choose.
    const QDir dir = QFileInfo(chosen).dir();
    const QStringList documents = dir.entryList({QStringLiteral("*.svxo"), QStringLiteral("*.vxo")},
                                                QDir::Files, QDir::NoSort | QDir::IgnoreCase);
    if (documents.isEmpty()) {
        AppDialogs().Attention(this, QStringLiteral("No VXO-file was found."));
        return;
    }
    VxoFilesForm()->ShowToOpen(dir.absolutePath(), view_->colours);
}

void TForm1::OpenFromBrowser(const QString& path) {
    // The browser stays open for the next document: the edits of the one opened from it
    // before are asked about as every other open asks.
    if (!AskSaveQuestion()) return;
    if (!session_->OpenDocument(path.toStdString())) {
        AppDialogs().Attention(vxoFilesForm_, QStringLiteral("The sVXO-file failed to open."));
        return;
    }
    RelayoutWholePage();
    activateWindow();
}

void TForm1::RirekiEMClick(int index) {
    const std::string path = RecentFiles(settings.history).PathOf(index);
    if (path.empty()) return;
    if (!AskSaveQuestion()) return;
    if (!FileExists(path)) {
        const int answer = AppDialogs().Message(
            this, QStringLiteral("This file does not exists. Take off from history?"), kAttention,
            Dialogs::Icon::Warning, Dialogs::Yes | Dialogs::No);
        if (answer == Dialogs::Yes) RemoveFromHistory(index);
        return;
    }
    if (LoadDocumentFrom(path)) RelayoutWholePage();
}

bool TForm1::VxoHozonMClick() {
    const QFileInfo current(Q(session_->DocumentPath()));
    for (;;) {
        const QString chosen = AppDialogs().SaveFile(
            this, QStringLiteral("Save the present data to VXO-file"), current.absolutePath(),
            current.fileName(), QStringLiteral("sVXO-file(*.svxo)|*.SVXO|All files(*.*)|*.*"),
            QStringLiteral("vxo"));
        if (chosen.isEmpty()) return false;
        // Asked for every file the save replaces: a ".vxo" name is written as ".svxo".
        if (EditorSession::SaveWouldReplace(chosen.toStdString())) {
            const int answer = AppDialogs().Message(
                this, QStringLiteral("sVXO-file with the same name already exists. Overwrite?"),
                kAttention, Dialogs::Icon::Question, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
            if (answer == Dialogs::Cancel) return false;
            if (answer == Dialogs::No) continue;
        }
        if (!session_->SaveDocumentAs(chosen.toStdString())) {
            AppDialogs().Attention(this, SaveFailedMessage(session_->SaveFailure()));
            return false;
        }
        return true;
    }
}

void TForm1::VxoUwagakiMClick() {
    if (!session_->OverwriteSave()) {
        AppDialogs().Attention(this, SaveFailedMessage(session_->SaveFailure()));
    }
}

void TForm1::Hozon_ShuuryouMClick() {
    if (!session_->OverwriteSave()) {
        AppDialogs().Attention(this, SaveFailedMessage(session_->SaveFailure()));
        return;
    }
    closeWithoutAsking_ = true;
    close();
}

void TForm1::Exit1Click() {
    if (!AskSaveQuestion()) return;
    closeWithoutAsking_ = true;
    close();
}

void TForm1::B5A4KirikaeMClick() {
    session_->TogglePaper();
    RefreshView();
    RelayoutWholePage();
    ReturnToBasicMode();
}
