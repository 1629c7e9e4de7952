/*
 * Tracks a freehand stroke's last dot and pattern counter, so each drag adds a dot only after the
 * pointer has moved one interval. FreehandPress and FreehandDrag ignore points off the page and
 * put plain, unrecorded dots. FreehandErase clears a square of the current kind.
 */
#include "figures/Freehand.h"

namespace vixo {

void FreehandStroke::Press(PagePoint p, DotSink sink) {
    sink(p.x, p.y, kUnpatterned);
    started_ = true;
    counter_ = 1;
    last_ = p;
}

void FreehandStroke::Drag(PagePoint p, DotStyle style, DotSink sink) {
    if (!started_) {
        Press(p, sink);
        return;
    }
    const long long dx = p.x - last_.x;
    const long long dy = p.y - last_.y;
    // Squared distances are compared in 64 bits, and an equal distance counts. With interval 7, a
    // move of (4, 5) gives 41 < 49 and is ignored, while (5, 5) gives 50 and becomes a position.
    if (dx * dx + dy * dy < (long long)style.interval * style.interval) return;
    if (LineKindDraws(counter_, style.lineKind)) sink(p.x, p.y, counter_);
    ++counter_;
    last_ = p;
}

bool FreehandPress(DotPage& page, FreehandStroke& stroke, PagePoint p,
                   const DrawingParameters& parameters) {
    if (!page.IsInsidePage(p.x, p.y)) return false;
    stroke.Press(p, [&](int x, int y) { page.PutDot(x, y, kPutPlain, parameters.dotKind); });
    return true;
}

bool FreehandDrag(DotPage& page, FreehandStroke& stroke, PagePoint p,
                  const DrawingParameters& parameters) {
    if (!page.IsInsidePage(p.x, p.y)) return false;
    stroke.Drag(p, parameters.Style(),
                [&](int x, int y) { page.PutDot(x, y, kPutPlain, parameters.dotKind); });
    return true;
}

bool FreehandErase(DotPage& page, PagePoint p, const DrawingParameters& parameters, bool dragging) {
    if (!page.IsInsidePage(p.x, p.y)) return false;
    // Interval 7 gives half 3, which erases from p - 3 to p + 3. While dragging, half is 4.
    const int half = parameters.interval / 2 + (dragging ? 1 : 0);
    page.EraseRectangleOfCurrentKind(p.x - half, p.y - half, p.x + half, p.y + half,
                                     parameters.dotKind);
    return true;
}

}  // namespace vixo
