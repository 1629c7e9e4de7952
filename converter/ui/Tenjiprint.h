// The converter's "  3D-Print" dialog: copies, the paper of the conversion, the printer's
// name, paper and orientation, the printer set-up, and printing the converter grid as
// filled discs through a QPainter on the QPrinter (a system printer or a PDF file).
#pragma once

#include <QDialog>
#include <QPrinter>

#include "DotFile.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

class TTenjiPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit TTenjiPrintForm(QWidget* parent = nullptr);

    // Before showing: the grid to print and the paper chosen in the main window.
    void Prepare(const vixo::ConverterGrid* grid, bool b5);
    void FormActivate();
    void Button1Click();
    void PrintBClick();
    // Closing in any way ends the dialog with OK.
    void reject() override;

    QPrinter& Printer() { return printer_; }
    // What the last print wrote where ("Printed 1 page to a.pdf."); empty when nothing was
    // printed since Prepare.
    const QString& Printed() const { return printed_; }
    // Printer fields by the platform's codes.
    static QString PaperName(const QPageSize& size);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* busuUD_;
    QLineEdit* kataRyouE_;
    QLineEdit* printerMeiE_;
    QLineEdit* yousiE_;
    QLineEdit* printMukiE_;
    QPushButton* printB_;
    QPushButton* button1_;
    QPrinter printer_;
    const vixo::ConverterGrid* grid_ = nullptr;
    QString printed_;
};
