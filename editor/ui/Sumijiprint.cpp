/*
 * Ink-print dialog built on the shared tactile print dialog, for the open page or for a list of
 * files. ShowSingle or ShowList sets the mode and loads the stored options through FormActivate,
 * then runs the dialog modally. The print button reads the controls into InkOptions and runs the
 * job. The preview redraws whenever the zoom, orientation or printer changes. Every close goes
 * through done, which writes the options back to the session's settings, so mode_, paths_ and
 * printedSheets_ hold only for one showing.
 */
#include "Sumijiprint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "ListedFiles.h"
#include "Named.h"

using namespace vixo;

namespace {

// Mode values kept in mode_: kModeSingle prints the open page, and kModeList prints the files in
// paths_.
constexpr int kModeSingle = 0;
constexpr int kModeList = 2;

// Spin box limited to low..high under the given name, for the numeric options below.
QSpinBox* SpinBox(QWidget* parent, const char* name, int low, int high) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(low, high);
    return box;
}

}  // namespace

TSumijiPrintForm::TSumijiPrintForm(EditorSession& session, QWidget* parent)
    : TactilePrintDialog(QStringLiteral("  Print by ordinary printer"),
                         QStringLiteral("Start to print"), parent),
      session_(session) {
    setObjectName(QStringLiteral("SumijiPrintForm"));
    printB_->setObjectName(QStringLiteral("SumijiPrintJikkouB"));
    CopiesBox()->setObjectName(QStringLiteral("SumijiPrintBusuUD"));

    auto* orientation = new QGroupBox(QStringLiteral("Orientation :"), this);
    tateRB_ = Named(new QRadioButton(QStringLiteral("Portrait"), orientation), "TateRB");
    yokoRB_ = Named(new QRadioButton(QStringLiteral("Landscape"), orientation), "YokoRB");
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(tateRB_);
    orientationLayout->addWidget(yokoRB_);
    // The 100 is only a starting value; FormActivate replaces it with the magnification worked out
    // from the stored settings.
    bairituUD_ = SpinBox(this, "SumijiPrintBairituUD", kInkMinZoom, kInkMaxZoom);
    bairituUD_->setValue(100);
    titleCB_ = Named(new QCheckBox(QStringLiteral("Print the title.  -->"), this), "TitleCB");
    sumijiTitleE_ = Named(new QLineEdit(this), "SumijiTitleE");
    titleMojiUD_ = SpinBox(this, "TitleMojiUD", 6, 40);
    wakuCB_ = Named(new QCheckBox(QStringLiteral("Print frame lines."), this), "WakuCB");
    hotenCB_ = Named(new QCheckBox(QStringLiteral("Print hidden dots too."), this), "HotenCB");
    niniTenCB_ = Named(
        new QCheckBox(QStringLiteral("Translate Braille (Free position) into Alphabet"), this),
        "NiniTenCB");
    vxoMojiUD_ = SpinBox(this, "VXOMojiUD", 6, 25);
    image1_ = Named(new QLabel(this), "Image1");
    image1_->setFixedSize(105, 92);
    image1_->setToolTip(QStringLiteral("Preview, the orientation, and size"));
    cancelB_ = Named(new QPushButton(QStringLiteral("Close"), this), "SumijiPrintCancelB");

    auto* options = new QFormLayout;
    options->addRow(QStringLiteral("Rate of magnification(%) :"), bairituUD_);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(titleCB_);
    titleRow->addWidget(sumijiTitleE_, 1);
    options->addRow(titleRow);
    options->addRow(QStringLiteral("Font size of the title :"), titleMojiUD_);
    options->addRow(wakuCB_);
    options->addRow(hotenCB_);
    auto* lettersRow = new QHBoxLayout;
    lettersRow->addWidget(niniTenCB_);
    lettersRow->addWidget(new QLabel(QStringLiteral("-- It's Font size -->"), this));
    lettersRow->addWidget(vxoMojiUD_);
    options->addRow(lettersRow);
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(orientation);
    previewRow->addWidget(image1_);
    previewRow->addWidget(cancelB_);
    // The cast expects the base dialog's layout to be a vertical box; the two rows go in at
    // positions 1 and 2, after whatever the base placed first.
    auto* main = static_cast<QVBoxLayout*>(layout());
    main->insertLayout(1, previewRow);
    main->insertLayout(2, options);

    connect(printB_, &QPushButton::clicked, this, &TSumijiPrintForm::SumijiPrintJikkouBClick);
    connect(cancelB_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tateRB_, &QRadioButton::clicked, this, [this] { OrientationClick(false); });
    connect(yokoRB_, &QRadioButton::clicked, this, [this] { OrientationClick(true); });
    // The title text can be edited only while "Print the title" is checked; FormActivate sets the
    // same state by hand, because setChecked emits no toggled signal when the state does not
    // change.
    connect(titleCB_, &QCheckBox::toggled, sumijiTitleE_, &QLineEdit::setEnabled);
    // Every change of zoom redraws the preview, including the ones FormActivate and PrinterChosen
    // make.
    connect(bairituUD_, &QSpinBox::valueChanged, this, &TSumijiPrintForm::DrawPreview);
}

