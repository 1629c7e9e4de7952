/*
 * Turns each dot code into pixels, either through a DotStamp prepared once per scale as row spans
 * around the centre pixel, or through DrawScaledShape, which scales each corner of the box
 * separately for the whole-page window. ShapeOfCode is the one source of outlines for both paths,
 * and ScaledShapeBounds uses the same corners to give the box that DrawScaledShape may touch.
 * Build must run before Draw; an unbuilt or shapeless stamp has no spans and draws nothing.
 */
#include "DotShapes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "DotKinds.h"

namespace vixo {

// Box values are in dots around the centre; the ellipse's right and bottom are exclusive, so S
// covers a box two dots wide, and the preview codes share M's outline.
bool ShapeOfCode(int code, DotShape& shape) {
    switch (code) {
        case kDotS:
            shape = {false, -1, -1, 1, 1};
            return true;
        case kDotM:
        case kPreviewDot:
        case kPreviewErase:
            shape = {false, -3, -3, 2, 2};
            return true;
        case kDotL:
            shape = {false, -4, -4, 4, 4};
            return true;
        case kDotHidden:
            shape = {true, -2, -2, 3, 3};
            return true;
        case kDotLL:
            shape = {false, -6, -6, 6, 6};
            return true;
        default:
            return false;
    }
}

void FillSpanClipped(QImage& image, int y, int x0, int x1, QRgb colour) {
    if (y < 0 || y >= image.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width() - 1);
    // Happens when the whole span lies left or right of the image.
    if (x0 > x1) return;
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + x0, row + x1 + 1, colour);
}

void DrawLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
    ForEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { SetPixelClipped(image, x, y, colour); });
}

namespace {
// Positions are never negative where the view draws, so truncating cx + k * s is cx plus the
// floor of k * s: the offsets do not depend on the position.
int Offset(float k, float s) { return int(std::floor(k * s)); }
}  // namespace

void DotStamp::Build(int code, float s, bool withCentre) {
    spans_.clear();
    DotShape shape;
    if (!ShapeOfCode(code, shape)) {
        bounds_ = QRect();
        return;
    }
    std::vector<std::pair<int, int>> pixels;  // (dy, dx)
    // Example: kDotL at s = 1.5 gives left = floor(-6) = -6 and right = 6, an ellipse 12 pixels
    // across.
    const int left = Offset(shape.left, s);
    const int top = Offset(shape.top, s);
    const int right = Offset(shape.right, s);
    const int bottom = Offset(shape.bottom, s);
    if (shape.cross) {
        auto add = [&](int x, int y) { pixels.emplace_back(y, x); };
        ForEachLinePixel(left, top, right, bottom, add);
        // The mirrored line goes from (left, -top) to (right, -bottom), so the two lines form the
        // cross.
        ForEachLinePixel(left, Offset(-shape.top, s), right, Offset(-shape.bottom, s), add);
    } else {
        ForEachEllipseSpan(left, top, right, bottom, [&](int y, int x0, int x1) {
            for (int x = x0; x <= x1; ++x) pixels.emplace_back(y, x);
        });
    }
    // Example: kDotS at s = 0.5 gives the box [-1, 0) x [-1, 0) and only pixel (-1, -1), so the
    // centre adds a second pixel.
    if (withCentre) pixels.emplace_back(0, 0);
    // Sorting by (dy, dx) puts each row's pixels together, in left-to-right order, so that the
    // merge below sees runs. Removing duplicates drops the point where the two cross lines meet
    // and a centre that was already present.
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    // Runs of neighbouring pixels in a row become one span.
    for (const auto& [dy, dx] : pixels) {
        if (!spans_.empty() && spans_.back().dy == dy && spans_.back().x1 + 1 == dx) {
            spans_.back().x1 = dx;
        } else {
            spans_.push_back({dy, dx, dx});
        }
    }
    bounds_ = QRect();
    // Each span adds a one-row rectangle, so the bounds hold every pixel the stamp writes,
    // relative to the centre.
    for (const Span& span : spans_) bounds_ |= QRect(span.x0, span.dy, span.x1 - span.x0 + 1, 1);
}

