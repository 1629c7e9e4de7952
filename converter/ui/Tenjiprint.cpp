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
    setWindowTitle(QStringLiteral("  3D-Print"));
    auto* form = new QFormLayout;
    BusuUD = new QSpinBox(this);
    BusuUD->setRange(1, 999);
    BusuUD->setValue(1);
    auto readOnly = [this] {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        return edit;
    };
    KataRyouE = readOnly();
    PrinterMeiE = readOnly();
    YousiE = readOnly();
    PrintMukiE = readOnly();
    form->addRow(QStringLiteral("Number of copies :"), BusuUD);
    form->addRow(QStringLiteral("Paper size :"), KataRyouE);
    form->addRow(QStringLiteral("Printer name :"), PrinterMeiE);
    form->addRow(QStringLiteral("Paper size :"), YousiE);
    form->addRow(QStringLiteral("Orientation :"), PrintMukiE);
    PrintB = new QPushButton(QStringLiteral("Start to 3D-Print"), this);
    Button1 = new QPushButton(QStringLiteral("Setup the printer"), this);
    Button1->setToolTip(QString::fromUtf8("プリンタの選択、プロパティの設定をおこないます"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintB);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    PrinterMeiE->setMinimumWidth(260);
    connect(PrintB, &QPushButton::clicked, this, &TTenjiPrintForm::PrintBClick);
    connect(Button1, &QPushButton::clicked, this, &TTenjiPrintForm::Button1Click);
}

void TTenjiPrintForm::Prepare(const ConverterGrid* grid, bool b5) {
    grid_ = grid;
    printed_.clear();
    KataRyouE->setText(b5 ? QStringLiteral("B5") : QStringLiteral("A4"));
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
    PrinterMeiE->setText(name);
    YousiE->setText(PaperName(printer_.pageLayout().pageSize()));
    PrintMukiE->setText(printer_.pageLayout().orientation() == QPageLayout::Landscape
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
    PrintConverterGrid(*grid_, dpi, BusuUD->value(), canvas);
    painter.end();
    // One page for each copy.
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    printed_ = PrintedStatus(
        BusuUD->value(),
        toFile ? QFileInfo(printer_.outputFileName()).fileName() : printer_.printerName(), toFile);
    accept();
}

void TTenjiPrintForm::reject() { accept(); }
