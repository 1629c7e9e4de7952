/*
 * Implements the pick tools. Rectangles are clamped and scanned directly. A polygon is built click
 * by click in PolygonArea, rasterised into an OutlineGrid, and then tested cell by cell through
 * Covers, which counts crossings along rays. Both picks reset the page's drawn-dot list and append
 * the dots that pass in x-major order.
 */
#include "tools/AreaPick.h"

#include <algorithm>
#include <cmath>

namespace vixo {

Bounds ClampToPage(const DotPage& page, int x0, int y0, int x1, int y1) {
    // The corners are ordered, then clamped: (-3, 5) and (4, 2) give x 0..4 and y 2..5. A
    // rectangle wholly off the page gets a min above its max, so the scans run no steps.
    return {std::max(std::min(x0, x1), 0), std::max(std::min(y0, y1), 0),
            std::min(std::max(x0, x1), page.Width() - 1),
            std::min(std::max(y0, y1), page.Height() - 1)};
}

int PickRectangle(DotPage& page, int x0, int y0, int x1, int y1, int selectedKind, int filter) {
    const Bounds area = ClampToPage(page, x0, y0, x1, y1);
    // The list is reset before scanning, so a pick where nothing passes leaves it empty.
    page.ResetDrawnDotList(selectedKind, filter);
    DrawnDotList& list = page.DrawnDots();
    for (int x = area.xMin; x <= area.xMax; ++x) {
        for (int y = area.yMin; y <= area.yMax; ++y) {
            const int cell = page.Cell(x, y);
            if (PassesTarget(cell, selectedKind, filter)) list.Append(cell, x, y);
        }
    }
    return list.Count();
}

void OutlineGrid::Set(int x, int y, int value) {
    const int gx = x + kMargin;
    const int gy = y + kMargin;
    if (gx < 0 || gx >= kColumns || gy < 0 || gy >= kRows) return;
    // Cells are stored column by column, so one page column is contiguous in memory.
    cells_[std::size_t(gx) * kRows + gy] = static_cast<std::uint8_t>(value);
}

void OutlineGrid::RasteriseEdge(int value, PagePoint a, PagePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // n exceeds the length by 5, so successive samples are less than one cell apart and the line
    // has no gaps. For example, (0, 0) to (3, 4) gives n = 10 and 11 samples, 0.3 and 0.4 apart.
    const double n = std::sqrt(dx * dx + dy * dy) + 5;
    for (int k = 0; k <= n; ++k) {
        Set(int(a.x + k * dx / n + 0.5), int(a.y + k * dy / n + 0.5), value);
    }
}

bool OutlineGrid::IsInsideOutline(int x, int y, const Bounds& box) const {
    // Runs crossed walking outward from (x, y) by (sx, sy) while the step stays in the box:
    // each step from a 0 cell onto a 1 cell is one run.
    auto runs = [&](int sx, int sy) {
        int count = 0;
        int i = x;
        int j = y;
        while (true) {
            const int ni = i + sx;
            const int nj = j + sy;
            if (ni < box.xMin || ni > box.xMax || nj < box.yMin || nj > box.yMax) break;
            // Only a step from a 0 onto a 1 counts, so a run of several outline cells counts once.
            // Off the grid, At gives 0.
            if (At(ni, nj) == 1 && At(i, j) == 0) ++count;
            i = ni;
            j = nj;
        }
        return count;
    };
    const int counts[4] = {runs(-1, 0), runs(1, 0), runs(0, -1), runs(0, 1)};
    int odd = 0;
    for (int count : counts) {
        // A ray that meets no outline means the cell is open on that side.
        if (count == 0) return false;
        if (count % 2 == 1) ++odd;
    }
    // Three or four odd rays mean inside, and three or four even rays mean outside. Only a two-two
    // split falls through to the diagonal ray.
    if (odd != 4 - odd) return odd > 4 - odd;
    return runs(-1, -1) % 2 == 1;
}

int PickPolygon(DotPage& page, const OutlineGrid& outline, const Bounds& box, int selectedKind,
                int filter) {
    page.ResetDrawnDotList(selectedKind, filter);
    DrawnDotList& list = page.DrawnDots();
    const Bounds area = ClampToPage(page, box.xMin, box.yMin, box.xMax, box.yMax);
    for (int x = area.xMin; x <= area.xMax; ++x) {
        for (int y = area.yMin; y <= area.yMax; ++y) {
            const int cell = page.Cell(x, y);
            // The cheap filter runs first, so Covers' ray walks are spent only on cells that would
            // be kept.
            if (!PassesTarget(cell, selectedKind, filter)) continue;
            if (outline.Covers(x, y, box)) list.Append(cell, x, y);
        }
    }
    return list.Count();
}

void PolygonArea::Grow(PagePoint p) {
    box_.xMin = std::min(box_.xMin, p.x);
    box_.yMin = std::min(box_.yMin, p.y);
    box_.xMax = std::max(box_.xMax, p.x);
    box_.yMax = std::max(box_.yMax, p.y);
}

PolygonArea::Step PolygonArea::Click(PagePoint p) {
    if (vertices_.empty()) {
        vertices_.push_back(p);
        // The box starts as the single point and grows with each added vertex.
        box_ = {p.x, p.y, p.x, p.y};
        return Step::Started;
    }
    const PagePoint first = First();
    const int dx = p.x - first.x;
    const int dy = p.y - first.y;
    // This is tested before the vertex limit, so a polygon with 50 vertices can still be closed. A
    // click 7 cells straight away closes it; one at (5, 5) away, 50 squared, does not.
    if (dx * dx + dy * dy <= kCloseDistanceSquared) return Step::Closes;
    if (Count() >= kMaxVertices) return Step::Refused;
    outline_.RasteriseEdge(1, Last(), p);
    vertices_.push_back(p);
    Grow(p);
    return Step::Added;
}

void PolygonArea::Close() {
    // A single vertex has no edge to close.
    if (Count() >= 2) outline_.RasteriseEdge(1, Last(), First());
}

bool PolygonArea::RemoveLast() {
    if (Count() <= 1) {
        Reset();
        return false;
    }
    const PagePoint last = Last();
    vertices_.pop_back();
    // The removed edge is overwritten with 0, starting from the new last vertex.
    outline_.RasteriseEdge(0, Last(), last);
    // The box shrinks back to the vertices that remain.
    box_ = {First().x, First().y, First().x, First().y};
    for (PagePoint v : vertices_) Grow(v);
    return true;
}

void PolygonArea::Reset() {
    vertices_.clear();
    // The box is zeroed and the outline cleared, so the next Click starts a new polygon.
    box_ = {};
    outline_.Clear();
}

}  // namespace vixo
