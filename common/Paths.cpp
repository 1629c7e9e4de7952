#include "Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace vixo {

std::string ProgramFolder() {
    QString folder = qEnvironmentVariable("VIXO_NQ_HOME");
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/VixoNQ");
    }
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);
    return folder.toStdString();
}

std::string SettingsFilePath() { return ProgramFolder() + "/Vixo_NQ_100_Shokika.ini"; }
std::string ClipboardFilePath() { return ProgramFolder() + "/Vixo_NQ_Clip.tmp"; }
std::string UndoRootPath() { return ProgramFolder() + "/VxoBackFiles"; }

std::string DefaultDocumentFolder() {
    std::string home = QDir::homePath().toStdString();
    if (home.empty() || home.back() != '/') home.push_back('/');
    return home;
}

}  // namespace vixo