void TSumijiPrintForm::ShowSingle(bool landscape) {
    FormActivate(kModeSingle, landscape);
    // Clearing the list keeps a single-page print from ever reaching paths left by an earlier list
    // print.
    paths_.clear();
    exec();
}

void TSumijiPrintForm::ShowList(const QStringList& paths, bool landscape) {
    FormActivate(kModeList, landscape);
    // FormActivate does not read paths_, so setting them after it is harmless.
    paths_ = paths;
    exec();
}

void TSumijiPrintForm::FormActivate(int mode, bool landscape) {
    mode_ = mode;
    // Reset so that a showing closed without printing reports no sheets printed.
    printedSheets_ = 0;
    // Without a printer the proof goes beside the document, apart from its tactile print.
    SuggestFile(PrinterChoice::PdfFor(QString::fromStdString(session_.DocumentPath()),
                                      QStringLiteral("-ink")));
    TactilePrintDialog::FormActivate();
    const Settings::InkPrint& stored = session_.settings.inkPrint;
    bairituUD_->setValue(InkMagnification(stored, session_.Page().GetPaper(), PaperField()));
    titleCB_->setChecked(stored.title == 1);
    titleMojiUD_->setValue(stored.titleFontSize);
    wakuCB_->setChecked(stored.frame == 1);
    hotenCB_->setChecked(stored.hiddenDots == 1);
    sumijiTitleE_->setEnabled(titleCB_->isChecked());
    (landscape ? yokoRB_ : tateRB_)->setChecked(true);
    // Letters start checked when either orientation has at least one braille line.
    niniTenCB_->setChecked(session_.brailleLines.portrait.Count() > 0 ||
                           session_.brailleLines.landscape.Count() > 0);
    // In list mode each file's name becomes its title, so the title text is fixed and read-only,
    // and zoom and letters are locked.
    const bool single = mode == kModeSingle;
    sumijiTitleE_->setText(
        single ? QFileInfo(QString::fromStdString(session_.DocumentPath())).fileName()
               : QStringLiteral("The filename will be printed. Can not change it."));
    sumijiTitleE_->setReadOnly(!single);
    bairituUD_->setEnabled(single);
    niniTenCB_->setEnabled(single);
    vxoMojiUD_->setValue(stored.brailleFontSize);
    // The copy count starts at 1 on every showing; it is not stored.
    CopiesBox()->setValue(1);
    DrawPreview();
}

void TSumijiPrintForm::OrientationClick(bool landscape) {
    // Asks the owner to change the view orientation, then redraws the preview for the new choice.
    emit OrientationWanted(landscape);
    DrawPreview();
}

void TSumijiPrintForm::PrinterChosen() {
    // A new printer drops any magnification back to 100%.
    bairituUD_->setValue(100);
    DrawPreview();
}

InkOptions TSumijiPrintForm::Options() const {
    InkOptions options;
    options.zoom = bairituUD_->value();
    options.landscape = yokoRB_->isChecked();
    options.title = titleCB_->isChecked();
    options.titleText = sumijiTitleE_->text();
    options.titleSize = titleMojiUD_->value();
    options.frame = wakuCB_->isChecked();
    options.hiddenDots = hotenCB_->isChecked();
    options.letters = niniTenCB_->isChecked();
    options.reading = session_.brailleReading;
    options.letterSize = vxoMojiUD_->value();
    return options;
}

// Prints with the current options and closes only when a job ran. RunJob gives no sheet count when
// the job did not run, and the dialog then stays open for another try.
void TSumijiPrintForm::SumijiPrintJikkouBClick() {
    InkOptions options = Options();
    const int copies = Copies();
    if (mode_ == kModeSingle) {
        const DotPage& page = session_.Page();
        // Single mode takes the braille lines of the chosen orientation, so portrait and landscape
        // can each print their own lines.
        const std::vector<BrailleLine> lines =
            LinesOf(session_.brailleLines.For(options.landscape));
        const auto sheets = RunJob([&](QPagedPaintDevice& printer) {
            return RunInkPrintJob(printer, options, [&](InkSheets& sheets) {
                sheets.PrintCopies(page, lines, options, copies);
            });
        });
        if (!sheets) return;
        printedSheets_ = *sheets;
        accept();
        return;
    }
    // Each file is read into a page of its own: the open document stays as it is. The listed
    // files bring no braille lines, and their titles are their file names.
    options.letters = false;
    options.titleText.clear();
    std::vector<std::string> skipped;
    const std::vector<std::string> files = ReadableListedFiles(this, paths_, skipped);
    // Nothing printable: the dialog stays open and no job starts.
    if (files.empty()) return;
    ContinuousPrintResult result;
    const auto sheets = RunJob([&](QPagedPaintDevice& printer) {
        return RunInkPrintJob(printer, options, [&](InkSheets& sheets) {
            result = PrintInkFiles(files, options, copies, sheets);
        });
    });
    if (!sheets) return;
    printedSheets_ = *sheets;
    // Files skipped while reading and files skipped while printing are reported together, in a
    // single report.
    skipped.insert(skipped.end(), result.skipped.begin(), result.skipped.end());
    ReportSkippedFiles(this, skipped);
    accept();
}

