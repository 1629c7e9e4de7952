/*
 * Reads files the user names through FileSource, which opens only regular files within a size
 * limit and keeps refusing them if they grow while being read. Writes of a document with companion
 * files follow a fixed order: earlier cut-short writes are settled, every companion is checked for
 * write access, and each companion's new content is written as a pending file. Each pending file
 * is named after a hash of the companion's name and of the new document data. The document is then
 * replaced, and only after that are the pending files renamed into place. If the writer dies
 * between these steps, SettleFilePair compares the document now on disk against the pending names.
 */
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vixo {

namespace {
// The length is passed explicitly, so the conversion does not depend on a terminating NUL.
QString Q(const std::string& path) { return QString::fromUtf8(path.data(), qsizetype(path.size())); }

std::size_t FileNameStart(const std::string& path) {
    // Both slash kinds count as separators. For example, "a\\b.txt" gives 2.
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

// Bytes are collected in a local string and moved into data only after a read without failure, so
// a failed read leaves data as it was.
bool ReadWholeFile(const std::string& path, std::string& data, std::uint64_t maxBytes) {
    FileSource source(path, maxBytes);
    if (!source.IsOpen()) return false;
    std::string bytes;
    char chunk[64 * 1024];
    while (std::size_t got = source.Read(chunk, sizeof chunk)) bytes.append(chunk, got);
    if (source.Failed()) return false;
    data = std::move(bytes);
    return true;
}

FileSource::FileSource(const std::string& path, std::uint64_t maxBytes)
    : file_(std::make_unique<QFile>(Q(path))), maxBytes_(maxBytes) {
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a pipe without a writer cannot block; only a regular
    // file is read.
    const int fd =
        ::open(QFile::encodeName(Q(path)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOENT is reported as Missing; every other open error is Unreadable, with the system's text
    // kept for Reason.
    if (fd < 0) {
        problem_ = errno == ENOENT ? InputProblem::Missing : InputProblem::Unreadable;
        systemError_ = std::strerror(errno);
        return;
    }
    struct stat status {};
    // The descriptor that was opened is the one checked, so the file whose type and size are
    // tested is the file that gets read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        problem_ = InputProblem::NotRegular;
        return;
    }
    // This checks the size at open time; growth after that point is caught in Read.
    if (std::uint64_t(status.st_size) > maxBytes_) {
        ::close(fd);
        problem_ = InputProblem::TooLarge;
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file_->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        problem_ = InputProblem::Unreadable;
        systemError_ = file_->errorString().toStdString();
    }
#else
    // Without POSIX calls, the path is checked through QFileInfo and then opened by name.
    const QFileInfo info(Q(path));
    if (!info.exists()) {
        problem_ = InputProblem::Missing;
    } else if (!info.isFile()) {
        problem_ = InputProblem::NotRegular;
    } else if (std::uint64_t(info.size()) > maxBytes_) {
        problem_ = InputProblem::TooLarge;
    } else if (!file_->open(QIODevice::ReadOnly)) {
        problem_ = InputProblem::Unreadable;
        systemError_ = file_->errorString().toStdString();
    }
#endif
}

FileSource::~FileSource() = default;

// False whenever the constructor stopped at a problem, because file_ was then never opened.
bool FileSource::IsOpen() const { return file_->isOpen(); }

std::string FileSource::Reason() const {
    switch (problem_) {
        case InputProblem::None:
            return {};
        case InputProblem::Missing:
            return "no such file";
        case InputProblem::NotRegular:
            return "not a regular file";
        case InputProblem::TooLarge: {
            // Rounds up to whole mebibytes. For example, kDotFileMaxBytes (8 << 20) reads as 8 MB,
            // and one byte more would read as 9.
            const std::uint64_t megabytes = (maxBytes_ + (1u << 20) - 1) >> 20;
            return "larger than " + std::to_string(megabytes) +
                   " MB, more than a file of its kind can hold";
        }
        case InputProblem::Unreadable:
            return systemError_.empty() ? "cannot be read" : systemError_;
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::size_t FileSource::Read(char* buffer, std::size_t capacity) {
    // After any failure every read gives 0, so a scanner sees the end of the text instead of
    // partial data.
    if (Failed() || !file_->isOpen()) return 0;
    const qint64 got = file_->read(buffer, qint64(capacity));
    if (got < 0) {
        problem_ = InputProblem::Unreadable;
        systemError_ = file_->errorString().toStdString();
        return 0;
    }
    // The count covers the whole file. With a limit of 100 bytes and a file that has grown to 120,
    // the chunk that passes 100 is withheld and the source fails as TooLarge.
    read_ += std::uint64_t(got);
    // A file that grows while it is read is held to the same size.
    if (read_ > maxBytes_) {
        problem_ = InputProblem::TooLarge;
        return 0;
    }
    return std::size_t(got);
}

// The QFile closes when it goes out of scope, so this check holds no handle afterwards.
bool MayReplaceFile(const std::string& path) {
    QFile file(Q(path));
    if (!file.exists()) return true;
    // Opening to append changes neither the content nor the times.
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool WriteFileAtomically(const std::string& path, const std::string& data,
                         const std::string& backupPath, Durability durability,
                         const std::string& backupSource, std::string* error) {
    // Passes the arguments on to ReplaceFileContent, whose parameter order differs from this
    // function's.
    return ReplaceFileContent(path, data, durability, error, backupPath, backupSource);
}

namespace {
// Each byte is folded in by an xor and then a multiply. Hashing chunks one after another therefore
// equals hashing all the bytes at once, which HashOfFile relies on.
std::uint64_t Fnv1a(std::uint64_t hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ULL;

// Always 16 lowercase hex digits, zero-padded; the seventeenth byte holds the terminator.
QString HashName(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return QString::fromLatin1(text);
}

// The pending companion of a pair write names the companion (by a hash, so that the name stays
// short whatever the companion's name) and the document content it belongs to.
QString PendingPrefix(const QFileInfo& companion) {
    const QByteArray name = companion.fileName().toUtf8();
    const std::uint64_t hash = Fnv1a(kFnvStart, name.constData(), std::size_t(name.size()));
    // Only 8 hex digits of the name hash are used. A pending name is this prefix followed by the
    // 16-digit data hash and ".pending".
    return QLatin1String(kTemporaryPrefix) + HashName(hash).left(8) + QStringLiteral("-");
}
const QString kPendingSuffix = QStringLiteral(".pending");

// The names of the folder's files that start with prefix (taken literally, not as a pattern).
QStringList FilesStartingWith(const QDir& folder, const QString& prefix) {
    // Hidden and system entries are listed too, so pending files whose names start with a dot are
    // not missed.
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // startsWith compares literally, whereas directory name filters would treat * and ? as
    // wildcards.
    names.removeIf([&prefix](const QString& name) { return !name.startsWith(prefix); });
    return names;
}

// Hashes the document as it now stands on disk, chunk by chunk, with the same fold as
// PendingCompanionPath uses for the data.
bool HashOfFile(const std::string& path, std::uint64_t& hash) {
    FileSource source(path);
    if (!source.IsOpen()) return false;
    hash = kFnvStart;
    char chunk[64 * 1024];
    while (std::size_t got = source.Read(chunk, sizeof chunk)) hash = Fnv1a(hash, chunk, got);
    return !source.Failed();
}

// Puts a complete pending companion in place; empty content means the companion goes.
bool InstallCompanion(const QString& pending, const QString& companion) {
    // A zero-size pending file marks a removal. The result is true only when the pending file is
    // gone and no companion remains.
    if (QFileInfo(pending).size() == 0) {
        QFile::remove(companion);
        return QFile::remove(pending) && !QFileInfo::exists(companion);
    }
    std::error_code error;
    // UTF-16 paths keep non-ASCII names intact for std::filesystem on every platform.
    std::filesystem::rename(std::filesystem::path(pending.toStdU16String()),
                            std::filesystem::path(companion.toStdU16String()), error);
    return !error;
}
}  // namespace

// The pending file sits in the companion's own folder, so installing it is a rename within one
// folder.
std::string PendingCompanionPath(const std::string& companionPath, const std::string& data) {
    const QFileInfo companion(Q(companionPath));
    return (companion.absolutePath() + QStringLiteral("/") + PendingPrefix(companion) +
            HashName(Fnv1a(kFnvStart, data.data(), data.size())) + kPendingSuffix)
        .toStdString();
}

bool WriteFilePair(const std::string& path, const std::string& data,
                   const std::string& companionPath, const std::string& companionData,
                   const std::string& backupPath, const std::string& backupSource,
                   WriteFailure* failure) {
    return WriteFileSet(path, data, {{companionPath, companionData}}, backupPath, backupSource,
                        failure);
}

bool WriteFileSet(const std::string& path, const std::string& data,
                  const std::vector<CompanionFile>& companions, const std::string& backupPath,
                  const std::string& backupSource, WriteFailure* failure) {
    // Records the file and reason when the caller asked for them, and returns false so that each
    // failure site is one return statement.
    auto failed = [failure](const std::string& file, const std::string& reason) {
        if (failure) *failure = {file, reason};
        return false;
    };
    // A folder that is missing fails the document first, not a companion written before it.
    if (!QFileInfo(QFileInfo(Q(path)).absolutePath()).isDir()) {
        return failed(path, std::strerror(ENOENT));
    }
    std::vector<std::pair<QString, QString>> pending;  // pending file, companion
    // Removing the pending files written so far means that a failure before the document is
    // replaced leaves the old pair as it was.
    const auto dropPending = [&pending] {
        for (const auto& p : pending) QFile::remove(p.first);
    };
    // Earlier cut-short writes are settled and every companion is checked before anything is
    // written, so a permission failure changes nothing.
    for (const CompanionFile& c : companions) {
        SettleFilePair(path, c.path);
        if (!MayReplaceFile(c.path)) return failed(c.path, "Permission denied");
    }
    std::string reason;
    for (const CompanionFile& c : companions) {
        // Removing a companion that does not exist needs no pending removal marker.
        if (c.data.empty() && !QFileInfo::exists(Q(c.path))) continue;
        const QString file = Q(PendingCompanionPath(c.path, data));
        // Empty data gives a zero-size pending file, which InstallCompanion reads as a removal.
        // Syncing makes each pending file complete before the document changes.
        if (!WriteFileAtomically(file.toStdString(), c.data, {}, Durability::Synced, {},
                                 &reason)) {
            dropPending();
            return failed(c.path, reason);
        }
        pending.emplace_back(file, QFileInfo(Q(c.path)).absoluteFilePath());
    }
    // This is the point of commit. From here on, the document on disk is the new one, and its hash
    // names every pending file written above.
    if (!WriteFileAtomically(path, data, backupPath, Durability::Synced, backupSource, &reason)) {
        dropPending();
        return failed(path, reason);
    }
    bool installed = true;
    std::string notInstalled;
    // Installation continues past a failure so that as many companions as possible are updated;
    // only the first failure is reported.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!InstallCompanion(pending[i].first, pending[i].second) && installed) {
            installed = false;
            notInstalled = pending[i].second.toStdString();
        }
    }
    // The document has already been replaced. A pending file that remains still carries the
    // document's hash, so a later SettleFilePair puts it in place.
    if (!installed) return failed(notInstalled, "the file could not be put in place");
    return true;
}

void SettleFilePair(const std::string& path, const std::string& companionPath) {
    const QFileInfo companion(Q(companionPath));
    const QDir folder = companion.absoluteDir();
    const QString prefix = PendingPrefix(companion);
    // Temporary files of writers killed while writing a pending companion or the companion.
    RemoveLeftOverTemporaries(folder.absolutePath().toStdString());
    QStringList pending = FilesStartingWith(folder, prefix);
    // Only complete pending files count, since other names may share the prefix.
    pending.removeIf([](const QString& name) { return !name.endsWith(kPendingSuffix); });
    if (pending.isEmpty()) return;
    std::uint64_t hash = 0;
    // When the document cannot be hashed, current stays empty, matches no name, and every pending
    // file is removed.
    const QString current =
        HashOfFile(path, hash) ? prefix + HashName(hash) + kPendingSuffix : QString();
    for (const QString& name : pending) {
        // Only the pending file for the document's present content is installed. For a document
        // whose data hash is h, that is the prefix followed by h and ".pending". Any other pending
        // file belongs to a write whose document never landed.
        if (name == current) {
            InstallCompanion(folder.filePath(name), companion.absoluteFilePath());
        } else {
            QFile::remove(folder.filePath(name));
        }
    }
}

bool BackUpFile(const std::string& path, const std::string& backupPath) {
    // The old backup is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(Q(backupPath));
    return QFile::copy(Q(path), Q(backupPath));
}

bool FileExists(const std::string& path) {
    QFileInfo info(Q(path));
    // A folder of that name gives false.
    return info.exists() && info.isFile();
}

bool RemoveFile(const std::string& path) {
    QFile::remove(Q(path));
    // Success is judged by absence, so a file that was already missing gives true.
    return !QFileInfo::exists(Q(path));
}

std::string ReplaceExtension(const std::string& path, const std::string& ext) {
    // A dot before the file name belongs to a folder name. For example, "dir.v2/file" with ".txt"
    // gives "dir.v2/file.txt".
    std::size_t nameStart = FileNameStart(path);
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return path + ext;
    return path.substr(0, dot) + ext;
}

std::string Extension(const std::string& path) {
    std::size_t nameStart = FileNameStart(path);
    std::size_t dot = path.find_last_of('.');
    // "a.tar.gz" gives "gz", and a name ending in a dot gives "".
    if (dot == std::string::npos || dot < nameStart) return {};
    return path.substr(dot + 1);
}

}  // namespace vixo
