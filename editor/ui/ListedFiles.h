// The files of the print list as both print dialogs take them: the readable ones before the
// job, and a message naming those that were left out after it.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QWidget;

// The listed files that can be read, the others added to skipped. When none can be read a
// message says that nothing was printed.
std::vector<std::string> ReadableListedFiles(QWidget* parent, const QStringList& paths,
                                             std::vector<std::string>& skipped);
// Names the files that were not printed, if any.
void ReportSkippedFiles(QWidget* parent, const std::vector<std::string>& skipped);
