// The version windows of both programs: the name and version in large letters, a few lines
// about the release, and one button that closes the window.
#pragma once

#include <QStringList>

class QDialog;

namespace vixo {

void FillVersionWindow(QDialog& window, const QString& nameAndVersion, const QStringList& lines,
                       const QString& button, const char* buttonName);

}  // namespace vixo
