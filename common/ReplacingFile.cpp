#include "ReplacingFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "TextFile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vixo {

namespace {

QString Q(const std::string& path) {
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
}

constexpr std::size_t kRandomLength = 6;

// Writes go straight to the file, so that a failure shows at the write that met it rather
// than at a later flush nobody checks.
class UnbufferedTemporaryFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;
    bool OpenUnbuffered() {
        return QTemporaryFile::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
};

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

std::string SystemError(int code) { return std::strerror(code); }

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

// A replaced file keeps its mode; a new one gets what any new file gets rather than the
// temporary file's private rights.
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

}  // namespace

bool IsTemporaryName(std::string_view name) {
    const std::string_view prefix = kTemporaryPrefix;
    const std::string_view suffix = kTemporarySuffix;
    return name.size() == prefix.size() + kRandomLength + suffix.size() &&
           name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

void RemoveLeftOverTemporaries(const std::string& folder) {
    const QDir dir(Q(folder));
    const QStringList names =
        dir.entryList({QStringLiteral(".vixo-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray utf8 = name.toUtf8();
        if (!IsTemporaryName(std::string_view(utf8.constData(), std::size_t(utf8.size()))))
            continue;
        if (IsLeftOver(dir.filePath(name))) QFile::remove(dir.filePath(name));
    }
}

// Counts what reaches the file and keeps the first failure.
class ReplacingFile::CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    qint64 Written() const { return written_; }
    const std::string& Failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!failure_.empty()) return -1;
        qint64 done = 0;
        while (done < size) {
            const qint64 got = file_.write(data + done, size - done);
            if (got <= 0) {
                // A short write is followed by one that says why.
                failure_ = file_.errorString().toStdString();
                if (failure_.empty()) failure_ = "the data could not be written";
                return done > 0 ? done : -1;
            }
            done += got;
            written_ += got;
        }
        return done;
    }

private:
    QFile& file_;
    qint64 written_ = 0;
    std::string failure_;
};

ReplacingFile::ReplacingFile(std::string path, Durability durability)
    : path_(std::move(path)), durability_(durability) {}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Fail(const std::string& reason) {
    error_ = reason;
    Discard();
    return false;
}

bool ReplacingFile::Open() {
    Discard();
    error_.clear();
    committed_ = false;
    const QFileInfo target(Q(path_));
    if (target.isDir()) return Fail(SystemError(EISDIR));
    if (!MayReplaceFile(path_)) {
        QFile existing(target.filePath());
        existing.open(QIODevice::WriteOnly | QIODevice::Append);
        return Fail(existing.errorString().isEmpty() ? "Permission denied"
                                                     : existing.errorString().toStdString());
    }
    const std::string folder = target.absolutePath().toStdString();
    if (!QFileInfo(target.absolutePath()).isDir()) return Fail(SystemError(ENOENT));
    RemoveLeftOverTemporaries(folder);
    auto file = std::make_unique<UnbufferedTemporaryFile>(
        target.absolutePath() + QStringLiteral("/") + QLatin1String(kTemporaryPrefix) +
        QStringLiteral("XXXXXX") + QLatin1String(kTemporarySuffix));
    if (!file->OpenUnbuffered()) return Fail(file->errorString().toStdString());
    HoldWhileWriting(*file);
    device_ = std::make_unique<CheckedDevice>(*file);
    file_ = std::move(file);
    return true;
}

QIODevice& ReplacingFile::Device() { return *device_; }

std::string ReplacingFile::DeviceError() const { return device_ ? device_->Failure() : error_; }

bool ReplacingFile::Write(std::string_view data) {
    return device_ && device_->write(data.data(), qint64(data.size())) == qint64(data.size());
}

bool ReplacingFile::Commit(const std::string& backupPath, const std::string& backupSource) {
    if (!file_ || !device_) return Fail(error_.empty() ? "the file was not opened" : error_);
    if (!device_->Failure().empty()) return Fail(device_->Failure());
    if (!file_->flush()) return Fail(file_->errorString().toStdString());
#ifdef Q_OS_UNIX
    if (durability_ == Durability::Synced && ::fsync(file_->handle()) != 0) {
        return Fail(SystemError(errno));
    }
    // Whatever the writer believes, the file must hold every byte it was given.
    struct stat status {};
    if (::fstat(file_->handle(), &status) != 0) return Fail(SystemError(errno));
    if (qint64(status.st_size) != device_->Written()) {
        return Fail("the file holds " + std::to_string(status.st_size) + " of " +
                    std::to_string(device_->Written()) + " bytes");
    }
#endif
    GiveModeOf(*file_, path_);
    const std::string& replaced = backupSource.empty() ? path_ : backupSource;
    if (!backupPath.empty() && FileExists(replaced)) BackUpFile(replaced, backupPath);
    file_->close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file_->fileName().toStdU16String()),
                            std::filesystem::path(Q(path_).toStdU16String()), error);
    if (error) return Fail(error.message());
    static_cast<QTemporaryFile&>(*file_).setAutoRemove(false);
    committed_ = true;
    device_.reset();
    file_.reset();
    return true;
}

void ReplacingFile::Discard() {
    device_.reset();
    // The temporary file removes itself unless it was renamed into place.
    file_.reset();
}

bool ReplaceFileContent(const std::string& path, std::string_view data, Durability durability,
                        std::string* error, const std::string& backupPath,
                        const std::string& backupSource) {
    ReplacingFile file(path, durability);
    bool written = file.Open();
    if (written) {
        file.Write(data);  // a failed write fails the commit
        written = file.Commit(backupPath, backupSource);
    }
    if (!written && error)
        *error = file.Error().empty() ? "the data could not be written" : file.Error();
    return written;
}

}  // namespace vixo
