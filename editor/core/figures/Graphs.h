// Walks of the function graphs: parabola, hyperbola, the square-root graph ("irrational
// function") and one period of sin, cos and tan. Each takes the two clicks (vertex or origin,
// then the point that fixes size and shape) in the graph's own coordinates; the landscape
// exchange is the caller's (WalkFigure).
//
// All of them share one walking rule: a candidate position becomes a dot position once it
// lies more than the interval from the last one (the hyperbola: at least the interval), and
// the line kind decides whether that dot position is drawn.
#pragma once

#include <string>

#include "figures/DotSink.h"

namespace vixo {

class DotPage;

// Slot [10] of a graph's record: the view it was drawn in, so that a registered graph
// re-renders as drawn whichever view is shown. Earlier versions wrote 0 there and keep
// whatever they read; such a record takes its view from the page's dots (SettleGraphViews),
// else it follows the view shown.
inline constexpr int kRecordViewUnknown = 0;
inline constexpr int kRecordPortrait = 1;
inline constexpr int kRecordLandscape = 2;

// Graph records of figure files written by earlier versions do not say in which view the
// graph was drawn: each takes the view whose walk finds more of its dots on the page. A tie
// (no dots left, or a graph the same in both views) leaves it to follow the view shown.
void SettleGraphViews(DotPage& page);

// Nothing when the second click lies in the vertex's column. A second click left of the
// vertex gives the same graph as its mirror click on the right.
WalkResult WalkParabola(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink);
// One branch opening away from the vertex; nothing when the second click lies in the
// vertex's row.
WalkResult WalkIrrational(PagePoint vertex, PagePoint point, DotStyle style, DotSink sink);
// The branch of y - y0 = -K / (x - x0) through the point, with its mirror in the axis;
// nothing when the point lies on the origin's row or column.
WalkResult WalkHyperbola(PagePoint origin, PagePoint point, DotStyle style, DotSink sink);

enum class Trigonometric { Sin, Cos, Tan };
// One period from the origin's column to the point's; the point's height is the amplitude
// (tan: its quarter, and the band the graph stays in). Nothing when the width or the height
// is below twice the interval.
WalkResult WalkTrigonometric(Trigonometric function, PagePoint origin, PagePoint point,
                             DotStyle style, DotSink sink);

// Why the graph of code (109..114) through the two clicks, drawn in the given view, draws
// nothing when its second click lies on a line where the graph has no shape ("the point lies
// on the origin's row"); empty when that is not the reason (a size below the interval).
std::string GraphNothingDrawnReason(int code, PagePoint first, PagePoint second, bool landscape);

}  // namespace vixo
