// The tools' previews on the page image: preview dots, rubber-band lines, relay and centre
// crosses and pointer markers, all drawn with an exclusive-or (or inverting) raster operation
// so that drawing the same thing twice removes it. Nothing here touches the dot page.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

#include "figures/DotSink.h"

class QPainter;

namespace vixo {

class PageView;

class ToolPreview {
public:
    explicit ToolPreview(PageView& view) : view_(view) {}

    // The preview dot of a dot kind at page position (x, y), in the preview colour.
    void Dot(int x, int y, int kind);
    // A straight line between two page positions (the pie's radius).
    void Line(PagePoint a, PagePoint b);
    // A line in screen pixels; inverted instead of the preview colour when invert is set.
    void ScreenLine(QPoint a, QPoint b, bool invert = false);
    // An ellipse outline in the box of screen pixels (inverting pen).
    void ScreenEllipse(const QRect& box, bool invert = true);
    // The pie's centre cross: page offsets (-3, -3)..(+4, +4) and (-3, +3)..(+4, -4).
    void CentreCross(PagePoint centre);
    // The spline's relay marker: an "x" of 3 s pixels around the point.
    void RelayCross(double x, double y);
    // A rectangle outline of page positions, inverted (the brush square).
    void PageSquare(PagePoint from, PagePoint to);

    // Screen position of a page position.
    QPoint Screen(PagePoint p) const;
    // Area of the page image changed since the last call (the window repaints it).
    QRect TakeChanged();

private:
    QRgb XorColour() const;
    void Touched(const QRect& area);

    PageView& view_;
    QRect changed_;
};

}  // namespace vixo
