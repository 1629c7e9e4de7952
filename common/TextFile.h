// Whole-file reading and safe whole-file writing. Paths are UTF-8.
#pragma once

#include <string>

namespace vixo {

// Reads the whole file into data. False (data untouched) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& data);

enum class Durability {
    Synced,     // flushed to the disk before it replaces the old file (documents, settings)
    Scratch,    // left to the system's cache (undo snapshots, which die with the program)
};

// Writes data to a temporary file beside path and renames it over path, so that the old
// content stays whole when anything fails. When backupPath is not empty, the file being
// replaced (backupSource, or path when that is empty) is first copied there when it exists
// (an older backup is replaced). An existing path that may not be opened for writing is left
// as it is: renaming over it would need only the folder's permission. False when nothing was
// written.
bool WriteFileAtomically(const std::string& path, const std::string& data,
                         const std::string& backupPath = {},
                         Durability durability = Durability::Synced,
                         const std::string& backupSource = {});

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
