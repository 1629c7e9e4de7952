/*
 * Builds figures from tool clicks, sends each figure code to its walk, and converts between a
 * figure and its registry record (slots 0..10). WalkFigure routes the graph codes through the
 * landscape exchange and every other code to its shape walk, passing the purpose on only where it
 * changes the output. RecordOf writes a record that FigureFromRecord and StyleOfRecord read back.
 * WalkRegisteredFigure checks a record's code, interval and coordinates before rebuilding the
 * figure and walking it with the record's own style.
 */
#include "figures/Figure.h"

#include "figures/CurvedFigures.h"
#include "figures/Graphs.h"

namespace vixo {

namespace {

// Indexed by code - 101, so the order must follow FigureCode 101..115: for example, code 108 gives
// index 7, "Table".
constexpr const char* kFigureNames[] = {
    "Line",
    "Arc",
    "Rectangle",
    "Lattice",
    "Circle",
    "Ellipse",
    "Pie",
    "Table",
    "Parabola",
    "Hyperbola",
    "Graph of Irrational function",
    "Graph of Sin",
    "Graph of Cos",
    "Graph of Tan",
    "Triangle",
};
// Same index as kFigureNames: code 101 (line) gives mode 2, 102 (arc) gives 5, and the last entry,
// 115 (triangle), gives 20.
constexpr int kToolModes[] = {2, 5, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 20};

// Bound on both signs for the coordinate slots of a stored record; WalkRegisteredFigure rejects a
// record beyond it.
constexpr int kRecordCoordinateLimit = 10000;

// 101..115 is exactly the range both tables cover, so this check keeps code - 101 inside them.
bool IsFigureCode(int code) { return code >= kFigureLine && code <= kFigureTriangle; }

}  // namespace

const char* FigureName(int code) { return IsFigureCode(code) ? kFigureNames[code - 101] : ""; }

int ToolModeOfFigure(int code) { return IsFigureCode(code) ? kToolModes[code - 101] : 0; }

Figure LineFigure(PagePoint start, PagePoint end) { return {kFigureLine, start, end, {}, {}}; }

Figure HVLineFigure(PagePoint start, PagePoint pointer) {
    return LineFigure(start, HVLineEnd(start, pointer));
}

Figure RectangleFigure(PagePoint corner0, PagePoint corner1) {
    return {kFigureRectangle, corner0, corner1, {}, {}};
}

Figure LatticeFigure(PagePoint corner0, PagePoint corner1) {
    return {kFigureLattice, corner0, corner1, {}, {}};
}

Figure TableFigure(PagePoint corner0, PagePoint corner1, TableDivisions divisions) {
    return {kFigureTable, corner0, corner1, {}, divisions};
}

Figure TriangleFigure(PagePoint p0, PagePoint p1, PagePoint p2) {
    return {kFigureTriangle, p0, p1, p2, {}};
}

Figure CircleFigure(PagePoint centre, PagePoint point) {
    return {kFigureCircle, centre, point, {}, {}};
}

Figure EllipseFigure(PagePoint centre, PagePoint corner) {
    return {kFigureEllipse, centre, corner, {}, {}};
}

Figure ArcFigure(PagePoint p0, PagePoint p1, PagePoint p2) { return {kFigureArc, p0, p1, p2, {}}; }

Figure PieFigure(PagePoint centre, PagePoint start, PagePoint end) {
    return {kFigurePie, centre, start, end, {}};
}

// The view is kept on the figure so that WalkFigure and RecordOf can both see it.
Figure GraphFigure(int code, PagePoint first, PagePoint second, bool landscape) {
    Figure figure{code, first, second, {}, {}};
    figure.landscape = landscape;
    return figure;
}

bool IsGraphCode(int code) { return code >= kFigureParabola && code <= kFigureTan; }

namespace {

// Any code that is not a graph code gives Nothing, with no call to the sink.
WalkResult WalkGraph(int code, PagePoint a, PagePoint b, DotStyle style, DotSink sink) {
    switch (code) {
        case kFigureParabola:
            return WalkParabola(a, b, style, sink);
        case kFigureHyperbola:
            return WalkHyperbola(a, b, style, sink);
        case kFigureIrrational:
            return WalkIrrational(a, b, style, sink);
        case kFigureSin:
            return WalkTrigonometric(Trigonometric::Sin, a, b, style, sink);
        case kFigureCos:
            return WalkTrigonometric(Trigonometric::Cos, a, b, style, sink);
        case kFigureTan:
            return WalkTrigonometric(Trigonometric::Tan, a, b, style, sink);
        default:
            return WalkResult::Nothing;
    }
}

// The landscape exchange: the graph is computed on the exchanged clicks and every position
// is exchanged back. The hyperbola is symmetric under it and is computed as clicked.
WalkResult WalkGraphInView(const Figure& graph, DotStyle style, DotSink sink) {
    // Portrait graphs and the hyperbola in either view are walked on the clicks as stored.
    if (!graph.landscape || graph.code == kFigureHyperbola) {
        return WalkGraph(graph.code, graph.p0, graph.p1, style, sink);
    }
    // The wrapper swaps each computed position back and keeps its index: p0 (10, 40) is walked as
    // (40, 10), and a computed dot at (40, 12) reaches the sink at (12, 40).
    return WalkGraph(graph.code, {graph.p0.y, graph.p0.x}, {graph.p1.y, graph.p1.x}, style,
                     [&sink](int x, int y, int index) { sink(y, x, index); });
}

}  // namespace

// The purpose affects only the arc (Registered), the rectangle and the triangle (Preview). Graphs
// ignore it, and the lattice receives the interval alone.
WalkResult WalkFigure(const Figure& figure, DotStyle style, WalkPurpose purpose, DotSink sink) {
    if (IsGraphCode(figure.code)) return WalkGraphInView(figure, style, sink);
    const bool preview = purpose == WalkPurpose::Preview;
    switch (figure.code) {
        case kFigureLine:
            return DotSegment(figure.p0, figure.p1, style, sink);
        case kFigureArc:
            // True only when re-rendering a stored record, not for a commit or preview.
            return WalkArc(figure.p0, figure.p1, figure.p2, style, sink,
                           purpose == WalkPurpose::Registered);
        case kFigureRectangle:
            return WalkRectangle(figure.p0, figure.p1, style, preview, sink);
        case kFigureLattice:
            return WalkLattice(figure.p0, figure.p1, style.interval, sink);
        case kFigureCircle:
            return WalkCircle(figure.p0, figure.p1, style, sink);
        case kFigureEllipse:
            return WalkEllipse(figure.p0, figure.p1, style, sink);
        case kFigurePie:
            return WalkPie(figure.p0, figure.p1, figure.p2, style, sink);
        case kFigureTable:
            return WalkTable(figure.p0, figure.p1, figure.divisions, style, sink);
        case kFigureTriangle:
            if (preview) return WalkTrianglePreview(figure.p0, figure.p1, figure.p2, style, sink);
            return WalkTriangle(figure.p0, figure.p1, figure.p2, style, sink);
        default:
            return WalkResult::Nothing;
    }
}

// The layout is: [0] code, [1] dot kind, [2] interval, [3..6] p0 and p1, [7..8] p2 or the table's
// divisions, [9] line kind, [10] view (graphs only, 0 otherwise). The lattice stores line kind 0
// because its walk never reads it.
RegisteredFigure RecordOf(const Figure& figure, const DrawingParameters& parameters) {
    const bool table = figure.code == kFigureTable;
    return {figure.code,
            parameters.dotKind,
            parameters.interval,
            figure.p0.x,
            figure.p0.y,
            figure.p1.x,
            figure.p1.y,
            table ? figure.divisions.alongX : figure.p2.x,
            table ? figure.divisions.alongY : figure.p2.y,
            figure.code == kFigureLattice ? 0 : parameters.lineKind,
            IsGraphCode(figure.code) ? (figure.landscape ? kRecordLandscape : kRecordPortrait) : 0};
}

// The landscape argument is only a default. A graph record whose slot [10] names a view overrides
// it, and any other value there keeps the argument. Slots [1], [2] and [9] are not read here;
// StyleOfRecord reads [2] and [9].
Figure FigureFromRecord(const RegisteredFigure& record, bool landscape) {
    Figure figure;
    figure.code = record[0];
    figure.landscape = landscape;
    if (IsGraphCode(figure.code) && record[10] == kRecordPortrait) figure.landscape = false;
    if (IsGraphCode(figure.code) && record[10] == kRecordLandscape) figure.landscape = true;
    figure.p0 = {record[3], record[4]};
    figure.p1 = {record[5], record[6]};
    if (figure.code == kFigureTable) {
        figure.divisions = {record[7], record[8]};
    } else {
        figure.p2 = {record[7], record[8]};
    }
    return figure;
}

// The interval comes from slot [2] and the line kind from slot [9], matching where RecordOf put
// them.
DotStyle StyleOfRecord(const RegisteredFigure& record) { return {record[2], record[9]}; }

// An unknown code or an interval outside 1..19 ends the walk with no sink call.
WalkResult WalkRegisteredFigure(const RegisteredFigure& record, DotSink sink, bool landscape) {
    if (!IsFigureCode(record[0])) return WalkResult::Nothing;
    if (record[2] < kMinInterval || record[2] > kMaxInterval) return WalkResult::Nothing;
    // A table's slots [7] and [8] hold divisions, not coordinates, so only slots 3..6 are bounded
    // here. For other figures slots 3..8 are bounded.
    const int coordinateSlots = record[0] == kFigureTable ? 7 : 9;
    for (int slot = 3; slot < coordinateSlots; ++slot) {
        if (record[slot] > kRecordCoordinateLimit || record[slot] < -kRecordCoordinateLimit) {
            return WalkResult::Nothing;
        }
    }
    // Divisions are checked only against the upper limit here.
    if (record[0] == kFigureTable &&
        (record[7] > TableSettings::kMax || record[8] > TableSettings::kMax)) {
        return WalkResult::Nothing;
    }
    return WalkFigure(FigureFromRecord(record, landscape), StyleOfRecord(record),
                      WalkPurpose::Registered, sink);
}

// These are the three codes whose p0 is a centre; CommitFigure may put the hidden dot there.
bool HasCentre(int code) {
    return code == kFigureCircle || code == kFigureEllipse || code == kFigurePie;
}

}  // namespace vixo
