/*
 * Checks the straight-edged figure walks and helpers: the axis-locked line end, rectangles with
 * their previews, lattices, tables with their view-dependent divisions, triangles with their
 * previews, the equilateral third vertex and the polyline joint angle. Each walk sends dots to a
 * WalkRecorder, and the tests compare the recorded positions and pattern indexes with hand-worked
 * lists. A walk takes the interval and line kind as one pair, such as {5, 0}. The table tests show
 * that row-start dots are drawn unpatterned and do not advance the pattern index.
 */
#include <gtest/gtest.h>

#include "WalkRecorder.h"
#include "figures/DotSpacing.h"
#include "figures/StraightFigures.h"

namespace vixo {
namespace {

TEST(HVLine, DominantAxisWithTiesHorizontal) {
    // The end keeps the start's coordinate on the axis with the smaller change; equal changes, as
    // in the last two cases, go horizontal.
    EXPECT_EQ(HVLineEnd({10, 10}, {30, 50}), (PagePoint{10, 50}));
    EXPECT_EQ(HVLineEnd({10, 10}, {50, 30}), (PagePoint{50, 10}));
    EXPECT_EQ(HVLineEnd({10, 10}, {30, 30}), (PagePoint{30, 10}));
    EXPECT_EQ(HVLineEnd({10, 10}, {-10, -10}), (PagePoint{-10, 10}));
}

TEST(Rectangle, EdgesStepAndShareCornersWithTheVerticalEdges) {
    WalkRecorder walk;
    EXPECT_EQ(WalkRectangle({0, 0}, {20, 10}, {5, 0}, false, walk), WalkResult::Drawn);
    // A 20 by 10 rectangle at interval 5: top and bottom dots alternate at x 0, 5, 10 and 15,
    // leaving x 20 to the vertical edges. Those edges give y 0, 5 and 10 on both sides, so the
    // corners (0, 0) and (0, 10) are sent twice.
    const std::vector<PagePoint> expected = {// horizontal edges, far corner left out
                                             {0, 0},
                                             {0, 10},
                                             {5, 0},
                                             {5, 10},
                                             {10, 0},
                                             {10, 10},
                                             {15, 0},
                                             {15, 10},
                                             // vertical edges, both ends
                                             {0, 0},
                                             {20, 0},
                                             {0, 5},
                                             {20, 5},
                                             {0, 10},
                                             {20, 10}};
    EXPECT_EQ(walk.points, expected);
}

TEST(Rectangle, PreviewLeavesOutTheFirstHorizontalStep) {
    WalkRecorder commit;
    WalkRecorder preview;
    WalkRectangle({0, 0}, {20, 10}, {5, 0}, false, commit);
    WalkRectangle({0, 0}, {20, 10}, {5, 0}, true, preview);
    // The preview drops exactly the first top/bottom pair, (0, 0) and (0, 10), and matches the
    // committed walk after it.
    ASSERT_EQ(preview.points.size() + 2, commit.points.size());
    EXPECT_TRUE(
        std::equal(preview.points.begin(), preview.points.end(), commit.points.begin() + 2));
}

TEST(Rectangle, PatternRestartsForTheVerticalEdges) {
    WalkRecorder walk;
    WalkRectangle({0, 0}, {30, 30}, {3, 1}, false, walk);  // "2,1"
    std::vector<int> xsOnTop;
    std::vector<int> ysOnLeft;
    for (std::size_t i = 0; i < walk.points.size(); ++i) {
        // Top and bottom dots alternate, so the even positions below 14 are the top edge's seven
        // drawn dots.
        if (i % 2 == 0 && walk.points[i].y == 0 && i < 14) xsOnTop.push_back(walk.points[i].x);
    }
    for (std::size_t i = 14; i < walk.points.size(); i += 2) ysOnLeft.push_back(walk.points[i].y);
    // Of the ten top positions 0 to 27 at interval 3, this pattern leaves out 6, 15 and 24. The
    // vertical edges restart the pattern at y 0, so their positions 0 to 30 leave out the same
    // three.
    EXPECT_EQ(xsOnTop, (std::vector<int>{0, 3, 9, 12, 18, 21, 27}));
    EXPECT_EQ(ysOnLeft, (std::vector<int>{0, 3, 9, 12, 18, 21, 27, 30}));
}

TEST(Rectangle, NarrowerThanHalfAnIntervalHasOnlyVerticalEdges) {
    WalkRecorder walk;
    // A width of 2 is under half the interval 6, so only the two vertical sides are walked.
    WalkRectangle({10, 10}, {12, 20}, {6, 0}, false, walk);
    for (PagePoint p : walk.points) EXPECT_TRUE(p.x == 10 || p.x == 12) << p;
    EXPECT_EQ(walk.points.size(), 6u);  // 3 steps on each of the two columns
}

TEST(Lattice, EveryCrossing) {
    WalkRecorder walk;
    WalkLattice({0, 0}, {10, 4}, 5, walk);
    // The 10 by 4 lattice at interval 5 goes column by column; the 4-unit height still gets both
    // its ends.
    const std::vector<PagePoint> expected = {{0, 0}, {0, 4}, {5, 0}, {5, 4}, {10, 0}, {10, 4}};
    EXPECT_EQ(walk.points, expected);
}

TEST(Lattice, ZeroSizeIsOneDot) {
    WalkRecorder walk;
    // A zero-size lattice still sends its single crossing.
    WalkLattice({7, 7}, {7, 7}, 5, walk);
    EXPECT_EQ(walk.points, (std::vector<PagePoint>{{7, 7}}));
}

TEST(Table, DivisionsFollowTheView) {
    TableSettings settings;  // 2 rows, 3 columns
    EXPECT_EQ(DivisionsForView(settings, false).alongX, 3);
    EXPECT_EQ(DivisionsForView(settings, false).alongY, 2);
    // The landscape view swaps the divisions, so the three columns run along y.
    EXPECT_EQ(DivisionsForView(settings, true).alongX, 2);
    EXPECT_EQ(DivisionsForView(settings, true).alongY, 3);
}

TEST(Table, RowsThenColumnsWithoutRepeatingCellCorners) {
    WalkRecorder walk;
    // With 3 by 2 divisions of a 30 by 20 box, each cell is 10 by 10. The rows y 0, 10 and 20 are
    // dotted at interval 5, and the four columns x 0, 10, 20 and 30 get only their midpoints, y 5
    // and 15, because the row dots already cover the crossings: 21 + 8 = 29 dots.
    WalkTable({0, 0}, {30, 20}, {3, 2}, {5, 0}, walk);
    // Three rows of 7 dots (x 0..30 step 5), then four columns with the midpoints y 5, 15.
    ASSERT_EQ(walk.points.size(), 29u);
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(walk.points[r * 7 + k], (PagePoint{5 * k, 10 * r}));
        }
    }
    const std::vector<PagePoint> columns(walk.points.begin() + 21, walk.points.end());
    EXPECT_EQ(columns,
              (std::vector<PagePoint>{
                  {0, 5}, {0, 15}, {10, 5}, {10, 15}, {20, 5}, {20, 15}, {30, 5}, {30, 15}}));
    // Row starts are unpatterned; one index runs on through rows and columns.
    EXPECT_EQ(walk.indexes[0], kUnpatterned);
    EXPECT_EQ(walk.indexes[1], 1);
    // Each row's start is unpatterned and takes no index, so three rows of six indexed dots end at
    // 18 and the columns carry on from 19 to 26.
    EXPECT_EQ(walk.indexes[20], 18);
    EXPECT_EQ(walk.indexes[21], 19);
    EXPECT_EQ(walk.indexes.back(), 26);
}

