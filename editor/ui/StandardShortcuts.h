// The desktop's usual keys for the editor's menu items, beside the editor's own keys (the
// F-keys, BackSpace, Esc, Ctrl+S, Enter and the arrows). None of them is one of those: they
// take only keys that the window would otherwise hand to the tool as a bare Ctrl press.
#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;
class QWidget;

struct StandardShortcut {
    const char* item;         // the menu item's object name
    const char* keys;         // in QKeySequence's portable text, several parted by "; "
    const char* description;  // as the list of hot keys shows it
};

inline constexpr StandardShortcut kStandardShortcuts[] = {
    {"VxoSinkiM", "Ctrl+N", "Create a sVXO-file"},
    {"VxoOpenM", "Ctrl+O", "Open a sVXO-file"},
    {"VxoHozonM", "Ctrl+Shift+S", "Save after naming"},
    {"PrintJikkouM", "Ctrl+P", "3D-print"},
    {"Exit1", "Ctrl+Q", "Exit (with the question whether to save)"},
    {"ModosuM", "Ctrl+Z", "UnDo"},
    {"YarinaosiM", "Ctrl+Shift+Z; Ctrl+Y", "ReDo"},
    {"ClipCopyM2", "Ctrl+C", "Copy to the clipboard (all kinds of dot)"},
    {"ClipCutM2", "Ctrl+X", "Cut and move to the clipboard (all kinds of dot)"},
    {"ClipPasteM", "Ctrl+V", "Paste from the clipboard"},
};

// The keys of a row of the table.
QList<QKeySequence> StandardShortcutKeys(const StandardShortcut& shortcut);
// Gives each menu item below `window` its keys (shown in the menus beside the captions).
void AssignStandardShortcuts(QWidget& window);
// True when the key press is one of the table's keys.
bool IsStandardShortcut(const QKeyEvent& event);
