/*
 * Drives the dot-placement analysis from grey pictures, character renderings and binary images to
 * its grid, placement list and result image. Most cases draw black rectangles into a BinaryImage
 * and call ConvertBinary, then compare Placements, the count of filled grid cells or the result
 * image. The cases cover the seven threshold levels, the dot interval along a line, the order of
 * rim and inside under types 0 to 2, landscape origins, clipping to the paper, degenerate areas
 * and reruns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KelmoAnalysis.h"
#include "KelmoOutput.h"

namespace vixo {
namespace {

BinaryImage Blank(int w, int h) { return BinaryImage(w, h); }

// Both corners are inclusive, so (5, 5, 6, 6) blackens a 2 x 2 block.
void FillRect(BinaryImage& image, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) image.SetBlack(x, y, true);
    }
}

// The grid is indexed [u][v] by area column then row, as Grid()[30][40] matches the placement (30,
// 40). Any nonzero kind counts as a dot.
int GridCount(const ConverterGrid& grid) {
    int n = 0;
    for (const auto& column : grid)
        n += int(std::count_if(column.begin(), column.end(), [](int k) { return k != 0; }));
    return n;
}

// For mean 200 the lower levels step up by 28 to the mean and the upper ones by 7. For mean 0 the
// lower ones stay at 0 and the upper step by 36.
TEST(KelmoThresholds, SevenLevelsAroundTheMean) {
    EXPECT_EQ(KelmoAnalysis::Thresholds(200),
              (std::array<int, 7>{116, 144, 172, 200, 207, 214, 221}));
    EXPECT_EQ(KelmoAnalysis::Thresholds(0), (std::array<int, 7>{0, 0, 0, 0, 36, 72, 108}));
}

// Level 4 equals the mean, 200, and the grey is not below it, so it stays white.
TEST(KelmoPictureConversion, UniformGreyIsBlackOnlyAboveTheMeanLevel) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(190, 200, 210));  // grey 200
    KelmoAnalysis analysis;
    ASSERT_TRUE(analysis.PictureConversion(picture, {0, 0, 40, 30}, KelmoSettings{}));
    EXPECT_EQ(analysis.LastMean(), 200);
    for (int k = 0; k < 7; ++k) {
        const int black = analysis.SensitivityImage(k).BlackCount();
        // grey 200 < threshold only for the levels above the mean (207, 214, 221).
        EXPECT_EQ(black, k >= 4 ? 40 * 30 : 0) << "level " << k + 1;
    }
}

// Columns run from grey 0 to 252 in steps of 4, so each higher level must take strictly more of
// them. The treat image follows sensitivity 5 and then whichever level is selected.
TEST(KelmoPictureConversion, HigherSensitivityMakesMoreBlackAndTreatImageFollowsLevel) {
    QImage picture(64, 16, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 16; ++y) picture.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    }
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.sensitivity = 5;
    ASSERT_TRUE(analysis.PictureConversion(picture, {0, 0, 64, 16}, settings));
    for (int k = 1; k < 7; ++k) {
        EXPECT_LT(analysis.SensitivityImage(k - 1).BlackCount(),
                  analysis.SensitivityImage(k).BlackCount());
    }
    EXPECT_EQ(analysis.TreatImage(), analysis.SensitivityImage(5));
    analysis.SelectSensitivity(0);
    EXPECT_EQ(analysis.TreatImage(), analysis.SensitivityImage(0));
}

// The area is left, top, right, bottom, as TinyAreasRunToTheirEnd shows through AreaWidth. An
// empty picture and the inverted area {3, 3, 1, 1} are both refused, and the grid keeps the
// earlier result.
TEST(KelmoPictureConversion, RefusesAnEmptyPictureAndKeepsTheLastResult) {
    KelmoAnalysis analysis;
    // Before its first conversion the grid holds no dots, every cell of it.
    EXPECT_EQ(GridCount(analysis.Grid()), 0);
    BinaryImage image = Blank(20, 20);
    FillRect(image, 5, 5, 6, 6);
    analysis.ConvertBinary(image, KelmoSettings{});
    const int before = GridCount(analysis.Grid());
    ASSERT_GT(before, 0);
    EXPECT_FALSE(analysis.PictureConversion(QImage(), {0, 0, 10, 10}, KelmoSettings{}));
    EXPECT_FALSE(analysis.PictureConversion(QImage(4, 4, QImage::Format_RGB32), {3, 3, 1, 1},
                                            KelmoSettings{}));
    EXPECT_EQ(GridCount(analysis.Grid()), before);
}

// A pixel is black when its three channels sum to less than 300, whatever its hue.
TEST(KelmoCharacterConversion, FixedThresholdAtChannelSum300) {
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(100, 100, 99));   // 299: black
    picture.setPixel(1, 0, qRgb(100, 100, 100));  // 300: white
    picture.setPixel(2, 0, qRgb(0, 0, 255));      // 255: black
    KelmoAnalysis analysis;
    ASSERT_TRUE(analysis.CharacterConversion(picture, {0, 0, 3, 1}, KelmoSettings{}));
    const BinaryImage& image = analysis.CharacterImage();
    EXPECT_TRUE(image.IsBlack(0, 0));
    EXPECT_FALSE(image.IsBlack(1, 0));
    EXPECT_TRUE(image.IsBlack(2, 0));
}

// Work x 50..149 on rows 60 and 61 is area x 30..129 on rows 40 and 41.
BinaryImage TwoPixelLine() {
    BinaryImage image = Blank(200, 100);
    FillRect(image, 30, 40, 129, 41);
    return image;
}

// At interval 6 from column 30 the dots fall at 30, 36, … 126, which is 17 of them, since 132 lies
// past the line's end at 129. Only the line's top row, row 40, takes dots.
TEST(KelmoCore, TwoPixelLineIsFollowedAtTheInterval) {
    KelmoAnalysis analysis;
    KelmoSettings settings;  // type 1, interval 6, M
    analysis.ConvertBinary(TwoPixelLine(), settings);
    std::vector<std::pair<int, int>> expected;
    for (int u = 30; u <= 126; u += 6) expected.emplace_back(u, 40);
    ASSERT_EQ(expected.size(), 17u);
    EXPECT_EQ(analysis.Placements(), expected);
    EXPECT_EQ(GridCount(analysis.Grid()), 17);
    EXPECT_EQ(analysis.Grid()[30][40], kDotM);
    EXPECT_EQ(analysis.Grid()[126][40], kDotM);
}

// Every offset from indices 1 to 13 is tried in all four orientations, and all of them are erased
// only from radius 8 up. The disc is one pixel wider on the left of its centre than on the right.
TEST(KelmoCore, FromIntervalEightTheDiscCoversTheSearchArc) {
    const int a[15] = {3, 4, 5, 6, 6, 7, 7, 7, 7, 7, 6, 6, 5, 4, 3};
    const int b[15] = {-6, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 6};
    for (int r = 4; r <= 12; ++r) {
        WorkCanvas canvas;
        canvas.Reset(60, 60);
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) canvas.Set(x, y, WorkCanvas::kBlack);
        }
        canvas.EraseDisc(40, 40, r);
        bool allArcErased = true;
        for (int i = 1; i <= 13; ++i) {
            for (int sign : {1, -1}) {
                allArcErased &= canvas.At(40 + sign * a[i], 40 + b[i]) == WorkCanvas::kWhite;
                allArcErased &= canvas.At(40 + b[i], 40 + sign * a[i]) == WorkCanvas::kWhite;
            }
        }
        EXPECT_EQ(allArcErased, r >= 8) << "interval " << r;
        // Across the middle the disc runs from x - r to x + r - 1.
        EXPECT_EQ(canvas.At(40 - r, 40), WorkCanvas::kWhite);
        EXPECT_EQ(canvas.At(40 - r - 1, 40), WorkCanvas::kBlack);
        EXPECT_EQ(canvas.At(40 + r - 1, 40), WorkCanvas::kWhite);
        EXPECT_EQ(canvas.At(40 + r, 40), WorkCanvas::kBlack);
    }
}

// From interval 8 the dots stand exactly r apart. At 8 that gives 30 to 126, 13 dots, and at 12 it
// gives 30 to 126, 9 dots.
TEST(KelmoCore, FromIntervalEightTheScanAloneSpacesDotsAlongALine) {
    for (int r = 8; r <= 12; ++r) {
        KelmoAnalysis analysis;
        KelmoSettings settings;
        settings.interval = r;
        analysis.ConvertBinary(TwoPixelLine(), settings);
        std::vector<std::pair<int, int>> expected;
        for (int u = 30; u <= 129; u += r) expected.emplace_back(u, 40);
        EXPECT_EQ(analysis.Placements(), expected) << "interval " << r;
    }
}

// A 60 x 60 square at area 30..89 in an area of 120 x 120.
struct SquareRun {
    std::vector<std::pair<int, int>> dots;
    // inside is the distance in from the nearest side. A rim dot lies from 2 pixels outside to 3
    // pixels inside it.
    static bool OnRim(const std::pair<int, int>& d) {
        const int inside = std::min({d.first - 30, 89 - d.first, d.second - 30, 89 - d.second});
        return inside >= -2 && inside <= 3;
    }
    // Inside means more than 5 pixels from every side.
    static bool Inside(const std::pair<int, int>& d) {
        return std::min({d.first - 30, 89 - d.first, d.second - 30, 89 - d.second}) > 5;
    }
};

// Returns only the placements, in the order they were made.
SquareRun ConvertSquare(int type) {
    BinaryImage image = Blank(120, 120);
    FillRect(image, 30, 30, 89, 89);
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.type = type;
    analysis.ConvertBinary(image, settings);
    return {analysis.Placements()};
}

TEST(KelmoCore, SquareUnderTypeZeroGetsItsRimOnly) {
    auto run = ConvertSquare(0);
    ASSERT_GT(run.dots.size(), 20u);
    for (const auto& d : run.dots) EXPECT_TRUE(SquareRun::OnRim(d)) << d.first << "," << d.second;
    // All four sides carry dots.
    auto side = [&](auto pred) { return std::count_if(run.dots.begin(), run.dots.end(), pred); };
    EXPECT_GE(side([](auto d) { return d.first <= 33; }), 5);
    EXPECT_GE(side([](auto d) { return d.first >= 86; }), 5);
    EXPECT_GE(side([](auto d) { return d.second <= 33; }), 5);
    EXPECT_GE(side([](auto d) { return d.second >= 86; }), 5);
}

// Type 1 must reproduce type 0's placements as its prefix and add at least 30 inner dots after
// them.
TEST(KelmoCore, SquareUnderTypeOneGetsTheRimFirstThenTheInside) {
    auto rimOnly = ConvertSquare(0);
    auto run = ConvertSquare(1);
    // The black passes are the same as under type 0; the blue passes come after them.
    ASSERT_GT(run.dots.size(), rimOnly.dots.size());
    EXPECT_TRUE(std::equal(rimOnly.dots.begin(), rimOnly.dots.end(), run.dots.begin()));
    const auto inside = std::count_if(run.dots.begin() + long(rimOnly.dots.size()), run.dots.end(),
                                      SquareRun::Inside);
    EXPECT_GE(inside, 30);
}

TEST(KelmoCore, SquareUnderTypeTwoIsPackedInScanOrderWithoutARim) {
    auto run = ConvertSquare(2);
    // Pass A meets the square first at the bottom of its left column.
    ASSERT_FALSE(run.dots.empty());
    EXPECT_EQ(run.dots.front().first, 30);
    EXPECT_GE(run.dots.front().second, 86);
    const auto inside = std::count_if(run.dots.begin(), run.dots.end(), SquareRun::Inside);
    EXPECT_GE(inside, 30);
    // Dots keep about the interval apart.
    for (std::size_t i = 0; i < run.dots.size(); ++i) {
        for (std::size_t j = i + 1; j < run.dots.size(); ++j) {
            const int dx = run.dots[i].first - run.dots[j].first;
            const int dy = run.dots[i].second - run.dots[j].second;
            // No two dots come closer than 4 pixels, a squared distance of 16.
            EXPECT_GE(dx * dx + dy * dy, 4 * 4) << i << " " << j;
        }
    }
}

// An all-white area gives an empty grid and a result image of the area's size painted entirely in
// kNavy.
TEST(KelmoCore, AllWhiteGivesNothing) {
    KelmoAnalysis analysis;
    analysis.ConvertBinary(Blank(50, 40), KelmoSettings{});
    EXPECT_EQ(GridCount(analysis.Grid()), 0);
    EXPECT_EQ(analysis.PlacedDots(), 0);
    const QImage& result = analysis.ResultImage();
    ASSERT_EQ(result.size(), QSize(50, 40));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) ASSERT_EQ(result.pixel(x, y), KelmoAnalysis::kNavy);
    }
}

// Each kind item from 0 to 4 stores kKindByItem[item] in the grid, and its colour appears
// somewhere in the 10 x 10 window around the dot.
TEST(KelmoCore, ResultImageShowsTheDotInItsKindColour) {
    const struct {
        int item;
        QRgb colour;
    } cases[] = {{0, qRgb(255, 255, 0)},
                 {1, qRgb(255, 255, 255)},
                 {2, qRgb(0, 255, 255)},
                 {3, qRgb(255, 0, 255)},
                 {4, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        BinaryImage image = Blank(30, 30);
        image.SetBlack(15, 15, true);
        KelmoAnalysis analysis;
        KelmoSettings settings;
        settings.kindItem = c.item;
        analysis.ConvertBinary(image, settings);
        EXPECT_EQ(analysis.Grid()[15][15], kKindByItem[std::size_t(c.item)]);
        bool seen = false;
        for (int y = 10; y < 20; ++y) {
            for (int x = 10; x < 20; ++x) seen |= analysis.ResultImage().pixel(x, y) == c.colour;
        }
        EXPECT_TRUE(seen) << "item " << c.item;
    }
}

// Area (0, 0) stays at grid (0, 0) upright, and turns to row 899 on landscape A4 and row 683 on
// landscape B5.
TEST(KelmoCore, LandscapeStoresAreaOriginAtThePapersBottomLeft) {
    const struct {
        bool b5;
        bool landscape;
        int gx;
        int gy;
    } cases[] = {{false, false, 0, 0}, {false, true, 0, 899}, {true, true, 0, 683}};
    for (const auto& c : cases) {
        BinaryImage image = Blank(40, 30);
        image.SetBlack(0, 0, true);
        KelmoAnalysis analysis;
        KelmoSettings settings;
        settings.b5 = c.b5;
        settings.landscape = c.landscape;
        analysis.ConvertBinary(image, settings);
        ASSERT_EQ(GridCount(analysis.Grid()), 1);
        EXPECT_EQ(analysis.Grid()[c.gx][c.gy], kDotM);
        if (c.landscape) {
            // The file holds the turned position, the clipboard the position in the area.
            std::string doc = ConverterDocument(analysis.Grid(), settings);
            std::string pair;
            AppendCoordinate(pair, 0);
            AppendCoordinate(pair, c.gy);
            EXPECT_EQ(doc, HeaderText(!c.b5, c.gy, c.gy) + "\r\n2" + pair);
            EXPECT_EQ(ConverterClipboard(analysis.Grid(), '2', settings, 40, 30), "2@@@@");
        }
    }
}

// Two-pixel borders run round areas a few pixels larger than the paper. Some placements must fall
// outside it, and the grid holds exactly the rest.
TEST(KelmoCore, DotsBeyondThePaperAreDrawnButNotRecorded) {
    // A landscape A4 area of 900 x 600 reaches the last row and column of the turned paper;
    // a picture rescaled after marking can even give a wider area. Nothing may land outside
    // the grid.
    const struct {
        bool landscape;
        int w;
        int h;
    } cases[] = {{true, 905, 605}, {false, 605, 905}};
    for (const auto& c : cases) {
        BinaryImage image = Blank(c.w, c.h);
        FillRect(image, 0, 0, c.w - 1, 1);
        FillRect(image, 0, 0, 1, c.h - 1);
        FillRect(image, c.w - 2, 0, c.w - 1, c.h - 1);
        FillRect(image, 0, c.h - 2, c.w - 1, c.h - 1);
        KelmoAnalysis analysis;
        KelmoSettings settings;
        settings.landscape = c.landscape;
        analysis.ConvertBinary(image, settings);
        int outside = 0;
        for (const auto& [u, v] : analysis.Placements()) {
            const bool inPaper = c.landscape ? (u < 900 && v < 600) : (u < 600 && v < 900);
            if (!inPaper || u < 0 || v < 0) ++outside;
        }
        EXPECT_GT(outside, 0);
        EXPECT_EQ(GridCount(analysis.Grid()), analysis.PlacedDots() - outside);
    }
}

// Zero, one-pixel and two-pixel-thick areas must convert with all three types on one reused
// analysis, whose result image is null only for an empty area. The treat operations and a rerun
// must also complete on the degenerate images.
TEST(KelmoCore, TinyAreasRunToTheirEnd) {
    const QSize sizes[] = {{0, 0}, {0, 5}, {5, 0}, {1, 1}, {2, 9}, {9, 2}};
    for (QSize size : sizes) {
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::black);
        KelmoAnalysis analysis;
        for (int type = 0; type < 3; ++type) {
            KelmoSettings settings;
            settings.type = type;
            settings.sensitivity = 6;
            ASSERT_TRUE(analysis.PictureConversion(
                picture, {2, 2, 2 + size.width(), 2 + size.height()}, settings));
            EXPECT_EQ(analysis.AreaWidth(), size.width());
            EXPECT_EQ(analysis.AreaHeight(), size.height());
            EXPECT_EQ(analysis.ResultImage().isNull(), size.isEmpty());
            GetOffDetachedPoints(analysis.TreatImage());
            ContractWidth(analysis.TreatImage());
            FattenWidth(analysis.TreatImage());
            analysis.RerunFromTreatImage(settings);
            ASSERT_TRUE(analysis.CharacterConversion(
                picture, {2, 2, 2 + size.width(), 2 + size.height()}, settings));
        }
    }
}

// The rerun keeps interval 10 from the last picture conversion but takes kindItem 2, which stores
// kDotL.
TEST(KelmoCore, RerunUsesTheIntervalOfTheLastMainConversion) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 30; x <= 129; ++x) {
        picture.setPixel(x, 40, qRgb(0, 0, 0));
        picture.setPixel(x, 41, qRgb(0, 0, 0));
    }
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.interval = 10;
    ASSERT_TRUE(analysis.PictureConversion(picture, {0, 0, 200, 100}, settings));
    const auto first = analysis.Placements();
    settings.interval = 4;  // changed in the main window, not yet executed there
    settings.kindItem = 2;
    analysis.RerunFromTreatImage(settings);
    EXPECT_EQ(analysis.Placements(), first);
    EXPECT_EQ(analysis.Grid()[30][40], kDotL);
}

}  // namespace
}  // namespace vixo
