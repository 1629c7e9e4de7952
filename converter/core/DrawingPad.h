// The drawing pad's raster and pen: a white drawing of a chosen size, drawn on with the
// mouse in five modes (freehand, line, rectangle, ellipse, paint), rubber figures drawn
// inverting between their two clicks, and an undo copy taken before each figure.
#pragma once

#include <QImage>
#include <QPoint>

namespace vixo {

enum class PadMode { Freehand = 0, Line = 1, Rectangle = 2, Ellipse = 3, Paint = 4 };

class DrawingPad {
public:
    static constexpr int kPaintLimit = 30000;
    static constexpr int kMinSide = 20;

    // A new white drawing; the one it replaces becomes the undo copy. The figure state goes
    // back to idle.
    void New(int width, int height);
    void Close();
    bool Exists() const { return !drawing_.isNull(); }
    const QImage& Drawing() const { return drawing_; }
    int Width() const { return drawing_.width(); }
    int Height() const { return drawing_.height(); }

    PadMode Mode() const { return mode_; }
    // Changing the mode or the width resets the figure state.
    void SetMode(PadMode mode);
    void SetPenWidth(int width);  // 1..10
    int PenWidth() const { return penWidth_; }
    bool FigureStarted() const { return figureState_ != 0; }

    // Mouse in drawing pixels: the left button draws black, the right one white.
    void MouseDown(int x, int y, bool left);
    void MouseMove(int x, int y);
    void MouseUp();
    // Copies the undo copy back: the last figure is undone.
    void Undo();

    // Floods from (x, y) with colour everything that is not already that colour, bounded by
    // pixels of the colour, never touching the two outer rows and columns on the left and
    // top and the outer one on the right and bottom, and at most kPaintLimit + 1 pixels.
    // Returns the number of pixels painted.
    int Fill(int x, int y, QRgb colour);

private:
    QRgb At(int x, int y) const { return drawing_.pixel(x, y) & 0xFFFFFF; }
    // One freehand dab: a pixel at width 1, else a disc of 2w x (2w - 1) pixels.
    void Dab(const QPoint& p, QRgb colour);
    // The dabs along a freehand stroke from the last point, so that a fast stroke has no gaps.
    void Stroke(const QPoint& to, QRgb colour);
    // The rubber figure (or the finished one in black when invert is false) from the anchor.
    void Figure(const QPoint& to, bool invert);

    QImage drawing_;
    QImage undo_;
    PadMode mode_ = PadMode::Freehand;
    int penWidth_ = 2;
    int figureState_ = 0;  // 0 idle, 1 figure started
    int buttonState_ = 0;  // 1 after a left press, 2 after a right press
    QPoint anchor_;
    QPoint last_;
};

}  // namespace vixo
