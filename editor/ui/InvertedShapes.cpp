/*
 * Paints the shapes into a transparent mask the size of bounds, then flips the RGB of every image
 * pixel whose mask pixel is not transparent.
 */
#include "InvertedShapes.h"

#include <QImage>
#include <QPainter>

QRect InvertShapes(QImage& image, const QRect& bounds, const std::function<void(QPainter&)>& draw) {
    const QRect area = bounds.intersected(image.rect());
    // When bounds lie wholly outside the image, nothing is drawn and an empty rectangle is
    // returned.
    if (area.isEmpty()) return {};
    // The shapes go into a mask first, so that a pixel covered twice is inverted once.
    QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Shapes given in image coordinates land in the mask offset by bounds: the image point at
        // bounds' top-left becomes mask (0, 0).
        painter.translate(-bounds.topLeft());
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(mask.constScanLine(y - bounds.top()));
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // XOR with 0x00FFFFFF flips red, green and blue but keeps alpha, and applying it twice
            // restores the pixel.
            if (qAlpha(from[x - bounds.left()]) != 0) to[x] ^= 0x00FFFFFFu;
        }
    }
    return area;
}
