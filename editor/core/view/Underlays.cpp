/*
 * Prepares the tracing aids drawn under the dots. A background picture moves through SetSource,
 * ApplyTone (cut, tone, and a quarter-turned copy), and Compose or FollowPage, which place both
 * copies on one page image per orientation. DrawOnView then scales the image of the current view
 * into a background layer. The character underlay is centred on a cell at the view's scale.
 * StoreBackground and RestoreBackground copy the picture's values to and from the settings.
 */
#include "Underlays.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "DotPage.h"
#include "PageView.h"

namespace vixo {

// Example: component 200 at index 2 gives step -3 and 2 * 200 / 5 = 80; at index 8 it gives 200 +
// 3 * 55 / 5 = 233. Indexes outside 0..10 are clamped first.
int ToneComponent(int component, int itemIndex) {
    const int step = std::clamp(itemIndex, 0, 10) - 5;
    if (step < 0) return (step + 5) * component / 5;
    return component + step * (255 - component) / 5;
}

void BackgroundPicture::SetSource(const QImage& picture, bool keepArea) {
    // RGB32 lets ApplyTone read scan lines directly as QRgb values.
    source_ = picture.convertToFormat(QImage::Format_RGB32);
    // Corners run corner to corner, so x2 may equal the width. An area with no width or no height
    // counts as outside.
    const bool inside = area.x1 >= 0 && area.y1 >= 0 && area.x2 >= 0 && area.y2 >= 0 &&
                        std::max(area.x1, area.x2) <= source_.width() &&
                        std::max(area.y1, area.y2) <= source_.height() && area.x1 != area.x2 &&
                        area.y1 != area.y2;
    if (!keepArea || !inside) SelectWholePicture();
}

void BackgroundPicture::Clear() {
    state = kBackgroundNone;
    source_ = upright_ = turned_ = QImage();
    pageImages_[0] = pageImages_[1] = QImage();
    placed_[0] = placed_[1] = QRect();
}

void BackgroundPicture::SelectWholePicture() {
    // Corner to corner: the last column and row are used too.
    area = {0, 0, source_.width(), source_.height()};
}

// Example: area (50, 10, 20, 10) on a 100 x 80 picture swaps to x 20..50, and y2 is raised to 11
// so one row stays. A picture with no pixels gives (0, 0, 1, 1).
void BackgroundPicture::NormalizeArea() {
    if (area.x1 > area.x2) std::swap(area.x1, area.x2);
    if (area.y1 > area.y2) std::swap(area.y1, area.y2);
    const int w = std::max(source_.width(), 1);
    const int h = std::max(source_.height(), 1);
    area.x1 = std::clamp(area.x1, 0, w - 1);
    area.y1 = std::clamp(area.y1, 0, h - 1);
    area.x2 = std::clamp(area.x2, area.x1 + 1, w);
    area.y2 = std::clamp(area.y2, area.y1 + 1, h);
}

void BackgroundPicture::ApplyTone(bool landscape) {
    composedLandscape = landscape;
    NormalizeArea();
    const PictureArea a = area;
    const int w = a.x2 - a.x1;
    const int h = a.y2 - a.y1;
    upright_ = QImage(w, h, QImage::Format_RGB32);
    turned_ = QImage(h, w, QImage::Format_RGB32);
    // Without a source, both images are still made at the area's size, filled white.
    if (!Loaded()) {
        upright_.fill(Qt::white);
        turned_.fill(Qt::white);
        return;
    }
    for (int j = a.y1; j < a.y2; ++j) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source_.constScanLine(j));
        QRgb* out = reinterpret_cast<QRgb*>(upright_.scanLine(j - a.y1));
        for (int i = a.x1; i < a.x2; ++i) {
            const QRgb c = in[i];
            const QRgb toned = qRgb(ToneComponent(qRed(c), red), ToneComponent(qGreen(c), green),
                                    ToneComponent(qBlue(c), blue));
            out[i - a.x1] = toned;
            // The other view shows the page turned a quarter: the same pixel lands on the
            // same page cell there.
            if (!landscape) {
                // Portrait composition turns the copy clockwise: the area's top-left pixel goes to
                // the turned image's top-right. Landscape turns it the other way, sending that
                // pixel to the bottom-left.
                turned_.setPixel(a.y2 - 1 - j, i - a.x1, toned);
            } else {
                turned_.setPixel(j - a.y1, a.x2 - 1 - i, toned);
            }
        }
    }
}

