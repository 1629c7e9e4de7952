/*
 * The converter's 3D-print dialog, built on the shared tactile print dialog with a paper-size
 * field added at row 1. Prepare comes before showing: it sets the grid and clears the last status.
 * Print sends the whole converter grid through the base dialog's Print and records a status text.
 */
#include "Tenjiprint.h"

#include <QLineEdit>
#include <QPushButton>

#include "KelmoOutput.h"

using namespace vixo;

TTenjiPrintForm::TTenjiPrintForm(QWidget* parent)
    : TactilePrintDialog(QStringLiteral("  3D-Print"), QStringLiteral("Start to 3D-Print"),
                         parent) {
    setObjectName(QStringLiteral("TenjiPrintForm"));
    kataRyouE_ = InsertField(1, QStringLiteral("Paper size :"), "KataRyouE");
    connect(printB_, &QPushButton::clicked, this, &TTenjiPrintForm::PrintBClick);
}

void TTenjiPrintForm::Prepare(const ConverterGrid* grid, bool b5) {
    grid_ = grid;
    printed_.clear();
    kataRyouE_->setText(b5 ? QStringLiteral("B5") : QStringLiteral("A4"));
}

void TTenjiPrintForm::PrintBClick() {
    // Without Prepare there is no grid, and the click does nothing.
    if (!grid_) return;
    const int copies = Copies();
    const auto sheets = Print(
        [this, copies](TactileSheets& sheets) { PrintConverterGrid(*grid_, copies, sheets); });
    // When Print yields nothing, the dialog stays open with no status.
    if (!sheets) return;
    bool toFile = false;
    const QString target = Target(toFile);
    printed_ = PrintedStatus(*sheets, target, toFile);
    accept();
}

void TTenjiPrintForm::reject() { accept(); }
