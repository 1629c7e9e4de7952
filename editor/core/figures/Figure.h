// A registrable figure as the tools build it from their clicks: its figure code and points.
// One dispatcher walks any figure; the same figure gives the registry record, and a record
// gives back the figure, so a registered figure is re-rendered by the walk that drew it.
#pragma once

#include "FigureRegistry.h"
#include "figures/DotSink.h"
#include "figures/DotSpacing.h"
#include "figures/StraightFigures.h"

namespace vixo {

enum FigureCode : int {
    kFigureLine = 101,
    kFigureArc = 102,
    kFigureRectangle = 103,
    kFigureLattice = 104,
    kFigureCircle = 105,
    kFigureEllipse = 106,
    kFigurePie = 107,
    kFigureTable = 108,
    kFigureParabola = 109,
    kFigureHyperbola = 110,
    kFigureIrrational = 111,
    kFigureSin = 112,
    kFigureCos = 113,
    kFigureTan = 114,
    kFigureTriangle = 115,
};

// "Line" .. "Triangle" of the figure-name table; "" for other codes.
const char* FigureName(int code);
// The tool mode that draws figures of this code (2 for a line, 20 for a triangle); 0 if none.
int ToolModeOfFigure(int code);

struct Figure {
    int code = 0;
    // The points in the order the figure's record stores them:
    //   line: start, end          arc: chord ends p0, p1 and the width point p2
    //   rectangle, lattice, table: two corners      triangle: the three vertices
    //   circle: centre, point on the circle          ellipse: centre, corner
    //   pie: centre, start point, end-direction point
    //   graphs: the first click (vertex or origin) and the second click, in page coordinates
    PagePoint p0;
    PagePoint p1;
    PagePoint p2;
    TableDivisions divisions;  // table only: slots [7] and [8]
    // Graphs other than the hyperbola are computed with x and y exchanged in the landscape
    // view, so that they look the same on the screen in both views. A graph's record keeps
    // the view it was drawn in (slot [10], see Graphs.h).
    bool landscape = false;
};

Figure LineFigure(PagePoint start, PagePoint end);
// The line an H/V-line click draws: from start to the corner it really uses.
Figure HVLineFigure(PagePoint start, PagePoint pointer);
Figure RectangleFigure(PagePoint corner0, PagePoint corner1);
Figure LatticeFigure(PagePoint corner0, PagePoint corner1);
Figure TableFigure(PagePoint corner0, PagePoint corner1, TableDivisions divisions);
Figure TriangleFigure(PagePoint p0, PagePoint p1, PagePoint p2);
Figure CircleFigure(PagePoint centre, PagePoint point);
Figure EllipseFigure(PagePoint centre, PagePoint corner);
Figure ArcFigure(PagePoint p0, PagePoint p1, PagePoint p2);
Figure PieFigure(PagePoint centre, PagePoint start, PagePoint end);
// code 109..114: the graph of the two clicks as drawn in the given view.
Figure GraphFigure(int code, PagePoint first, PagePoint second, bool landscape);
bool IsGraphCode(int code);

enum class WalkPurpose {
    Commit,      // the dots of the final click
    Preview,     // the rubber band: the rectangle leaves out its first horizontal step, the
                 // triangle shows its two moving sides
    Registered,  // re-rendering a stored record: an arc whose width point lies on its chord
                 // renders nothing
};

// Walks the figure's dot positions with the dot interval and line kind of style (a lattice
// ignores the line kind).
WalkResult WalkFigure(const Figure& figure, DotStyle style, WalkPurpose purpose, DotSink sink);

// The record a commit registers: code, dot kind, interval, geometry slots, line kind (0 for a
// lattice), 0.
RegisteredFigure RecordOf(const Figure& figure, const DrawingParameters& parameters);
// landscape: the view a graph is rendered in.
Figure FigureFromRecord(const RegisteredFigure& record, bool landscape = false);
// The style stored in a record.
DotStyle StyleOfRecord(const RegisteredFigure& record);
// Walks a stored record for the figure editor (highlight, erase, redraw). A record that no
// tool could have written (interval outside 1..19, coordinates beyond +-10000, an unknown
// code) renders nothing, so a damaged figure file cannot stall the editor.
WalkResult WalkRegisteredFigure(const RegisteredFigure& record, DotSink sink,
                                bool landscape = false);

// Circle, ellipse and pie may put a hidden dot at their centre (p0).
bool HasCentre(int code);

}  // namespace vixo