// In landscape composition the area runs upward from y (cell y - a), so a position at or above the
// top edge restarts at the last row instead of row 0.
void BackgroundPicture::Compose(int pageWidth, int pageHeight, QRgb background) {
    if (x > pageWidth - 1) x = 0;
    if (!composedLandscape) {
        if (y > pageHeight - 1) y = 0;
    } else if (y <= 0) {
        y = pageHeight - 1;
    }
    background_ = background;
    Place(pageWidth, pageHeight);
}

void BackgroundPicture::FollowPage(int pageWidth, int pageHeight) {
    // Does nothing before the first Compose, since the page images are still null then.
    if (pageImages_[0].isNull() || (pageWidth == pageWidth_ && pageHeight == pageHeight_)) return;
    // The picture keeps its cells: only the page images around it change.
    Place(pageWidth, pageHeight);
}

void BackgroundPicture::Place(int pageWidth, int pageHeight) {
    pageWidth_ = pageWidth;
    pageHeight_ = pageHeight;
    const int w = pageWidth;
    const int h = pageHeight;
    // Cell (px, py) is pixel (px + 10, py + 10), leaving a margin of 10 on the left, top and
    // bottom and 12 on the right.
    pageImages_[0] = QImage(w + 22, h + 20, QImage::Format_RGB32);
    pageImages_[1] = QImage(h + 20, w + 22, QImage::Format_RGB32);
    pageImages_[0].fill(background_);
    pageImages_[1].fill(background_);
    // When ApplyTone has not run, the page images hold only the background colour.
    if (upright_.isNull()) return;
    // Example: a 300 x 200 area at scale 50 covers 150 x 100 page cells. The max keeps at least
    // one cell.
    const int sw = std::max(1, scale * upright_.width() / 100);
    const int sh = std::max(1, scale * upright_.height() / 100);
    if (!composedLandscape) {
        // Area pixel (a, b) lies on page cell (x + a, y + b).
        placed_[0] = QRect(x + 10, y + 10, sw, sh);
        placed_[1] = QRect(h + 10 - y - sh, x + 10, sh, sw);
    } else {
        // Area pixel (a, b) lies on page cell (x + b, y - a).
        placed_[1] = QRect(h + 9 - y, x + 10, sw, sh);
        placed_[0] = QRect(x + 10, y + 11 - sw, sh, sw);
    }
    // The upright copy goes into the composition view's image and the turned copy into the other.
    const int uprightView = composedLandscape ? 1 : 0;
    QPainter upright(&pageImages_[uprightView]);
    upright.drawImage(placed_[uprightView], upright_);
    upright.end();
    QPainter turned(&pageImages_[1 - uprightView]);
    turned.drawImage(placed_[1 - uprightView], turned_);
}

QRect BackgroundPicture::PageCells() const {
    const QRect r = placed_[0];
    // Portrait placement minus the 10-pixel margin gives the cells in page coordinates.
    return QRect(r.x() - 10, r.y() - 10, r.width(), r.height());
}

void BackgroundPicture::DrawPreview(const DotPage& page, const ViewColours& colours,
                                    bool showHidden) {
    const int w = pageWidth_;
    const int h = pageHeight_;
    for (int view = 0; view < 2; ++view) {
        QImage& image = pageImages_[view];
        // A null image stops the whole preview: nothing has been composed yet.
        if (image.isNull()) return;
        QPainter painter(&image);
        painter.setPen(QColor::fromRgb(colours.frame));
        const int right = view == 0 ? w + 11 : h + 11;
        const int bottom = view == 0 ? h + 11 : w + 11;
        painter.drawRect(QRect(QPoint(9, 9), QPoint(right, bottom)));
    }
    const bool landscape = composedLandscape;
    QImage& image = pageImages_[landscape ? 1 : 0];
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(colours.centreLine));
    const int across = landscape ? h : w;
    const int down = landscape ? w : h;
    painter.drawLine(across / 2 + 10, 10, across / 2 + 10, down + 10);
    painter.drawLine(10, down / 2 + 10, across + 10, down / 2 + 10);
    for (int cx = 0; cx < page.Width(); ++cx) {
        for (int cy = 0; cy < page.Height(); ++cy) {
            const int kind = page.Cell(cx, cy);
            // Cells holding anything other than a dot kind are skipped. Hidden dots are skipped
            // unless they are shown.
            if (kind == kNoDot || (kind == kDotHidden && !showHidden) || !IsDotKind(kind)) continue;
            // Uses the same cell-to-pixel mapping as PageImage.
            const int px = landscape ? h - 1 - cy + 10 : cx + 10;
            const int py = landscape ? cx + 10 : cy + 10;
            const QColor colour = QColor::fromRgb(colours.OfCode(kind));
            painter.setPen(colour);
            painter.setBrush(colour);
            switch (kind) {
                case kDotS:
                    painter.drawLine(px, py, px + 1, py);
                    break;
                case kDotM:
                    painter.drawLine(px - 1, py, px + 1, py);
                    painter.drawLine(px, py - 1, px, py + 1);
                    break;
                case kDotL:
                    painter.drawEllipse(QRect(px - 2, py - 2, 4, 4));
                    break;
                case kDotHidden:
                    painter.drawLine(px - 1, py - 1, px + 1, py + 1);
                    painter.drawLine(px - 1, py + 1, px + 1, py - 1);
                    break;
                default:
                    painter.drawEllipse(QRect(px - 3, py - 3, 6, 6));
                    break;
            }
        }
    }
}

