// The converter's "  3D-Print" dialog: the shared tactile print dialog with the paper of the
// conversion, printing the whole converter grid.
#pragma once

#include "DotFile.h"
#include "TactilePrintDialog.h"

class TTenjiPrintForm : public TactilePrintDialog {
    Q_OBJECT
public:
    explicit TTenjiPrintForm(QWidget* parent = nullptr);

    // Before showing: the grid to print and the paper chosen in the main window.
    void Prepare(const vixo::ConverterGrid* grid, bool b5);
    void PrintBClick();
    // Closing in any way ends the dialog with OK.
    void reject() override;

    // What the last print wrote where ("Printed 1 page to a.pdf."); empty when nothing was
    // printed since Prepare.
    const QString& Printed() const { return printed_; }

private:
    QLineEdit* kataRyouE_;
    const vixo::ConverterGrid* grid_ = nullptr;
    QString printed_;
};
