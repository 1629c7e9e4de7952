/*
 * Builds the hot-key window as a two-column grid of boxed labels, with no spacing between them, so
 * they read as a ruled table. The fixed table of editor keys comes first, then a heading spanning
 * both columns, then one row for each standard menu shortcut. Every label gets an object name
 * numbered by its row, so a given row can be found by name.
 */
#include "Helpkeykinouhyou.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "StandardShortcuts.h"
#include "WindowPlacement.h"

// Keys are full-width text stored as UTF-8 and read with fromUtf8. An empty description still gets
// its own framed cell, so the grid stays ruled. A key that appears twice, such as Ctrl, simply
// gets two separate rows.
const THelpKeyForm::HotKey THelpKeyForm::kHotKeys[24] = {
    {"Ｆ１", "Grid  Function ON / Display only / OFF"},
    {"Ｆ２", "Display the center line or not"},
    {"Ｆ３", "Display hidden dots or not"},
    {"Ｆ４", ""},
    {"Ｆ５", ""},
    {"Ｆ６", "Display dot-represented cells of Braille or not"},
    {"Ｆ７", "Display the position for Braille writing or not"},
    {"Ｆ８", "Decode Braille(fixed position) into letters or not"},
    {"Ｆ９", ""},
    {"Ｆ１０ ， Ｃｔｒｌ＋Ｓ", "Overwrite save"},
    {"Ｆ１１", "Display the image of entire area or not"},
    {"Ｆ１２", ""},
    {"Ａｌｔ", "Activate the menu bar"},
    {"ＢａｃｋＳｐａｃｅ", "UnDo"},
    {"Ｓｈｉｆｔ＋ＢａｃｋＳｐａｃｅ", "ReDo"},
    {"Ｅｓｃ", "Out of the mode ( -> Freehand -> Exit )"},
    {"Ｃｔｒｌ", "Specify the previous starting point as the next starting point"},
    {"Ｓｈｉｆｔ", "Specify the previous ending point as the next ending point"},
    {"Ｃｔｒｌ", "Change the figure to edit/modify"},
    {"Ｉｎｓｅｒｔ", "Display the under screen picture or not"},
    {"Ｐａｇｅ Ｄｏｗｎ／Ｕｐ", ""},
    {"← , ↑ , → , ↓", "Move the mouse cursol"},
    {"Ｅｎｔｅｒ", "Alternative to left-clicking  (in drawing a figure) "},
    {"Ａｌｔ＋Ｅｎｔｅｒ", "Alternative to right-clicking (in drawing a figure)"},
};

THelpKeyForm::THelpKeyForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpKeyForm"));
    setWindowTitle(QStringLiteral("  List of hot keys"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // The lambda shares row by reference, so each cell lands on whichever row the loops have
    // reached.
    int row = 0;
    // One framed cell per label, as a ruled table.
    auto cell = [this, grid, &row](const QString& text, int column, const QString& name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setFrameShape(QFrame::Box);
        label->setContentsMargins(6, 2, 6, 2);
        grid->addWidget(label, row, column);
    };
    for (const HotKey& hotKey : kHotKeys) {
        cell(QString::fromUtf8(hotKey.key), 0, QStringLiteral("KeyLabel%1").arg(row));
        cell(QString::fromUtf8(hotKey.description), 1,
             QStringLiteral("DescriptionLabel%1").arg(row));
        ++row;
    }
    // Below them the desktop's usual keys of the menu items, as the menus show them.
    auto* heading = new QLabel(QStringLiteral("Standard keys of the menus"), this);
    heading->setObjectName(QStringLiteral("StandardKeysLabel"));
    heading->setContentsMargins(6, 10, 6, 2);
    // The heading takes a row of its own: after the 24 hot keys at rows 0 to 23 it sits at row 24,
    // and the first shortcut goes to row 25.
    grid->addWidget(heading, row++, 0, 1, 2);
    // Shortcut labels are numbered from 0, apart from the grid row, so StandardKeyLabel0 is the
    // first shortcut even though it sits at row 25.
    int number = 0;
    for (const StandardShortcut& shortcut : kStandardShortcuts) {
        QStringList keys;
        // A shortcut with several key sequences shows all of them in one cell, joined by " , ", in
        // the platform's native text as the menus display it.
        for (const QKeySequence& key : StandardShortcutKeys(shortcut))
            keys << key.toString(QKeySequence::NativeText);
        cell(keys.join(QStringLiteral(" , ")), 0, QStringLiteral("StandardKeyLabel%1").arg(number));
        cell(QString::fromLatin1(shortcut.description), 1,
             QStringLiteral("StandardDescriptionLabel%1").arg(number));
        ++number;
        ++row;
    }
    // Only the description column takes spare width, so the key column stays as wide as its widest
    // label.
    grid->setColumnStretch(1, 1);
    vixo::FixSizeWithTitle(this);
}
