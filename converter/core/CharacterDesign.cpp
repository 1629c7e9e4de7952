/*
 * Turns typed text into a black-and-white character design. RenderCharacterDesign draws the text
 * unsmoothed on a white square, and HasDesignInk tells whether an area of that rendering holds any
 * dark pixel. CharacterWindowImage cuts the area out and forces it to pure black inside a white
 * frame. ThinCharacterDesign then peels that black pass by pass down to lines. The private Raster
 * wrapper reads colours without the alpha byte and writes them opaque, so comparisons against
 * kWhite, kBlack and kThinningMark are exact on RGB32 images.
 */
#include "CharacterDesign.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <array>

#include "KelmoProgress.h"

namespace vixo {

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

// A pixel of the design as 0xRRGGBB.
struct Raster {
    // Holds a reference: the wrapped image must outlive the Raster, and every write goes straight
    // into it.
    QImage& image;
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    void Set(int x, int y, QRgb colour) { image.setPixel(x, y, 0xFF000000 | colour); }
};

// The most common length of the black runs along columns (vertical) or rows, among lengths
// below `limit`; a run ends at a white pixel, other colours neither start nor end one. Runs
// of 500 or more do not fit the counters and are left out.
int ModalRunLength(const Raster& r, bool vertical, int limit) {
    std::array<int, 500> counts{};
    const int outer = vertical ? r.image.width() : r.image.height();
    const int inner = vertical ? r.image.height() : r.image.width();
    for (int a = 0; a < outer; ++a) {
        int run = 0;
        for (int b = 0; b < inner; ++b) {
            const QRgb c = vertical ? r.At(a, b) : r.At(b, a);
            if (c == kBlack) {
                ++run;
            } else if (c == kWhite) {
                // A run counts only when a white pixel closes it, so a run still open at the end
                // of a line is dropped; this is why ThinCharacterDesign whitens the frame before
                // calling this.
                if (run > 0 && run < 500) ++counts[static_cast<std::size_t>(run)];
                run = 0;
            }
        }
    }
    // counts[0] never grows, so best stays 0 when no run is shorter than the limit; the strict
    // comparison keeps the shorter length on a tie.
    int best = 0;
    for (int length = 1; length < std::min(limit, 500); ++length) {
        if (counts[static_cast<std::size_t>(length)] > counts[static_cast<std::size_t>(best)])
            best = length;
    }
    return best;
}

// Both neighbour tests read the 8 surrounding pixels without bounds checks, so callers pass only
// pixels at least one pixel away from every edge.
bool AnyNeighbour(const Raster& r, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx || dy) && r.At(x + dx, y + dy) == colour) return true;
        }
    }
    return false;
}

bool AllNeighbours(const Raster& r, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx || dy) && r.At(x + dx, y + dy) != colour) return false;
        }
    }
    return true;
}

// A marked pixel stays black when none of these 16 pixels around it is black.
constexpr std::array<std::pair<int, int>, 16> kPeelRing = {{{-1, -2},
                                                            {1, -2},
                                                            {-2, -1},
                                                            {-1, -1},
                                                            {0, -1},
                                                            {1, -1},
                                                            {2, -1},
                                                            {-1, 0},
                                                            {1, 0},
                                                            {-2, 1},
                                                            {-1, 1},
                                                            {0, 1},
                                                            {1, 1},
                                                            {2, 1},
                                                            {-1, 2},
                                                            {1, 2}}};

}  // namespace

// Integer division truncates: size 100 with factor 4 gives 133, and size 320 with factor 5 gives
// 533.
int CharacterCanvasSide(int size, int frameFactor) { return size * frameFactor / 3; }

