// The coordinate-panel texts that the figure tools show while their preview follows the
// pointer (the status bar's second panel).
#pragma once

#include <optional>
#include <string>

#include "figures/DotSink.h"
#include "figures/Figure.h"
#include "figures/StraightFigures.h"

namespace vixo {

// "    ( x , y )": the pointer while no figure is started (modes below 100).
std::string PointerPanelText(PagePoint pointer);
// " ( x , y )   ": put before the circle and ellipse texts while the pointer is on the page.
std::string PointerPrefixText(PagePoint pointer);

// Line, and an arc's chord in click state 1.
std::string LinePanelText(PagePoint start, PagePoint pointer);
// H/V line with the end it really uses.
std::string HVLinePanelText(PagePoint start, PagePoint usedEnd);
// Polyline: empty while the angle is undefined.
std::string PolylinePanelText(const PolylineChain& chain, PagePoint pointer);
// Rectangle, lattice and table.
std::string BoxPanelText(PagePoint corner0, PagePoint corner1);
// Triangle after its second vertex, with p2 the pointer.
std::string TrianglePanelText(PagePoint p0, PagePoint p1, PagePoint p2);
std::string CirclePanelText(PagePoint centre, PagePoint point);
std::string EllipsePanelText(PagePoint centre, PagePoint corner);
// Arc in click state 2: chord ends, chord length and the width of the arc.
std::string ArcWidthPanelText(PagePoint p0, PagePoint p1, PagePoint p2);
// Pie in click state 1 (the radius line) and in click state 2 (the sweep).
std::string PieRadiusPanelText(PagePoint pointer, PagePoint centre);
std::string PieSweepPanelText(PagePoint centre, PagePoint start, PagePoint end);
// A graph from its first click to the second: vertex and coefficient, or origin and size.
std::string GraphPanelText(const Figure& graph);
// The parabola's coefficient as shown (the page coefficient times -25), and the irrational
// function's (sqrt(1 / |c|) / 5; empty when c is 0). Near-vertical clicks give +-1000 as c.
double ParabolaCoefficient(PagePoint vertex, PagePoint point, bool landscape);
std::optional<double> IrrationalCoefficient(PagePoint vertex, PagePoint point, bool landscape);

}  // namespace vixo
