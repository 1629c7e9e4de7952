/*
 * Sizes the work raster and erases in it: a line walk that whitens a 3 x 3 block at each step, and
 * a disc test on doubled offsets. Both count only pixels that were not white before.
 */
#include "WorkCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace vixo {

void WorkCanvas::Reset(int areaWidth, int areaHeight) {
    // The analysis reads at most about 20 pixels past the area (tracer steps of up to 12 plus
    // the arc's 7), so a margin of 2 x 20 on the far sides keeps every read inside.
    width_ = std::max(0, areaWidth) + 3 * kMargin + 1;
    // An area of 100 x 60 gives a raster of 161 x 121; a negative size counts as 0.
    height_ = std::max(0, areaHeight) + 3 * kMargin + 1;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, kWhite);
}

void WorkCanvas::FillWhite() { std::fill(pixels_.begin(), pixels_.end(), kWhite); }

int WorkCanvas::WhiteLine(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term. For (0, 0) to (2, 1) it starts at 1, and the walk visits (0, 0), (1,
    // 1) and (2, 1).
    int error = dx + dy;
    int whitened = 0;
    for (;;) {
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) whitened += Whiten(x0 + ox, y0 + oy);
        }
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    return whitened;
}

int WorkCanvas::EraseDisc(int x, int y, int r) {
    // Doubled offsets keep the test in integers. For r = 6 the limit is 144, and the middle row
    // keeps dx -6 .. 5, because (-11)^2 + 1 and 11^2 + 1 are both within it; r <= 0 erases
    // nothing.
    const int limit = 4 * r * r;
    int whitened = 0;
    for (int dy = -r; dy < r; ++dy) {
        const int py = y + dy;
        if (py < 0 || py >= height_) continue;
        const int ty = (2 * dy + 1) * (2 * dy + 1);
        std::uint32_t* row = Row(py);
        for (int dx = -r; dx < r; ++dx) {
            const int px = x + dx;
            if (px < 0 || px >= width_) continue;
            if ((2 * dx + 1) * (2 * dx + 1) + ty <= limit && row[px] != kWhite) {
                row[px] = kWhite;
                ++whitened;
            }
        }
    }
    return whitened;
}

}  // namespace vixo