QString DefaultGothicFamily() {
    for (const QString& family : kJapaneseGothicFamilies) {
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

CharacterFont ResolveCharacterFont(const QString& requested) {
    if (!requested.isEmpty() && QFontDatabase::hasFamily(requested)) return {requested, false};
    // An empty request takes the default without counting as a fall-back; only a missing non-empty
    // name sets fellBack.
    return {DefaultGothicFamily(), !requested.isEmpty()};
}

QImage RenderCharacterDesign(const QString& text, const QString& family, int size,
                             int frameFactor) {
    // Clamped to 1 so that a zero or negative size still yields a valid one-pixel canvas.
    const int side = std::max(1, CharacterCanvasSide(size, frameFactor));
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // For size 100 the pixel size below is (9600 + 36) / 72 = 133; adding half of 72 makes the
    // integer division round to nearest.
    QFont font(family);
    // Points at 96 pixels to the inch, rounded as the platform rounds a font height.
    font.setPixelSize((size * 96 + 36) / 72);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The baseline sits one ascent below row 1, so the tallest glyph parts start at row 1 and row
    // 0 stays white.
    painter.drawText(QPoint(1, 1 + QFontMetrics(font).ascent()), text);
    return canvas;
}

bool HasDesignInk(const QImage& rendering, const KelmoArea& area) {
    for (int y = std::max(0, area.top); y < std::min(rendering.height(), area.bottom); ++y) {
        for (int x = std::max(0, area.left); x < std::min(rendering.width(), area.right); ++x) {
            const QRgb c = rendering.pixel(x, y);
            // Dark means a channel sum below 300, the same test CopyBinarized uses to call a pixel
            // black; the loop bounds clamp the area to the image, so an area partly outside it
            // reads only its inside part.
            if (qRed(c) + qGreen(c) + qBlue(c) < 300) return true;
        }
    }
    return false;
}

QImage CharacterWindowImage(const QImage& rendering, const KelmoArea& area) {
    QImage image = rendering.copy(area.left, area.top, area.Width(), area.Height())
                       .convertToFormat(QImage::Format_RGB32);
    Raster r{image};
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The white frame gives thinning, and its neighbour tests one pixel in, a white border
            // to stop on.
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (edge) {
                r.Set(x, y, kWhite);
            } else if (r.At(x, y) != kWhite) {
                r.Set(x, y, kBlack);
            }
        }
    }
    return image;
}

void ThinCharacterDesign(QImage& image, KelmoProgress* progress) {
    KelmoProgress none;
    KelmoProgress& p = progress ? *progress : none;
    // Raster writes opaque 0xFFRRGGBB pixels, which needs a 32-bit RGB image.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    Raster r{image};
    const int w = image.width();
    const int h = image.height();
    p.Begin("Now thinning. Wait a moment.");
    // The frame is whitened so that runs touching the edges get closed, and so the neighbour tests
    // on the outermost interior pixels see white beyond them.
    for (int x = 0; x < w; ++x) {
        r.Set(x, 0, kWhite);
        r.Set(x, h - 1, kWhite);
    }
    for (int y = 0; y < h; ++y) {
        r.Set(0, y, kWhite);
        r.Set(w - 1, y, kWhite);
    }
    // Example: modal vertical and horizontal run lengths of 10 and 12 give 2 × 10 / 5 = 4, so
    // isolated pixels are removed in passes 2 and 3; a limit of 2 or less never removes them.
    const int limit = 2 * std::min(ModalRunLength(r, true, w), ModalRunLength(r, false, h)) / 5;
    const int modulus = w / 10;
    for (int n = 1;; ++n) {
        if (1 < n && n < limit) {
            for (int x = 1; x <= w - 2; ++x) {
                for (int y = 1; y <= h - 2; ++y) {
                    if (r.At(x, y) == kBlack && AllNeighbours(r, x, y, kWhite)) r.Set(x, y, kWhite);
                }
            }
        }
        for (int x = 1; x <= w - 2; ++x) {
            if (IsProgressStep(x, modulus)) p.Step();
            for (int y = 1; y <= h - 2; ++y) {
                // Every black pixel touching white, diagonals included, becomes a candidate for
                // peeling in this pass.
                if (r.At(x, y) == kBlack && AnyNeighbour(r, x, y, kWhite))
                    r.Set(x, y, kThinningMark);
            }
        }
        int peeled = 0;
        // The scan stays two pixels in from each side because the ring reaches two pixels out.
        for (int x = 2; x <= w - 3; ++x) {
            if (IsProgressStep(x, modulus)) p.Step();
            for (int y = 2; y <= h - 3; ++y) {
                if (r.At(x, y) != kThinningMark) continue;
                bool black = false;
                for (const auto& [dx, dy] : kPeelRing)
                    black = black || r.At(x + dx, y + dy) == kBlack;
                if (black) {
                    r.Set(x, y, kWhite);
                    ++peeled;
                } else {
                    // A mark with no black around it belongs to the line being kept, so it returns
                    // to black rather than white.
                    r.Set(x, y, kBlack);
                }
            }
        }
        p.ProcessEvents();
        // Stops on the first pass that whitens nothing; each earlier pass whitened at least one
        // pixel, so the loop ends.
        if (peeled == 0) break;
    }
    p.End();
}

}  // namespace vixo
