/*
 * Tests the dot patterns, rectangle and polygon painting, AutoFill and the paint brush against a
 * DotPage. StampOf and DotsOf turn a pattern's stamp callback and a page's cells into point sets,
 * so each expectation compares whole sets. Each fixture builds a fresh page per test. AutoFillTest
 * draws square outlines spanning 100..200 and probes fixed cells inside and outside them.
 * PaintToolTest drives a session's brush and AutoFill entry point and counts the snapshots they
 * write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "EditorSession.h"
#include "Settings.h"
#include "paint/AutoFill.h"
#include "paint/PaintPattern.h"
#include "paint/PaintTool.h"

namespace vixo {
namespace {

using Points = std::set<std::pair<int, int>>;

// Gathers every point that the pattern's Stamp reports for an anchor at (x, y). An empty set means
// the pattern puts nothing there, as with pattern 5 at (1, 0).
Points StampOf(const PaintPattern& pattern, int x, int y) {
    Points points;
    pattern.Stamp(x, y, [&](int px, int py) { points.insert({px, py}); });
    return points;
}

// Scans every cell and keeps only the positions holding exactly `kind`, so dots of other kinds
// never disturb a comparison.
Points DotsOf(const DotPage& page, int kind) {
    Points dots;
    for (int x = 0; x < page.Width(); ++x) {
        for (int y = 0; y < page.Height(); ++y) {
            if (page.Cell(x, y) == kind) dots.insert({x, y});
        }
    }
    return dots;
}

// Each row gives a pattern, a dot kind, the view, a position and whether Passes accepts that
// position. The landscape rows show the same pattern accepting mirrored or swapped coordinates.
TEST(PaintPattern, RulesInBothViews) {
    struct Case {
        int pattern, kind;
        bool landscape;
        int x, y;
        bool passes;
    };
    // M dots (k = 2) unless said otherwise; c = round(6 / 1.414) = 4.
    const Case cases[] = {
        {0, kDotM, false, 6, 12, true},    {0, kDotM, false, 6, 13, false},
        {0, kDotM, true, -6, 0, true},     {0, kDotLL, false, 9, 9, true},
        {0, kDotLL, false, 6, 6, false},   {0, kDotHidden, false, 8, 16, true},
        {1, kDotM, false, 9, 6, true},     {1, kDotM, false, 6, 9, false},
        {1, kDotM, true, 6, 9, true},      {1, kDotM, true, 9, 6, false},
        {2, kDotM, false, 6, 9, true},     {2, kDotM, true, 9, 6, true},
        {2, kDotM, true, 6, 9, false},     {3, kDotM, false, 4, 10, true},
        {3, kDotM, false, 4, -4, true},    {3, kDotM, true, 4, -10, true},
        {3, kDotM, true, 4, 10, false},    {3, kDotM, false, 5, 9, false},
        {4, kDotM, false, 4, -10, true},   {4, kDotM, true, 4, 10, true},
        {4, kDotM, false, 4, 10, false},   {5, kDotM, false, 22, 22, true},
        {5, kDotM, false, 22, 0, false},   {6, kDotM, true, 0, 0, true},
        {7, kDotM, false, -22, -22, true}, {8, kDotM, false, 9, 18, true},
        {8, kDotM, false, 6, 18, false},   {9, kDotM, false, 13, 6, true},
        {9, kDotM, true, 6, 13, true},     {9, kDotM, true, 13, 6, false},
        {10, kDotM, false, 6, 13, true},   {10, kDotM, true, 13, 6, true},
        {11, kDotM, false, 4, 14, true},   {11, kDotM, true, 4, -14, true},
        {11, kDotM, true, 4, 14, false},   {12, kDotM, false, 4, -14, true},
        {12, kDotM, true, 4, 14, true},    {13, kDotM, false, 4, 4, true},
        {13, kDotM, false, 8, 0, true},    {13, kDotM, false, 2, 2, false},
        {14, kDotM, false, 6, 6, true},    {14, kDotM, false, 4, 4, false},
        {15, kDotM, false, 3, 6, true},    {15, kDotS, false, 2, 4, true},
        {15, kDotS, false, 3, 4, false},
    };
    for (const Case& c : cases) {
        // The failure message prints the whole case, so a broken row can be found in the table.
        EXPECT_EQ(PaintPattern(c.pattern, c.kind, c.landscape).Passes(c.x, c.y), c.passes)
            << "pattern " << c.pattern << " kind " << c.kind << (c.landscape ? " L " : " ") << c.x
            << "," << c.y;
    }
}

// Patterns 5, 6 and 7 stamp extra dots around an accepted anchor: a plus sign, a pair that turns
// with the view, and a diagonal pair that turns with the view.
TEST(PaintPattern, ExtraDotsOfPatternsFiveSixAndSeven) {
    struct Case {
        int pattern;
        bool landscape;
        Points dots;
    };
    // At (0, 0) with M dots: k + 4 = 6, c = 4.
    const Case cases[] = {
        {5, false, {{0, 0}, {0, -6}, {0, 6}, {-6, 0}, {6, 0}}},
        {5, true, {{0, 0}, {0, -6}, {0, 6}, {-6, 0}, {6, 0}}},
        {6, false, {{0, 0}, {-6, 0}, {6, 0}}},
        {6, true, {{0, 0}, {0, -6}, {0, 6}}},
        {7, false, {{0, 0}, {-4, -4}, {4, -4}}},
        {7, true, {{0, 0}, {-4, -4}, {-4, 4}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampOf(PaintPattern(c.pattern, kDotM, c.landscape), 0, 0), c.dots)
            << c.pattern << (c.landscape ? " landscape" : "");
    }
    // Pattern 5 does not accept (1, 0), so neither the centre nor any extra dot is stamped.
    EXPECT_TRUE(StampOf(PaintPattern(5, kDotM, false), 1, 0).empty());
}

class PaintPageTest : public ::testing::Test {
protected:
    // Each test gets a new empty page, so no dots carry over between tests.
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
};

TEST_F(PaintPageTest, RectangleLeavesTheFarRowAndColumn) {
    // Pattern 15 with S dots: every second position.
    PaintRectangle(*page, PaintPattern(15, kDotS, false), {20, 20}, {10, 10});
    Points expected;
    for (int x = 10; x < 20; x += 2) {
        for (int y = 10; y < 20; y += 2) expected.insert({x, y});
    }
    EXPECT_EQ(DotsOf(*page, kDotS), expected);
    // Painting a rectangle registers no figure, so the registry's used count stays zero.
    EXPECT_FALSE(page->Registry().UsedCount());
}

TEST_F(PaintPageTest, NeighbouringFillsLineUpAndExtrasMayLeaveTheArea) {
    const PaintPattern pattern(0, kDotM, false);
    PaintRectangle(*page, pattern, {0, 0}, {30, 40});
    // The first rectangle leaves column 30 out and the second paints it. Because the pattern keeps
    // page coordinates, the two halves match one rectangle from 0 to 61.
    PaintRectangle(*page, pattern, {30, 0}, {61, 40});
    DotPage whole;
    PaintRectangle(whole, pattern, {0, 0}, {61, 40});
    EXPECT_EQ(DotsOf(*page, kDotM), DotsOf(whole, kDotM));

    // The plus sign of (22, 22) reaches out of a rectangle that holds only its centre.
    page->ClearPage();
    // Only (22, 22) lies inside this rectangle. Its plus-sign dots at a distance of 6 are still
    // painted outside it.
    PaintRectangle(*page, PaintPattern(5, kDotM, false), {22, 22}, {23, 23});
    EXPECT_EQ(DotsOf(*page, kDotM), (Points{{22, 22}, {22, 16}, {22, 28}, {16, 22}, {28, 22}}));
}

TEST_F(PaintPageTest, PolygonPaintsItsInsideAndOutline) {
    PolygonArea polygon;
    // A right triangle with its right angle at (100, 100); its hypotenuse is the line x + y = 300.
    for (PagePoint p : {PagePoint{100, 100}, PagePoint{200, 100}, PagePoint{100, 200}}) {
        polygon.Click(p);
    }
    polygon.Close();
    PaintPolygon(*page, PaintPattern(15, kDotS, false), polygon.Outline(), polygon.Box());
    const Points dots = DotsOf(*page, kDotS);
    EXPECT_TRUE(dots.count({120, 120}));
    EXPECT_TRUE(dots.count({100, 100}));
    EXPECT_FALSE(dots.count({180, 180}));  // beyond the hypotenuse
    // The bound allows two cells past the hypotenuse, which covers the dots painted on the outline
    // itself.
    for (const auto& [x, y] : dots) EXPECT_LE(x + y, 302) << x << "," << y;
}

// AutoFill around outlines drawn on the page.
class AutoFillTest : public PaintPageTest {
protected:
    AutoFill fill;
    PaintPattern pattern{15, kDotS, false};  // a dot on every second position

    // The outline of the square 100..200 with a dot every `step` cells; the dots of the top
    // side less than gap / 2 from its middle are left out.
    void Outline(int step, int kind, int gap = 0) {
        for (int i = 100; i <= 200; i += step) {
            const bool inGap = gap > 0 && i > 150 - gap / 2 && i < 150 + gap / 2;
            if (!inGap) page->PutDot(i, 100, kPutPlain, kind);
            page->PutDot(i, 200, kPutPlain, kind);
            page->PutDot(100, i, kPutPlain, kind);
            page->PutDot(200, i, kPutPlain, kind);
        }
    }
    // (50, 50) and (300, 300) lie outside the square, so an S dot on either means the fill leaked.
    bool PaintedOutside() const {
        return page->Cell(50, 50) == kDotS || page->Cell(300, 300) == kDotS;
    }
    bool PaintedInside() const { return page->Cell(150, 150) == kDotS; }
};

TEST_F(AutoFillTest, SolidOutlineHoldsTheFill) {
    Outline(1, kDotL);
    const int filled = fill.Click(*page, pattern, kDotHidden, 7, {150, 150});
    // The 5 x 5 blocks around the outline leave 103..197 free inside; the bridges across
    // the corners take a few cells more.
    EXPECT_GT(filled, 94 * 94);
    // 103..197 is 95 cells a side. The fill therefore lies strictly between 8836 (94 x 94) and
    // 9025 (95 x 95) cells.
    EXPECT_LT(filled, 95 * 95);
    EXPECT_TRUE(PaintedInside());
    EXPECT_FALSE(PaintedOutside());
    for (const auto& [x, y] : DotsOf(*page, kDotS)) {
        // Every painted S dot must lie inside the free interior, never on or beyond the walls.
        EXPECT_TRUE(x >= 103 && x <= 197 && y >= 103 && y <= 197) << x << "," << y;
    }
}

TEST_F(AutoFillTest, BridgesCloseDottedOutlinesButNotWiderGaps) {
    struct Case {
        const char* name;
        int step, gap, reach;
        bool leaks;
    };
    // With reach 7, dots up to 7 apart still hold the fill and dots 8 apart let it out. A 10-cell
    // gap needs a reach of 10 to hold.
    const Case cases[] = {
        {"dots 5 apart, reach 7", 5, 0, 7, false},
        {"dots 7 apart, reach 7", 7, 0, 7, false},
        {"dots 8 apart, reach 7", 8, 0, 7, true},
        // The dot at 150 left out: 145 and 155 are 10 apart.
        {"a gap of 10 with reach 7", 5, 2, 7, true},
        {"a gap of 10 with reach 10", 5, 2, 10, false},
    };
    for (const Case& c : cases) {
        // The fixture's page is shared across the loop, so each case starts from a cleared page.
        page->ClearPage();
        Outline(c.step, kDotM, c.gap);
        fill.Click(*page, pattern, kDotHidden, c.reach, {150, 150});
        EXPECT_TRUE(PaintedInside()) << c.name;
        EXPECT_EQ(PaintedOutside(), c.leaks) << c.name;
    }
}

TEST_F(AutoFillTest, HiddenDotsAreABoundaryOnlyWhenAsked) {
    Outline(1, kDotHidden);
    // When kDotHidden is passed, a hidden-dot outline does not stop the fill.
    fill.Click(*page, pattern, kDotHidden, 7, {150, 150});
    EXPECT_TRUE(PaintedOutside());

    page->ClearPage();
    Outline(1, kDotHidden);
    // When kNoDot is passed, the same hidden outline holds the fill.
    fill.Click(*page, pattern, kNoDot, 7, {150, 150});
    EXPECT_TRUE(PaintedInside());
    EXPECT_FALSE(PaintedOutside());
}

TEST_F(AutoFillTest, AClickOnAWallOrOffThePagePaintsNothing) {
    Outline(1, kDotL);
    // (101, 150) lies inside the wall's blocks, and the next two points are off the page. Each
    // click returns 0 and paints nothing.
    EXPECT_EQ(fill.Click(*page, pattern, kDotHidden, 7, {101, 150}), 0);
    EXPECT_EQ(fill.Click(*page, pattern, kDotHidden, 7, {-3, 150}), 0);
    EXPECT_EQ(fill.Click(*page, pattern, kDotHidden, 7, {900, 150}), 0);
    EXPECT_TRUE(DotsOf(*page, kDotS).empty());
}

TEST_F(AutoFillTest, AnEmptyPageFillsToItsEdges) {
    // The whole page is one region; its pending runs must not overflow any stack.
    EXPECT_EQ(fill.Click(*page, pattern, kDotHidden, 7, {300, 450}), kPageColumns * kPageRows);
    EXPECT_EQ(page->Cell(0, 0), kDotS);
    // A cell near the page's far corner is painted too, so the fill reaches both ends.
    EXPECT_EQ(page->Cell(598, 908), kDotS);
}

TEST_F(AutoFillTest, DotsNearTheEdgeAreWalledToIt) {
    // A vertical line 4 dots from the left edge closes the strip between them.
    for (int y = 0; y < page->Height(); y += 3) page->PutDot(4, y, kPutPlain, kDotM);
    EXPECT_EQ(fill.Click(*page, pattern, kDotHidden, 7, {1, 450}), 0);  // inside the blocks
    fill.Click(*page, pattern, kDotHidden, 7, {300, 450});
    EXPECT_EQ(page->Cell(300, 450), kDotS);
    // The fill started at (300, 450) stops at the line and does not cross to the left edge.
    EXPECT_EQ(page->Cell(0, 450), kNoDot);
}

class PaintToolTest : public ::testing::Test {
protected:
    EditorSession session{DefaultSettings({})};
    // This reference is declared after `session`, so it binds to a session that already exists.
    DotPage& page = session.Page();

    void SetUp() override {
        // The brush thresholds below come from the 6 here: (6 * 6) / 4 = 9.
        session.drawing = {kDotS, 6, 0};
        session.paint.pattern = 15;
    }
};

TEST_F(PaintToolTest, BrushStampsEveryThreeDotsOfTravelAndErasesWithTheRightButton) {
    PaintBrush brush(session);
    const int before = session.SnapshotsWritten();
    brush.Press({100, 100}, false, false);
    // A stamp spans ±6 around (100, 100), which is 94..106 at even positions: 7 per axis.
    EXPECT_EQ(DotsOf(page, kDotS).size(), 7u * 7u);  // 94..106, every second
    brush.Move({102, 100});                          // (6 * 6) div 4 = 9 > 4: no stamp yet
    EXPECT_EQ(page.Cell(108, 100), kNoDot);
    // A travel of 3 gives a squared distance of 9, which reaches the threshold. The stamp around
    // 103 spans 97..109, so the even cell 108 is painted.
    brush.Move({103, 100});  // 9: stamps around (103, 100)
    EXPECT_EQ(page.Cell(108, 100), kDotS);
    brush.Release();
    // The release writes exactly one snapshot for the whole stroke.
    EXPECT_EQ(session.SnapshotsWritten(), before + 1);

    brush.Press({100, 100}, true, false);
    // The right press erases 94..106 around (100, 100), so 108 keeps its dot.
    EXPECT_EQ(page.Cell(100, 100), kNoDot);
    EXPECT_EQ(page.Cell(108, 100), kDotS);
    // The start stays at the last left stamp (103, 100): right drags erase once away from it.
    brush.Move({106, 100});
    // The move is 3 from 103, which again reaches 9. The erase around 106 covers 100..112,
    // including 108.
    EXPECT_EQ(page.Cell(108, 100), kNoDot);
    brush.Release();
    EXPECT_EQ(session.SnapshotsWritten(), before + 2);
    // Neither stroke registered a figure.
    EXPECT_EQ(page.Registry().UsedCount(), 0);
}

TEST_F(PaintToolTest, EveryAutoFillClickWritesOneSnapshot) {
    AutoFill fill;
    page.PutDot(300, 300, kPutPlain, kDotL);
    const int before = session.SnapshotsWritten();
    // A click on the L dot fills nothing and returns 0, but it still counts as a snapshot, which
    // gives the total of two below.
    EXPECT_EQ(AutoFillClick(session, fill, {300, 300}, false), 0);
    EXPECT_GT(AutoFillClick(session, fill, {100, 100}, false), 0);
    EXPECT_EQ(session.SnapshotsWritten(), before + 2);
}

}  // namespace
}  // namespace vixo
