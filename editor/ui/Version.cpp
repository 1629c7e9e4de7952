#include "Version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "WindowPlacement.h"

TVersionForm::TVersionForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(QStringLiteral("Version information"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    auto* name = new QLabel(QStringLiteral("Vixo NQ　ver.1.02"), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* date = new QLabel(QStringLiteral("Release : 2026-12"), this);
    date->setAlignment(Qt::AlignCenter);
    layout->addWidget(date);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseB"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignCenter);
    vixo::FixSizeWithTitle(this);
}

void TVersionForm::keyPressEvent(QKeyEvent* event) {
    // Any key closes the window.
    (void)event;
    accept();
}
