/*
 * A pattern-picking tool window for painting. A combo box sets the session's paint way, and for
 * the two AutoFill items it also sets excludedKind. Sixteen labels show each pattern's picture,
 * and a click on one stores it as the session's pattern. Every change is written straight into the
 * session's paint settings and then announced with WayChosen or PatternChosen. ShowBesideMain
 * brings the combo box in line with the session and redraws the pictures; the first time it shows
 * the window, it also asks the owner to place it.
 */
#include "Paintsettei.h"

#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "EditorSession.h"
#include "paint/PaintPattern.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

constexpr int kImageSize = 40;

}  // namespace

QImage PaintPatternImage(const PaintPattern& pattern, QRgb background, bool chosen) {
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    const QRgb ground = chosen ? qRgb(255, 255, 0) : background;
    image.fill(ground);
    // The dots in the inverse of the ground, as an inverting pen draws them.
    const QRgb ink = qRgb(255 - qRed(ground), 255 - qGreen(ground), 255 - qBlue(ground));
    for (const PagePoint p : PatternPictureDots(pattern, kImageSize)) image.setPixel(p.x, p.y, ink);
    return image;
}

TPaintSetteiForm::TPaintSetteiForm(EditorSession& session, const PageView& view, QWidget* parent)
    : TToolWindow(parent), session_(session), view_(view) {
    setObjectName(QStringLiteral("PaintSetteiForm"));
    setWindowTitle(QStringLiteral("Painting pattern"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Way"), this), 0, 0);
    nurikataCB_ = new QComboBox(this);
    nurikataCB_->setObjectName(QStringLiteral("NurikataCB"));
    nurikataCB_->addItems({QStringLiteral("Brush"), QStringLiteral("Specify the area"),
                           QStringLiteral("AutoFill (Except Hidden dots as the boundary)"),
                           QStringLiteral("AutoFill (Include Hidden dots as the boundary)")});
    // activated fires only for a choice made by the user and not for setCurrentIndex, so setting
    // the combo box from the session never writes back into it.
    connect(nurikataCB_, &QComboBox::activated, this, [this] { NurikataCBChange(); });
    grid->addWidget(nurikataCB_, 0, 1, 1, 7);
    for (int n = 1; n <= 16; ++n) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setFixedSize(kImageSize, kImageSize);
        image->installEventFilter(this);
        images_[n - 1] = image;
        // The images fill two rows of eight: n = 9 goes to row 2, column 0.
        grid->addWidget(image, 1 + (n - 1) / 8, (n - 1) % 8);
    }
    auto* close = new QPushButton(QStringLiteral("Close(&C)"), this);
    close->setObjectName(QStringLiteral("CloseB"));
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    grid->addWidget(close, 3, 0, 1, 8, Qt::AlignRight);
    nurikataCB_->setCurrentIndex(int(session_.paint.way));
    DrawImages();
}

void TPaintSetteiForm::ShowBesideMain() {
    {
        const QSignalBlocker block(nurikataCB_);
        const PaintSettings& paint = session_.paint;
        // AutoFill with excludedKind kNoDot is item 3, "Include Hidden dots"; any other AutoFill
        // setting shows as item 2.
        const bool hiddenBounds = paint.way == PaintWay::AutoFill && paint.excludedKind == kNoDot;
        nurikataCB_->setCurrentIndex(hiddenBounds ? 3 : int(paint.way));
    }
    DrawImages();
    // Sizing and placement happen only when the window becomes visible, so a window already
    // showing stays where it is.
    if (!isVisible()) {
        adjustSize();
        emit PlacementWanted();
        show();
    }
    // The main window keeps the keyboard.
    if (parentWidget()) parentWidget()->activateWindow();
}

void TPaintSetteiForm::NurikataCBChange() {
    PaintSettings& paint = session_.paint;
    switch (nurikataCB_->currentIndex()) {
        case 0:
            paint.way = PaintWay::Brush;
            break;
        case 1:
            paint.way = PaintWay::Area;
            break;
        case 2:
            paint.way = PaintWay::AutoFill;
            paint.excludedKind = kDotHidden;
            break;
        case 3:
            paint.way = PaintWay::AutoFill;
            paint.excludedKind = kNoDot;
            break;
        // An index of -1 changes nothing and emits nothing.
        default:
            return;
    }
    emit WayChosen();
}

void TPaintSetteiForm::ImageClick(int n) {
    session_.paint.pattern = n - 1;
    DrawImages();
    emit PatternChosen();
}

void TPaintSetteiForm::DrawImages() {
    // Each picture shows what its stamp puts with the current dot kind in the current view.
    const QRgb background = ViewColoursFrom(session_.settings).background;
    const int kind = session_.drawing.dotKind;
    for (int n = 1; n <= 16; ++n) {
        // The pattern is built for each kind and orientation, so the same index can picture
        // differently in portrait and landscape.
        const PaintPattern pattern(n - 1, kind, view_.Landscape());
        images_[n - 1]->setPixmap(QPixmap::fromImage(
            PaintPatternImage(pattern, background, session_.paint.pattern == n - 1)));
    }
}

bool TPaintSetteiForm::eventFilter(QObject* watched, QEvent* event) {
    // A button release on any of the images counts as that image's click and is consumed; other
    // events and other widgets go to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int n = 1; n <= 16; ++n) {
            if (watched == images_[n - 1]) {
                ImageClick(n);
                return true;
            }
        }
    }
    return TToolWindow::eventFilter(watched, event);
}
