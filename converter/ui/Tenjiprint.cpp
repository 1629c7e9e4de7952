#include "Tenjiprint.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "KelmoOutput.h"
#include "Named.h"
#include "TactilePrint.h"

using namespace vixo;

namespace {

// The tactile discs drawn by a QPainter on the printer.
class PainterPrintCanvas : public PrintCanvas {
public:
    PainterPrintCanvas(QPainter& painter, QPrinter& printer)
        : painter_(painter), printer_(printer) {}
    void Disc(const TactileDisc& box) override {
        painter_.drawEllipse(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    }
    void NewPage() override { printer_.newPage(); }

private:
    QPainter& painter_;
    QPrinter& printer_;
};

}  // namespace

// The printer at its own resolution: the discs are converted to its pixels, and at the
// screen's resolution their diameters would be rounded too coarsely for the dot sizes.
TTenjiPrintForm::TTenjiPrintForm(QWidget* parent)
    : QDialog(parent), printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("TenjiPrintForm"));
    setWindowTitle(QStringLiteral("  3D-Print"));
    auto* form = new QFormLayout;
    busuUD_ = Named(new QSpinBox(this), "BusuUD");
    busuUD_->setRange(1, 999);
    busuUD_->setValue(1);
    auto readOnly = [this](const char* name) {
        auto* edit = Named(new QLineEdit(this), name);
        edit->setReadOnly(true);
        return edit;
    };
    kataRyouE_ = readOnly("KataRyouE");
    printerMeiE_ = readOnly("PrinterMeiE");
    yousiE_ = readOnly("YousiE");
    printMukiE_ = readOnly("PrintMukiE");
    form->addRow(QStringLiteral("Number of copies :"), busuUD_);
    form->addRow(QStringLiteral("Paper size :"), kataRyouE_);
    form->addRow(QStringLiteral("Printer name :"), printerMeiE_);
    form->addRow(QStringLiteral("Paper size :"), yousiE_);
    form->addRow(QStringLiteral("Orientation :"), printMukiE_);
    printB_ = Named(new QPushButton(QStringLiteral("Start to 3D-Print"), this), "PrintB");
    button1_ = Named(new QPushButton(QStringLiteral("Setup the printer"), this), "Button1");
    button1_->setToolTip(QString::fromUtf8("プリンタの選択、プロパティの設定をおこないます"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printB_);
    buttons->addWidget(button1_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    printerMeiE_->setMinimumWidth(260);
    connect(printB_, &QPushButton::clicked, this, &TTenjiPrintForm::PrintBClick);
    connect(button1_, &QPushButton::clicked, this, &TTenjiPrintForm::Button1Click);
}

void TTenjiPrintForm::Prepare(const ConverterGrid* grid, bool b5) {
    grid_ = grid;
    printed_.clear();
    kataRyouE_->setText(b5 ? QStringLiteral("B5") : QStringLiteral("A4"));
}

QString TTenjiPrintForm::PaperName(const QPageSize& size) {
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

void TTenjiPrintForm::FormActivate() {
    QString name = printer_.printerName();
    if (name.isEmpty() && printer_.outputFormat() == QPrinter::PdfFormat) {
        name = printer_.outputFileName().isEmpty()
                   ? QStringLiteral("(none)")
                   : QStringLiteral("PDF: ") + printer_.outputFileName();
    }
    printerMeiE_->setText(name);
    yousiE_->setText(PaperName(printer_.pageLayout().pageSize()));
    printMukiE_->setText(printer_.pageLayout().orientation() == QPageLayout::Landscape
                             ? QStringLiteral("Landscape")
                             : QStringLiteral("Portrait"));
}

void TTenjiPrintForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TTenjiPrintForm::Button1Click() {
    if (AppDialogs().SetupPrinter(this, printer_)) FormActivate();
}

void TTenjiPrintForm::PrintBClick() {
    if (!grid_) return;
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
        AppDialogs().Attention(this, QStringLiteral("No printer is chosen. Choose one with "
                                                    "'Setup the printer'."));
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer_)) {
        AppDialogs().Attention(this, QStringLiteral("The printer could not start printing."));
        return;
    }
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::black);
    const int dpi = printer_.logicalDpiX();
    PainterPrintCanvas canvas(painter, printer_);
    PrintConverterGrid(*grid_, dpi, busuUD_->value(), canvas);
    painter.end();
    // One page for each copy.
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    printed_ = PrintedStatus(
        busuUD_->value(),
        toFile ? QFileInfo(printer_.outputFileName()).fileName() : printer_.printerName(), toFile);
    accept();
}

void TTenjiPrintForm::reject() { accept(); }
