/*
 * Builds the braille settings dialog and moves values between its controls and two stores: the
 * session's settings (input method, character size, cursor, cell display, six-key layout) and the
 * preferences file (notation rules and reading). LoadValues fills the controls from both when the
 * dialog is built and each time it is shown, so edits left in a dialog that was closed without
 * "OK" give way to the stored values. Only Button1Click writes back. The combo boxes store item
 * indexes rather than the numbers they show, and each key is checked before it replaces the stored
 * one. StoreNotation then updates the session and rewrites the preferences file only when one of
 * its two choices changed.
 */
#include "Tenjisettei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "DialogLayout.h"
#include "EditorSession.h"
#include "Preferences.h"
#include "WindowPlacement.h"

namespace {

// A stored item index shown in a combo box; a value outside its items shows the first one.
void ShowIndex(QComboBox* box, int index) {
    // An index from a damaged or older settings file, such as 15 for a box of 10 items, or -1,
    // falls back to item 0 instead of leaving the box empty.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

// The item index to store: a box left without a selection keeps the stored value.
int IndexOf(const QComboBox* box, int stored) {
    // currentIndex() is -1 only when nothing is selected; every box here is filled with items
    // before it can be read.
    return box->currentIndex() >= 0 ? box->currentIndex() : stored;
}

}  // namespace

TTenjiSetteiForm::TTenjiSetteiForm(vixo::EditorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TenjiSetteiForm"));
    setWindowTitle(QStringLiteral("  Settings about Braille"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("These settings will be  saved."), this));

    // The settings keep the item index, not the value shown. For TextSizeCB, index 3 means 16,
    // since the items run 10, 12, … 28 (ten items). For IMSCB, index 0 means one cursor cell.
    TNMCB = new QComboBox(this);
    TNMCB->setObjectName(QStringLiteral("TNMCB"));
    TNMCB->addItems({QStringLiteral("Alphabet etc."), QStringLiteral("6 keys")});
    TextSizeCB = new QComboBox(this);
    TextSizeCB->setObjectName(QStringLiteral("TextSizeCB"));
    for (int size = 10; size <= 28; size += 2) TextSizeCB->addItem(QString::number(size));
    IMSCB = new QComboBox(this);
    IMSCB->setObjectName(QStringLiteral("IMSCB"));
    // arg(cells, 2) pads to a field width of two, so " 1" lines up under "12".
    for (int cells = 1; cells <= 12; ++cells) IMSCB->addItem(QStringLiteral("%1").arg(cells, 2));
    CursolCB = new QComboBox(this);
    CursolCB->setObjectName(QStringLiteral("CursolCB"));
    CursolCB->addItems({QStringLiteral("Underbar"), QStringLiteral("Crossing lines")});

    layout->addLayout(CaptionedComboGrid(this, {{"Input method :", TNMCB},
                                                {"Size of character :", TextSizeCB},
                                                {"Number of cursor cells :", IMSCB},
                                                {"Shape of cursor :", CursolCB}}));

    // The box is checked when the stored cellsHidden is 0, so its sense is the reverse of the
    // stored flag. Button1Click turns it back the same way.
    TenjiWakuCB =
        new QCheckBox(QStringLiteral("Display cells from cursor position to right end."), this);
    TenjiWakuCB->setObjectName(QStringLiteral("TenjiWakuCB"));
    layout->addWidget(TenjiWakuCB);

    auto* keys = new QGroupBox(this);
    auto* keyLayout = new QGridLayout(keys);
    RTNKCB = new QComboBox(keys);
    RTNKCB->setObjectName(QStringLiteral("RTNKCB"));
    RTNKCB->addItems({QStringLiteral("FDS-JKL"), QStringLiteral("OKM-EFV"),
                      QStringLiteral("EFV-OKM"), QStringLiteral("User setting")});
    keyLayout->addWidget(new QLabel(QStringLiteral("Key position of Braille code input :"), keys),
                         0, 0, 1, 6);
    keyLayout->addWidget(RTNKCB, 1, 0, 1, 6, Qt::AlignLeft);
    keyLayout->addWidget(new QLabel(QStringLiteral("User setting of key position :"), keys), 2, 0,
                         1, 6);
    // One column per dot: a caption label in row 3 and a one-character box for the user key in row
    // 4. TN6E[dot] holds dot + 1, so TN6E[0] is the TN61E box.
    for (int dot = 0; dot < 6; ++dot) {
        auto* label = new QLabel(QString(QChar(0xFF11 + dot)), keys);
        label->setAlignment(Qt::AlignCenter);
        keyLayout->addWidget(label, 3, dot);
        TN6E[dot] = new QLineEdit(keys);
        TN6E[dot]->setObjectName(QStringLiteral("TN6%1E").arg(dot + 1));
        TN6E[dot]->setMaxLength(1);
        TN6E[dot]->setAlignment(Qt::AlignCenter);
        // The width of three 'W' characters leaves room for any single key character whatever the
        // font.
        TN6E[dot]->setFixedWidth(TN6E[dot]->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
        keyLayout->addWidget(TN6E[dot], 4, dot, Qt::AlignCenter);
    }
    layout->addWidget(keys);

    NotationRulesCB = new QCheckBox(
        QStringLiteral("Japanese braille notation rules (letter signs, connectors, spacing)"),
        this);
    NotationRulesCB->setObjectName(QStringLiteral("NotationRulesCB"));
    layout->addWidget(NotationRulesCB);

    auto* readingRow = new QHBoxLayout;
    readingRow->addWidget(new QLabel(QStringLiteral("Read braille as:"), this));
    ReadingCB = new QComboBox(this);
    ReadingCB->setObjectName(QStringLiteral("ReadingCB"));
    ReadingCB->addItems({QStringLiteral("Japanese"), QStringLiteral("Alphabet")});
    readingRow->addWidget(ReadingCB);
    readingRow->addStretch(1);
    layout->addLayout(readingRow);

    auto* okButton = Named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, [this] { Button1Click(); });
    vixo::FixSizeWithTitle(this);
    // The controls show the stored values from the start, even before the first showEvent.
    LoadValues();
}

void TTenjiSetteiForm::showEvent(QShowEvent* event) {
    // Reloading on every show throws away anything typed in an earlier showing that ended without
    // "OK".
    LoadValues();
    QDialog::showEvent(event);
}

void TTenjiSetteiForm::LoadValues() {
    const vixo::Settings& s = session_.settings;
    ShowIndex(TNMCB, s.braille.inputMethod);
    ShowIndex(TextSizeCB, s.braille.characterSize);
    ShowIndex(IMSCB, s.braille.cursorCells);
    ShowIndex(CursolCB, s.braille.cursorShape);
    TenjiWakuCB->setChecked(s.braille.cellsHidden == 0);
    ShowIndex(RTNKCB, s.braille.keyPosition);
    for (int dot = 0; dot < 6; ++dot) {
        // Each stored key is one char, shown as a Latin-1 character.
        TN6E[dot]->setText(QString(QLatin1Char(s.braille.keys[dot])));
    }
    // The two notation controls reflect the session's choices, which StoreNotation keeps equal to
    // the preferences it writes.
    NotationRulesCB->setChecked(session_.brailleNotation == vixo::BrailleNotation::Standard);
    ReadingCB->setCurrentIndex(session_.brailleReading == vixo::BrailleReading::Japanese ? 0 : 1);
}

void TTenjiSetteiForm::Button1Click() {
    vixo::Settings& s = session_.settings;
    s.braille.inputMethod = IndexOf(TNMCB, s.braille.inputMethod);
    s.braille.characterSize = IndexOf(TextSizeCB, s.braille.characterSize);
    s.braille.cursorCells = IndexOf(IMSCB, s.braille.cursorCells);
    s.braille.cursorShape = IndexOf(CursolCB, s.braille.cursorShape);
    // Reverses the check box's sense: checked means cells are displayed, so cellsHidden becomes 0.
    s.braille.cellsHidden = TenjiWakuCB->isChecked() ? 0 : 1;
    s.braille.keyPosition = IndexOf(RTNKCB, s.braille.keyPosition);
    for (int dot = 0; dot < 6; ++dot) {
        // One printable ASCII character per dot, kept in lower case; an empty box or another
        // character keeps the stored key.
        const QString text = TN6E[dot]->text();
        if (text.isEmpty()) continue;
        // Only the first character counts, lowered first, so typing "F" stores 'f'.
        const char16_t key = text.front().toLower().unicode();
        // The range 0x21 to 0x7E leaves out space, control characters and anything beyond ASCII. A
        // full-width letter, for example, leaves the stored key as it was.
        if (key > 0x20 && key < 0x7F) s.braille.keys[dot] = char(key);
    }
    // The settings fields are all set before the preferences are written and the dialog is
    // accepted.
    StoreNotation();
    accept();
}

void TTenjiSetteiForm::StoreNotation() {
    const bool rules = NotationRulesCB->isChecked();
    // An index of -1 (no selection) counts as Japanese, like index 0.
    const bool japanese = ReadingCB->currentIndex() != 1;
    session_.brailleNotation =
        rules ? vixo::BrailleNotation::Standard : vixo::BrailleNotation::Literal;
    session_.brailleReading =
        japanese ? vixo::BrailleReading::Japanese : vixo::BrailleReading::Alphabet;
    // The other preferences belong to other windows: they are written back as read. Like the
    // settings file, a preferences file that cannot be written keeps the choice for this run.
    vixo::Preferences preferences = vixo::ReadPreferences();
    // When the file already holds both choices it is not written again. Only the session values
    // above change, and those already match.
    if (preferences.brailleNotationRules == rules && preferences.brailleReadsJapanese == japanese) {
        return;
    }
    preferences.brailleNotationRules = rules;
    preferences.brailleReadsJapanese = japanese;
    vixo::WritePreferences(preferences);
}
