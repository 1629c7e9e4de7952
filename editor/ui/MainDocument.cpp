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
#include "RecentFiles.h"
#include "Main.h"
#include "TextFile.h"

using namespace vixo;

namespace {

const QString kAttention = QStringLiteral("Attention");
const QString kFailedToOpen = QStringLiteral("Failed to open the sVXO-file.");
const QString kFailedToSave = QStringLiteral("Failed to save the sVXO-file.");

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

void TForm1::UpdateTitle() {
    setWindowTitle(
        QStringLiteral("  Vixo NQ ver.1.02 -- ") + Q(documentPath_) +
        (page_->GetPaper() == Paper::B5 ? QStringLiteral("  [B5]") : QStringLiteral("  [A4]")));
}

void TForm1::UpdateHistoryMenu() {
    for (int i = 0; i < 8; ++i) {
        const std::string& entry = settings.history[i];
        rirekiM_[i]->setText(QStringLiteral("(&%1)%2").arg(i + 1).arg(Q(entry)));
        rirekiM_[i]->setEnabled(RecentFiles(settings.history).IsUsed(i));
    }
}

void TForm1::AddToHistory(const std::string& path) {
    RecentFiles(settings.history).Add(path);
    UpdateHistoryMenu();
}

void TForm1::RemoveFromHistory(int index) {
    RecentFiles(settings.history).Remove(index);
    UpdateHistoryMenu();
}

bool TForm1::ReplaceFile(const std::string& path) {
    const SaveResult result = SaveDocument(*page_, path, settings.folders.noBackup == 0);
    if (result.outcome == SaveOutcome::Failed) return false;
    // A ".vxo" name is written as ".svxo": the document goes on under the new name.
    const bool renamed = result.path != documentPath_;
    documentPath_ = result.path;
    AddToHistory(documentPath_);
    page_->ClearModified();
    if (renamed) UpdateTitle();
    return true;
}

void TForm1::DocumentRefresh() {
    // The decoding display forgets the braille lines of the old document.
    brailleLines_.Clear();
    if (!view_->Landscape()) scrollBox2_->verticalScrollBar()->setValue(0);
    for (QAction* action : {vxoUwagakiM_, b5a4KirikaeM_, gridM_, centerLineM_, tenjiCellM_}) {
        action->setEnabled(true);
    }
    UpdateTitle();
    page_->ClearModified();
    RefreshView();
    QScrollArea* box = view_->Landscape() ? scrollBox3_ : scrollBox2_;
    box->verticalScrollBar()->setValue(0);
}

bool TForm1::LoadDocumentFrom(const std::string& path) {
    const std::string previous = documentPath_;
    // The figure file is found beside the document being opened.
    documentPath_ = path;
    if (!LoadDocument(*page_, path)) {
        documentPath_ = previous;
        AppDialogs().Attention(this, kFailedToOpen);
        return false;
    }
    AddToHistory(documentPath_);
    view_->flags.showHidden = true;
    DocumentRefresh();
    undo_->Reset();
    WriteUndoSnapshot();
    ReturnToBasicMode();
    return true;
}

void TForm1::OpenByPath(const QString& path) {
    if (!HasDocumentExtension(path)) {
        AppDialogs().Attention(this, QStringLiteral("VixoＮＱで扱えるデータではありません。"));
        return;
    }
    if (!AskSaveQuestion()) return;
    if (!LoadDocumentFrom(path.toStdString())) return;
    if (allImageForm_->isVisible()) allImageForm_->hide();
}

void TForm1::VxoSinkiMClick() {
    if (!AskSaveQuestion()) return;
    documentPath_ = settings.folders.documents + "NewSVXO.svxo";
    page_->ClearPage();
    page_->SetPaperSize(page_->GetPaper() == Paper::A4 ? 1 : 0);
    view_->flags.showHidden = true;
    DocumentRefresh();
    undo_->Reset();
    WriteUndoSnapshot();
    RelayoutWholePage();
    ReturnToBasicMode();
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
    }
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
    const QFileInfo current(Q(documentPath_));
    for (;;) {
        const QString chosen = AppDialogs().SaveFile(
            this, QStringLiteral("Save the present data to VXO-file"), current.absolutePath(),
            current.fileName(), QStringLiteral("sVXO-file(*.svxo)|*.SVXO|All files(*.*)|*.*"),
            QStringLiteral("vxo"));
        if (chosen.isEmpty()) return false;
        // Asked for every file the save replaces: a ".vxo" name is written as ".svxo".
        if (QFileInfo::exists(chosen) || FileExists(DocumentWritePath(chosen.toStdString()))) {
            const int answer = AppDialogs().Message(
                this, QStringLiteral("sVXO-file with the same name already exists. Overwrite?"),
                kAttention, Dialogs::Icon::Question, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
            if (answer == Dialogs::Cancel) return false;
            if (answer == Dialogs::No) continue;
        }
        documentPath_ = chosen.toStdString();
        if (!ReplaceFile(documentPath_)) {
            AppDialogs().Attention(this, kFailedToSave);
            return false;
        }
        UpdateTitle();
        return true;
    }
}

void TForm1::VxoUwagakiMClick() {
    if (!ReplaceFile(documentPath_)) AppDialogs().Attention(this, kFailedToSave);
}

void TForm1::Hozon_ShuuryouMClick() {
    if (!ReplaceFile(documentPath_)) {
        AppDialogs().Attention(this, kFailedToSave);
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
    page_->SetPaperSize(page_->GetPaper() == Paper::A4 ? 0 : 1);
    brailleLines_.Clear();
    UpdateTitle();
    RefreshView();
    RelayoutWholePage();
    ReturnToBasicMode();
    page_->MarkModified();
}