QRect DotStamp::Draw(QImage& image, int cx, int cy, QRgb colour) const {
    return Draw(PixelTarget(image), cx, cy, colour);
}

QRect DotStamp::Draw(const PixelTarget& target, int cx, int cy, QRgb colour) const {
    for (const Span& span : spans_) {
        const int y = cy + span.dy;
        if (y < 0 || y >= target.height) continue;
        const int x0 = std::max(cx + span.x0, 0);
        const int x1 = std::min(cx + span.x1, target.width - 1);
        if (x0 > x1) continue;
        QRgb* row = target.bits + std::ptrdiff_t(y) * target.stride;
        std::fill(row + x0, row + x1 + 1, colour);
    }
    return bounds_.translated(cx, cy);
}

void DotStamp::Draw(const PixelTarget& target, int cx, int cy, QRgb colour,
                    const QRect& clip) const {
    // No test against the target's size here: the clip must already lie inside it.
    for (const Span& span : spans_) {
        const int y = cy + span.dy;
        if (y < clip.top() || y > clip.bottom()) continue;
        const int x0 = std::max(cx + span.x0, clip.left());
        const int x1 = std::min(cx + span.x1, clip.right());
        if (x0 > x1) continue;
        QRgb* row = target.bits + std::ptrdiff_t(y) * target.stride;
        std::fill(row + x0, row + x1 + 1, colour);
    }
}

void DrawScaledShape(QImage& image, int code, int a, int b, float f, QRgb colour) {
    DrawScaledShape(image, code, a, b, f, colour, image.rect());
}

void DrawScaledShape(QImage& image, int code, int a, int b, float f, QRgb colour,
                     const QRect& clip) {
    DotShape shape;
    if (!ShapeOfCode(code, shape)) return;
    const QRect inside = clip & image.rect();
    if (inside.isEmpty()) return;
    // Each corner is scaled and truncated on its own rather than by offset from a scaled centre.
    // Example: f = 0.25, a = 10 and kDotL give x from at(6) = 1 to at(14) = 3.
    auto at = [f](float position) { return int(position * f); };
    auto pixel = [&](int x, int y) {
        if (inside.contains(x, y)) reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };
    if (shape.cross) {
        ForEachLinePixel(at(a + shape.left), at(b + shape.top), at(a + shape.right),
                         at(b + shape.bottom), pixel);
        ForEachLinePixel(at(a + shape.left), at(b - shape.top), at(a + shape.right),
                         at(b - shape.bottom), pixel);
        return;
    }
    ForEachEllipseSpan(at(a + shape.left), at(b + shape.top), at(a + shape.right),
                       at(b + shape.bottom), [&](int y, int x0, int x1) {
                           if (y < inside.top() || y > inside.bottom()) return;
                           FillSpanClipped(image, y, std::max(x0, inside.left()),
                                           std::min(x1, inside.right()), colour);
                       });
    // The centre pixel is always written, so even a shape whose scaled box is empty leaves one
    // mark.
    pixel(at(float(a)), at(float(b)));
}

QRect ScaledShapeBounds(int code, int a, int b, float f) {
    DotShape shape;
    if (!ShapeOfCode(code, shape)) return QRect();
    auto at = [f](float position) { return int(position * f); };
    // Both cross lines and the centre are covered, so the box holds every pixel that either branch
    // of DrawScaledShape can write.
    const int xs[] = {at(a + shape.left), at(a + shape.right), at(float(a))};
    const int ys[] = {at(b + shape.top), at(b + shape.bottom), at(b - shape.top),
                      at(b - shape.bottom), at(float(b))};
    return QRect(QPoint(*std::min_element(std::begin(xs), std::end(xs)),
                        *std::min_element(std::begin(ys), std::end(ys))),
                 QPoint(*std::max_element(std::begin(xs), std::end(xs)),
                        *std::max_element(std::begin(ys), std::end(ys))));
}

}  // namespace vixo
