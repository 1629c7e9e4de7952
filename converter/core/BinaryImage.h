// A black-and-white raster: the seven sensitivity images and the image of the "Treat the
// binarized image" window, with the window's three operations.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace vixo {

class BinaryImage {
public:
    BinaryImage() = default;
    // All white.
    BinaryImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsBlack(int x, int y) const { return bits_[Index(x, y)] != 0; }
    void SetBlack(int x, int y, bool black) { bits_[Index(x, y)] = black ? 1 : 0; }
    std::uint8_t* Row(int y) { return bits_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint8_t* Row(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * width_;
    }
    int BlackCount() const;

    // Black on white, for display.
    QImage ToImage() const;

    bool operator==(const BinaryImage&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

class KelmoProgress;

// Each operation shows the wait window with its own text and steps it at columns that are
// multiples of W div 10.
// "Get off detached points": a 3 x 3 block whose surrounding ring of 16 pixels is all white
// becomes white. Works in place, so later blocks see earlier removals.
void GetOffDetachedPoints(BinaryImage& image, KelmoProgress* progress = nullptr);
// "Contract width": an inner pixel with any white pixel in its 3 x 3 neighbourhood becomes
// white. Border pixels stay.
void ContractWidth(BinaryImage& image, KelmoProgress* progress = nullptr);
// "Fatten width": the same with black.
void FattenWidth(BinaryImage& image, KelmoProgress* progress = nullptr);

}  // namespace vixo
