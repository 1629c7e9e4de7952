// Areas of the page and the dots picked from them: rectangles, polygons and the whole page,
// with the target filter that says which dot kinds inside an area are treated. A pick fills
// the page's drawn-dot list, on which the copy, move, scale, kind-change and erase operations
// then act.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "DotPage.h"
#include "figures/DotSink.h"

namespace vixo {

// Target filters: the selected kind only, all kinds, all but the selected kind.
enum TargetFilter : int { kTargetSelected = 1, kTargetAll = 2, kTargetExcept = 3 };

// Whether a cell holding kind `cell` is treated under the filter; empty cells never are.
constexpr bool PassesTarget(int cell, int selectedKind, int filter) {
    if (cell == kNoDot) return false;
    return filter == kTargetAll || (filter == kTargetSelected && cell == selectedKind) ||
           (filter == kTargetExcept && cell != selectedKind);
}

// The picked area: its corners (a polygon's bounding box) and its integer centre.
struct AreaBox {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    int cx = 0, cy = 0;

    static AreaBox From(int x0, int y0, int x1, int y1) {
        return {x0, y0, x1, y1, (x0 + x1) / 2, (y0 + y1) / 2};
    }
    PagePoint Centre() const { return {cx, cy}; }
    friend bool operator==(const AreaBox&, const AreaBox&) = default;
};

// Smallest and largest x and y, both inclusive.
struct Bounds {
    int xMin, yMin, xMax, yMax;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The rectangle's corners ordered and clamped to the page.
Bounds ClampToPage(const DotPage& page, int x0, int y0, int x1, int y1);

// Picks the dots of the rectangle (corners in any order, clamped to the page, both corner rows
// and columns included) that pass the filter, x-major, into the page's drawn-dot list after
// saving the kind and filter with it. Returns the number picked.
int PickRectangle(DotPage& page, int x0, int y0, int x1, int y1, int selectedKind, int filter);

// The polygon's outline rasterised over the page with a margin of 5 cells on the low sides:
// 1 on an edge, 0 elsewhere.
class OutlineGrid {
public:
    static constexpr int kMargin = 5;
    static constexpr int kColumns = kPageColumns + 2 * kMargin;
    static constexpr int kRows = kPageRows + 2 * kMargin;

    // Empty. The cells are taken from the system as zero pages: a grid costs no memory until
    // it is first drawn into (each mode that picks areas keeps one).
    OutlineGrid() : cells_(static_cast<std::uint8_t*>(std::calloc(kCellCount, 1))) {
        if (!cells_) throw std::bad_alloc();
    }
    void Clear() { Fill(0); }
    void Fill(std::uint8_t value) { std::memset(cells_.get(), value, kCellCount); }
    static bool Contains(int x, int y) {
        return x + kMargin >= 0 && x + kMargin < kColumns && y + kMargin >= 0 &&
               y + kMargin < kRows;
    }
    // 0 outside the grid.
    int At(int x, int y) const {
        const int gx = x + kMargin;
        const int gy = y + kMargin;
        if (gx < 0 || gx >= kColumns || gy < 0 || gy >= kRows) return 0;
        return cells_[std::size_t(gx) * kRows + gy];
    }
    // Writes value (0 or 1) along the segment from a to b.
    void RasteriseEdge(int value, PagePoint a, PagePoint b);
    // Nothing outside the grid.
    void Set(int x, int y, int value);
    // Whether a cell off the outline lies inside it, by the runs crossed on four rays to the
    // box and, when they split two and two, on the diagonal ray toward the upper left.
    bool IsInsideOutline(int x, int y, const Bounds& box) const;
    // On the outline or inside it: the cells a polygon area holds.
    bool Covers(int x, int y, const Bounds& box) const {
        return At(x, y) == 1 || IsInsideOutline(x, y, box);
    }

private:
    static constexpr std::size_t kCellCount = std::size_t(kColumns) * kRows;
    struct Free {
        void operator()(std::uint8_t* cells) const { std::free(cells); }
    };
    std::unique_ptr<std::uint8_t[], Free> cells_;
};

// Picks the dots of the box that lie on the outline or inside it and pass the filter, x-major,
// into the page's drawn-dot list (saving kind and filter). Returns the number picked.
int PickPolygon(DotPage& page, const OutlineGrid& outline, const Bounds& box, int selectedKind,
                int filter);

// A polygon area while it is being clicked: its vertices, their box and the outline.
class PolygonArea {
public:
    static constexpr int kMaxVertices = 50;
    // A click this close to the first vertex (squared distance) closes the polygon.
    static constexpr int kCloseDistanceSquared = 49;

    enum class Step { Started, Added, Closes, Refused };

    // The first click starts the polygon; later clicks add a vertex and its edge, or say that
    // they close it (within 7 dots of the first vertex). A vertex beyond the 50th is refused.
    Step Click(PagePoint p);
    // Rasterises the closing edge from the last vertex to the first.
    void Close();
    // Takes the last vertex and its edge away; false (nothing left) after the first one.
    bool RemoveLast();
    void Reset();

    int Count() const { return int(vertices_.size()); }
    const std::vector<PagePoint>& Vertices() const { return vertices_; }
    PagePoint First() const { return vertices_.front(); }
    PagePoint Last() const { return vertices_.back(); }
    const Bounds& Box() const { return box_; }
    const OutlineGrid& Outline() const { return outline_; }

private:
    void Grow(PagePoint p);

    std::vector<PagePoint> vertices_;
    Bounds box_{};
    OutlineGrid outline_;
};

}  // namespace vixo
