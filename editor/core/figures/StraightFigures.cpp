/*
 * Turns the clicks of the straight figures into dot positions passed to a DotSink. StepsOver
 * divides each stretch into whole steps near the interval, so both ends fall on exact positions.
 * Every walk except the lattice asks LineKindDraws about each pattern index before calling the
 * sink. PolylineChain keeps the last two vertices so that AngleTo can measure the turn at the
 * newest one.
 */
#include "figures/StraightFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "figures/DotSpacing.h"

namespace vixo {

namespace {

// Steps of a stretch: round(|length| / interval) and the signed step (0 without steps).
struct Stepping {
    int count = 0;
    double step = 0.0;
};

Stepping StepsOver(double length, int interval) {
    Stepping s;
    // Length -23 with interval 10 gives round(2.3) = 2 steps of -11.5, so the stretch ends exactly
    // on its far point. A stretch under half an interval gets no steps.
    s.count = Round(std::fabs(length) / interval);
    s.step = s.count > 0 ? length / s.count : 0.0;
    return s;
}

double Distance(PagePoint a, PagePoint b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Positions first..n-1 of the side a-b divided into n = round(length / interval) steps;
// position i is drawn with the pattern index i - first.
void WalkTriangleSide(PagePoint a, PagePoint b, int first, DotStyle style, DotSink sink) {
    // n is 0 for a side under half an interval, so the loop does not run and never divides by n.
    const int n = Round(Distance(a, b) / style.interval);
    for (int i = first; i < n; ++i) {
        const int index = i - first;
        if (!LineKindDraws(index, style.lineKind)) continue;
        sink(Round(a.x + double(i) * (b.x - a.x) / n), Round(a.y + double(i) * (b.y - a.y) / n),
             index);
    }
}

}  // namespace

PagePoint HVLineEnd(PagePoint start, PagePoint pointer) {
    // Start (0,0) with pointer (3,7): 3 < 7, so the end is (0,7) and the line is vertical.
    if (std::abs(pointer.x - start.x) < std::abs(pointer.y - start.y)) return {start.x, pointer.y};
    return {pointer.x, start.y};
}

WalkResult WalkRectangle(PagePoint c0, PagePoint c1, DotStyle style, bool preview, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const Stepping across = StepsOver(double(c1.x) - c0.x, style.interval);
    // The corners this loop leaves out lie on the vertical edges, which reach them at j = 0 and j
    // = down.count.
    for (int i = preview ? 1 : 0; i < across.count; ++i) {
        if (!LineKindDraws(i, style.lineKind)) continue;
        const int x = Round(c0.x + i * across.step);
        sink(x, c0.y, i);
        sink(x, c1.y, i);
    }
    const Stepping down = StepsOver(double(c1.y) - c0.y, style.interval);
    for (int j = 0; j <= down.count; ++j) {
        if (!LineKindDraws(j, style.lineKind)) continue;
        const int y = Round(c0.y + j * down.step);
        sink(c0.x, y, j);
        sink(c1.x, y, j);
    }
    return WalkResult::Drawn;
}

WalkResult WalkLattice(PagePoint c0, PagePoint c1, int interval, DotSink sink) {
    if (interval < 1) return WalkResult::Nothing;
    const Stepping across = StepsOver(double(c1.x) - c0.x, interval);
    const Stepping down = StepsOver(double(c1.y) - c0.y, interval);
    for (int i = 0; i <= across.count; ++i) {
        const int x = Round(c0.x + i * across.step);
        // Columns are outer and rows inner. across.count 2 with down.count 1 gives six crossings,
        // both corners included.
        for (int j = 0; j <= down.count; ++j) sink(x, Round(c0.y + j * down.step), kUnpatterned);
    }
    return WalkResult::Drawn;
}

TableDivisions DivisionsForView(TableSettings settings, bool landscape) {
    if (landscape) return {settings.rows, settings.columns};
    return {settings.columns, settings.rows};
}

WalkResult WalkTable(PagePoint c0, PagePoint c1, TableDivisions divisions, DotStyle style,
                     DotSink sink) {
    // A damaged figure file may hold any count; 0 would divide by zero.
    if (style.interval < 1 || divisions.alongX < 1 || divisions.alongY < 1) {
        return WalkResult::Nothing;
    }
    // Each position is rounded once, from c0 plus whole cells plus steps, so rounding does not
    // build up from cell to cell.
    const double cellWidth = (double(c1.x) - c0.x) / divisions.alongX;
    const double cellHeight = (double(c1.y) - c0.y) / divisions.alongY;
    const Stepping across = StepsOver(cellWidth, style.interval);
    const Stepping down = StepsOver(cellHeight, style.interval);
    // q is raised before each test and runs through both passes. The vertical lines therefore
    // carry on the pattern where the horizontal ones stopped.
    int q = 0;
    for (int r = 0; r <= divisions.alongY; ++r) {
        const int y = Round(c0.y + r * cellHeight);
        sink(c0.x, y, kUnpatterned);
        for (int c = 0; c < divisions.alongX; ++c) {
            for (int k = 1; k <= across.count; ++k) {
                ++q;
                if (LineKindDraws(q, style.lineKind)) {
                    sink(Round(c0.x + c * cellWidth + k * across.step), y, q);
                }
            }
        }
    }
    for (int c = 0; c <= divisions.alongX; ++c) {
        const int x = Round(c0.x + c * cellWidth);
        for (int r = 0; r < divisions.alongY; ++r) {
            // k = down.count would land on the next horizontal line, whose crossings the first
            // pass already covered.
            for (int k = 1; k <= down.count - 1; ++k) {
                ++q;
                if (LineKindDraws(q, style.lineKind)) {
                    sink(x, Round(c0.y + r * cellHeight + k * down.step), q);
                }
            }
        }
    }
    return WalkResult::Drawn;
}

WalkResult WalkTriangle(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    // Each side starts at index 0 and stops before its end, so each vertex is drawn once, as the
    // start of the side that leaves it.
    WalkTriangleSide(p0, p1, 0, style, sink);
    WalkTriangleSide(p1, p2, 0, style, sink);
    WalkTriangleSide(p2, p0, 0, style, sink);
    return WalkResult::Drawn;
}

WalkResult WalkTrianglePreview(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style,
                               DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    // Side p0-p1 is not walked. Starting p1-p2 at step 1 skips p1 and gives step 1 the pattern
    // index 0.
    WalkTriangleSide(p1, p2, 1, style, sink);
    WalkTriangleSide(p2, p0, 0, style, sink);
    return WalkResult::Drawn;
}

PagePoint EquilateralThirdVertex(PagePoint p0, PagePoint p1, PagePoint pointer) {
    const double dx = double(p1.x) - p0.x;
    const double dy = double(p1.y) - p0.y;
    // 0.5 and 0.866 are cos and sin of 60 degrees: c1 turns p0->p1 by +60 degrees about p0, and c2
    // turns it by -60 degrees.
    const double c1x = p0.x + (0.5 * dx - 0.866 * dy);
    const double c1y = p0.y + (0.866 * dx + 0.5 * dy);
    const double c2x = p0.x + (0.5 * dx + 0.866 * dy);
    const double c2y = p0.y + (-0.866 * dx + 0.5 * dy);
    const double d1 = (c1x - pointer.x) * (c1x - pointer.x) + (c1y - pointer.y) * (c1y - pointer.y);
    const double d2 = (c2x - pointer.x) * (c2x - pointer.x) + (c2y - pointer.y) * (c2y - pointer.y);
    if (d1 < d2) return {Trunc(c1x), Trunc(c1y)};
    return {Trunc(c2x), Trunc(c2y)};
}

void PolylineChain::Start(PagePoint p) {
    first_ = last_ = p;
    before_ = {1000, p.y};
    segments_ = 0;
}

void PolylineChain::Advance(PagePoint p) {
    before_ = last_;
    last_ = p;
    ++segments_;
}

std::optional<double> PolylineChain::AngleTo(PagePoint pointer) const {
    const double toPointer = Distance(last_, pointer);
    const double toBefore = Distance(last_, before_);
    // A length of zero would divide by zero below.
    if (toPointer <= 1.0 || toBefore <= 1.0) return std::nullopt;
    const double dot = (double(pointer.x) - last_.x) * (double(before_.x) - last_.x) +
                       (double(pointer.y) - last_.y) * (double(before_.y) - last_.y);
    // Rounding can push the cosine a hair past +-1, where arccos has no value.
    const double cosine = std::clamp(dot / (toBefore * toPointer), -1.0, 1.0);
    // Before (0,0), last (10,0), pointer (20,0) gives cosine -1 and 180 degrees. Pointer (10,10)
    // gives cosine 0 and 90 degrees.
    return std::acos(cosine) * 180.0 / 3.141592;
}

}  // namespace vixo
