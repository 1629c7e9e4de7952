// What the print dialogs of both programs (and the editor's ink print) share: the number of copies, the current
// printer's name, paper and orientation, the printer set-up, and the print job itself on the
// printer's full page (the geometry is measured from the sheet's corner, not from a margin) at
// the printer's own resolution.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>

#include "PrintJob.h"
#include "TactilePrint.h"

class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The printer of the print dialogs, one for the run: it starts at the system's default printer,
// and what "Setup the printer" chooses in one dialog stays chosen in every dialog sharing it.
// Without a system printer it prints to a PDF file named after the document, until the user
// chooses another printer or file.
class PrinterChoice {
public:
    PrinterChoice() : printer_(QPrinter::HighResolution) {}
    QPrinter& Printer() { return printer_; }
    // Before a dialog shows: the PDF file for the document, unless a printer or a file was
    // chosen (a file named here before follows the document).
    void SuggestFile(const QString& pdf);
    // The PDF file named after a document: its folder, its name with `suffix` and ".pdf".
    static QString PdfFor(const QString& documentPath, const QString& suffix = {});

private:
    QPrinter printer_;
    QString suggested_;
};

class TactilePrintDialog : public QDialog {
    Q_OBJECT
public:
    // The printer is one for the run: what "Setup the printer" chooses stays chosen.
    TactilePrintDialog(const QString& caption, const QString& printCaption, QWidget* parent);

    QPrinter& Printer() { return choice_->Printer(); }
    // From now on this dialog prints with the other's printer: a choice made in either is
    // the choice of both.
    void SharePrinterWith(const TactilePrintDialog& other) { choice_ = other.choice_; }
    // Refreshes the printer fields from the current printer.
    void FormActivate();
    // "Setup the printer".
    void Button1Click();
    // The printer name, paper and orientation fields.
    QString PaperField() const;
    QString OrientationField() const;
    // The platform's paper codes 8, 9, 12, 13 by name, "Others" for any other paper.
    static QString PaperName(const QPageSize& size);

protected:
    void showEvent(QShowEvent* event) override;
    // A read-only field, inserted at `row` of the fields.
    QLineEdit* InsertField(int row, const QString& label, const char* name);
    int Copies() const;
    // The PDF file printed to when no printer or file was chosen (see PrinterChoice).
    void SuggestFile(const QString& pdf) { choice_->SuggestFile(pdf); }
    QSpinBox* CopiesBox() const { return busuUD_; }
    // After "Setup the printer" chose a printer.
    virtual void PrinterChosen() {}
    // Runs a job on the printer's full page (a PDF file through the checked write path: a
    // file that cannot be written whole leaves the old one); a failure is reported in an
    // "Attention" message and gives nothing, success the number of sheets printed.
    std::optional<int> RunJob(const std::function<vixo::PrintJobResult(QPagedPaintDevice&)>& job);
    // Runs the job; a failure is reported in an "Attention" message and gives nothing, success
    // the number of sheets printed.
    std::optional<int> Print(const std::function<void(vixo::TactileSheets&)>& print);
    // Where the job went: the PDF file's name, or the printer's name.
    QString Target(bool& toFile) const;

    QPushButton* printB_;

private:
    QFormLayout* form_;
    QSpinBox* busuUD_;
    QLineEdit* printerMeiE_;
    QLineEdit* yousiE_;
    QLineEdit* printMukiE_;
    QPushButton* button1_;
    std::shared_ptr<PrinterChoice> choice_;
};
