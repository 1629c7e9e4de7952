// Whole-file reading and safe whole-file writing. Paths are UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ReplacingFile.h"
#include "TextScanner.h"

class QFile;

namespace vixo {

// Every reader of a file the user names goes through FileSource: it reads only regular files
// (never a device, a pipe or a folder, which could be endless or block), refuses a file larger
// than the largest of its kind, and streams it in chunks, so that no input takes more memory
// than one chunk.
inline constexpr std::uint64_t kAnySize = ~std::uint64_t(0);
// The largest dot file: a full page of 600 x 910 dots each opening its own line (7 bytes)
// is 3.8 MB; twice that leaves room for files spaced out by hand.
inline constexpr std::uint64_t kDotFileMaxBytes = 8u << 20;

enum class InputProblem { None, Missing, NotRegular, TooLarge, Unreadable };

// Reads the whole file into data (at most maxBytes of it). False (data untouched) when it
// cannot be opened or read, is not a regular file, or is larger.
bool ReadWholeFile(const std::string& path, std::string& data, std::uint64_t maxBytes = kAnySize);

// A file read in chunks by a TextScanner.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path, std::uint64_t maxBytes = kAnySize);
    ~FileSource() override;
    bool IsOpen() const;
    // True when the file could not be opened or a read failed (or went past maxBytes).
    bool Failed() const { return problem_ != InputProblem::None; }
    InputProblem Problem() const { return problem_; }
    // What was wrong, for a message after the file's name ("FILE: not a regular file").
    std::string Reason() const;
    std::size_t Read(char* buffer, std::size_t capacity) override;

private:
    std::unique_ptr<QFile> file_;
    std::uint64_t maxBytes_;
    std::uint64_t read_ = 0;
    InputProblem problem_ = InputProblem::None;
    std::string systemError_;
};

// Reads the file with read(scanner) in bounded memory; false when it could not be opened
// (read is not called) or a read failed. reason (when given) receives FileSource::Reason.
template <class Read>
bool ScanFile(const std::string& path, Read&& read, std::uint64_t maxBytes = kAnySize,
              std::string* reason = nullptr) {
    FileSource source(path, maxBytes);
    if (source.IsOpen()) {
        TextScanner scanner(source);
        read(scanner);
    }
    if (reason) *reason = source.Reason();
    return !source.Failed();
}

// Writes data to path through a ReplacingFile (a temporary file beside it, then a rename), so
// that the old content stays whole when anything fails. When backupPath is not empty, the file
// being replaced (backupSource, or path when that is empty) is first copied there when it
// exists (an older backup is replaced). An existing path that may not be opened for writing is
// left as it is: renaming over it would need only the folder's permission. False when nothing
// was written; error (when given) receives the reason.
bool WriteFileAtomically(const std::string& path, const std::string& data,
                         const std::string& backupPath = {},
                         Durability durability = Durability::Synced,
                         const std::string& backupSource = {}, std::string* error = nullptr);

// Which file of a write failed, and why (as the system says it).
struct WriteFailure {
    std::string path;
    std::string reason;
};

// Writes a document and its companion file (its figure file) so that a reader never sees one
// without the other, even when the writer is killed between the two: the companion data goes
// first to a pending file named after the document data, the document replaces the old one,
// and the pending file then replaces the companion (empty companion data removes it). A pair
// cut short is settled by SettleFilePair. False when either could not be written; when the
// document could not be written, nothing has changed.
bool WriteFilePair(const std::string& path, const std::string& data,
                   const std::string& companionPath, const std::string& companionData,
                   const std::string& backupPath = {}, const std::string& backupSource = {},
                   WriteFailure* failure = nullptr);
// The same for a document with several companion files (its figure file, its braille labels):
// every companion is pending before the document is replaced. A companion whose data is empty
// and that does not exist is left alone.
struct CompanionFile {
    std::string path;
    std::string data;
};
bool WriteFileSet(const std::string& path, const std::string& data,
                  const std::vector<CompanionFile>& companions, const std::string& backupPath = {},
                  const std::string& backupSource = {}, WriteFailure* failure = nullptr);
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