TEST(Table, RowStartsAreDrawnWhateverTheLineKind) {
    WalkRecorder walk;
    WalkTable({0, 0}, {30, 20}, {3, 2}, {5, 4}, walk);  // "2,2"
    EXPECT_EQ(walk.points[0], (PagePoint{0, 0}));
    int rowStarts = 0;
    for (int index : walk.indexes) rowStarts += index == kUnpatterned;
    // Only the three row starts are unpatterned; every other index sent is one that LineKindDraws
    // accepts for line kind 4, so skipped positions never reach the sink.
    EXPECT_EQ(rowStarts, 3);
    for (std::size_t i = 0; i < walk.indexes.size(); ++i) {
        if (walk.indexes[i] != kUnpatterned) {
            EXPECT_TRUE(LineKindDraws(walk.indexes[i], 4));
        }
    }
}

TEST(Table, DrawnBackwardsHasAsManyDots) {
    for (int lineKind : {0, 1, 12}) {
        WalkRecorder forward;
        WalkRecorder backward;
        WalkTable({10, 10}, {107, 83}, {4, 3}, {6, 0}, forward);
        // Swapping the corners must give the same number of dots.
        WalkTable({107, 83}, {10, 10}, {4, 3}, {6, 0}, backward);
        EXPECT_EQ(forward.points.size(), backward.points.size()) << lineKind;
    }
}

