#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vixo {

namespace {
QString Q(const std::string& path) { return QString::fromUtf8(path.data(), qsizetype(path.size())); }

std::size_t FileNameStart(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

bool ReadWholeFile(const std::string& path, std::string& data) {
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    data.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

FileSource::FileSource(const std::string& path) : file_(std::make_unique<QFile>(Q(path))) {
    failed_ = !file_->open(QIODevice::ReadOnly);
}

FileSource::~FileSource() = default;

bool FileSource::IsOpen() const { return file_->isOpen(); }

std::size_t FileSource::Read(char* buffer, std::size_t capacity) {
    if (failed_) return 0;
    const qint64 got = file_->read(buffer, qint64(capacity));
    if (got < 0) {
        failed_ = true;
        return 0;
    }
    return std::size_t(got);
}

namespace {
// A writer holds a lock on its temporary file while it lives; the system drops the lock when
// the writer dies, so an unlocked temporary file is a leftover.
void HoldWhileWriting([[maybe_unused]] QFile& file) {
#ifdef Q_OS_UNIX
    ::flock(file.handle(), LOCK_EX | LOCK_NB);
#endif
}

bool IsLeftOver([[maybe_unused]] const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unlocked;
#else
    return true;
#endif
}

// The names of the folder's files that start with prefix (taken literally, not as a pattern).
QStringList FilesStartingWith(const QDir& folder, const QString& prefix) {
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf([&prefix](const QString& name) { return !name.startsWith(prefix); });
    return names;
}

// Removes the leftover files of the folder whose names start with prefix and pass accept.
template <class Accept>
void RemoveLeftOvers(const QDir& folder, const QString& prefix, Accept&& accept) {
    for (const QString& name : FilesStartingWith(folder, prefix)) {
        if (accept(name) && IsLeftOver(folder.filePath(name))) QFile::remove(folder.filePath(name));
    }
}

// The rights of a new file: read and write for all, less the process's umask.
[[maybe_unused]] unsigned NewFileMode() {
#ifdef Q_OS_UNIX
    // Read without changing it where the system tells it; umask() itself can only be read by
    // setting it, which would open a gap for other threads.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) return 0666u & ~mask;
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
#else
    return 0644u;
#endif
}

void GiveModeOf(QFile& file, const std::string& target) {
#ifdef Q_OS_UNIX
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    ::fchmod(file.handle(), exists ? info.st_mode & 07777 : NewFileMode());
#else
    const QFileInfo targetInfo(Q(target));
    file.setPermissions(targetInfo.exists() ? targetInfo.permissions()
                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
#endif
}

// Temporary files of writes of target that were cut short. QTemporaryFile's names for it are
// "." + file name + "." + six characters.
QString TemporaryPrefix(const QFileInfo& target) {
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".");
}
void RemoveLeftOverTemporaries(const QFileInfo& target) {
    const QString prefix = TemporaryPrefix(target);
    RemoveLeftOvers(target.absoluteDir(), prefix,
                    [&prefix](const QString& name) { return name.size() == prefix.size() + 6; });
}
}  // namespace

bool MayReplaceFile(const std::string& path) {
    QFile file(Q(path));
    if (!file.exists()) return true;
    // Opening to append changes neither the content nor the times.
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool WriteFileAtomically(const std::string& path, const std::string& data,
                         const std::string& backupPath, Durability durability,
                         const std::string& backupSource) {
    const QString target = Q(path);
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir() || !MayReplaceFile(path)) return false;
    RemoveLeftOverTemporaries(targetInfo);
    QTemporaryFile file(targetInfo.absolutePath() + QStringLiteral("/") +
                        TemporaryPrefix(targetInfo) + QStringLiteral("XXXXXX"));
    if (!file.open()) return false;
    HoldWhileWriting(file);
    bool written = file.write(data.data(), qint64(data.size())) == qint64(data.size()) &&
                   file.flush();
#ifdef Q_OS_UNIX
    if (written && durability == Durability::Synced) written = ::fsync(file.handle()) == 0;
#endif
    if (!written) return false;  // the temporary file removes itself
    // A replaced file keeps its mode; a new one gets what any new file gets rather than the
    // temporary file's private rights.
    GiveModeOf(file, path);
    // Backup failures are not reported: the document itself matters more.
    const std::string& replaced = backupSource.empty() ? path : backupSource;
    if (!backupPath.empty() && FileExists(replaced)) BackUpFile(replaced, backupPath);
    file.close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error) return false;
    file.setAutoRemove(false);
    return true;
}

namespace {
std::uint64_t Fnv1a(std::uint64_t hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ULL;

QString HashName(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return QString::fromLatin1(text);
}

// The pending companion of a pair write names the document content it belongs to.
QString PendingPrefix(const QFileInfo& companion) {
    return QStringLiteral(".") + companion.fileName() + QStringLiteral(".pending-");
}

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
    if (QFileInfo(pending).size() == 0) {
        QFile::remove(companion);
        return QFile::remove(pending) && !QFileInfo::exists(companion);
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(pending.toStdU16String()),
                            std::filesystem::path(companion.toStdU16String()), error);
    return !error;
}
}  // namespace

std::string PendingCompanionPath(const std::string& companionPath, const std::string& data) {
    const QFileInfo companion(Q(companionPath));
    return (companion.absolutePath() + QStringLiteral("/") + PendingPrefix(companion) +
            HashName(Fnv1a(kFnvStart, data.data(), data.size())))
        .toStdString();
}

bool WriteFilePair(const std::string& path, const std::string& data,
                   const std::string& companionPath, const std::string& companionData,
                   const std::string& backupPath, const std::string& backupSource) {
    return WriteFileSet(path, data, {{companionPath, companionData}}, backupPath, backupSource);
}

bool WriteFileSet(const std::string& path, const std::string& data,
                  const std::vector<CompanionFile>& companions, const std::string& backupPath,
                  const std::string& backupSource) {
    std::vector<std::pair<QString, QString>> pending;  // pending file, companion
    const auto dropPending = [&pending] {
        for (const auto& p : pending) QFile::remove(p.first);
    };
    for (const CompanionFile& c : companions) {
        SettleFilePair(path, c.path);
        if (!MayReplaceFile(c.path)) return false;
    }
    for (const CompanionFile& c : companions) {
        if (c.data.empty() && !QFileInfo::exists(Q(c.path))) continue;
        const QString file = Q(PendingCompanionPath(c.path, data));
        if (!WriteFileAtomically(file.toStdString(), c.data)) {
            dropPending();
            return false;
        }
        pending.emplace_back(file, QFileInfo(Q(c.path)).absoluteFilePath());
    }
    if (!WriteFileAtomically(path, data, backupPath, Durability::Synced, backupSource)) {
        dropPending();
        return false;
    }
    bool installed = true;
    for (const auto& p : pending) installed = InstallCompanion(p.first, p.second) && installed;
    return installed;
}

void SettleFilePair(const std::string& path, const std::string& companionPath) {
    const QFileInfo companion(Q(companionPath));
    const QDir folder = companion.absoluteDir();
    const QString prefix = PendingPrefix(companion);
    // Temporary files of pending companions, from a writer killed while writing one, and
    // of the companion itself.
    RemoveLeftOvers(folder, QStringLiteral(".") + prefix, [](const QString&) { return true; });
    RemoveLeftOverTemporaries(companion);
    const QStringList pending = FilesStartingWith(folder, prefix);
    if (pending.isEmpty()) return;
    std::uint64_t hash = 0;
    const QString current = HashOfFile(path, hash) ? prefix + HashName(hash) : QString();
    for (const QString& name : pending) {
        if (name == current) {
            InstallCompanion(folder.filePath(name), companion.absoluteFilePath());
        } else {
            RemoveLeftOvers(folder, name, [&name](const QString& n) { return n == name; });
        }
    }
}

bool BackUpFile(const std::string& path, const std::string& backupPath) {
    QFile::remove(Q(backupPath));
    return QFile::copy(Q(path), Q(backupPath));
}

bool FileExists(const std::string& path) {
    QFileInfo info(Q(path));
    return info.exists() && info.isFile();
}

bool RemoveFile(const std::string& path) {
    QFile::remove(Q(path));
    return !QFileInfo::exists(Q(path));
}

std::string ReplaceExtension(const std::string& path, const std::string& ext) {
    std::size_t nameStart = FileNameStart(path);
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return path + ext;
    return path.substr(0, dot) + ext;
}

std::string Extension(const std::string& path) {
    std::size_t nameStart = FileNameStart(path);
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return {};
    return path.substr(dot + 1);
}

}  // namespace vixo
