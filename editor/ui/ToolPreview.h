// The tools' previews on the page image: preview dots, rubber-band lines, relay and centre
// crosses, pointer markers and inverted outlines, all drawn with an exclusive-or (or
// inverting) raster operation. Nothing here touches the dot page.
//
// Every preview is drawn into a PreviewMark, which keeps the exact pixels it changed and the
// exclusive-or mask of each. Taking a preview off applies the same masks again, so it removes
// exactly what was drawn, whatever changed in between: the tool's state, the drawing
// parameters, the settings, the table counts or the colours. A tool never draws twice to
// erase.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <functional>
#include <vector>

#include "figures/DotSink.h"

class QPainter;

namespace vixo {

class PageView;

// One preview on the page image. A tool owns one mark for each thing it shows at a time.
class PreviewMark {
private:
    friend class ToolPreview;
    // Pixels from..to of row y were exclusive-ored with mask.
    struct Span {
        int y;
        int from;
        int to;
        QRgb mask;
    };
    std::vector<Span> spans_;
    bool drawn_ = false;
    int composition_ = -1;
};

class ToolPreview {
public:
    explicit ToolPreview(PageView& view) : view_(view) {}

    // The drawing primitives; what they draw goes into the mark being shown.
    class Pen {
    public:
        // The preview dot of a dot kind at page position (x, y), in the preview colour.
        void Dot(int x, int y, int kind);
        // A straight line between two page positions (the pie's radius).
        void Line(PagePoint a, PagePoint b);
        // A line in screen pixels, end pixel excluded; inverted instead of the preview colour
        // when invert is set.
        void ScreenLine(QPoint a, QPoint b, bool invert = false);
        // An ellipse outline in the box of screen pixels (inverting pen).
        void ScreenEllipse(const QRect& box, bool invert = true);
        // The pie's centre cross: page offsets (-3, -3)..(+4, +4) and (-3, +3)..(+4, -4).
        void CentreCross(PagePoint centre);
        // The spline's relay marker: an "x" of 3 s pixels around the point.
        void RelayCross(double x, double y);
        // A rectangle outline of page positions, inverted (the brush square).
        void PageSquare(PagePoint from, PagePoint to);
        // Shapes that draw paints in screen pixels inside bounds (any colour, no
        // antialiasing): every pixel they cover is inverted once, also where lines cross.
        void InvertShapes(const QRect& bounds, const std::function<void(QPainter&)>& draw);

        QPoint Screen(PagePoint p) const { return preview_.Screen(p); }

    private:
        friend class ToolPreview;
        Pen(ToolPreview& preview, PreviewMark& mark) : preview_(preview), mark_(mark) {}
        // Exclusive-ors pixels from..to of row y (clipped to the image) and keeps them.
        void Xor(int y, int from, int to, QRgb mask);
        // The covered pixels of a shape drawn by draw inside bounds, each once.
        void XorCovered(const QRect& bounds, QRgb mask, const std::function<void(QPainter&)>& draw);

        ToolPreview& preview_;
        PreviewMark& mark_;
    };

    // Takes mark off if it is shown, then draws with draw and keeps what it changed in mark.
    void Show(PreviewMark& mark, const std::function<void(Pen&)>& draw);
    // Takes mark off the page image. Nothing to do when a recomposition of the page image has
    // removed it already.
    void Hide(PreviewMark& mark);
    // mark is on the page image now.
    bool Shows(const PreviewMark& mark) const;

    // Screen position of a page position.
    QPoint Screen(PagePoint p) const;
    // Area of the page image changed since the last call (the window repaints it).
    QRect TakeChanged();

private:
    QRgb XorColour() const;
    void Apply(const PreviewMark::Span& span);

    PageView& view_;
    QRect changed_;
};

}  // namespace vixo
