#include "paint/AutoFill.h"

#include "BatchedRepaint.h"

namespace vixo {

int AutoFillReach(int interval) {
    // A side divided into round(length / d) equal steps steps up to 1.5 d on a short side, and
    // rounding each dot to the grid adds one more: the widest gap a closed outline of the
    // figure tools leaves. A wider gap is an opening the fill goes through.
    return interval + interval / 2 + 1;
}

int AutoFill::Click(DotPage& page, const PaintPattern& pattern, int excludedKind, int reach,
                    PagePoint click) {
    BuildWalls(page, excludedKind, reach);
    if (!IsFree(click.x, click.y)) return 0;
    BatchedRepaint repaint(page);
    return Fill(page, pattern, click);
}

void AutoFill::BuildWalls(const DotPage& page, int excludedKind, int reach) {
    excludedKind_ = excludedKind;
    const int w = page.Width();
    const int h = page.Height();
    grid_.Fill(kWall);
    boundary_.clear();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            grid_.Set(x, y, kFree);
            const int cell = page.Cell(x, y);
            if (cell != kNoDot && cell != excludedKind) boundary_.push_back({x, y});
        }
    }
    for (const PagePoint b : boundary_) {
        for (int i = -2; i <= 2; ++i) {
            for (int j = -2; j <= 2; ++j) grid_.Set(b.x + i, b.y + j, kWall);
        }
    }
    // Each boundary dot joins the first boundary dot it finds in each of the four quadrants.
    // A join only writes walls, so the order in which the dots take their turn is free.
    const int g = reach;
    for (const PagePoint b : boundary_) {
        const bool lowX = b.x <= w - g - 2;
        const bool lowY = b.y <= h - g - 2;
        const bool highX = b.x >= g;
        const bool highY = b.y >= g;
        if (lowX && lowY) Bridge(page, b, 1, 1, g);
        if (lowX && highY) Bridge(page, b, 1, -1, g);
        if (highX && lowY) Bridge(page, b, -1, 1, g);
        if (highX && highY) Bridge(page, b, -1, -1, g);
    }
    // Dots near an edge are walled to it, so a figure touching the edge closes there.
    for (const PagePoint b : boundary_) {
        if (b.x < g) grid_.RasteriseEdge(kWall, b, {0, b.y});
        if (b.x >= w - g) grid_.RasteriseEdge(kWall, b, {w, b.y});
        if (b.y < g) grid_.RasteriseEdge(kWall, b, {b.x, 0});
        if (b.y >= h - g) grid_.RasteriseEdge(kWall, b, {b.x, h});
    }
}

void AutoFill::Bridge(const DotPage& page, PagePoint from, int sx, int sy, int reach) {
    for (int i = reach; i >= 0; --i) {
        for (int j = reach; j >= 0; --j) {
            if (i == 0 && j == 0) continue;
            const PagePoint to{from.x + sx * i, from.y + sy * j};
            if (!page.IsInsidePage(to.x, to.y)) continue;
            const int cell = page.Cell(to.x, to.y);
            if (cell == kNoDot || cell == excludedKind_) continue;
            // A wall of three cells' width: the line shifted by one cell each way.
            for (const PagePoint shift :
                 {PagePoint{-1, 0}, PagePoint{1, 0}, PagePoint{0, -1}, PagePoint{0, 1}}) {
                grid_.RasteriseEdge(kWall, {from.x + shift.x, from.y + shift.y},
                                    {to.x + shift.x, to.y + shift.y});
            }
            return;
        }
    }
}

int AutoFill::Fill(DotPage& page, const PaintPattern& pattern, PagePoint seed) {
    int filled = 0;
    pending_.clear();
    pending_.push_back(seed);
    while (!pending_.empty()) {
        const PagePoint p = pending_.back();
        pending_.pop_back();
        if (!IsFree(p.x, p.y)) continue;
        int left = p.x;
        while (IsFree(left - 1, p.y)) --left;
        int right = p.x;
        while (IsFree(right + 1, p.y)) ++right;
        for (int x = left; x <= right; ++x) {
            grid_.Set(x, p.y, kFilled);
            StampPattern(page, pattern, x, p.y);
        }
        filled += right - left + 1;
        // Every free run of the rows above and below that touches this run, by its right end.
        for (const int y : {p.y - 1, p.y + 1}) {
            for (int x = left; x <= right; ++x) {
                if (IsFree(x, y) && (x == right || !IsFree(x + 1, y))) pending_.push_back({x, y});
            }
        }
    }
    return filled;
}

}  // namespace vixo
