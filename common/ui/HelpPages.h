// What both programs' Help menus show and open: the manuals built into the program (from
// docs/), the documentation folder installed beside it, and web pages opened by the desktop.
// Tests install their own page opener, so that no browser starts.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QTextBrowser;

namespace vixo {

// The Markdown text of a manual built into the program (":/docs/" + name); empty when the
// program holds no such manual.
QString BuiltInManual(const QString& name);
// Shows the manual in a text browser, read-only.
void ShowManual(QTextBrowser& browser, const QString& markdown);

// The installed documentation folder (share/doc/vixo-nq beside the program's folder, or the
// docs folder of the source tree the program was built from); empty when there is none.
QString DocumentationFolder();

// Opens a web page or a local file with the desktop's viewer; false when it could not.
bool OpenWebPage(const QUrl& url);
using PageOpener = std::function<bool(const QUrl&)>;
// Installs the opener (nullptr: the desktop's).
void SetPageOpener(PageOpener opener);

}  // namespace vixo
