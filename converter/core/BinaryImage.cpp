/*
 * Stores a black-and-white image as one byte per pixel, row after row, and offers three in-place
 * clean-ups of it. Each clean-up creates a WaitSteps object that begins the optional progress
 * window, steps it per column and ends it when the operation returns. Spread serves both contract
 * and fatten, reading from a snapshot of the image.
 */
#include "BinaryImage.h"

#include <algorithm>

#include "KelmoProgress.h"

namespace vixo {

BinaryImage::BinaryImage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * height_, 0) {}

int BinaryImage::BlackCount() const {
    return static_cast<int>(std::count(bits_.begin(), bits_.end(), std::uint8_t{1}));
}

QImage BinaryImage::ToImage() const {
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* bits = Row(y);
        // Any non-zero byte shows as black and zero as white, both opaque.
        for (int x = 0; x < width_; ++x) line[x] = bits[x] ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return image;
}

namespace {

class WaitSteps {
public:
    WaitSteps(KelmoProgress* progress, const char* text, int width)
        : progress_(progress), modulus_(width / 10) {
        if (progress_) progress_->Begin(text);
    }
    // Ends the progress window on every exit from the operation.
    ~WaitSteps() {
        if (progress_) progress_->End();
    }
    void Column(int i) {
        if (progress_ && IsProgressStep(i, modulus_)) progress_->Step();
    }

private:
    KelmoProgress* progress_;
    int modulus_;
};

// Contract and fatten: an inner pixel takes `colour` when any of its 9 neighbours in the
// snapshot has it.
void Spread(BinaryImage& image, std::uint8_t colour, KelmoProgress* progress, const char* text) {
    const int w = image.Width();
    const int h = image.Height();
    WaitSteps steps(progress, text, w);
    // Reading from the copy keeps one pass from spreading further than one pixel, because changes
    // made earlier in the pass are not seen.
    const BinaryImage snapshot = image;
    for (int i = 1; i <= w - 2; ++i) {
        steps.Column(i);
        for (int j = 1; j <= h - 2; ++j) {
            bool any = false;
            for (int dy = -1; dy <= 1 && !any; ++dy) {
                const std::uint8_t* row = snapshot.Row(j + dy);
                for (int dx = -1; dx <= 1; ++dx) {
                    if (row[i + dx] == colour) {
                        any = true;
                        break;
                    }
                }
            }
            // A pixel with no neighbour of colour keeps its value; with colour 0, a black pixel
            // touching any white one turns white.
            if (any) image.Row(j)[i] = colour;
        }
    }
}

}  // namespace

void GetOffDetachedPoints(BinaryImage& image, KelmoProgress* progress) {
    const int w = image.Width();
    const int h = image.Height();
    WaitSteps steps(progress, "Now getting off detached points. Wait a moment.", w);
    auto white = [&image](int x, int y) { return !image.IsBlack(x, y); };
    // i and j stop at w - 4 and h - 4 so that the ring, one pixel outside the block on each side,
    // stays inside the image.
    for (int i = 1; i < w - 3; ++i) {
        steps.Column(i);
        for (int j = 1; j < h - 3; ++j) {
            bool ring = true;
            // The rows above and below hold five pixels each (k from -1 to 3), and the side
            // columns in the next loop add three each, 16 in all.
            for (int k = -1; k <= 3 && ring; ++k) {
                ring = white(i + k, j - 1) && white(i + k, j + 3);
            }
            for (int k = 0; k <= 2 && ring; ++k) {
                ring = white(i - 1, j + k) && white(i + 3, j + k);
            }
            if (!ring) continue;
            for (int dy = 0; dy <= 2; ++dy) {
                for (int dx = 0; dx <= 2; ++dx) image.SetBlack(i + dx, j + dy, false);
            }
        }
    }
}

void ContractWidth(BinaryImage& image, KelmoProgress* progress) {
    Spread(image, 0, progress, "Now contracting. Wait a moment.");
}

void FattenWidth(BinaryImage& image, KelmoProgress* progress) {
    Spread(image, 1, progress, "Now fattening. Wait a moment.");
}

}  // namespace vixo
