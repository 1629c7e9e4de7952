// The tracers against a plain recursive reference written from the rules, and the traces
// that would never end: only those are cut, every other trace keeps its dots.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "KelmoAnalysis.h"

namespace vixo {
namespace {

using Dot = std::pair<int, int>;

// The conversion core as nested calls with no cut. A trace that has not ended after
// kStepLimit steps is taken as endless and the run is abandoned.
class ReferenceCore {
public:
    static constexpr long kStepLimit = 20000;

    ReferenceCore(const BinaryImage& image, int interval, int type) : r_(interval) {
        const int w = image.Width();
        const int h = image.Height();
        canvas_.Reset(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (image.IsBlack(x, y)) canvas_.Set(x + 20, y + 20, WorkCanvas::kBlack);
            }
        }
        if (type != 2) Mark(w, h);
        const std::uint32_t colours[2] = {WorkCanvas::kBlack, WorkCanvas::kBlue};
        for (int c = 0; c < (type == 1 ? 2 : 1) && !endless; ++c) {
            for (int x = 20; x <= w + 20 && !endless; ++x) {
                for (int y = 20; y <= h + 20 && !endless; ++y) {
                    if (canvas_.At(x, y) == colours[c] && canvas_.At(x, y + 3) != colours[c])
                        StartTrace(x, y, colours[c], false);
                }
            }
            for (int y = 20; y <= h + 20 && !endless; ++y) {
                for (int x = 20; x <= w + 20 && !endless; ++x) {
                    if (canvas_.At(x, y) == colours[c] && canvas_.At(x + 3, y) != colours[c])
                        StartTrace(x, y, colours[c], true);
                }
            }
        }
    }

    std::vector<Dot> dots;
    bool endless = false;
    // Traces that put a second dot on a position they had dotted, and still ended.
    int revisitingTraces = 0;

private:
    void Mark(int w, int h) {
        for (int x = 20; x <= w + 20; x += 2) {
            for (int y = 20; y <= h + 20; y += 2) {
                if (canvas_.At(x, y) == WorkCanvas::kWhite) continue;
                bool solid = true;
                for (int dx = -2; dx <= 2; ++dx) {
                    for (int dy = -2; dy <= 2; ++dy)
                        solid &= canvas_.At(x + dx, y + dy) != WorkCanvas::kWhite;
                }
                if (!solid) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) canvas_.Set(x + dx, y + dy, WorkCanvas::kBlue);
                }
            }
        }
    }

    void StartTrace(int x, int y, std::uint32_t c, bool vertical) {
        steps_ = 0;
        traceDots_.clear();
        revisited_ = false;
        Trace(x, y, c, vertical);
        if (!endless && revisited_) ++revisitingTraces;
    }

    void Place(int x, int y) {
        canvas_.EraseDisc(x, y, r_);
        dots.emplace_back(x - 20, y - 20);
        revisited_ |= !traceDots_.insert({x, y}).second;
    }

    void Trace(int x, int y, std::uint32_t c, bool vertical) {
        static constexpr int a[15] = {3, 4, 5, 6, 6, 7, 7, 7, 7, 7, 6, 6, 5, 4, 3};
        static constexpr int b[15] = {-6, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 6};
        Place(x, y);
        for (int sign : {1, -1}) {
            int start = -1;
            int end = -1;
            for (int i = 1; i <= 12; ++i) {
                auto at = [&](int k) {
                    return vertical ? canvas_.At(x + b[k], y + sign * a[k])
                                    : canvas_.At(x + sign * a[k], y + b[k]);
                };
                const bool p = at(i) == c;
                const bool q = at(i + 1) == c;
                if (!p && q) start = i + 1;
                if (p && !q) end = i;
                if (start != -1 && end != -1 && start <= end && end < start + 3) {
                    const int m = (start + end) / 2;
                    const int along = sign * (a[m] * r_ / 7);
                    const int across = b[m] * r_ / 7;
                    const int nx = vertical ? x + across : x + along;
                    const int ny = vertical ? y + along : y + across;
                    if (++steps_ > kStepLimit) {
                        endless = true;
                        return;
                    }
                    canvas_.WhiteLine(x, y, nx, ny);
                    Trace(nx, ny, c, vertical);
                    if (endless) return;
                    start = end = -1;
                }
            }
        }
    }

    WorkCanvas canvas_;
    int r_;
    long steps_ = 0;
    std::set<Dot> traceDots_;
    bool revisited_ = false;
};

std::vector<Dot> Convert(const BinaryImage& image, int interval, int type) {
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.interval = interval;
    settings.type = type;
    analysis.ConvertBinary(image, settings);
    return analysis.Placements();
}

