/*
 * Keeps a drawing and one undo copy, and turns mouse presses and moves into changes to that
 * drawing according to the mode. Freehand lays dabs along the path until the button is released.
 * Line, rectangle and ellipse take two left clicks, and the rubber figure between them is drawn by
 * inverting pixels, so drawing it again at the same place removes it. Paint floods on a press.
 * figureState_ ties the calls together: MouseDown starts and ends figures, MouseMove acts only
 * while it is 1, and MouseDown takes the undo copy only when it is 0.
 */
#include "DrawingPad.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vixo {

namespace {
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
}  // namespace

void DrawingPad::New(int width, int height) {
    QImage fresh(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    // The drawing being replaced stays as the undo copy: UnDo brings it back once.
    undo_ = Exists() ? drawing_ : fresh;
    drawing_ = fresh;
    figureState_ = 0;
    buttonState_ = 0;
    mode_ = PadMode::Freehand;
}

void DrawingPad::Close() {
    drawing_ = QImage();
    undo_ = QImage();
    figureState_ = 0;
}

void DrawingPad::SetMode(PadMode mode) {
    mode_ = mode;
    figureState_ = 0;
}

void DrawingPad::SetPenWidth(int width) {
    // Out-of-range widths are clamped: 0 becomes 1 and 15 becomes 10.
    penWidth_ = std::clamp(width, 1, 10);
    figureState_ = 0;
}

void DrawingPad::Dab(const QPoint& p, QRgb colour) {
    const int w = penWidth_;
    if (w == 1) {
        if (drawing_.valid(p)) drawing_.setPixel(p, 0xFF000000 | colour);
        return;
    }
    // The ellipse of the box (X - w, Y - w)-(X + w, Y + w - 1), right and bottom edges
    // excluded: the pixels whose centres lie inside it.
    const double rx = w;
    // Example for w = 2: the loops cover rows Y - 2..Y and columns X - 2..X + 1, around the centre
    // (X, Y - 0.5) with radii 2 and 1.5. The corner (X - 2, Y - 2) gives 0.5625 + 0.444 > 1 and
    // stays clear, while (X, Y - 1) gives 0.0625 and is painted.
    const double ry = (2 * w - 1) / 2.0;
    const double cx = p.x();
    const double cy = p.y() - w + ry;
    for (int y = p.y() - w; y < p.y() + w - 1; ++y) {
        for (int x = p.x() - w; x < p.x() + w; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0 && drawing_.valid(x, y))
                drawing_.setPixel(x, y, 0xFF000000 | colour);
        }
    }
}

void DrawingPad::Stroke(const QPoint& to, QRgb colour) {
    const QPoint delta = to - last_;
    // The step count is the larger axis distance, so consecutive dabs are at most one pixel apart;
    // from (0, 0) to (3, 1) they fall on (1, 0), (2, 0) and (3, 1). The start point gets no dab
    // here because it was dabbed when it became last_.
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    for (int i = 1; i <= steps; ++i) {
        Dab(last_ + QPoint(delta.x() * i / steps, delta.y() * i / steps), colour);
    }
    // A move to the same point still gets one dab.
    if (steps == 0) Dab(to, colour);
    last_ = to;
}

