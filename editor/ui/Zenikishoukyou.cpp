/*
 * The modal "erase the entire area" dialog, with eleven radio buttons choosing which dot kinds to
 * erase from the page. Ask first checks the button that matches the session's target filter and
 * dot kind, then runs the dialog. Any click on a button recomputes rule_ and kind_ in
 * TargetClicked. Execute erases by those values, keeps the braille lines and writes a snapshot,
 * after which UnDo is enabled. UnDo puts the dots and lines back and is disabled again, so it
 * works once per execution.
 */
#include "Zenikishoukyou.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "EditorSession.h"
#include "Named.h"
#include "tools/AreaTransforms.h"

using namespace vixo;

// In rule, 1 erases only kind, 2 erases every kind (so kind is 0), and 3 erases every kind except
// kind. The order sets the layout: entries 0..5 fill column 0, and entries 6..10 fill rows 0..4 of
// column 1.
const std::array<TZenikiShoukyoForm::Target, 11> TZenikiShoukyoForm::kTargets = {{
    {"TT1RB", "S-size only", kDotS, 1},
    {"TT2RB", "M-size only", kDotM, 1},
    {"TT3RB", "L-size only", kDotL, 1},
    {"TT5nomiRB", "LL-size only", kDotLL, 1},
    {"TT4RB", "Hidden dot only", kDotHidden, 1},
    {"TT1234RB", "All kind of dot", 0, 2},
    {"TT234RB", "Except S-size", kDotS, 3},
    {"TT134RB", "Except M-size", kDotM, 3},
    {"TT124RB", "Except L-size", kDotL, 3},
    {"TT5igaiRB", "Except LL-size", kDotLL, 3},
    {"TT123RB", "Except Hidden dot", kDotHidden, 3},
}};

TZenikiShoukyoForm::TZenikiShoukyoForm(EditorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ZenikiShoukyoForm"));
    setWindowTitle(QStringLiteral("  Erase the entire Area"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Target"), this);
    auto* grid = new QGridLayout(group);
    // The "only" buttons and "All" on the left, the "Except" buttons on the right.
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(kTargets[i].caption), group),
                             kTargets[i].name);
        const bool except = kTargets[i].rule == 3;
        grid->addWidget(button, except ? int(i) - 6 : int(i), except ? 1 : 0);
        connect(button, &QRadioButton::clicked, this, [this] { TargetClicked(); });
        buttons_[i] = button;
    }
    column->addWidget(group);
    auto* row = new QHBoxLayout;
    auto* execute = Named(new QPushButton(QStringLiteral("Execute"), this), "ZenikiShoukyoJikkouB");
    modosuB_ = Named(new QPushButton(QStringLiteral("UnDo"), this), "ModosuB");
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "CanselB");
    for (QPushButton* button : {execute, modosuB_, close}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    column->addLayout(row);
    connect(execute, &QPushButton::clicked, this, [this] { ZenikiShoukyoJikkouBClick(); });
    connect(modosuB_, &QPushButton::clicked, this, [this] { ModosuBClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TZenikiShoukyoForm::CheckCurrentTarget() {
    const int filter = session_.tool.targetFilter;
    const int kind = session_.drawing.dotKind;
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        const Target& t = kTargets[i];
        // Filter 2 matches only "All"; other filters need both the rule and the kind to match.
        // Example: filter 3 with kind kDotM checks TT134RB. When nothing matches, no button is
        // checked by this call.
        const bool match = filter == 2 ? t.rule == 2 : (t.rule == filter && t.kind == kind);
        if (match) buttons_[i]->setChecked(true);
    }
    TargetClicked();
}

// The "All" entry has kind 0 and keeps kind_ from before, which rule 2 does not use. With no
// button checked, rule_ and kind_ stay as they were.
void TZenikiShoukyoForm::TargetClicked() {
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        if (!buttons_[i]->isChecked()) continue;
        rule_ = kTargets[i].rule;
        if (kTargets[i].kind != 0) kind_ = kTargets[i].kind;
    }
}

void TZenikiShoukyoForm::Ask() {
    // Nothing has been erased in this showing yet, so UnDo starts disabled.
    modosuB_->setEnabled(false);
    CheckCurrentTarget();
    exec();
}

void TZenikiShoukyoForm::ZenikiShoukyoJikkouBClick() {
    DotPage& page = session_.Page();
    ClearPageByKind(page, kind_, rule_);
    // The decoded braille lines go with the dots; "UnDo" brings them back.
    keptLines_ = session_.brailleLines;
    session_.brailleLines.Clear();
    session_.WriteSnapshot();
    modosuB_->setEnabled(true);
}

void TZenikiShoukyoForm::ModosuBClick() {
    // The check also covers a call made after Backspace has already disabled the button.
    if (!modosuB_->isEnabled()) return;
    RestoreListedDots(session_.Page());
    session_.WriteSnapshot();
    session_.brailleLines = keptLines_;
    modosuB_->setEnabled(false);
}

// Shift+Backspace asks for a redo. A plain Backspace asks for an undo only while UnDo is enabled,
// and disables UnDo afterwards. Backspace never reaches QDialog.
void TZenikiShoukyoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ShiftModifier) {
            emit RedoWanted();
        } else if (modosuB_->isEnabled()) {
            emit UndoWanted();
            modosuB_->setEnabled(false);
        }
        return;
    }
    // Esc ends the dialog as accepted, the same way the Close button does.
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
