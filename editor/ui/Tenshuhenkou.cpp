/*
 * Builds the dot-kind change window and keeps the session's before and after kinds equal to its
 * two columns of radio buttons. The window changes no mode itself: its combo box, Esc and F10
 * reach the main window only as signals, and the main window calls ShowForMode to set the combo
 * box and show the window. In both columns kinds 1 to 5 index the button arrays as kind - 1,
 * whatever order the buttons are shown in.
 */
#include "Tenshuhenkou.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "EditorSession.h"
#include "Named.h"

TTenshuHenkouForm::TTenshuHenkouForm(vixo::EditorSession& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session) {
    setObjectName(QStringLiteral("TenshuHenkouForm"));
    setWindowTitle(QStringLiteral("Change the kind of dot"));
    setModal(false);
    auto* column = new QVBoxLayout(this);
    henkouCB_ = Named(new QComboBox(this), "HenkouCB");
    henkouCB_->addItems({QStringLiteral("Convert the specified area"),
                         QStringLiteral("Convert small areas continuously")});
    column->addWidget(henkouCB_);
    connect(henkouCB_, &QComboBox::activated, this, [this] { HenkouCBChange(); });

    auto* groups = new QHBoxLayout;
    column->addLayout(groups);
    // Top to bottom: S, M, L, LL, hidden.
    static const int kOrder[] = {1, 2, 3, 5, 4};
    static const char* const kCaptions[] = {"S-size", "M-size", "L-size", "Hidden", "LL-size"};
    auto group = [&](const char* title, const char* prefix, std::array<QRadioButton*, 5>& buttons,
                     int checkedKind) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* rows = new QVBoxLayout(box);
        for (int kind : kOrder) {
            auto* button = new QRadioButton(QString::fromLatin1(kCaptions[kind - 1]), box);
            button->setObjectName(
                QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(kind));
            // A stored kind outside 1 to 5 checks no button in its column. KindClicked then leaves
            // that stored value alone.
            button->setChecked(kind == checkedKind);
            connect(button, &QRadioButton::clicked, this, [this] { KindClicked(); });
            // Each column has its own group box, so the auto-exclusive radio buttons of "before"
            // and "after" do not clear each other.
            rows->addWidget(button);
            buttons[kind - 1] = button;
        }
        groups->addWidget(box);
    };
    group("before", "Moto", moto_, session_.tool.kindBefore);
    group("after", "Ato", ato_, session_.tool.kindAfter);

    auto* close = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "CloseB");
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    column->addWidget(close, 0, Qt::AlignRight);
}

int TTenshuHenkouForm::ComboMode() const {
    return henkouCB_->currentIndex() == 1 ? vixo::Code(vixo::ToolModeId::ChangeKindContinuous)
                                          : vixo::Code(vixo::ToolModeId::ChangeKind);
}

void TTenshuHenkouForm::ShowForMode(int mode) {
    {
        // Keeps setting the combo box to the mode's item from being reported as a change of its
        // own.
        const QSignalBlocker block(henkouCB_);
        henkouCB_->setCurrentIndex(mode == vixo::ToolModeId::ChangeKindContinuous ? 1 : 0);
    }
    if (!isVisible()) {
        adjustSize();
        // Emitted before show(), so the receiver can place the resized window before it appears.
        emit PlacementWanted();
        show();
    }
    // The main window keeps the keyboard.
    if (parentWidget()) parentWidget()->activateWindow();
}

void TTenshuHenkouForm::HenkouCBChange() {
    // An empty combo box is put back on its first item, which then gives mode 38.
    if (henkouCB_->currentIndex() < 0) henkouCB_->setCurrentIndex(0);
    emit ModeWanted(ComboMode());
}

void TTenshuHenkouForm::KindClicked() {
    // Reads every button of both columns. Whichever button is checked in each column becomes the
    // stored kind, whichever button was clicked.
    for (int kind = 1; kind <= 5; ++kind) {
        if (moto_[kind - 1]->isChecked()) session_.tool.kindBefore = kind;
        if (ato_[kind - 1]->isChecked()) session_.tool.kindAfter = kind;
    }
}

void TTenshuHenkouForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Caught here before QDialog's handling, which would reject and hide the window on
            // Esc. The main window decides instead.
            emit BasicModeWanted();
            return;
        case Qt::Key_F10:
            emit OverwriteSaveWanted();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}