TEST(Table, ZeroDivisionsFromADamagedFileDrawNothing) {
    WalkRecorder walk;
    // A zero or negative division count returns Nothing and sends no dot.
    EXPECT_EQ(WalkTable({0, 0}, {30, 20}, {0, 2}, {5, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkTable({0, 0}, {30, 20}, {3, -1}, {5, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

TEST(Triangle, ThreeSidesEachWithoutItsEnd) {
    WalkRecorder walk;
    EXPECT_EQ(WalkTriangle({0, 0}, {20, 0}, {0, 20}, {5, 0}, walk), WalkResult::Drawn);
    // Each side is stepped from its start up to, but not including, its end. The 28.3-long
    // hypotenuse at interval 5 takes n = 6, so step 1 lands at (20 - 20/6, 20/6), rounded to (17,
    // 3).
    const std::vector<PagePoint> expected = {{0, 0},  {5, 0},  {10, 0}, {15, 0},  // P0 -> P1, n = 4
                                             {20, 0}, {17, 3}, {13, 7}, {10, 10},
                                             {7, 13}, {3, 17},                    // P1 -> P2, n = 6
                                             {0, 20}, {0, 15}, {0, 10}, {0, 5}};  // P2 -> P0, n = 4
    EXPECT_EQ(walk.points, expected);
    // Index 4 is the first dot of the second side.
    EXPECT_EQ(walk.indexes[4], 0);  // the pattern restarts on every side
}

TEST(Triangle, DegenerateTrianglesStillWalkTheirSides) {
    WalkRecorder collinear;
    EXPECT_EQ(WalkTriangle({0, 0}, {20, 0}, {10, 0}, {5, 0}, collinear), WalkResult::Drawn);
    // The collinear sides measure 20, 10 and 10, giving 4, 2 and 2 steps; the result is Drawn even
    // when no dot is sent.
    EXPECT_EQ(collinear.points.size(), 8u);  // 4 + 2 + 2
    WalkRecorder point;
    EXPECT_EQ(WalkTriangle({9, 9}, {9, 9}, {9, 9}, {5, 0}, point), WalkResult::Drawn);
    EXPECT_TRUE(point.points.empty());  // every side has n = 0
}

TEST(Triangle, PreviewShowsTheTwoMovingSides) {
    WalkRecorder walk;
    WalkTrianglePreview({0, 0}, {20, 0}, {0, 20}, {5, 0}, walk);
    // The preview walks the sides P1 to P2 and P2 to P0, starting at the first step after P1.
    const std::vector<PagePoint> expected = {{17, 3}, {13, 7}, {10, 10}, {7, 13}, {3, 17},
                                             {0, 20}, {0, 15}, {0, 10},  {0, 5}};
    EXPECT_EQ(walk.points, expected);
    EXPECT_EQ(walk.indexes[0], 0);  // position 1 of the side carries pattern index 0
}

TEST(Triangle, EquilateralCompletionTakesThePointerSide) {
    // The base is 100 long, so the height 86.6 gives y 86, or -86 below; a pointer on the base's
    // line goes to the negative side.
    EXPECT_EQ(EquilateralThirdVertex({0, 0}, {100, 0}, {50, 50}), (PagePoint{50, 86}));
    EXPECT_EQ(EquilateralThirdVertex({0, 0}, {100, 0}, {50, -50}), (PagePoint{50, -86}));
    EXPECT_EQ(EquilateralThirdVertex({0, 0}, {100, 0}, {50, 0}), (PagePoint{50, -86}));  // tie
    // For the vertical base, the pointer at x 0 is on the left, so x = 100 - 86.6, which comes out
    // as 13.
    EXPECT_EQ(EquilateralThirdVertex({100, 100}, {100, 200}, {0, 150}), (PagePoint{13, 150}));
}

TEST(Polyline, AnglesAgainstThePreviousSegment) {
    PolylineChain chain;
    chain.Start({100, 100});
    // Before any segment, the angle is measured against the horizontal, so straight up and
    // straight down both give 90; a pointer one unit away gives no angle.
    EXPECT_NEAR(*chain.AngleTo({200, 100}), 0.0, 1e-3);
    EXPECT_NEAR(*chain.AngleTo({100, 200}), 90.0, 1e-3);
    EXPECT_NEAR(*chain.AngleTo({100, 0}), 90.0, 1e-3);
    EXPECT_FALSE(chain.AngleTo({101, 100}).has_value());
    chain.Advance({200, 100});
    EXPECT_EQ(chain.First(), (PagePoint{100, 100}));
    EXPECT_EQ(chain.Last(), (PagePoint{200, 100}));
    EXPECT_EQ(chain.SegmentCount(), 1);
    // After a segment, the value is the angle at the joint: carrying straight on gives 180 and
    // turning straight back gives 0.
    EXPECT_NEAR(*chain.AngleTo({300, 100}), 180.0, 1e-3);
    EXPECT_NEAR(*chain.AngleTo({100, 100}), 0.0, 1e-3);  // straight back: no NaN
}

}  // namespace
}  // namespace vixo
