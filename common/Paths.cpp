#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <mutex>

#include "Preferences.h"

namespace vixo {

namespace {

const QString kFolderName = QStringLiteral("/VixoNQ");
const char kSettingsName[] = "Vixo_NQ_100_Shokika.ini";
const char kUndoName[] = "VxoBackFiles";

QString OneFolder() { return qEnvironmentVariable("VIXO_NQ_HOME"); }

// The base folder the variable names, or its default below the home folder when it is unset
// or not absolute (as the XDG base directory rules ask; Qt would take a relative one).
QString XdgBase(const char* variable, const char* underHome) {
    const QString base = qEnvironmentVariable(variable);
    if (!base.isEmpty() && QDir::isAbsolutePath(base)) return base;
    return QDir::homePath() + QStringLiteral("/") + QString::fromLatin1(underHome);
}
QString ConfigBase() { return XdgBase("XDG_CONFIG_HOME", ".config"); }
QString StateBase() { return XdgBase("XDG_STATE_HOME", ".local/state"); }
QString DataBase() { return XdgBase("XDG_DATA_HOME", ".local/share"); }

std::string Made(QString folder) {
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);
    return folder.toStdString();
}

std::string Folder(const QString& base) {
    const QString one = OneFolder();
    return Made(one.isEmpty() ? base + kFolderName : one);
}

std::string DataFolderAsIs() { return Folder(DataBase()); }

void MoveOldOnce() {
    static std::once_flag once;
    std::call_once(once, MoveOldProgramFolder);
}

// True when no running editor holds a folder under the undo root.
bool NoEditorUses(const QDir& undoRoot) {
    for (const QString& name : undoRoot.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        QLockFile lock(undoRoot.filePath(name));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) return false;
    }
    return true;
}

}  // namespace

std::string ConfigFolder() {
    MoveOldOnce();
    return Folder(ConfigBase());
}

std::string StateFolder() {
    MoveOldOnce();
    return Folder(StateBase());
}

std::string DataFolder() { return DataFolderAsIs(); }

std::string SettingsFilePath() { return ConfigFolder() + "/" + kSettingsName; }
std::string ClipboardFilePath() { return DataFolder() + "/Vixo_NQ_Clip.tmp"; }
std::string UndoRootPath() { return StateFolder() + "/" + kUndoName; }

std::string DefaultDocumentFolder() {
    std::string home = QDir::homePath().toStdString();
    if (home.empty() || home.back() != '/') home.push_back('/');
    return home;
}

void MoveOldProgramFolder() {
    if (!OneFolder().isEmpty()) return;
    const QDir old(QString::fromStdString(DataFolderAsIs()));
    const QString config = QDir::cleanPath(ConfigBase() + kFolderName);
    for (const QString& name :
         {QString::fromLatin1(kSettingsName), QString::fromLatin1(kPreferencesFileName)}) {
        const QString from = old.filePath(name);
        const QString to = config + QStringLiteral("/") + name;
        if (!QFile::exists(from) || QFile::exists(to)) continue;
        QDir().mkpath(config);
        // Renamed in one step on one file system, copied and removed across two.
        QFile::rename(from, to);
    }
    // Undo snapshots live only as long as their editor: the old folder holds leftovers, unless
    // an older editor still runs.
    const QDir undo(old.filePath(QString::fromLatin1(kUndoName)));
    if (undo.exists() && NoEditorUses(undo)) QDir(undo).removeRecursively();
}

namespace {
// The sub-folder of the shipped content, or "" when it is missing.
std::string ShippedFolder(const QString& name) {
    if (!QCoreApplication::instance()) return {};
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/vixo-nq/") + name);
    return QFileInfo(folder).isDir() ? folder.toStdString() : std::string();
}
}  // namespace

std::string ShippedMarksFolder() { return ShippedFolder(QStringLiteral("marks")); }
std::string SamplePagesFolder() { return ShippedFolder(QStringLiteral("examples/pages")); }

}  // namespace vixo