void BackgroundPicture::DrawOnView(QImage& buffer, float viewScale, bool landscape) const {
    if (state != kBackgroundShown) return;
    const QImage& image = PageImage(landscape);
    if (image.isNull()) return;
    // Clipping to the image keeps a picture placed partly off the margins from reading outside it.
    const QRect source = PlacedRect(landscape) & image.rect();
    if (source.isEmpty()) return;
    // Page image pixel P lands at scale (P + 5), so cell x (pixel x + 10) lands at scale (x + 15).
    // Example: at scale 2, cell 0 lands at 30.
    auto at = [viewScale](int pixel) { return int(viewScale * float(pixel + 5)); };
    // The right edge is one short of where the next pixel starts, so neighbouring pixels meet
    // without gaps or overlap.
    const QRect target(QPoint(at(source.left()), at(source.top())),
                       QPoint(at(source.right() + 1) - 1, at(source.bottom() + 1) - 1));
    if (target.isEmpty()) return;
    QPainter painter(&buffer);
    painter.drawImage(target, image, source);
}

void StoreBackground(const BackgroundPicture& picture, Settings::Background& saved) {
    saved.state = picture.state;
    saved.red = picture.red, saved.green = picture.green, saved.blue = picture.blue;
    saved.x = picture.x, saved.y = picture.y, saved.scale = picture.scale;
    saved.orientation = picture.savedOrientation;
    saved.x1 = picture.area.x1, saved.y1 = picture.area.y1;
    saved.x2 = picture.area.x2, saved.y2 = picture.area.y2;
    saved.path = picture.path;
}

void RestoreBackground(const Settings::Background& saved, BackgroundPicture& picture) {
    // Saved values are clamped to their ranges, and any orientation other than 1 becomes 0. The
    // area is left as read, for SetSource with keepArea to check against the reloaded picture.
    picture.state = std::clamp(saved.state, 0, 2);
    picture.red = std::clamp(saved.red, 0, 10);
    picture.green = std::clamp(saved.green, 0, 10);
    picture.blue = std::clamp(saved.blue, 0, 10);
    picture.x = saved.x, picture.y = saved.y;
    picture.scale = std::clamp(saved.scale, 30, 200);
    picture.savedOrientation = saved.orientation == 1 ? 1 : 0;
    picture.area = {saved.x1, saved.y1, saved.x2, saved.y2};
    picture.path = saved.path;
}

QRect CharacterUnderlay::TextSquare(float viewScale, bool landscape, int pageHeight) const {
    // The cell's pixel, as ScreenX and ScreenY place it.
    const float cx = float(landscape ? pageHeight - 1 - y + 15 : x + 15);
    const float cy = float(landscape ? x + 15 : y + 15);
    const float half = float(size / 2);
    const QPoint topLeft(int((cx - half) * viewScale), int((cy - half) * viewScale));
    const int side = int(float(size) * viewScale);
    return QRect(topLeft, QSize(side, side));
}

int CharacterUnderlay::PointSize(float viewScale) const {
    // Example: size 200 at scale 1 gives 130 points.
    return std::max(1, int(float(size) * 0.65f * viewScale));
}

void CharacterUnderlay::DrawOnView(QImage& buffer, float viewScale, bool landscape,
                                   int pageHeight, QRgb colour) const {
    // qGuiApp is null in a program without a GUI application, and fonts are not available there.
    if (!shown || text.isEmpty() || !qGuiApp) return;
    QPainter painter(&buffer);
    QFont f(font);
    f.setPointSize(PointSize(viewScale));
    painter.setFont(f);
    painter.setPen(QColor::fromRgb(colour));
    // Centred in the square the pointer showed, whatever the font's own margins.
    painter.drawText(TextSquare(viewScale, landscape, pageHeight), Qt::AlignCenter, text);
}

}  // namespace vixo
