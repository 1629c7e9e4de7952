/*
 * Reads manuals from the Qt resources under :/docs as UTF-8 text and shows the Markdown in a
 * read-only QTextBrowser, whose relative picture paths are resolved in that same resource folder.
 */
#include "HelpPages.h"

#include <QFile>
#include <QTextBrowser>

namespace vixo {

QString BuiltInManual(const QString& name) {
    QFile file(QStringLiteral(":/docs/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void ShowManual(QTextBrowser& browser, const QString& markdown) {
    browser.setReadOnly(true);
    browser.setOpenLinks(false);
    // The manual's pictures lie beside it.
    browser.setSearchPaths({QStringLiteral(":/docs")});
    browser.setMarkdown(markdown);
}

}  // namespace vixo
