// TKelmoForm: an SVG drawing opened with "Open a graphics file": it is walked into dots as the
// editor draws figures (strokes as dot lines, filled shapes with their outline and paint
// pattern, texts as braille) at the chosen interval, on the chosen paper, every dot of the
// chosen kind, and shown as the result, ready to save, send or print.
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "Dialogs.h"
#include "KelmoOutput.h"
#include "Kelmomain.h"
#include "Testunit.h"
#include "exchange/SvgImport.h"

using namespace vixo;

void TKelmoForm::OpenSvgDrawing(const QString& path) {
    const KelmoSettings settings = ReadSettings();
    auto page = std::make_unique<DotPage>();
    page->SetPaperSize(settings.b5 ? 0 : 1);
    SvgImportOptions options;
    options.dotKind = settings.DotKind();
    options.interval = settings.interval;
    const SvgImportResult imported = ImportSvgFile(path.toStdString(), *page, options);
    // A drawing that cannot be read leaves the window as it was.
    if (!imported.ok) {
        AppDialogs().Attention(this, QFileInfo(path).fileName() + QStringLiteral(": ") +
                                         QString::fromStdString(imported.error));
        return;
    }
    if (testForm_) testForm_->hide();
    pictureFolder_ = QFileInfo(path).absolutePath();
    sourceMode_ = 3;
    analysis_.SetDrawnResult([&page](int u, int v) { return page->Cell(u, v) != kNoDot; },
                             settings);
    resultImage_->setPixmap(QPixmap::fromImage(analysis_.ResultImage()));
    resultImage_->setFixedSize(analysis_.ResultImage().size());
    ShowPictureView(false);
    commands_.DrawingImported();
    ApplyCommandState();
    clipKindDigit_ = static_cast<char>('0' + analysis_.LastRunSettings().DotKind());
    captionBase_ = KelmoPictureCaption(QFileInfo(path).fileName());
    setWindowTitle(captionBase_);
    statusPanel_[0]->clear();
    statusPanel_[1]->clear();
    statusPanel_[2]->setText(QString::fromLatin1(kStatusConverted));
}
