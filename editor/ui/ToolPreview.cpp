/*
 * Draws the tools' previews by exclusive-oring runs of pixels straight into the page view's image,
 * and records each run in a PreviewMark so that applying the same runs again restores the pixels
 * exactly. Show takes the mark off first, then gives the caller's draw function a Pen bound to
 * this preview and that mark. Every Pen primitive ends in Pen::Xor, which clips the run to the
 * image, applies it through Apply and appends it to the mark. Apply also widens changed_, which
 * TakeChanged hands to the window once for repainting. A mark stores the view's composition count,
 * so Hide forgets the runs of a mark whose pixels a recomposition has already replaced.
 */
#include "ToolPreview.h"

#include <QImage>
#include <QPainter>

#include "DotKinds.h"
#include "view/DotShapes.h"
#include "view/PageView.h"

namespace vixo {

namespace {

// Flips all three colour channels and leaves the alpha byte as it is.
constexpr QRgb kInvert = 0xFFFFFFu;

}  // namespace

// Example: background 0xFFFFFF and preview colour 0xFF0000 give mask 0x00FFFF, and 0xFFFFFF ^
// 0x00FFFF = 0xFF0000. The alpha byte is masked off so a pixel's alpha never changes.
QRgb ToolPreview::XorColour() const {
    // Exclusive or with background ^ preview shows the preview colour on the background.
    return (view_.colours.preDrawn ^ view_.colours.background) & 0x00FFFFFFu;
}

// Resets changed_ so that each changed area is reported only once; the result is an empty QRect
// when nothing changed since the last call.
QRect ToolPreview::TakeChanged() {
    const QRect area = changed_;
    changed_ = QRect();
    return area;
}

QPoint ToolPreview::Screen(PagePoint p) const {
    return {view_.ScreenX(p.x, p.y), view_.ScreenY(p.x, p.y)};
}

// The run must already be clipped to the image, which Xor does. Each row is read as 32-bit pixels.
// Uniting with an empty changed_ gives just the run's rectangle.
void ToolPreview::Apply(const PreviewMark::Span& span) {
    auto* row = reinterpret_cast<QRgb*>(view_.PageImage().scanLine(span.y));
    for (int x = span.from; x <= span.to; ++x) row[x] ^= span.mask;
    changed_ = changed_.united(QRect(span.from, span.y, span.to - span.from + 1, 1));
}

// Hide runs first so that the mark's previous drawing is removed before the new one. The
// composition count is taken after drawing, so Shows stays true until the page image is next
// recomposed.
void ToolPreview::Show(PreviewMark& mark, const std::function<void(Pen&)>& draw) {
    Hide(mark);
    Pen pen(*this, mark);
    draw(pen);
    mark.drawn_ = true;
    mark.composition_ = view_.Compositions();
}

// After a recomposition the runs' pixels are already gone, and applying the masks again would draw
// the preview instead of erasing it. The runs are therefore only forgotten in that case.
void ToolPreview::Hide(PreviewMark& mark) {
    if (Shows(mark)) {
        for (const PreviewMark::Span& span : mark.spans_) Apply(span);
    }
    mark.spans_.clear();
    mark.drawn_ = false;
}

bool ToolPreview::Shows(const PreviewMark& mark) const {
    return mark.drawn_ && mark.composition_ == view_.Compositions();
}

// --- the pen ---

void ToolPreview::Pen::Xor(int y, int from, int to, QRgb mask) {
    // Example: on an image 100 pixels wide, a run from -5 to 120 is clipped to 0..99. A row above
    // or below the image, or a run wholly to one side of it, changes nothing and is not kept.
    const QImage& image = preview_.view_.PageImage();
    if (y < 0 || y >= image.height()) return;
    from = std::max(from, 0);
    to = std::min(to, image.width() - 1);
    if (from > to) return;
    const PreviewMark::Span span{y, from, to, mask & 0x00FFFFFFu};
    preview_.Apply(span);
    mark_.spans_.push_back(span);
}

// Pixels are counted as covered by alpha alone, so the colour that draw uses does not matter.
void ToolPreview::Pen::XorCovered(const QRect& bounds, QRgb mask,
                                  const std::function<void(QPainter&)>& draw) {
    if (bounds.isEmpty()) return;
    // The shapes go into a mask first, so that a pixel covered twice changes once.
    QImage covered(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // The mask starts fully transparent, so only the pixels that draw touches have a nonzero
    // alpha.
    covered.fill(Qt::transparent);
    {
        QPainter painter(&covered);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-bounds.topLeft());
        // A zero-width pen keeps lines one pixel wide, and no brush is set so shapes stay outlines
        // unless draw sets one.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    // Each run of covered pixels becomes one span. Example: alphas 0, 255, 255, 0 in a row give
    // one span at bounds.left()+1 .. bounds.left()+2.
    for (int y = 0; y < covered.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(covered.constScanLine(y));
        for (int x = 0; x < covered.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < covered.width() && qAlpha(line[x]) != 0) ++x;
            Xor(bounds.top() + y, bounds.left() + from, bounds.left() + x - 1, mask);
        }
    }
}

// Sizes are in page units, multiplied by the view scale s around the dot's screen position and
// truncated to whole pixels.
void ToolPreview::Pen::Dot(int x, int y, int kind) {
    const PageView& view = preview_.view_;
    const float s = view.Scale();
    const int px = view.ScreenX(x, y);
    const int py = view.ScreenY(x, y);
    const QRgb colour = preview_.XorColour();
    auto box = [&](float left, float top, float right, float bottom) {
        ForEachEllipseSpan(int(px + left * s), int(py + top * s), int(px + right * s),
                           int(py + bottom * s),
                           [&](int row, int from, int to) { Xor(row, from, to, colour); });
    };
    switch (kind) {
        case kDotS:
            box(-1, -1, 1, 1);
            // Below scale 1 the centre pixel of the S dot is exclusive-ored as well.
            if (s < 1) Xor(py, px, px, colour);
            break;
        case kDotM:
            // The M box is not centred: it spans -3..2 on both axes.
            box(-3, -3, 2, 2);
            break;
        case kDotL:
            box(-4, -4, 4, 4);
            break;
        case kDotLL:
            box(-6, -6, 6, 6);
            break;
        // The hidden mark is drawn as two crossing diagonal strokes rather than an ellipse.
        case kDotHidden: {
            auto stroke = [&](float x1, float y1, float x2, float y2) {
                ForEachLinePixel(int(px + x1 * s), int(py + y1 * s), int(px + x2 * s),
                                 int(py + y2 * s),
                                 [&](int lx, int ly) { Xor(ly, lx, lx, colour); });
            };
            stroke(-2, -2, 3, 3);
            stroke(-2, 2, 3, -3);
            break;
        }
        // An unknown kind draws nothing.
        default:
            break;
    }
}

void ToolPreview::Pen::ScreenLine(QPoint a, QPoint b, bool invert) {
    const QRgb mask = invert ? kInvert : preview_.XorColour();
    ForEachLinePixel(a.x(), a.y(), b.x(), b.y(), [&](int x, int y) { Xor(y, x, x, mask); });
}

void ToolPreview::Pen::Line(PagePoint a, PagePoint b) { ScreenLine(Screen(a), Screen(b)); }

// The mask's bounds are one pixel larger on each side than the box, so the 1-pixel outline drawn
// on the box edge stays inside the mask.
void ToolPreview::Pen::ScreenEllipse(const QRect& box, bool invert) {
    XorCovered(box.adjusted(-1, -1, 1, 1), invert ? kInvert : preview_.XorColour(),
               [&](QPainter& painter) {
                   painter.setPen(QPen(Qt::black, 1));
                   painter.drawEllipse(box);
               });
}

void ToolPreview::Pen::CentreCross(PagePoint c) {
    Line({c.x - 3, c.y - 3}, {c.x + 4, c.y + 4});
    Line({c.x - 3, c.y + 3}, {c.x + 4, c.y - 4});
}

// The arm length is 3 page units times the scale. The end positions are truncated to whole page
// units before they are converted to the screen.
void ToolPreview::Pen::RelayCross(double x, double y) {
    const PageView& view = preview_.view_;
    const double d = 3.0 * view.Scale();
    auto at = [&](double px, double py) {
        return QPoint(view.ScreenX(int(px), int(py)), view.ScreenY(int(px), int(py)));
    };
    ScreenLine(at(x - d, y - d), at(x + d, y + d));
    ScreenLine(at(x + d, y - d), at(x - d, y + d));
}

// normalized() makes the order of the two corners irrelevant. The sides are inverted, not drawn in
// the preview colour.
void ToolPreview::Pen::PageSquare(PagePoint from, PagePoint to) {
    const QRect r = QRect(Screen(from), Screen(to)).normalized();
    ScreenLine(r.topLeft(), r.topRight(), true);
    ScreenLine(r.topRight(), r.bottomRight(), true);
    ScreenLine(r.bottomRight(), r.bottomLeft(), true);
    ScreenLine(r.bottomLeft(), r.topLeft(), true);
}

// Routing through XorCovered inverts a pixel once even where two of the shapes overlap.
void ToolPreview::Pen::InvertShapes(const QRect& bounds,
                                    const std::function<void(QPainter&)>& draw) {
    XorCovered(bounds, kInvert, draw);
}

}  // namespace vixo
