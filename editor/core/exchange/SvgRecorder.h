// A paint device that keeps what an SVG renderer draws instead of making pixels: each shape's
// outline in device coordinates (its transforms applied) and whether it is stroked or filled.
// Pictures and text runs are not kept. The SVG import reads drawings through it.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>

namespace vixo {

struct RecordedShape {
    QPainterPath path;  // in device coordinates
    bool stroked = false;
    bool filled = false;
    // An ellipse drawn without rotation or shear: its box in device coordinates.
    std::optional<QRectF> ellipse;
    // Every element a straight line (lines, polylines, polygons, rectangles).
    bool straight = false;
};

class SvgRecorder : public QPaintDevice {
public:
    using ShapeSink = std::function<void(const RecordedShape&)>;
    // A device of width x height units (the renderer's target box should lie within it) that
    // hands each shape to the sink as it is drawn.
    SvgRecorder(int width, int height, ShapeSink sink);
    ~SvgRecorder() override;

    QPaintEngine* paintEngine() const override;

    ShapeSink sink;
    // Nothing more is handed over once this many path elements were: a drawing cannot make
    // the walks take more than a bounded time.
    std::size_t elementBudget = 20000000;
    bool budgetExceeded = false;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    std::unique_ptr<QPaintEngine> engine_;
};

}  // namespace vixo
