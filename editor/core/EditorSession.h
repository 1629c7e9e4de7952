// The editor's one document and everything that edits it, without a window: the page (with
// its figure registry), the undo snapshots, the settings, the drawing parameters, the tool
// mode and its click state, the braille writing position and the decoded braille lines, the
// document path and its history, and the document commands. The editor window asks its
// questions and forwards to it; `vixo draw` drives it too, so a script and a mouse change a
// document through the same code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DocumentFile.h"
#include "DotPage.h"
#include "RecentFiles.h"
#include "Settings.h"
#include "UndoStore.h"
#include "braille/BrailleLineList.h"
#include "braille/BrailleReader.h"
#include "braille/TranslateText.h"
#include "figures/DotSpacing.h"
#include "figures/FigureCommit.h"
#include "paint/PaintPattern.h"
#include "tools/ToolModes.h"
#include "tools/ToolState.h"

namespace vixo {

// Told what a command changed beyond the page's own cells (the page has its own observer).
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // New or opened document: everything shown starts afresh.
    virtual void DocumentReplaced() {}
    // The path or the paper in the title changed.
    virtual void TitleChanged() {}
    virtual void HistoryChanged() {}
    // Undo or redo put back the dots of a snapshot.
    virtual void PageRestored() {}
    // A tool mode was entered (the click state starts again at 0).
    virtual void ToolModeEntered() {}
    // The dot kind, interval or line kind changed.
    virtual void DrawingChanged() {}
    // A snapshot could not be written: undo is off from now on (told once).
    virtual void UndoTurnedOff() {}
};

class EditorSession {
public:
    // undoRoot: the folder below which this session makes its private undo folder. Empty:
    // snapshots are only counted (a script needs no undo).
    explicit EditorSession(Settings settings, const std::string& undoRoot = {});
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    void AddObserver(SessionObserver* observer) { observers_.push_back(observer); }

    DotPage& Page() { return *page_; }
    const DotPage& Page() const { return *page_; }

    Settings settings;
    DrawingParameters drawing;
    // The painting pattern window's choices (mode 27).
    PaintSettings paint;
    ToolState tool;
    int toolMode = Code(ToolModeId::Freehand);
    int previousToolMode = Code(ToolModeId::Freehand);
    BraillePosition braillePosition;
    // How typed text becomes braille: the notation rules on top of the tables, or the tables alone.
    BrailleNotation brailleNotation = BrailleNotation::Standard;
    BrailleLineLists brailleLines;
    // How the decoding display, the ink proof's letters and the area decode read braille.
    BrailleReading brailleReading = BrailleReading::Japanese;

    // --- tools ---
    // Enters a tool mode: the mode being left becomes the previous mode (unless it was only
    // just entered, a figure-editing mode or a menu-only mode), the click state and the
    // drawn-dot list start afresh. filter 0 keeps the target filter.
    void EnterToolMode(int mode, int filter = 0);
    void SetDotKind(int kind);
    void SetInterval(int interval);
    void SetLineKind(int lineKind);

    // --- the document ---
    const std::string& DocumentPath() const { return documentPath_; }
    // "  Vixo NQ ver.1.02 -- PATH  [A4]"
    std::string Title() const;
    RecentFiles History() { return RecentFiles(settings.history); }
    // An empty page named "NewSVXO.svxo" in the document folder, on the current paper.
    void NewDocument();
    // False, with nothing changed, when the file cannot be read.
    bool OpenDocument(const std::string& path);
    // A new document that starts as a copy of the sample's page and figures: named as a new
    // document, so that no save writes the sample, and kept out of the history. False, with
    // nothing changed, when the sample cannot be read.
    bool NewDocumentFrom(const std::string& samplePath);
    // Writes the document at path (with a backup when the settings ask for one); the path
    // becomes the document's, the ".svxo" name when a ".vxo" one was given. False when it
    // could not be written (the path is taken all the same, as "Save after naming" does,
    // but the title is told only of a written document).
    bool SaveDocumentAs(const std::string& path);
    // Writes the document at its own path; false (nothing changed) when it could not.
    bool OverwriteSave();
    // Of the last save that failed: which file could not be written, and why.
    const WriteFailure& SaveFailure() const { return saveFailure_; }
    // True when saving at path would replace a file that exists (either name of a ".vxo" one).
    static bool SaveWouldReplace(const std::string& path);
    // B5 <-> A4; the page is marked modified.
    void TogglePaper();

    // --- undo and redo ---
    void WriteSnapshot();
    // Nothing happens while an operation is under way (click state not 0), except in braille
    // writing and the reference file. Done marks the page modified: it no longer matches what
    // was saved.
    UndoStore::Step Undo();
    UndoStore::Step Redo();
    int UndoPosition() const { return undo_ ? undo_->UndoPosition() : 0; }
    int NewestSnapshot() const { return undo_ ? undo_->NewestCount() : 0; }
    int SnapshotsWritten() const { return snapshotsWritten_; }
    // True once a snapshot could not be written (the undo folder could not be made, or a write
    // failed); observers hear it once.
    bool UndoIsOff() const { return undoOff_; }
    // "Undo is off: cannot write FOLDER", naming the folder that could not be written.
    std::string UndoOffMessage() const;
    // The end of the run: the snapshots and their folder go.
    void CloseUndo();

    // The figure tools' side of a commit: page, one snapshot, target filter, centre dots.
    CommitContext FigureCommitContext();

private:
    // The document was read or created: first snapshot, clean flag, decoded lines forgotten
    // but for those of the document's braille labels.
    void StartDocument();
    bool WriteDocument(const std::string& path);
    UndoStore::Step Step(bool redo);
    template <class F>
    void Notify(F f) {
        for (SessionObserver* observer : observers_) (observer->*f)();
    }

    std::unique_ptr<DotPage> page_;
    std::unique_ptr<UndoFolder> undoFolder_;
    std::unique_ptr<UndoStore> undo_;
    std::string documentPath_;
    int snapshotsWritten_ = 0;
    std::string undoRoot_;
    bool undoOff_ = false;
    WriteFailure saveFailure_;
    std::vector<SessionObserver*> observers_;
};

}  // namespace vixo
