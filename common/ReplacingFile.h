// The one way every program here writes a file: the new content goes to a temporary file with
// a short random name in the target's folder, and replaces the target only when every byte of
// it is known to be on the disk. Whatever fails (a full disk, a lost connection, a name the
// file system refuses), the old file stays as it was and the reason is kept for the message.
#pragma once

#include <QIODevice>
#include <memory>
#include <string>
#include <string_view>

class QFile;

namespace vixo {

enum class Durability {
    Synced,   // flushed to the disk before it replaces the old file (documents, settings)
    Scratch,  // left to the system's cache (undo snapshots, which die with the program)
};

// Temporary files are named ".vixo-" + six random characters + ".tmp" whatever the target's
// name, so that a target of the longest name the file system allows can still be written.
inline constexpr char kTemporaryPrefix[] = ".vixo-";
inline constexpr char kTemporarySuffix[] = ".tmp";
// True for a name that a temporary file of ours has.
bool IsTemporaryName(std::string_view fileName);

class ReplacingFile {
public:
    explicit ReplacingFile(std::string path, Durability durability = Durability::Synced);
    ~ReplacingFile();  // a temporary file not committed is removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file beside the target; temporary files left in that folder by
    // writers that were killed are removed first. False (see Error) when the target is a
    // folder, an existing target may not be written, or no file can be created beside it.
    bool Open();
    // Where the content goes. Every write is checked: the first failure is kept and fails
    // the commit, even when the writer (a PDF engine, an image writer) ignores it.
    QIODevice& Device();
    bool Write(std::string_view data);
    // Puts the content in place: flushes it to the disk, checks that every byte written is
    // in the file, copies the file being replaced (backupSource, or the target) to backupPath
    // when that is given and the file exists, and renames the temporary file over the target.
    // False (see Error) when anything failed: the target is then unchanged and the temporary
    // file gone. Backup failures are not reported: the content itself matters more.
    bool Commit(const std::string& backupPath = {}, const std::string& backupSource = {});
    // Drops the content: the temporary file goes, the target stays.
    void Discard();

    const std::string& Path() const { return path_; }
    // The first write that failed, before Commit reports it ("No space left on device").
    std::string DeviceError() const;
    // Why the last step failed, as the system says it ("No space left on device"); empty
    // while nothing failed.
    const std::string& Error() const { return error_; }

private:
    class CheckedDevice;
    bool Fail(const std::string& reason);

    std::string path_;
    Durability durability_;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<CheckedDevice> device_;
    std::string error_;
    bool committed_ = false;
};

// Writes data to path through a ReplacingFile. False when nothing was written; error (when
// given) receives the reason.
bool ReplaceFileContent(const std::string& path, std::string_view data,
                        Durability durability = Durability::Synced, std::string* error = nullptr,
                        const std::string& backupPath = {}, const std::string& backupSource = {});

// Removes the temporary files of killed writers from the folder: those that no living writer
// holds (a writer holds a lock on its temporary file while it lives).
void RemoveLeftOverTemporaries(const std::string& folder);

}  // namespace vixo
