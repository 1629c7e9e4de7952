/*
 * Decides, for one pattern, dot kind and view, which page cells receive paint, and carries that
 * decision to a page or buffer through a sink. Passes is a pure test on absolute coordinates.
 * Stamp calls it, then emits the anchor dot and, for patterns 5 to 7, the extra figure dots. The
 * remaining functions run Stamp over a range of cells and route each dot to a put, a removal, a
 * preview filter or a picture buffer.
 */
#include "paint/PaintPattern.h"

#include <algorithm>

#include "BatchedRepaint.h"

namespace vixo {

namespace {

// of must not be zero. Negative multiples also give remainder 0, so the grid continues past the
// page origin.
bool Multiple(int value, int of) { return value % of == 0; }

}  // namespace

// c_ is fixed here: kind 1 gives round(5 / 1.414) = round(3.54) = 4.
PaintPattern::PaintPattern(int pattern, int kind, bool landscape)
    : pattern_(pattern), kind_(kind), landscape_(landscape), c_(Round((kind + 4) / 1.414)) {}

bool PaintPattern::Passes(int x, int y) const {
    const int k = kind_;
    const bool l = landscape_;
    // Patterns 1, 2, 9 and 10 turn with the view; the diagonals change direction.
    auto grid = [&](int along, int across) {
        return l ? Multiple(x, across) && Multiple(y, along)
                 : Multiple(x, along) && Multiple(y, across);
    };
    auto diagonal = [&](bool rising, int period) {
        // Landscape flips between x + y and x - y, so a rising diagonal stays rising on screen.
        // Example: kind 1, pattern 3, portrait needs x a multiple of 4 and x + y a multiple of 12.
        const bool sum = rising != l;
        return Multiple(x, c_) && Multiple(sum ? x + y : x - y, period);
    };
    switch (pattern_) {
        case 0:
            return Multiple(x, k + 4) && Multiple(y, k + 4);
        case 1:
            return grid(k + 7, k + 4);
        case 2:
            return grid(k + 4, k + 7);
        case 3:
            return diagonal(true, 2 * k + 10);
        case 4:
            return diagonal(false, 2 * k + 10);
        case 5:
        case 6:
        case 7:
            // The three figure patterns share one sparse anchor grid and differ only in the extra
            // dots that Stamp adds.
            return Multiple(x, k + 20) && Multiple(x + y, 2 * k + 40);
        case 8:
            return Multiple(x, k + 7) && Multiple(y, k + 7);
        case 9:
            return grid(k + 11, k + 4);
        case 10:
            return grid(k + 4, k + 11);
        case 11:
            return diagonal(true, 2 * k + 14);
        case 12:
            return diagonal(false, 2 * k + 14);
        case 13:
            return Multiple(x + y, 2 * k + 4) && Multiple(x - y, 2 * k + 4);
        case 14:
            return Multiple(x + y, 2 * k + 8) && Multiple(x - y, 2 * k + 8);
        case 15:
            return Multiple(x, k + 1) && Multiple(y, k + 1);
        default:
            return false;
    }
}

void PaintPattern::Stamp(int x, int y, DotSink sink) const {
    if (!Passes(x, y)) return;
    // The anchor dot is emitted for every pattern that passes, before any extra dots.
    sink(x, y, kUnpatterned);
    // The figure arms lie k + 4 cells from the anchor, which is 5 for kind 1.
    const int s = kind_ + 4;
    const int c = c_;
    const bool l = landscape_;
    switch (pattern_) {
        case 5:  // a plus sign
            sink(x, y - s, kUnpatterned);
            sink(x, y + s, kUnpatterned);
            sink(x - s, y, kUnpatterned);
            sink(x + s, y, kUnpatterned);
            break;
        case 6:  // a short dash across the screen
            // Landscape turns the dash onto the y axis so that it runs across the screen in both
            // views.
            if (l) {
                sink(x, y - s, kUnpatterned);
                sink(x, y + s, kUnpatterned);
            } else {
                sink(x - s, y, kUnpatterned);
                sink(x + s, y, kUnpatterned);
            }
            break;
        case 7:  // a V on the screen: the two arms rise from the dot
            // Both arms move c cells along each axis, which keeps the diagonal arm length near k +
            // 4.
            sink(x - c, y - c, kUnpatterned);
            if (l) {
                sink(x - c, y + c, kUnpatterned);
            } else {
                sink(x + c, y - c, kUnpatterned);
            }
            break;
        default:
            break;
    }
}

std::vector<PagePoint> PatternPictureDots(const PaintPattern& pattern, int side) {
    if (side <= 0) return {};
    const bool l = pattern.Landscape();
    std::vector<PagePoint> dots;
    // Neighbouring stamps can emit the same cell, so taken keeps each pixel once, indexed by its
    // screen position.
    std::vector<bool> taken(std::size_t(side) * std::size_t(side), false);
    auto put = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= side || y >= side) return;
        // Landscape turns page (x, y) into screen pixel (side - 1 - y, x).
        const int px = l ? side - 1 - y : x;
        const int py = l ? x : y;
        const std::size_t i = std::size_t(py) * std::size_t(side) + std::size_t(px);
        if (taken[i]) return;
        taken[i] = true;
        dots.push_back({px, py});
    };
    // Every stamp whose dots may fall on the square: a stamp reaches k + 4 <= 9 cells.
    const int reach = 10;
    // Anchors from -10 up to side + 9 are visited on both axes, so stamps outside the square whose
    // arms land inside it are included. The diagonal step c is at most round(9 / 1.414) = 6.
    for (int x = -reach; x < side + reach; ++x) {
        // put drops dots outside the square, so only the visible part is kept.
        for (int y = -reach; y < side + reach; ++y) pattern.Stamp(x, y, put);
    }
    return dots;
}

