// The analysis' work raster: the area sits at (20, 20) with a white margin around it so that
// the tracers can look past the area's edges. Pixels are 0xRRGGBB; a read outside the raster
// gives kOutside, which equals none of the colours the analysis looks for.
#pragma once

#include <cstdint>
#include <vector>

namespace vixo {

class WorkCanvas {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kBlue = 0x0000FF;
    static constexpr std::uint32_t kOutside = 0x1000000;
    static constexpr int kMargin = 20;

    // Room for an area of w x h pixels: the margin on the left and top, and enough on the
    // right and bottom for every read of the analysis to stay inside.
    void Reset(int areaWidth, int areaHeight);
    void FillWhite();

    int Width() const { return width_; }
    int Height() const { return height_; }

    std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutside;
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    void Set(int x, int y, std::uint32_t colour) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // White line of width 3 (the analysis' pen) from (x0, y0) to (x1, y1).
    // Both return how many pixels they turned white (0: the canvas did not change).
    int WhiteLine(int x0, int y0, int x1, int y1);
    // The disc erased around a placed dot at interval r: the filled ellipse of the bounding
    // box (x - r + 1, y - r + 1)-(x + r - 1, y + r - 1) with its 3-pixel outline, i.e. the
    // pixels x - r .. x + r - 1 across the middle.
    int EraseDisc(int x, int y, int r);

private:
    // Sets the pixel white; 1 when it was not white before.
    int Whiten(int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
        if (pixel == kWhite) return 0;
        pixel = kWhite;
        return 1;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace vixo
