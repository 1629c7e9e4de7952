/*
 * Turns each table row's portable-text keys into key sequences, hands them to the menu actions
 * found by object name under a window, and tests a key press against every row's keys.
 */
#include "StandardShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

QList<QKeySequence> StandardShortcutKeys(const StandardShortcut& shortcut) {
    return QKeySequence::listFromString(QString::fromLatin1(shortcut.keys),
                                        QKeySequence::PortableText);
}

void AssignStandardShortcuts(QWidget& window) {
    for (const StandardShortcut& shortcut : kStandardShortcuts) {
        // A row whose item is not found below the window is skipped, so that item simply gets no
        // keys.
        if (auto* item = window.findChild<QAction*>(QString::fromLatin1(shortcut.item))) {
            item->setShortcuts(StandardShortcutKeys(shortcut));
        }
    }
}

bool IsStandardShortcut(const QKeyEvent& event) {
    // The press becomes a one-key sequence; a row such as "Ctrl+Shift+Z; Ctrl+Y" lists two
    // sequences, and either one matches.
    const QKeySequence pressed(event.keyCombination());
    for (const StandardShortcut& shortcut : kStandardShortcuts) {
        if (StandardShortcutKeys(shortcut).contains(pressed)) return true;
    }
    return false;
}
