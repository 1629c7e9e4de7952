#include "ToolPreview.h"

#include <QPainter>

#include "DotKinds.h"
#include "view/DotShapes.h"
#include "view/PageView.h"

namespace vixo {

namespace {

QPainter::CompositionMode ModeFor(bool invert) {
    return invert ? QPainter::RasterOp_NotDestination : QPainter::RasterOp_SourceXorDestination;
}

}  // namespace

QRgb ToolPreview::XorColour() const {
    // Exclusive or with background ^ preview shows the preview colour on the background.
    return (view_.colours.preDrawn ^ view_.colours.background) & 0x00FFFFFFu;
}

void ToolPreview::Touched(const QRect& area) { changed_ = changed_.united(area); }

QRect ToolPreview::TakeChanged() {
    const QRect area = changed_;
    changed_ = QRect();
    return area;
}

QPoint ToolPreview::Screen(PagePoint p) const {
    return {view_.ScreenX(p.x, p.y), view_.ScreenY(p.x, p.y)};
}

void ToolPreview::Dot(int x, int y, int kind) {
    QImage& image = view_.PageImage();
    const float s = view_.Scale();
    const int px = view_.ScreenX(x, y);
    const int py = view_.ScreenY(x, y);
    QPainter painter(&image);
    painter.setCompositionMode(ModeFor(false));
    const QColor colour = QColor::fromRgb(XorColour());
    auto box = [&](float left, float top, float right, float bottom) {
        const int x1 = int(px + left * s);
        const int y1 = int(py + top * s);
        const int x2 = int(px + right * s);
        const int y2 = int(py + bottom * s);
        ForEachEllipseSpan(x1, y1, x2, y2, [&](int row, int from, int to) {
            painter.fillRect(QRect(from, row, to - from + 1, 1), colour);
        });
        Touched(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    };
    switch (kind) {
        case kDotS:
            box(-1, -1, 1, 1);
            if (s < 1) {
                painter.fillRect(QRect(px, py, 1, 1), colour);
                Touched(QRect(px, py, 1, 1));
            }
            break;
        case kDotM:
            box(-3, -3, 2, 2);
            break;
        case kDotL:
            box(-4, -4, 4, 4);
            break;
        case kDotLL:
            box(-6, -6, 6, 6);
            break;
        case kDotHidden: {
            auto stroke = [&](float x1, float y1, float x2, float y2) {
                const QPoint a(int(px + x1 * s), int(py + y1 * s));
                const QPoint b(int(px + x2 * s), int(py + y2 * s));
                ForEachLinePixel(a.x(), a.y(), b.x(), b.y(), [&](int lx, int ly) {
                    painter.fillRect(QRect(lx, ly, 1, 1), colour);
                });
                Touched(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
            };
            stroke(-2, -2, 3, 3);
            stroke(-2, 2, 3, -3);
            break;
        }
        default:
            break;
    }
}

void ToolPreview::ScreenLine(QPoint a, QPoint b, bool invert) {
    QImage& image = view_.PageImage();
    QPainter painter(&image);
    painter.setCompositionMode(ModeFor(invert));
    const QColor colour = QColor::fromRgb(invert ? 0xFFFFFFu : XorColour());
    // Pixel by pixel, end pixel excluded, so that a line drawn twice cancels exactly.
    ForEachLinePixel(a.x(), a.y(), b.x(), b.y(),
                     [&](int x, int y) { painter.fillRect(QRect(x, y, 1, 1), colour); });
    Touched(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void ToolPreview::Line(PagePoint a, PagePoint b) { ScreenLine(Screen(a), Screen(b)); }

void ToolPreview::ScreenEllipse(const QRect& box, bool invert) {
    QImage& image = view_.PageImage();
    QPainter painter(&image);
    painter.setCompositionMode(ModeFor(invert));
    painter.setPen(QColor::fromRgb(invert ? 0xFFFFFFu : XorColour()));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    Touched(box.adjusted(-1, -1, 1, 1));
}

void ToolPreview::CentreCross(PagePoint c) {
    Line({c.x - 3, c.y - 3}, {c.x + 4, c.y + 4});
    Line({c.x - 3, c.y + 3}, {c.x + 4, c.y - 4});
}

void ToolPreview::RelayCross(double x, double y) {
    const double d = 3.0 * view_.Scale();
    auto at = [&](double px, double py) {
        return QPoint(view_.ScreenX(int(px), int(py)), view_.ScreenY(int(px), int(py)));
    };
    ScreenLine(at(x - d, y - d), at(x + d, y + d));
    ScreenLine(at(x + d, y - d), at(x - d, y + d));
}

void ToolPreview::PageSquare(PagePoint from, PagePoint to) {
    const QPoint a = Screen(from);
    const QPoint b = Screen(to);
    const QRect r = QRect(a, b).normalized();
    ScreenLine(r.topLeft(), r.topRight(), true);
    ScreenLine(r.topRight(), r.bottomRight(), true);
    ScreenLine(r.bottomRight(), r.bottomLeft(), true);
    ScreenLine(r.bottomLeft(), r.topLeft(), true);
}

}  // namespace vixo
