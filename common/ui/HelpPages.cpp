#include "HelpPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextBrowser>

namespace vixo {

namespace {
PageOpener& InstalledOpener() {
    static PageOpener opener;
    return opener;
}
}  // namespace

QString BuiltInManual(const QString& name) {
    QFile file(QStringLiteral(":/docs/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void ShowManual(QTextBrowser& browser, const QString& markdown) {
    browser.setReadOnly(true);
    browser.setOpenLinks(false);
    browser.setMarkdown(markdown);
}

QString DocumentationFolder() {
    // Installed (and in the build tree) beside the program's folder.
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList candidates = {program.filePath(QStringLiteral("../share/vixo-nq/docs")),
                                    program.filePath(QStringLiteral("../share/doc/vixo-nq"))};
    for (const QString& candidate : candidates) {
        if (QFile::exists(candidate + QStringLiteral("/vixo-nq-manual.md")))
            return QDir::cleanPath(candidate);
    }
    return {};
}

bool OpenWebPage(const QUrl& url) {
    if (const PageOpener& opener = InstalledOpener()) return opener(url);
    return QDesktopServices::openUrl(url);
}

void SetPageOpener(PageOpener opener) { InstalledOpener() = std::move(opener); }

}  // namespace vixo