// Strokes of one to three pixels, outlines, filled blocks and specks.
BinaryImage RandomPicture(std::mt19937& random) {
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int w = uniform(16, 70);
    const int h = uniform(16, 70);
    BinaryImage image(w, h);
    auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h) image.SetBlack(x, y, true);
    };
    for (int n = uniform(1, 5); n > 0; --n) {
        const int x0 = uniform(0, w - 1);
        const int y0 = uniform(0, h - 1);
        const int x1 = uniform(0, w - 1);
        const int y1 = uniform(0, h - 1);
        const int thick = uniform(1, 3);
        switch (uniform(0, 3)) {
            case 0: {
                const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
                for (int s = 0; s <= steps; ++s) {
                    const int x = steps ? x0 + (x1 - x0) * s / steps : x0;
                    const int y = steps ? y0 + (y1 - y0) * s / steps : y0;
                    for (int t = 0; t < thick; ++t) set(x + t, y);
                }
                break;
            }
            case 1:
                for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
                    for (int t = 0; t < thick; ++t) {
                        set(x, y0 + t);
                        set(x, y1 - t);
                    }
                }
                for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
                    for (int t = 0; t < thick; ++t) {
                        set(x0 + t, y);
                        set(x1 - t, y);
                    }
                }
                break;
            case 2:
                for (int x = x0; x <= std::min(x1, x0 + 15); ++x) {
                    for (int y = y0; y <= std::min(y1, y0 + 15); ++y) set(x, y);
                }
                break;
            default:
                for (int k = uniform(3, 30); k > 0; --k) set(uniform(0, w - 1), uniform(0, h - 1));
                break;
        }
    }
    return image;
}

TEST(KelmoTracer, EveryTraceThatEndsKeepsTheDotsOfTheNestedCalls) {
    std::mt19937 random(20);
    int compared = 0;
    int endless = 0;
    int revisiting = 0;
    for (int n = 0; n < 600; ++n) {
        const BinaryImage image = RandomPicture(random);
        // Half of them at interval 4, where traces come back to their own dots.
        const int interval = n % 2 == 0 ? 4 : 5 + n / 2 % 8;
        const int type = n / 2 % 3;
        const ReferenceCore reference(image, interval, type);
        if (reference.endless) {
            ++endless;
            continue;
        }
        ++compared;
        revisiting += reference.revisitingTraces;
        ASSERT_EQ(Convert(image, interval, type), reference.dots)
            << "picture " << n << ", interval " << interval << ", type " << type;
    }
    EXPECT_GE(compared, 550);
    // Traces that come back to a dot of their own and still end are among them: a cut at
    // the first return would change those.
    EXPECT_GT(revisiting, 0);
    EXPECT_LE(endless, 50);
}

// Five pixels on which the horizontal tracer at interval 4 would step from a = (ax, ay) to
// a + (2, -2) and back for ever: neither disc reaches the pixel the other position's arc
// sees, (ax + 5, ay - 5) and (ax - 3, ay + 3). The latter heads a column of three, so the
// scan starts its trace below it and leaves it for the loop.
void AddEndlessPattern(BinaryImage& image, int ax, int ay) {
    for (const Dot& p : {Dot{ax, ay}, Dot{ax + 5, ay - 5}, Dot{ax - 3, ay + 3}, Dot{ax - 3, ay + 6},
                         Dot{ax - 3, ay + 9}}) {
        image.SetBlack(p.first, p.second, true);
    }
}

TEST(KelmoTracer, EndlessTraceIsCutAndTheRestOfThePictureConvertsAsWithoutIt) {
    BinaryImage shapes(140, 110);
    auto fill = [&](int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) shapes.SetBlack(x, y, true);
        }
    };
    fill(40, 20, 130, 21);  // a line two pixels thick
    fill(30, 40, 31, 100);  // a vertical line
    fill(50, 50, 90, 90);   // a solid square: rim, then inside
    for (int i = 0; i < 40; ++i) fill(95 + i, 60 + i, 96 + i, 60 + i);  // a slanted line
    BinaryImage withLoop = shapes;
    AddEndlessPattern(withLoop, 8, 6);
    for (int type = 0; type < 3; ++type) {
        // The nested calls do not end on the pattern, alone or among the shapes.
        EXPECT_TRUE(ReferenceCore(withLoop, 4, type).endless) << "type " << type;
        const std::vector<Dot> plain = Convert(shapes, 4, type);
        const std::vector<Dot> looped = Convert(withLoop, 4, type);
        ASSERT_GT(plain.size(), 60u);
        // The pattern gets its dots, each position once: the loop went round only once.
        const std::set<Dot> distinct(looped.begin(), looped.end());
        EXPECT_EQ(distinct.size(), looped.size());
        EXPECT_TRUE(distinct.count({8, 6}) && distinct.count({10, 4})) << "type " << type;
        // Away from the pattern, the same dots in the same order.
        std::vector<Dot> away;
        for (const Dot& d : looped) {
            if (d.first > 20 || d.second > 20) away.push_back(d);
        }
        EXPECT_EQ(away, plain) << "type " << type;
    }
}

}  // namespace
}  // namespace vixo
