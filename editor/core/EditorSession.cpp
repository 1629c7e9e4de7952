/*
 * Keeps one document and its editing state behind a set of commands that a window or a script can
 * call alike. The constructor and each new, open or sample command end in StartDocument, which
 * rebuilds the braille lines from the page's labels, clears the modified flag, resets the undo
 * store and writes the first snapshot. Saves record their failure and may rename the document.
 * Undo and redo go through one guarded Step. Every change beyond the page's cells reaches the
 * registered SessionObservers through Notify.
 */
#include "EditorSession.h"

#include "TextFile.h"
#include "braille/BrailleLabelLayout.h"

namespace vixo {

namespace {
constexpr const char* kNewDocumentName = "NewSVXO.svxo";
}

EditorSession::EditorSession(Settings initial, const std::string& undoRoot)
    : settings(std::move(initial)), page_(std::make_unique<DotPage>()), undoRoot_(undoRoot) {
    // The page is emptied before the paper is set and the first snapshot written, so that snapshot
    // holds an empty page.
    page_->ClearPage();
    // Without an undo root, undo_ stays null: WriteSnapshot then only counts, and Undo and Redo
    // return NothingToDo.
    if (!undoRoot.empty()) {
        // A fresh folder of this session (another running editor keeps its own).
        undoFolder_ = std::make_unique<UndoFolder>(undoRoot);
        undo_ = std::make_unique<UndoStore>(*undoFolder_);
    }
    drawing.interval = IntervalInRange(settings.drawing.defaultInterval);
    toolMode = previousToolMode = settings.drawing.basicMode;
    // The paper must be set before StartDocument, so that the label lines and the first snapshot
    // match it.
    page_->SetPaperSize(settings.drawing.paper);
    documentPath_ = settings.folders.documents + kNewDocumentName;
    StartDocument();
}

EditorSession::~EditorSession() = default;

std::string EditorSession::Title() const {
    return "  Vixo NQ ver.1.02 -- " + documentPath_ +
           (page_->GetPaper() == Paper::B5 ? "  [B5]" : "  [A4]");
}

void EditorSession::StartDocument() {
    brailleLines.Clear();
    // The labels of an opened document are shown again as when they were written.
    RegisterLabelLines(*page_, brailleLines);
    page_->ClearModified();
    // Reset comes before WriteSnapshot, so the first snapshot of the new history is the document
    // as read or created.
    if (undo_) undo_->Reset();
    WriteSnapshot();
}

void EditorSession::NewDocument() {
    documentPath_ = settings.folders.documents + kNewDocumentName;
    page_->ClearPage();
    // Passes the flag that selects the current paper again (A4 gives 1, which SetPaperSize takes
    // as A4), so a new document keeps the paper and its cleared flag.
    page_->SetPaperSize(page_->GetPaper() == Paper::A4 ? 1 : 0);
    StartDocument();
    Notify(&SessionObserver::DocumentReplaced);
    Notify(&SessionObserver::TitleChanged);
}

bool EditorSession::OpenDocument(const std::string& path) {
    if (!LoadDocument(*page_, path)) return false;
    documentPath_ = path;
    // The path joins the history only after a successful load; observers hear of it only when Add
    // reports a change.
    if (History().Add(path)) Notify(&SessionObserver::HistoryChanged);
    StartDocument();
    Notify(&SessionObserver::DocumentReplaced);
    Notify(&SessionObserver::TitleChanged);
    return true;
}

bool EditorSession::NewDocumentFrom(const std::string& samplePath) {
    if (!LoadDocument(*page_, samplePath)) return false;
    documentPath_ = settings.folders.documents + kNewDocumentName;
    StartDocument();
    Notify(&SessionObserver::DocumentReplaced);
    Notify(&SessionObserver::TitleChanged);
    return true;
}

bool EditorSession::WriteDocument(const std::string& path) {
    // A backup is asked for only when noBackup is 0. The failure is stored on every call, so
    // SaveFailure describes the latest save.
    const SaveResult result = SaveDocument(*page_, path, settings.folders.noBackup == 0);
    saveFailure_ = result.failure;
    if (result.outcome == SaveOutcome::Failed) return false;
    // A ".vxo" name is written as ".svxo": the document goes on under the new name.
    documentPath_ = result.path;
    if (History().Add(documentPath_)) Notify(&SessionObserver::HistoryChanged);
    // Cleared only once the write succeeded, so a failed save still leaves the save question
    // armed.
    page_->ClearModified();
    return true;
}

bool EditorSession::SaveDocumentAs(const std::string& path) {
    // The name is taken even when the save fails; the title shows it once it is written.
    documentPath_ = path;
    const bool written = WriteDocument(path);
    if (written) Notify(&SessionObserver::TitleChanged);
    return written;
}

bool EditorSession::OverwriteSave() {
    const std::string before = documentPath_;
    if (!WriteDocument(documentPath_)) return false;
    // The title changes only when the write renamed the document, as a ".vxo" path written as
    // ".svxo".
    if (documentPath_ != before) Notify(&SessionObserver::TitleChanged);
    return true;
}

bool EditorSession::SaveWouldReplace(const std::string& path) {
    return FileExists(path) || FileExists(DocumentWritePath(path));
}

void EditorSession::TogglePaper() {
    // A4 passes 0 (B5), B5 passes 1 (A4). SetPaperSize clears the modified flag, so MarkModified
    // must follow it.
    page_->SetPaperSize(page_->GetPaper() == Paper::A4 ? 0 : 1);
    // The label lines are rebuilt because the paper, and with it the page size, changed.
    brailleLines.Clear();
    RegisterLabelLines(*page_, brailleLines);
    page_->MarkModified();
    Notify(&SessionObserver::TitleChanged);
}

void EditorSession::EnterToolMode(int mode, int filter) {
    // freshEntry keeps a mode that was entered but never used from becoming the previous mode, so
    // a quick series of entries leaves the last real mode to return to.
    if (!tool.freshEntry && toolMode != mode && !IsFigureEditMode(toolMode) &&
        !IsMenuOnlyMode(toolMode)) {
        previousToolMode = toolMode;
    }
    toolMode = mode;
    if (filter != 0) tool.targetFilter = filter;
    page_->DrawnDots().Clear();
    tool.clickState = 0;
    tool.previewState = 0;
    tool.start.x = -1;
    tool.second.x = -1;
    tool.freshEntry = true;
    tool.marker = {-1000, -1000};
    tool.mouseButton = 0;
    Notify(&SessionObserver::ToolModeEntered);
}

void EditorSession::SetDotKind(int kind) {
    drawing.dotKind = kind;
    Notify(&SessionObserver::DrawingChanged);
}

void EditorSession::SetInterval(int interval) {
    drawing.interval = IntervalInRange(interval);
    Notify(&SessionObserver::DrawingChanged);
}

void EditorSession::SetLineKind(int lineKind) {
    drawing.lineKind = lineKind;
    Notify(&SessionObserver::DrawingChanged);
}

void EditorSession::WriteSnapshot() {
    ++snapshotsWritten_;
    // The snapshot is counted first, even with no undo store. The short-circuit returns when there
    // is no store, when the write succeeded, or when undo is already off, so the observers hear of
    // the failure once.
    if (!undo_ || undo_->WriteSnapshot(*page_, braillePosition) || undoOff_) return;
    // Nobody may rely on an undo that is not there.
    undoOff_ = true;
    Notify(&SessionObserver::UndoTurnedOff);
}

std::string EditorSession::UndoOffMessage() const {
    const std::string& folder =
        undoFolder_ && !undoFolder_->Path().empty() ? undoFolder_->Path() : undoRoot_;
    return "Undo is off: cannot write " + folder;
}

UndoStore::Step EditorSession::Step(bool redo) {
    // An operation under way is not interrupted, except braille writing and the reference file.
    if (tool.clickState != 0 && toolMode != Code(ToolModeId::BrailleWriting) &&
        toolMode != Code(ToolModeId::Reference)) {
        return UndoStore::Step::NothingToDo;
    }
    if (!undo_) return UndoStore::Step::NothingToDo;
    const UndoStore::Step step =
        redo ? undo_->Redo(*page_, braillePosition) : undo_->Undo(*page_, braillePosition);
    if (step == UndoStore::Step::Done) {
        // The page now differs from what was saved (or opened): the save question must guard it.
        page_->MarkModified();
        Notify(&SessionObserver::PageRestored);
    }
    return step;
}

UndoStore::Step EditorSession::Undo() { return Step(false); }
UndoStore::Step EditorSession::Redo() { return Step(true); }

void EditorSession::CloseUndo() {
    // The store is released before its folder because it was built on a reference to that folder.
    undo_.reset();
    undoFolder_.reset();
}

CommitContext EditorSession::FigureCommitContext() {
    // The lambda captures this: the context must not outlive the session.
    return CommitContext{*page_, [this] { WriteSnapshot(); }, tool.targetFilter,
                         CentreDotsFromSettings(settings)};
}

}  // namespace vixo
