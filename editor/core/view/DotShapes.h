// The shapes of the dots on screen, and the two primitives they are made of: a filled ellipse
// inside a box (right and bottom edges exclusive) and a line without its end pixel. The page
// view and the whole-page window both draw with these, at their own scales.
#pragma once

#include <QImage>
#include <array>
#include <cmath>
#include <vector>

namespace vixo {

// Screen-only codes besides the dot kinds 1..5: a preview dot, and its removal.
inline constexpr int kPreviewDot = 20;
inline constexpr int kPreviewErase = 21;

// The outline of a code in dots around its centre: an ellipse box, or (hidden dots) a cross of
// the lines (left, top)-(right, bottom) and (left, -top)-(right, -bottom).
struct DotShape {
    bool cross = false;
    float left = 0, top = 0, right = 0, bottom = 0;
};
// The shape of a dot kind or screen code; kind 0 and unknown codes give an empty shape.
bool ShapeOfCode(int code, DotShape& shape);

// Calls fn(y, x0, x1) for each row of the filled ellipse inscribed in [x1, x2) x [y1, y2);
// a pixel belongs to it when its centre lies inside the ellipse.
template <class Fn>
void ForEachEllipseSpan(int x1, int y1, int x2, int y2, Fn&& fn) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0) return;
    const double xc = (x1 + x2) / 2.0;
    const double yc = (y1 + y2) / 2.0;
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    for (int py = y1; py < y2; ++py) {
        const double dy = (py + 0.5 - yc) / ry;
        const double rest = 1.0 - dy * dy;
        if (rest < 0) continue;
        const double half = rx * std::sqrt(rest) + 1e-9;
        const int from = std::max(x1, int(std::ceil(xc - half - 0.5)));
        const int to = std::min(x2 - 1, int(std::floor(xc + half - 0.5)));
        if (from <= to) fn(py, from, to);
    }
}

// Calls fn(x, y) for each pixel of the line from (x1, y1) to (x2, y2), the end pixel excluded.
template <class Fn>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Fn&& fn) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        fn(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Writes one pixel when it lies inside the image (Format_RGB32 / ARGB32).
inline void SetPixelClipped(QImage& image, int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}
// Fills pixels x0..x1 of row y, clipped to the image.
void FillSpanClipped(QImage& image, int y, int x0, int x1, QRgb colour);
void DrawLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);

// Direct access to the pixels of an RGB32 image, taken once for many shapes.
struct PixelTarget {
    explicit PixelTarget(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(int(image.bytesPerLine() / sizeof(QRgb))),
          width(image.width()),
          height(image.height()) {}
    QRgb* bits;
    int stride;
    int width;
    int height;
};

// A shape prepared once for one scale: pixel rows relative to the dot's centre pixel.
class DotStamp {
public:
    struct Span {
        int dy, x0, x1;
    };
    // Builds the shape of code at scale s, with the centre pixel added when withCentre.
    void Build(int code, float s, bool withCentre);
    // Draws the stamp centred on (cx, cy), clipped to the image; returns the touched box.
    QRect Draw(QImage& image, int cx, int cy, QRgb colour) const;
    QRect Draw(const PixelTarget& target, int cx, int cy, QRgb colour) const;
    // Draws only the stamp's pixels inside clip (which lies inside the target).
    void Draw(const PixelTarget& target, int cx, int cy, QRgb colour, const QRect& clip) const;
    const std::vector<Span>& Spans() const { return spans_; }
    QRect Bounds() const { return bounds_; }

private:
    std::vector<Span> spans_;
    QRect bounds_;
};

// Draws the shape of code with its box scaled by f around the unscaled position (a, b): the
// whole-page window's form of a dot, where every corner is truncated on its own.
void DrawScaledShape(QImage& image, int code, int a, int b, float f, QRgb colour);
// The same, only the pixels inside clip.
void DrawScaledShape(QImage& image, int code, int a, int b, float f, QRgb colour,
                     const QRect& clip);
// The pixels that DrawScaledShape may touch (empty for codes without a shape).
QRect ScaledShapeBounds(int code, int a, int b, float f);

}  // namespace vixo
