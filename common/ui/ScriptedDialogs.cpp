/*
 * Answers each Dialogs call from the answers deque in order and appends a record of the call to
 * asked. Next pops the front answer and returns it only if it holds the type the call expects. A
 * wrong-typed answer is still consumed and counted in unexpected, and so is a call that finds the
 * deque empty.
 */
#include "ScriptedDialogs.h"

#include <QFileInfo>

namespace vixo {

template <class T>
std::optional<T> ScriptedDialogs::Next() {
    if (answers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    // The front answer is popped even when its type does not match, so one mismatch does not push
    // later answers onto the wrong calls.
    Answer answer = answers.front();
    answers.pop_front();
    if (auto* value = std::get_if<T>(&answer)) return *value;
    ++unexpected;
    return std::nullopt;
}

int ScriptedDialogs::Message(QWidget*, const QString& text, const QString& title, Icon icon,
                             int buttons) {
    asked.push_back({QStringLiteral("message"), text, title, buttons, icon});
    // Only an exact Ok skips the queue; Ok|Cancel still consumes an answer.
    if (buttons == Ok) {
        // A plain notice needs no scripted answer.
        return Ok;
    }
    auto answer = Next<int>();
    if (answer) return *answer;
    // Without an answer, the same order as a closed Qt box applies: Cancel, then No, then Ok.
    return (buttons & Cancel) ? Cancel : (buttons & No) ? No : Ok;
}

QString ScriptedDialogs::OpenFile(QWidget*, const QString& title, const QString& folder,
                                  const QString& fileName, const QString&) {
    asked.push_back({QStringLiteral("open"), title, fileName});
    lastFolder = folder;
    return Next<QString>().value_or(QString());
}

QString ScriptedDialogs::SaveFile(QWidget*, const QString& title, const QString& folder,
                                  const QString& fileName, const QString&,
                                  const QString& defaultSuffix) {
    asked.push_back({QStringLiteral("save"), title, fileName});
    lastFolder = folder;
    lastSuffix = defaultSuffix;
    QString answer = Next<QString>().value_or(QString());
    // As the real dialog does: a name typed without extension gets the default suffix.
    if (!answer.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(answer).suffix().isEmpty()) {
        answer += QLatin1Char('.') + defaultSuffix;
    }
    return answer;
}

QString ScriptedDialogs::ChooseFolder(QWidget*, const QString& title, const QString& folder) {
    asked.push_back({QStringLiteral("folder"), title, folder});
    return Next<QString>().value_or(QString());
}

std::optional<QColor> ScriptedDialogs::ChooseColour(QWidget*, const QColor&, const QString& title) {
    asked.push_back({QStringLiteral("colour"), title, QString()});
    // No usable answer gives nullopt, the cancelled result.
    return Next<QColor>();
}

bool ScriptedDialogs::SetupPrinter(QWidget*, QPrinter&) {
    asked.push_back({QStringLiteral("printer"), QString(), QString()});
    // No usable answer counts as not confirmed.
    return Next<bool>().value_or(false);
}

QStringList ScriptedDialogs::Messages() const {
    QStringList texts;
    for (const auto& entry : asked) {
        // Only message entries are collected; the file dialog titles that are also stored in text
        // are skipped.
        if (entry.kind == QLatin1String("message")) texts << entry.text;
    }
    return texts;
}

}  // namespace vixo
