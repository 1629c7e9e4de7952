// Walks of the straight-line figures: rectangle, lattice, table and triangle, the H/V-line
// corner, the equilateral completion of a triangle, and the polyline's vertex history. The
// line itself and every polyline segment are segment dotting (DotSpacing.h).
#pragma once

#include <optional>

#include "figures/DotSink.h"

namespace vixo {

// The end an H/V line really uses: vertical when |dx| < |dy|, else (ties too) horizontal.
PagePoint HVLineEnd(PagePoint start, PagePoint pointer);

// Rectangle with corners c0, c1: the horizontal edges step from c0.x toward c1.x leaving out
// the far corner, the vertical edges step over their whole length; each pair of edges counts
// its own pattern from 0. The preview also leaves out the first step of the horizontal edges.
WalkResult WalkRectangle(PagePoint c0, PagePoint c1, DotStyle style, bool preview, DotSink sink);

// Every crossing of a grid whose steps are the interval, adjusted so that both corners are
// exact. The line kind is not applied.
WalkResult WalkLattice(PagePoint c0, PagePoint c1, int interval, DotSink sink);

// The two counts of the table settings window (" Setting of 'table'"). They are not saved:
// every run starts with 2 rows and 3 columns.
struct TableSettings {
    static constexpr int kMin = 1;
    static constexpr int kMax = 20;
    int rows = 2;     // "Number of rows :"
    int columns = 3;  // "Number of columns :"
};

struct TableDivisions {
    int alongX = 3;
    int alongY = 2;
    friend bool operator==(TableDivisions, TableDivisions) = default;
};

// Portrait: columns divide x and rows divide y; the landscape view swaps them so that the
// table looks the same on screen.
TableDivisions DivisionsForView(TableSettings settings, bool landscape);

// Table: all horizontal lines (each starting with an unpatterned dot at the left edge), then
// all vertical lines without the cell corners, one pattern index running through all of them.
// Nothing when a division count is below 1.
WalkResult WalkTable(PagePoint c0, PagePoint c1, TableDivisions divisions, DotStyle style,
                     DotSink sink);

// The committed triangle: the sides p0-p1, p1-p2, p2-p0, each from its start up to but not
// including its end, each counting its pattern from 0.
WalkResult WalkTriangle(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style, DotSink sink);
// The preview after the second vertex: side p1-p2 without both ends (pattern from 0), then
// side p2-p0 without its end.
WalkResult WalkTrianglePreview(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style,
                               DotSink sink);

// Ctrl in the third step: the third vertex of the equilateral triangle on p0-p1 that lies on
// the pointer's side (the other one on a tie), truncated to dots.
PagePoint EquilateralThirdVertex(PagePoint p0, PagePoint p1, PagePoint pointer);

// The vertex history of a polyline chain, for its closing segment and the angle display.
class PolylineChain {
public:
    // First click: first = last vertex = p; the vertex before lies at (1000, p.y), so the
    // first angle is measured against the direction of growing x.
    void Start(PagePoint p);
    // A segment was drawn to p.
    void Advance(PagePoint p);

    PagePoint First() const { return first_; }
    PagePoint Last() const { return last_; }
    int SegmentCount() const { return segments_; }

    // Angle in degrees at the last vertex between the previous segment and the one to the
    // pointer (180 for a straight continuation); empty when the pointer or the previous
    // vertex is not more than one dot from the last vertex.
    std::optional<double> AngleTo(PagePoint pointer) const;

    friend bool operator==(const PolylineChain&, const PolylineChain&) = default;

private:
    PagePoint first_;
    PagePoint last_;
    PagePoint before_;
    int segments_ = 0;
};

}  // namespace vixo