void StampPattern(DotPage& page, const PaintPattern& pattern, int x, int y) {
    pattern.Stamp(x, y, [&](int px, int py) { page.PutDot(px, py, kPutPlain, pattern.Kind()); });
}

void BrushSquare(DotPage& page, const PaintPattern& pattern, BrushAction action, int x0, int y0,
                 int x1, int y1) {
    BatchedRepaint repaint(page);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (action == BrushAction::Put) {
                StampPattern(page, pattern, x, y);
            } else {
                // Removal passes the pattern's kind, so only dots of that kind are taken from
                // under the stamp positions.
                pattern.Stamp(x, y,
                              [&](int px, int py) { page.RemoveDot(px, py, pattern.Kind()); });
            }
        }
    }
}

void PreviewBrushSquare(const DotPage& page, const PaintPattern& pattern, int x0, int y0, int x1,
                        int y1, DotSink preview) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            pattern.Stamp(x, y, [&](int px, int py) {
                // Off-page and occupied cells are skipped, so the preview shows only the dots that
                // painting would add.
                if (page.IsInsidePage(px, py) && page.Cell(px, py) == kNoDot) {
                    preview(px, py, kUnpatterned);
                }
            });
        }
    }
}

void PaintRectangle(DotPage& page, const PaintPattern& pattern, PagePoint c0, PagePoint c1) {
    const int x0 = std::min(c0.x, c1.x);
    const int x1 = std::max(c0.x, c1.x);
    const int y0 = std::min(c0.y, c1.y);
    const int y1 = std::max(c0.y, c1.y);
    BatchedRepaint repaint(page);
    // The bounds are strict: corners (1, 2) and (3, 7) paint x 1..2 and y 2..6.
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) StampPattern(page, pattern, x, y);
    }
}

void PaintPolygon(DotPage& page, const PaintPattern& pattern, const OutlineGrid& outline,
                  const Bounds& box) {
    // Only the loop range is clamped. Covers still gets the unclamped box, so its rays stop where
    // the outline's box does.
    const Bounds area = ClampToPage(page, box.xMin, box.yMin, box.xMax, box.yMax);
    BatchedRepaint repaint(page);
    for (int x = area.xMin; x <= area.xMax; ++x) {
        for (int y = area.yMin; y <= area.yMax; ++y) {
            if (outline.Covers(x, y, box)) StampPattern(page, pattern, x, y);
        }
    }
}

}  // namespace vixo