void TSumijiPrintForm::DrawPreview() {
    // The preview is 105x92 pixels, the fixed size of image1_, and uses the button colour as its
    // background.
    preview_ = QImage(105, 92, QImage::Format_RGB32);
    preview_.fill(palette().color(QPalette::Button));
    QPainter painter(&preview_);
    struct Sheet {
        const char* name;
        int width, height;
    };
    static constexpr Sheet kSheets[] = {
        {"A3", 62, 90}, {"A4", 44, 62}, {"B4", 54, 81}, {"B5", 38, 54}};
    const QString paper = PaperField();
    int sheetHeight = 0;
    // Draws the sheet outline for the paper named in the paper field; for a paper not in the table
    // nothing is drawn and sheetHeight stays 0.
    for (const Sheet& sheet : kSheets) {
        if (paper != QLatin1String(sheet.name)) continue;
        painter.setPen(Qt::darkBlue);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, sheet.width - 1, sheet.height - 1);
        sheetHeight = sheet.height;
        break;
    }
    const double m = bairituUD_->value() / 100.0;
    const bool b5 = session_.Page().GetPaper() == Paper::B5;
    // The printed area is a by b units, 36x52 on B5 and 45x57 otherwise, scaled by the zoom m.
    const int a = b5 ? 36 : 45;
    const int b = b5 ? 52 : 57;
    const bool portraitPrint = tateRB_->isChecked();
    const int across = portraitPrint ? a : b;
    const int down = portraitPrint ? b : a;
    painter.setPen(Qt::darkBlue);
    painter.setBrush(Qt::NoBrush);
    const int h = sheetHeight;
    const bool portraitPrinter = OrientationField().contains(QStringLiteral("Portrait"));
    // A portrait sheet holds the area from the top-left corner. E.g. A4, portrait print, 100%:
    // across 45 and down 57 give the rectangle (3,3)-(48,60).
    if (portraitPrinter) {
        painter.drawRect(QRect(QPoint(3, 3), QPoint(int(3 + m * across), int(3 + m * down))));
    } else {
        // A landscape sheet holds the area from the bottom-left corner with its sides swapped.
        // E.g. A4 (h 62) at 100% for a portrait print gives (3,59)-(60,14), which normalized()
        // turns into a proper rectangle.
        painter.drawRect(QRect(QPoint(3, h - 3), QPoint(int(3 + m * down), int(h - 3 - m * across)))
                             .normalized());
    }
    // Where the top of the print lies on the sheet.
    painter.setPen(Qt::blue);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    // A landscape print starts further along the sheet's long side: to the right of the
    // letter on a portrait sheet, up the turned one on a landscape sheet.
    const int along = int((portraitPrint ? 10 : 12) * m);
    if (portraitPrinter) {
        painter.drawText(QPoint(along, int(10 * m) + 11), QStringLiteral("A"));
    } else {
        // Moving to the mark's spot and then turning by -90 degrees makes the letter read upward
        // along the landscape sheet.
        painter.translate(int(10 * m), h - along);
        painter.rotate(-90);
        painter.drawText(QPoint(0, 13), QString::fromUtf8("あ"));
    }
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(preview_));
}

void TSumijiPrintForm::StoreOptions() {
    Settings::InkPrint& stored = session_.settings.inkPrint;
    // Only these five options are stored; zoom, orientation, title text and copies are not.
    stored.title = titleCB_->isChecked() ? 1 : 0;
    stored.titleFontSize = titleMojiUD_->value();
    stored.frame = wakuCB_->isChecked() ? 1 : 0;
    stored.hiddenDots = hotenCB_->isChecked() ? 1 : 0;
    stored.brailleFontSize = vxoMojiUD_->value();
}

void TSumijiPrintForm::done(int result) {
    // done runs for every close: print, Close, Escape and the window's close button. So the
    // options are stored every time.
    StoreOptions();
    TactilePrintDialog::done(result);
}

void TSumijiPrintForm::keyPressEvent(QKeyEvent* event) {
    // The signal goes out before the base handling of the key.
    if (event->key() == Qt::Key_Escape) emit EscapePressed();
    TactilePrintDialog::keyPressEvent(event);
}
