#include "Paintsettei.h"

#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "EditorSession.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

constexpr int kImageSize = 40;

// Lines every `step` pixels from `first`; vertical, horizontal, rising or falling.
enum class Lines { Vertical, Horizontal, Rising, Falling };
void DrawLines(QPainter& p, Lines lines, int step, int first = 2) {
    for (int i = first - 2 * kImageSize; i < 2 * kImageSize; i += step) {
        switch (lines) {
            case Lines::Vertical:
                if (i >= 0) p.drawLine(i, 0, i, kImageSize);
                break;
            case Lines::Horizontal:
                if (i >= 0) p.drawLine(0, i, kImageSize, i);
                break;
            case Lines::Rising:
                p.drawLine(i, kImageSize, i + kImageSize, 0);
                break;
            case Lines::Falling:
                p.drawLine(i, 0, i + kImageSize, kImageSize);
                break;
        }
    }
}

// The small marks of patterns 5, 6 and 7 at their five points.
void DrawMarks(QPainter& p, int pattern) {
    for (const QPoint c :
         {QPoint(9, 9), QPoint(29, 9), QPoint(19, 19), QPoint(9, 29), QPoint(29, 29)}) {
        switch (pattern) {
            case 5:
                p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
                p.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
                break;
            case 6:
                p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
                break;
            default:
                p.drawLine(c.x() - 4, c.y() + 2, c.x(), c.y() - 2);
                p.drawLine(c.x(), c.y() - 2, c.x() + 4, c.y() + 2);
                break;
        }
    }
}

}  // namespace

QImage PaintPatternImage(int pattern, QRgb background, bool chosen) {
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    image.fill(chosen ? QColor(Qt::yellow) : QColor::fromRgb(background));
    if (pattern == 15) {
        for (int x = 0; x < kImageSize; x += 2) {
            for (int y = 0; y < kImageSize; y += 2) image.setPixel(x, y, qRgb(255, 255, 0));
        }
        // On the chosen (yellow) image the pixels would vanish: invert them.
        if (chosen) {
            for (int x = 0; x < kImageSize; x += 2) {
                for (int y = 0; y < kImageSize; y += 2) image.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        return image;
    }
    QPainter p(&image);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::white);
    switch (pattern) {
        case 0:
            DrawLines(p, Lines::Vertical, 4);
            DrawLines(p, Lines::Horizontal, 4);
            break;
        case 1:
            DrawLines(p, Lines::Vertical, 4);
            break;
        case 2:
            DrawLines(p, Lines::Horizontal, 4);
            break;
        case 3:
            DrawLines(p, Lines::Rising, 6);
            break;
        case 4:
            DrawLines(p, Lines::Falling, 6);
            break;
        case 5:
        case 6:
        case 7:
            DrawMarks(p, pattern);
            break;
        case 8:
            DrawLines(p, Lines::Vertical, 7);
            DrawLines(p, Lines::Horizontal, 7);
            break;
        case 9:
            DrawLines(p, Lines::Vertical, 7);
            break;
        case 10:
            DrawLines(p, Lines::Horizontal, 7);
            break;
        case 11:
            DrawLines(p, Lines::Rising, 10);
            break;
        case 12:
            DrawLines(p, Lines::Falling, 10);
            break;
        case 13:
            DrawLines(p, Lines::Rising, 6);
            DrawLines(p, Lines::Falling, 6);
            break;
        case 14:
            DrawLines(p, Lines::Rising, 9);
            DrawLines(p, Lines::Falling, 9);
            break;
        default:
            break;
    }
    return image;
}

TPaintSetteiForm::TPaintSetteiForm(EditorSession& session, QWidget* parent)
    : TToolWindow(parent), session_(session) {
    setObjectName(QStringLiteral("PaintSetteiForm"));
    setWindowTitle(QStringLiteral("Painting pattern"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Way"), this), 0, 0);
    nurikataCB_ = new QComboBox(this);
    nurikataCB_->setObjectName(QStringLiteral("NurikataCB"));
    nurikataCB_->addItems({QStringLiteral("Brush"), QStringLiteral("Specify the area"),
                           QStringLiteral("AutoFill (Except Hidden dots as the boundary)"),
                           QStringLiteral("AutoFill (Include Hidden dots as the boundary)")});
    connect(nurikataCB_, &QComboBox::activated, this, [this] { NurikataCBChange(); });
    grid->addWidget(nurikataCB_, 0, 1, 1, 7);
    for (int n = 1; n <= 16; ++n) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setFixedSize(kImageSize, kImageSize);
        image->installEventFilter(this);
        images_[n - 1] = image;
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
        const bool hiddenBounds = paint.way == PaintWay::AutoFill && paint.excludedKind == kNoDot;
        nurikataCB_->setCurrentIndex(hiddenBounds ? 3 : int(paint.way));
    }
    DrawImages();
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
    const QRgb background = ViewColoursFrom(session_.settings).background;
    for (int n = 1; n <= 16; ++n) {
        images_[n - 1]->setPixmap(QPixmap::fromImage(
            PaintPatternImage(n - 1, background, session_.paint.pattern == n - 1)));
    }
}

bool TPaintSetteiForm::eventFilter(QObject* watched, QEvent* event) {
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
