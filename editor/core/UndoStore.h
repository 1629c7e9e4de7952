// Undo and redo over whole-page snapshots kept as numbered files ("n.bak") in an undo folder
// of this running editor. The folder is private: another editor never uses or removes it.
#pragma once

#include <memory>
#include <string>

#include "DotPage.h"
#include "TextScanner.h"

class QLockFile;

namespace vixo {

// The braille writing position, stored with every snapshot.
struct BraillePosition {
    int x = 0;
    int y = 0;
};

// Snapshot text: the count of non-empty cells, "x y kind" per cell (x outer, y inner), then
// the braille position without a line end.
std::string SnapshotText(const DotPage& page, BraillePosition position);
// Clears every cell and stores the triples directly (no put-dot rule); triples outside the
// storage are skipped. The registry, paper and modified flag stay.
void ReadSnapshotText(DotPage& page, const std::string& text, BraillePosition& position);
void ReadSnapshot(DotPage& page, TextScanner& scanner, BraillePosition& position);

class UndoFolder {
public:
    // Creates a fresh folder below root (made when missing) and removes the folders of
    // editors that are no longer running. path() is empty when nothing could be created.
    explicit UndoFolder(const std::string& root);
    // Empties and removes the folder.
    ~UndoFolder();
    UndoFolder(const UndoFolder&) = delete;
    UndoFolder& operator=(const UndoFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string SnapshotPath(int number) const;
    // Deletes every snapshot in the folder.
    void Empty();

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

class UndoStore {
public:
    explicit UndoStore(const UndoFolder& folder) : folder_(folder) {}

    // Writes snapshot u; on success u and m become u + 1. False when it could not be written.
    bool WriteSnapshot(const DotPage& page, BraillePosition position);
    // Back to the state a new or opened document starts from: u = m = 0.
    void Reset() { undoPosition_ = newestCount_ = 0; }

    enum class Step { Done, NothingToDo, Failed };
    // Failed leaves the position where it was ("Failed to Undo." / "Failed to ReDo.").
    Step Undo(DotPage& page, BraillePosition& position);
    Step Redo(DotPage& page, BraillePosition& position);

    int UndoPosition() const { return undoPosition_; }
    int NewestCount() const { return newestCount_; }

private:
    bool ReadSnapshot(int number, DotPage& page, BraillePosition& position) const;

    const UndoFolder& folder_;
    int undoPosition_ = 0;
    int newestCount_ = 0;
};

}  // namespace vixo
