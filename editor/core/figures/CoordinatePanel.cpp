/*
 * Builds the coordinate-panel strings shown by the figure tools, each a fixed printf layout of
 * page coordinates and derived measures such as width, height, length, angle, radius or
 * coefficient. Lengths are the Euclidean distance truncated toward zero through Trunc, so offsets
 * of 3 and 4 give L=5. The second part turns a graph figure's two clicks into the coefficient or
 * size it shows.
 */
#include "figures/CoordinatePanel.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "figures/CurvedFigures.h"

namespace vixo {

namespace {

// vsnprintf cuts output longer than 255 characters and always ends the buffer with a terminator,
// so the returned string is at most that long.
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

// Differences are taken in doubles so that subtracting far-apart coordinates cannot overflow an
// int.
double Length(PagePoint a, PagePoint b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

}  // namespace

std::string PointerPanelText(PagePoint pointer) {
    return Format("    ( %d , %d )", pointer.x, pointer.y);
}

std::string PointerPrefixText(PagePoint pointer) {
    return Format(" ( %d , %d )   ", pointer.x, pointer.y);
}

// Width and height are absolute, so dragging up and left still shows positive sizes: start
// (10,10), pointer (7,6) gives W=3, H=4, L=5.
std::string LinePanelText(PagePoint start, PagePoint pointer) {
    return Format(" ( %3d , %3d ) -> ( %3d , %3d )  W=%3d x H=%3d  L=%3d", start.x, start.y,
                  pointer.x, pointer.y, std::abs(pointer.x - start.x),
                  std::abs(pointer.y - start.y), Trunc(Length(start, pointer)));
}

std::string HVLinePanelText(PagePoint start, PagePoint usedEnd) {
    return Format(" ( %3d , %3d ) -> ( %3d , %3d )  L=%3d", start.x, start.y, usedEnd.x, usedEnd.y,
                  Trunc(Length(start, usedEnd)));
}

std::string PolylinePanelText(const PolylineChain& chain, PagePoint pointer) {
    // When AngleTo yields no angle the empty string is returned; otherwise the measure runs from
    // the chain's last point, not its first.
    const auto angle = chain.AngleTo(pointer);
    if (!angle) return {};
    const PagePoint last = chain.Last();
    return Format(" ( %3d , %3d ) -> ( %3d , %3d )   Angle=%3.1f-degree  L=%3d", last.x, last.y,
                  pointer.x, pointer.y, *angle, Trunc(Length(last, pointer)));
}

std::string BoxPanelText(PagePoint corner0, PagePoint corner1) {
    return Format(" ( %3d , %3d ) -- ( %3d , %3d )  W=%3d x H=%3d", corner0.x, corner0.y, corner1.x,
                  corner1.y, std::abs(corner1.x - corner0.x), std::abs(corner1.y - corner0.y));
}

// The text walks the closed triangle: each side length sits between its two ends, and the loop
// ends back at p0.
std::string TrianglePanelText(PagePoint p0, PagePoint p1, PagePoint p2) {
    return Format("( %3d , %3d )- %3d -( %3d , %3d )- %3d -( %3d , %3d )- %3d -( %3d , %3d )", p0.x,
                  p0.y, Trunc(Length(p0, p1)), p1.x, p1.y, Trunc(Length(p1, p2)), p2.x, p2.y,
                  Trunc(Length(p2, p0)), p0.x, p0.y);
}

std::string CirclePanelText(PagePoint centre, PagePoint point) {
    return Format(" Center=( %3d , %3d )  Radius=%3d", centre.x, centre.y,
                  Trunc(Length(centre, point)));
}

// Width and height are twice the offset to the corner: centre (50,50), corner (60,45) gives W=20,
// H=10.
std::string EllipsePanelText(PagePoint centre, PagePoint corner) {
    return Format(" Center= ( %3d , %3d ) W=%3d x H=%3d", centre.x, centre.y,
                  2 * std::abs(corner.x - centre.x), 2 * std::abs(corner.y - centre.y));
}

// The width is p2's distance from the chord line. A vertical or horizontal chord takes the plain
// coordinate difference, which also covers p1 equal to p0 without dividing by a zero chord.
// Otherwise it is |cross| / chord: p0 (0,0), p1 (3,4), p2 (4,-3) give cross -25, chord 5, W=5.
std::string ArcWidthPanelText(PagePoint p0, PagePoint p1, PagePoint p2) {
    const double chord = Length(p0, p1);
    int width = 0;
    if (p1.x == p0.x) {
        width = std::abs(p2.x - p0.x);
    } else if (p1.y == p0.y) {
        width = std::abs(p2.y - p0.y);
    } else {
        const double cross = (double(p1.x) - p0.x) * (double(p2.y) - p0.y) -
                             (double(p1.y) - p0.y) * (double(p2.x) - p0.x);
        width = Trunc(std::fabs(cross) / chord);
    }
    return Format(" ( %3d , %3d ) -> ( %3d , %3d )   L=%3d   W=%3d", p0.x, p0.y, p1.x, p1.y,
                  Trunc(chord), width);
}

std::string PieRadiusPanelText(PagePoint pointer, PagePoint centre) {
    return Format(" ( %3d , %3d )  Center=( %3d , %3d )  Radius=%3d", pointer.x, pointer.y,
                  centre.x, centre.y, Trunc(Length(centre, pointer)));
}

std::string PieSweepPanelText(PagePoint centre, PagePoint start, PagePoint end) {
    // An end at the centre has no direction, so the sweep shows 0 instead of asking PieSweep;
    // otherwise the radian sweep is scaled to degrees.
    const double degrees = end == centre ? 0.0 : PieSweep(centre, start, end) * 360 / 6.283;
    return Format(" Center=( %3d , %3d )  Radius=%3d  Center angle=%3.1f\u00B0", centre.x, centre.y,
                  Trunc(Length(centre, start)), degrees);
}

}  // namespace vixo

namespace vixo {

namespace {

// The page coefficient of a curve along `along` rising by `rise`: rise / along^2, or +-1000
// when along is 0 or 1 (the sign that of rise).
double PageCoefficient(int along, int rise) {
    // along^2 is at most 1 only for along of -1, 0 or 1, which take the cap; a rise of 0 there
    // gives -1000. Example: along 10, rise 5 gives 0.05.
    const double e = double(along) * along;
    if (e > 1) return rise / e;
    return rise > 0 ? 1000.0 : -1000.0;
}

}  // namespace

// Portrait takes dx along and dy as rise; landscape swaps them. Vertex (0,0), point (10,5) in
// portrait gives 5 / 100 = 0.05, shown as -1.25.
double ParabolaCoefficient(PagePoint vertex, PagePoint point, bool landscape) {
    const int dx = point.x - vertex.x;
    const int dy = point.y - vertex.y;
    return -25 * (landscape ? PageCoefficient(dy, dx) : PageCoefficient(dx, dy));
}

std::optional<double> IrrationalCoefficient(PagePoint vertex, PagePoint point, bool landscape) {
    const int dx = point.x - vertex.x;
    const int dy = point.y - vertex.y;
    // The axes are the reverse of the parabola's. Vertex (0,0), point (2,8) in portrait gives c =
    // 2 / 64; 1 / c = 32, whose root 5.657 divided by 5 shows 1.13. c is 0 only when the rise is 0
    // and along is above 1.
    const double c = landscape ? PageCoefficient(dx, dy) : PageCoefficient(dy, dx);
    if (c == 0) return std::nullopt;
    return std::sqrt(1 / std::fabs(c)) / 5;
}

std::string GraphPanelText(const Figure& graph) {
    const PagePoint a = graph.p0;
    const PagePoint b = graph.p1;
    switch (graph.code) {
        case kFigureParabola:
            return Format(" Vertex=( %3d , %3d )  Coefficient=%3.2f", a.x, a.y,
                          ParabolaCoefficient(a, b, graph.landscape));
        case kFigureIrrational: {
            const auto coefficient = IrrationalCoefficient(a, b, graph.landscape);
            if (!coefficient) return {};
            return Format(" Vertex=( %3d , %3d )  Coefficient=%3.2f", a.x, a.y, *coefficient);
        }
        case kFigureHyperbola:
            // The product is taken in long long and truncated toward zero by the division: offsets
            // (20,-30) give -600 / -100 = 6.
            return Format(" Vertex=( %3d , %3d )  Coefficient=%3d", a.x, a.y,
                          int((long long)(b.x - a.x) * (b.y - a.y) / -100));
        case kFigureSin:
        case kFigureCos:
        case kFigureTan: {
            // W is the width drawn along the graph's axis (the page's rows in landscape):
            // one period of Sin and Cos, both halves of Tan.
            const int along = std::abs(graph.landscape ? b.y - a.y : b.x - a.x);
            const int across = std::abs(graph.landscape ? b.x - a.x : b.y - a.y);
            return Format(" Origin=( %3d , %3d )  W=%3d x H=%3d", a.x, a.y,
                          graph.code == kFigureTan ? 2 * along : along, across);
        }
        default:
            // Any other figure code shows nothing.
            return {};
    }
}

}  // namespace vixo