void DrawingPad::Figure(const QPoint& to, bool invert) {
    QPainter painter(&drawing_);
    // NotDestination inverts every pixel the shape covers, whatever the pen or brush, so drawing
    // the same figure twice restores the drawing exactly.
    if (invert) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const int w = penWidth_;
    if (mode_ == PadMode::Ellipse) {
        // A ring of width w: the ellipse over the box, and the box shrunk by w inverted again.
        const int left = std::min(anchor_.x(), to.x());
        const int right = std::max(anchor_.x(), to.x());
        const int top = std::min(anchor_.y(), to.y());
        const int bottom = std::max(anchor_.y(), to.y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        QPainterPath ring;
        ring.addEllipse(QRectF(left, top, right - left, bottom - top));
        // A box no wider or taller than 2w gets no hole and is drawn as a solid ellipse.
        if (right - left > 2 * w && bottom - top > 2 * w) {
            ring.addEllipse(QRectF(left + w, top + w, right - left - 2 * w, bottom - top - 2 * w));
        }
        // Odd-even filling turns the inner ellipse into a hole, leaving the ring.
        ring.setFillRule(Qt::OddEvenFill);
        painter.drawPath(ring);
        return;
    }
    // Strokes centred on the pixels they pass through.
    painter.translate(0.5, 0.5);
    // A pen width of 2w - 1 matches the height of a freehand dab.
    QPen pen(Qt::black, 2 * w - 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (mode_ == PadMode::Line) {
        painter.drawLine(anchor_, to);
    } else {
        const QPoint path[4] = {anchor_, {anchor_.x(), to.y()}, to, {to.x(), anchor_.y()}};
        painter.drawPolygon(path, 4);
    }
}

void DrawingPad::MouseDown(int x, int y, bool left) {
    if (!Exists()) return;
    const QPoint p(x, y);
    // The second click of a figure takes no copy, so the undo copy holds the drawing from before
    // the rubber figure appeared, not one with the rubber figure inverted into it.
    if (figureState_ == 0) undo_ = drawing_.copy();
    // Set on every press, including right presses that the figure modes otherwise ignore.
    buttonState_ = left ? 1 : 2;
    const QRgb colour = left ? kBlack : kWhite;
    switch (mode_) {
        case PadMode::Freehand:
            if (figureState_ == 0) {
                last_ = p;
                Dab(p, colour);
                figureState_ = 1;
            }
            break;
        case PadMode::Paint:
            // Paint acts at once and leaves figureState_ at 0, so every paint press takes a fresh
            // undo copy.
            Fill(x, y, colour);
            break;
        default:
            if (!left) break;
            if (figureState_ == 0) {
                anchor_ = last_ = p;
                Figure(p, true);
                figureState_ = 1;
            } else {
                Figure(last_, true);  // erase the rubber figure
                // The finished ellipse inverts what lies under it; lines and rectangles are black.
                Figure(p, mode_ == PadMode::Ellipse);
                figureState_ = 0;
            }
            break;
    }
}

void DrawingPad::MouseMove(int x, int y) {
    if (!Exists() || figureState_ != 1) return;
    const QPoint p(x, y);
    if (mode_ == PadMode::Freehand) {
        if (buttonState_ == 1 || buttonState_ == 2) Stroke(p, buttonState_ == 1 ? kBlack : kWhite);
        return;
    }
    // After a right press between the two clicks, buttonState_ is 2, so the rubber figure stays
    // put until the next left press.
    if (buttonState_ != 1 || mode_ == PadMode::Paint) return;
    Figure(last_, true);
    Figure(p, true);
    last_ = p;
}

void DrawingPad::MouseUp() {
    // Figure modes keep their state across the release, so a figure takes two clicks rather than a
    // drag.
    if (mode_ == PadMode::Freehand) figureState_ = 0;
}

void DrawingPad::Undo() {
    // undo_ is left unchanged, so repeated Undo calls give the same image.
    if (Exists()) drawing_ = undo_.copy();
}

int DrawingPad::Fill(int x, int y, QRgb colour) {
    if (!Exists()) return 0;
    // Alpha is dropped to match At, which compares only the RGB bits.
    colour &= 0xFFFFFF;
    const int width = drawing_.width();
    const int height = drawing_.height();
    int painted = 0;
    // Depth first, the neighbours taken up, left, down, right as a recursive fill takes them:
    // pushed in reverse, each checked when it comes off the stack.
    std::vector<QPoint> stack{QPoint(x, y)};
    // The limit is tested before each pop, so the count can reach kPaintLimit + 1; any entries
    // still on the stack then are dropped.
    while (!stack.empty() && painted <= kPaintLimit) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Row and column 1 and the last row and column act as a wall, tested before the bounds, so
        // a fill started inside never crosses them.
        if (p.x() == 1 || p.y() == 1 || p.x() == width - 1 || p.y() == height - 1) continue;
        if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) continue;
        // Pixels already in the colour stop the spread, and so do those painted earlier, so
        // duplicates on the stack are never painted twice; a start pixel already in the colour
        // returns 0.
        if (At(p.x(), p.y()) == colour) continue;
        ++painted;
        drawing_.setPixel(p, 0xFF000000 | colour);
        if (p.x() < width - 1) stack.emplace_back(p.x() + 1, p.y());
        if (p.y() < height - 1) stack.emplace_back(p.x(), p.y() + 1);
        if (p.x() > 0) stack.emplace_back(p.x() - 1, p.y());
        if (p.y() > 0) stack.emplace_back(p.x(), p.y() - 1);
    }
    return painted;
}

}  // namespace vixo
