// Every message box, question, file, colour and printer dialog of both programs goes through
// this interface. The application installs the Qt implementation; tests install a scripted
// one that answers from a queue and records what was asked, so no test blocks on a window.
#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace vixo {

class Dialogs {
public:
    enum class Icon { Warning, Question, Information, None };
    // Buttons and answers; a question offers several of them or'ed together.
    enum Button : int { Ok = 1, Yes = 2, No = 4, Cancel = 8 };

    virtual ~Dialogs() = default;

    // Shows a message box; returns the button chosen (closing the box counts as Cancel when
    // offered, else No, else Ok).
    virtual int Message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                        int buttons) = 0;
    // File dialogs take the filter in the "description|patterns|description|patterns" form.
    // An empty result means the dialog was cancelled.
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& fileName, const QString& filter) = 0;
    // defaultSuffix (without dot) is added to a name typed without extension.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& fileName, const QString& filter,
                             const QString& defaultSuffix) = 0;
    virtual QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial,
                                               const QString& title) = 0;
    // Printer set-up; true when the user confirmed.
    virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;

    // Shorthand for the common "Attention" warning with an OK button.
    void Attention(QWidget* parent, const QString& text) {
        Message(parent, text, QStringLiteral("Attention"), Icon::Warning, Ok);
    }
};

// The application's dialogs; a QtDialogs until a test installs another.
Dialogs& AppDialogs();
// Installs dialogs (the previous ones are dropped); nullptr goes back to the Qt dialogs.
void SetAppDialogs(std::unique_ptr<Dialogs> dialogs);

// "desc|*.A|desc2|*.b" as a Qt name filter list "desc (*.a *.A);;desc2 (*.b *.B)": patterns are
// offered in both cases, since file systems here tell them apart.
QString QtNameFilters(const QString& pipeFilter);

}  // namespace vixo
