/*
 * Helpers for printing the listed files. ReadableListedFiles converts the chosen paths to
 * std::string, lets vixo::ReadableDocuments split them into readable ones and skipped ones, and
 * warns when none remain. ReportSkippedFiles later names the skipped ones in a single message.
 */
#include "ListedFiles.h"

#include <QFileInfo>

#include "Dialogs.h"
#include "DocumentPrint.h"

std::vector<std::string> ReadableListedFiles(QWidget* parent, const QStringList& paths,
                                             std::vector<std::string>& skipped) {
    std::vector<std::string> wanted;
    for (const QString& path : paths) wanted.push_back(path.toStdString());
    std::vector<std::string> files = vixo::ReadableDocuments(wanted, skipped);
    if (files.empty()) {
        vixo::AppDialogs().Attention(parent,
                                     QStringLiteral("None of the chosen sVXO-files could be read. "
                                                    "Nothing was printed."));
    }
    return files;
}

void ReportSkippedFiles(QWidget* parent, const std::vector<std::string>& skipped) {
    // An empty skipped list shows no message at all.
    if (skipped.empty()) return;
    QStringList names;
    for (const std::string& path : skipped)
        names << QFileInfo(QString::fromStdString(path)).fileName();
    vixo::AppDialogs().Attention(
        parent, QStringLiteral("These sVXO-files could not be read and were not printed:\n") +
                    names.join(QLatin1Char('\n')));
}
