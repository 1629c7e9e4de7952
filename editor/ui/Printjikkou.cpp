/*
 * A print dialog that sends either the open document's page or a list of document files through
 * the base dialog's Print, in the number of copies entered. ShowSingle and ShowContinuous both
 * reset the dialog with Prepare before running it modally. PrintBClick picks its path by the
 * continuous flag, records the sheets printed, and closes only when Print returned a count.
 */
#include "Printjikkou.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogs.h"
#include "DocumentPrint.h"
#include "ListedFiles.h"

using namespace vixo;

TPrintJikkouForm::TPrintJikkouForm(EditorSession& session, QWidget* parent)
    : TactilePrintDialog(QStringLiteral("3D-print"), QStringLiteral("Start to 3D-print"), parent),
      session_(session) {
    setObjectName(QStringLiteral("PrintJikkouForm"));
    fileMeiE_ = InsertField(0, QStringLiteral("sVXO-file :"), "FileMeiE");
    yousiSizeE_ = InsertField(1, QStringLiteral("Paper size :"), "YousiSizeE");
    fileMeiE_->setMinimumWidth(260);
    connect(printB_, &QPushButton::clicked, this, &TPrintJikkouForm::PrintBClick);
}

void TPrintJikkouForm::Prepare(bool continuous) {
    continuous_ = continuous;
    printedSheets_ = 0;
    const QString document = QString::fromStdString(session_.DocumentPath());
    SuggestFile(PrinterChoice::PdfFor(document));
    fileMeiE_->setText(QFileInfo(document).fileName());
    // Any paper other than B5 shows as A4.
    yousiSizeE_->setText(session_.Page().GetPaper() == Paper::B5 ? QStringLiteral("B5")
                                                                 : QStringLiteral("A4"));
}

void TPrintJikkouForm::ShowSingle() {
    Prepare(false);
    paths_.clear();
    exec();
}

void TPrintJikkouForm::ShowContinuous(const QStringList& paths) {
    Prepare(true);
    paths_ = paths;
    exec();
}

void TPrintJikkouForm::PrintBClick() {
    const int copies = Copies();
    if (!continuous_) {
        const DotPage& page = session_.Page();
        const auto sheets = Print(
            [&page, copies](TactileSheets& sheets) { PrintDocumentPage(page, copies, sheets); });
        // No count from Print means nothing was printed; the dialog stays open and printedSheets_
        // stays 0.
        if (!sheets) return;
        printedSheets_ = *sheets;
        accept();
        return;
    }
    // Each file is read into a page of its own: the open document stays as it is.
    std::vector<std::string> skipped;
    const std::vector<std::string> files = ReadableListedFiles(this, paths_, skipped);
    // With no readable file nothing is printed, and the dialog stays open.
    if (files.empty()) return;
    ContinuousPrintResult result;
    const auto sheets = Print([&](TactileSheets& sheets) {
        result = PrintDocumentFiles(
            files, copies, sheets, [this](const std::string& path, const DotPage&) {
                // The file name field follows the file being printed; repaint draws it at once
                // instead of waiting for the event loop.
                fileMeiE_->setText(QFileInfo(QString::fromStdString(path)).fileName());
                fileMeiE_->repaint();
            });
    });
    if (!sheets) return;
    printedSheets_ = *sheets;
    // Files refused before printing and files skipped while printing are reported together.
    skipped.insert(skipped.end(), result.skipped.begin(), result.skipped.end());
    ReportSkippedFiles(this, skipped);
    accept();
}
