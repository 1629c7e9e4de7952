/*
 * Fills an empty dialog with the name line in larger bold type, one centred label per line of
 * text, and a default button that accepts the dialog, then fixes the dialog's size.
 */
#include "VersionWindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "WindowPlacement.h"

namespace vixo {

void FillVersionWindow(QDialog& window, const QString& nameAndVersion, const QStringList& lines,
                       const QString& button, const char* buttonName) {
    window.setWindowTitle(QStringLiteral("Version information"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    auto* name = new QLabel(nameAndVersion, &window);
    QFont big = name->font();
    // One and a half times the dialog's default point size.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    for (const QString& line : lines) {
        auto* label = new QLabel(line, &window);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* close = new QPushButton(button, &window);
    close->setObjectName(QString::fromLatin1(buttonName));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignCenter);
    // This comes last because the fixed size is taken from the size hint of the layout filled
    // above, then widened for the title.
    FixSizeWithTitle(&window);
}

}  // namespace vixo
