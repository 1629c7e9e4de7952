// What both programs' Help menus show: the manuals built into the program (from docs/).
#pragma once

#include <QString>

class QTextBrowser;

namespace vixo {

// The Markdown text of a manual built into the program (":/docs/" + name); empty when the
// program holds no such manual.
QString BuiltInManual(const QString& name);
// Shows the manual in a text browser, read-only.
void ShowManual(QTextBrowser& browser, const QString& markdown);

}  // namespace vixo
