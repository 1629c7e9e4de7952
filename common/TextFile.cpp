#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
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
    QTemporaryFile file(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) return false;
    bool written = file.write(data.data(), qint64(data.size())) == qint64(data.size()) &&
                   file.flush();
#ifdef Q_OS_UNIX
    if (written && durability == Durability::Synced) written = ::fsync(file.handle()) == 0;
#endif
    if (!written) return false;  // the temporary file removes itself
    // A new file gets the usual rights rather than the temporary file's private ones.
    file.setPermissions(targetInfo.exists()
                            ? targetInfo.permissions()
                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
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
