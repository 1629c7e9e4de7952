/*
 * Builds the print dialog shared by the programs: a copies box and three read-only fields showing
 * the printer, paper and orientation of a PrinterChoice that sharing dialogs hold in common.
 * FormActivate refreshes those fields on every show and after the set-up button succeeds, and
 * PrinterChosen then lets subclasses react. RunJob refuses PDF output that has no file name,
 * switches the printer to full-page mode, and runs the job either on the printer or on a
 * QPdfWriter that copies its resolution and layout. Print wraps a sheet-drawing function as such a
 * job.
 */
#include "TactilePrintDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "Named.h"
#include "PrintJob.h"

using namespace vixo;

// The printer at its own resolution: the discs are converted to its pixels, and at the
// screen's resolution their diameters would be rounded too coarsely for the dot sizes.
TactilePrintDialog::TactilePrintDialog(const QString& caption, const QString& printCaption,
                                       QWidget* parent)
    : QDialog(parent), choice_(std::make_shared<PrinterChoice>()) {
    setWindowTitle(caption);
    form_ = new QFormLayout;
    busuUD_ = Named(new QSpinBox(this), "BusuUD");
    busuUD_->setRange(1, 999);
    busuUD_->setValue(1);
    form_->addRow(QStringLiteral("Number of copies :"), busuUD_);
    // The copies box is row 0 and these three fields take rows 1 to 3; InsertField lets a subclass
    // put further fields between them.
    printerMeiE_ = InsertField(1, QStringLiteral("Printer name :"), "PrinterMeiE");
    yousiE_ = InsertField(2, QStringLiteral("Paper size :"), "YousiE");
    printMukiE_ = InsertField(3, QStringLiteral("Orientation :"), "PrintMukiE");
    printB_ = Named(new QPushButton(printCaption, this), "PrintB");
    button1_ = Named(new QPushButton(QStringLiteral("Setup the printer"), this), "Button1");
    button1_->setToolTip(QString::fromUtf8("プリンタの選択、プロパティの設定をおこないます"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printB_);
    buttons->addWidget(button1_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addLayout(buttons);
    printerMeiE_->setMinimumWidth(260);
    // Only the set-up button is connected here; printB_ is left for subclasses to connect.
    connect(button1_, &QPushButton::clicked, this, &TactilePrintDialog::Button1Click);
}

void PrinterChoice::SuggestFile(const QString& pdf) {
    if (printer_.outputFormat() != QPrinter::PdfFormat) return;
    const QString current = printer_.outputFileName();
    // A file the user chose differs from the last suggestion and is kept, while an empty name or
    // the earlier suggestion is replaced. For example, after a.pdf was suggested, a suggestion of
    // b.pdf replaces it, but a chosen c.pdf stays.
    if (!current.isEmpty() && current != suggested_) return;
    printer_.setOutputFileName(pdf);
    suggested_ = pdf;
}

QString PrinterChoice::PdfFor(const QString& documentPath, const QString& suffix) {
    const QFileInfo document(documentPath);
    // completeBaseName drops only the last suffix, so /d/map.v2.vxt with suffix _ink gives
    // /d/map.v2_ink.pdf.
    return document.dir().filePath(document.completeBaseName() + suffix + QStringLiteral(".pdf"));
}

QLineEdit* TactilePrintDialog::InsertField(int row, const QString& label, const char* name) {
    auto* edit = Named(new QLineEdit(this), name);
    edit->setReadOnly(true);
    form_->insertRow(row, label, edit);
    return edit;
}

int TactilePrintDialog::Copies() const { return busuUD_->value(); }

QString TactilePrintDialog::PaperName(const QPageSize& size) {
    switch (size.id()) {
        case QPageSize::A3:
            return QStringLiteral("A3");
        case QPageSize::A4:
            return QStringLiteral("A4");
        case QPageSize::B4:
        case QPageSize::JisB4:
            return QStringLiteral("B4");
        case QPageSize::B5:
        case QPageSize::JisB5:
            return QStringLiteral("B5");
        default:
            return QStringLiteral("Others");
    }
}

void TactilePrintDialog::FormActivate() {
    const QPrinter& printer = choice_->Printer();
    QString name = printer.printerName();
    // A named printer shows its name; PDF output shows its file, or (none) when no file is set
    // yet.
    if (name.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat) {
        name = printer.outputFileName().isEmpty()
                   ? QStringLiteral("(none)")
                   : QStringLiteral("PDF: ") + printer.outputFileName();
    }
    printerMeiE_->setText(name);
    yousiE_->setText(PaperName(printer.pageLayout().pageSize()));
    printMukiE_->setText(printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? QStringLiteral("Landscape")
                             : QStringLiteral("Portrait"));
}

void TactilePrintDialog::showEvent(QShowEvent* event) {
    FormActivate();
    // The fields are refreshed before showing, so a choice made in another dialog sharing the
    // printer appears here.
    QDialog::showEvent(event);
}

void TactilePrintDialog::Button1Click() {
    // When SetupPrinter returns false, neither the fields nor PrinterChosen are touched.
    if (!AppDialogs().SetupPrinter(this, Printer())) return;
    FormActivate();
    PrinterChosen();
}

QString TactilePrintDialog::PaperField() const { return yousiE_->text(); }

QString TactilePrintDialog::OrientationField() const { return printMukiE_->text(); }

QString TactilePrintDialog::Target(bool& toFile) const {
    const QPrinter& printer = choice_->Printer();
    toFile = printer.outputFormat() == QPrinter::PdfFormat;
    // For a file, only its name is returned, without its folder.
    return toFile ? QFileInfo(printer.outputFileName()).fileName() : printer.printerName();
}

std::optional<int> TactilePrintDialog::Print(const std::function<void(TactileSheets&)>& print) {
    return RunJob(
        [&print](QPagedPaintDevice& device) { return RunTactilePrintJob(device, print); });
}

std::optional<int> TactilePrintDialog::RunJob(
    const std::function<PrintJobResult(QPagedPaintDevice&)>& job) {
    QPrinter& printer = Printer();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    // PDF output with no file has nowhere to go, so it is reported and nothing is printed.
    if (toFile && printer.outputFileName().isEmpty()) {
        AppDialogs().Attention(this, QStringLiteral("No printer is chosen. Choose one with "
                                                    "'Setup the printer'."));
        return std::nullopt;
    }
    // The positions are measured from the sheet's corner: no printer margin is added.
    printer.setFullPage(true);
    PrintJobResult result;
    if (toFile) {
        // A PDF file is written as every other file is: whole, or not at all.
        result = RunPdfFileJob(
            printer.outputFileName().toStdString(),
            [&printer](QPdfWriter& writer) {
                // The writer copies the printer's settings but with zero margins, matching the
                // full page set above.
                writer.setResolution(printer.resolution());
                writer.setPageLayout(printer.pageLayout());
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                writer.setCreator(printer.creator());
                writer.setTitle(printer.docName());
            },
            [&job](QPdfWriter& writer) { return job(writer); });
    } else {
        result = job(printer);
    }
    // On failure the error text is shown and no sheet count is returned.
    if (!result.Ok()) {
        AppDialogs().Attention(this, result.error);
        return std::nullopt;
    }
    return result.sheets;
}
