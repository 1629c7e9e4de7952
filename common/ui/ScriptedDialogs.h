// Dialogs for tests: each call takes the next scripted answer and is recorded. A call with no
// answer left gets the "cancel" answer and is counted as unexpected.
#pragma once

#include <QStringList>
#include <deque>
#include <variant>
#include <vector>

#include "Dialogs.h"

namespace vixo {

class ScriptedDialogs : public Dialogs {
public:
    using Answer = std::variant<int, QString, QColor, bool>;

    struct Asked {
        QString kind;   // "message", "open", "save", "folder", "colour", "printer"
        QString text;   // the message, or the dialog title
        QString title;  // the message box title, or the proposed file name
        int buttons = 0;
        Icon icon = Icon::Warning;
    };

    void Push(Answer answer) { answers.push_back(std::move(answer)); }

    int Message(QWidget*, const QString& text, const QString& title, Icon icon,
                int buttons) override;
    QString OpenFile(QWidget*, const QString& title, const QString& folder, const QString& fileName,
                     const QString& filter) override;
    QString SaveFile(QWidget*, const QString& title, const QString& folder, const QString& fileName,
                     const QString& filter, const QString& defaultSuffix) override;
    QString ChooseFolder(QWidget*, const QString& title, const QString& folder) override;
    std::optional<QColor> ChooseColour(QWidget*, const QColor& initial,
                                       const QString& title) override;
    bool SetupPrinter(QWidget*, QPrinter& printer) override;

    // The texts of the message boxes shown so far.
    QStringList Messages() const;

    std::deque<Answer> answers;
    std::vector<Asked> asked;
    int unexpected = 0;
    // Folder and default suffix of the last file dialog, for tests that check them.
    QString lastFolder;
    QString lastSuffix;

private:
    template <class T>
    std::optional<T> Next();
};

}  // namespace vixo
