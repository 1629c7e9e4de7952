/*
 * Qt's painter calls the recording engine instead of making pixels. updateState keeps the latest
 * transform, pen and brush, and each draw call builds a QPainterPath and passes it to Keep. Keep
 * drops shapes that are neither stroked nor filled, charges the path's element count against the
 * recorder's shared budget, maps the path through the current transform and hands it to the
 * recorder's sink. The device reports its own size at 96 dots per inch, so the renderer lays the
 * drawing out in those units.
 */
#include "exchange/SvgRecorder.h"

#include <QPaintEngineState>
#include <QTextItem>

namespace vixo {

namespace {

// A brush counts only with a style and a colour that is not fully transparent, so an invisible pen
// or fill records nothing.
bool Paints(const QBrush& brush) {
    return brush.style() != Qt::NoBrush && brush.color().alpha() > 0;
}

class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that the engine handles every feature itself, so the painter does
    // not emulate unsupported ones on its behalf.
    explicit RecordingEngine(SvgRecorder& recorder)
        : QPaintEngine(QPaintEngine::AllFeatures), recorder_(recorder) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts marked dirty are copied; the others keep their earlier values, so the state
    // carries over between draw calls until the painter changes it.
    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) transform_ = state.transform();
        if (dirty & DirtyPen) pen_ = state.pen();
        if (dirty & DirtyBrush) brush_ = state.brush();
    }

    // A general path may hold curves, so it is never marked straight and gets no ellipse box, but
    // it may be filled.
    void drawPath(const QPainterPath& path) override { Keep(path, Painted(true), false, {}); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 1) return;
        QPainterPath path;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        // PolylineMode is an open line: it is never closed and never counts as filled, whatever
        // the brush.
        const bool closed = mode != PolylineMode;
        if (closed) path.closeSubpath();
        // The fill rule travels with the path so the importer can tell holes from nested shapes.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Keep(path, Painted(closed), true, {});
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            // normalized() turns a rectangle with negative width or height into an ordinary one
            // before it becomes a path.
            path.addRect(rects[i].normalized());
            Keep(path, Painted(true), true, {});
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
            // A line can only be stroked, never filled.
            Keep(path, Painted(false), true, {});
        }
    }

    void drawEllipse(const QRectF& rect) override {
        QPainterPath path;
        path.addEllipse(rect);
        std::optional<QRectF> box;
        // Only scaling and moving keep an ellipse an upright ellipse.
        if (transform_.type() <= QTransform::TxScale) box = transform_.mapRect(rect.normalized());
        Keep(path, Painted(true), false, box);
    }

    // Text is read from the markup instead; glyph outlines are no figure.
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

private:
    struct Painting {
        bool stroked;
        bool filled;
    };
    // Stroked needs a pen style other than NoPen and a visible pen brush; filled needs canFill as
    // well as a visible brush.
    Painting Painted(bool canFill) const {
        const bool stroked = pen_.style() != Qt::NoPen && Paints(pen_.brush());
        return {stroked, canFill && Paints(brush_)};
    }

    void Keep(const QPainterPath& path, Painting painting, bool straight,
              std::optional<QRectF> ellipse) {
        // The budget is checked before any mapping. A path larger than what remains sets
        // budgetExceeded, and every later shape is then dropped too, however small: with 10
        // elements left, a 12-element path stops all recording.
        if (!painting.stroked && !painting.filled) return;
        if (recorder_.budgetExceeded) return;
        const std::size_t elements = std::size_t(path.elementCount());
        if (elements > recorder_.elementBudget) {
            recorder_.budgetExceeded = true;
            return;
        }
        recorder_.elementBudget -= elements;
        RecordedShape shape;
        shape.path = transform_.map(path);
        // The fill rule is copied from the source path so the recorded shape keeps the rule chosen
        // by the caller.
        shape.path.setFillRule(path.fillRule());
        shape.stroked = painting.stroked;
        shape.filled = painting.filled;
        shape.straight = straight;
        shape.ellipse = ellipse;
        recorder_.sink(shape);
    }

    // The recorder owns this engine through engine_, so the reference lives as long as the engine.
    SvgRecorder& recorder_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

}  // namespace

SvgRecorder::SvgRecorder(int width, int height, ShapeSink shapeSink)
    : sink(std::move(shapeSink)),
      width_(width),
      height_(height),
      engine_(std::make_unique<RecordingEngine>(*this)) {}

SvgRecorder::~SvgRecorder() = default;

QPaintEngine* SvgRecorder::paintEngine() const { return engine_.get(); }

// Every resolution query answers 96. Millimetres follow from that in integers: width * 25.4 / 96
// written as 254 / 960, so 960 units give 254 mm.
int SvgRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmWidthMM:
            return width_ * 254 / 960;
        case PdmHeightMM:
            return height_ * 254 / 960;
    }
    // Any metric not listed answers 0.
    return 0;
}

}  // namespace vixo
