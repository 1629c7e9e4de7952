// Whole-file reading and safe whole-file writing. Paths are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TextScanner.h"

class QFile;

namespace vixo {

// Reads the whole file into data. False (data untouched) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& data);

// A file read in chunks by a TextScanner.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    bool IsOpen() const;
    // True when the file could not be opened or a read failed.
    bool Failed() const { return failed_; }
    std::size_t Read(char* buffer, std::size_t capacity) override;

private:
    std::unique_ptr<QFile> file_;
    bool failed_ = false;
};

// Reads the file with read(scanner) in bounded memory; false when it could not be opened
// (read is not called) or a read failed.
template <class Read>
bool ScanFile(const std::string& path, Read&& read) {
    FileSource source(path);
    if (!source.IsOpen()) return false;
    TextScanner scanner(source);
    read(scanner);
    return !source.Failed();
}

enum class Durability {
    Synced,     // flushed to the disk before it replaces the old file (documents, settings)
    Scratch,    // left to the system's cache (undo snapshots, which die with the program)
};

// Writes data to a temporary file beside path and renames it over path, so that the old
// content stays whole when anything fails. Temporary files of path left by a writer that was
// killed are removed first. When backupPath is not empty, the file being
// replaced (backupSource, or path when that is empty) is first copied there when it exists
// (an older backup is replaced). An existing path that may not be opened for writing is left
// as it is: renaming over it would need only the folder's permission. False when nothing was
// written.
bool WriteFileAtomically(const std::string& path, const std::string& data,
                         const std::string& backupPath = {},
                         Durability durability = Durability::Synced,
                         const std::string& backupSource = {});

// Writes a document and its companion file (its figure file) so that a reader never sees one
// without the other, even when the writer is killed between the two: the companion data goes
// first to a pending file named after the document data, the document replaces the old one,
// and the pending file then replaces the companion (empty companion data removes it). A pair
// cut short is settled by SettleFilePair. False when either could not be written; when the
// document could not be written, nothing has changed.
bool WriteFilePair(const std::string& path, const std::string& data,
                   const std::string& companionPath, const std::string& companionData,
                   const std::string& backupPath = {}, const std::string& backupSource = {});
// The same for a document with several companion files (its figure file, its braille labels):
// every companion is pending before the document is replaced. A companion whose data is empty
// and that does not exist is left alone.
struct CompanionFile {
    std::string path;
    std::string data;
};
bool WriteFileSet(const std::string& path, const std::string& data,
                  const std::vector<CompanionFile>& companions, const std::string& backupPath = {},
                  const std::string& backupSource = {});
// The pending companion file that WriteFilePair writes for document data.
std::string PendingCompanionPath(const std::string& companionPath, const std::string& data);
// Finishes a pair write that was cut short: the pending companion written for the document now
// at path takes the companion's place; pending files of any other content are removed.
void SettleFilePair(const std::string& path, const std::string& companionPath);

// True when path does not exist or may be opened for writing (a read-only file gives false).
// Nothing is changed.
bool MayReplaceFile(const std::string& path);

// Copies path over backupPath (an older backup is replaced); false when nothing was copied.
bool BackUpFile(const std::string& path, const std::string& backupPath);

bool FileExists(const std::string& path);
// Removes a file; true when it is gone afterwards.
bool RemoveFile(const std::string& path);

// The path with its last extension (from the last dot of the file name) replaced by ext,
// which starts with a dot. A file name without a dot gets ext appended.
std::string ReplaceExtension(const std::string& path, const std::string& ext);
// The file name's last extension without the dot ("" when there is none).
std::string Extension(const std::string& path);

}  // namespace vixo
