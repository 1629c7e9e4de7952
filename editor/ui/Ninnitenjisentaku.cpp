/*
 * A modal dialog with two buttons that asks where braille is written. Each button records its
 * choice and accepts the dialog; Ask clears the choice, runs the dialog and returns what was
 * recorded, so a dialog closed any other way gives kNoChoice.
 */
#include "Ninnitenjisentaku.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "WindowPlacement.h"

TNinniTenjiSentakuForm::TNinniTenjiSentakuForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NinniTenjiSentakuForm"));
    setWindowTitle(QStringLiteral("Select the writing position"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    FreeButton = new QPushButton(QStringLiteral("Free position"), this);
    FreeButton->setObjectName(QStringLiteral("FreeButton"));
    StandardButton = new QPushButton(QStringLiteral("Standard position"), this);
    StandardButton->setObjectName(QStringLiteral("StandardButton"));
    for (QPushButton* button : {FreeButton, StandardButton}) {
        button->setMinimumHeight(button->sizeHint().height() + 12);
        // Neither button becomes the default when it gets focus, so pressing Enter does not pick a
        // position on its own.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(FreeButton, &QPushButton::clicked, this, [this] {
        choice_ = kFreePosition;
        accept();
    });
    connect(StandardButton, &QPushButton::clicked, this, [this] {
        choice_ = kStandardPosition;
        accept();
    });
    vixo::FixSizeWithTitle(this);
}

TNinniTenjiSentakuForm::Choice TNinniTenjiSentakuForm::Ask() {
    // Cleared first, so a dialog closed with Escape or the title bar does not report the previous
    // run's choice.
    choice_ = kNoChoice;
    exec();
    return choice_;
}
