/*
 * Checks the dot-spacing rules under every figure walk. These are the thirteen line-kind patterns
 * and the line-kind button's cycle, the clamping of stored intervals, and DotSegment's stepping
 * along a straight segment. They also cover the Trunc and Round conversions that turn walk
 * coordinates into page positions. DotSegment takes an interval and line-kind pair and reports
 * positions with their pattern indexes to a WalkRecorder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "WalkRecorder.h"
#include "figures/DotSpacing.h"

namespace vixo {
namespace {

TEST(LineKind, PatternsOverTwoPeriods) {
    // One character per position n = 0..17: '#' drawn, '.' empty.
    const char* expected[kLineKindCount] = {
        "##################", "##.##.##.##.##.##.", "###.###.###.###.##", "####.####.####.###",
        "##..##..##..##..##", "###..###..###..###", "####..####..####..", "###...###...###...",
        "####...####...####", "#####...#####...##", "####....####....##", "#####....#####....",
        "#..####..#..####..",
    };
    // Eighteen positions cover at least two periods of each pattern. For example, kind 12
    // ("Chain") repeats "#..####.." every nine positions.
    for (int kind = 0; kind < kLineKindCount; ++kind) {
        std::string actual;
        for (int n = 0; n < 18; ++n) actual += LineKindDraws(n, kind) ? '#' : '.';
        EXPECT_EQ(actual, expected[kind]) << "line kind " << kind << " " << LineKindName(kind);
    }
}

TEST(LineKind, OutsideTheTableDrawsNothing) {
    for (int n = 0; n < 10; ++n) {
        // Kind −1 and kind 13, one past the thirteen-entry table, draw at no position; a negative
        // position draws nothing even for the solid kind.
        EXPECT_FALSE(LineKindDraws(n, -1));
        EXPECT_FALSE(LineKindDraws(n, 13));
    }
    EXPECT_FALSE(LineKindDraws(-1, 0));
    EXPECT_STREQ(LineKindName(13), "");
}

TEST(LineKind, NamesAndTheButtonCycle) {
    EXPECT_STREQ(LineKindName(0), "1,0");
    EXPECT_STREQ(LineKindName(5), "3,2");
    EXPECT_STREQ(LineKindName(12), "Chain");
    int kind = 0;
    // Thirteen presses pass through every other kind and return to 0 only on the last press.
    for (int press = 1; press <= 13; ++press) {
        kind = NextLineKind(kind);
        if (press < 13) {
            EXPECT_NE(kind, 0);
        }
    }
    EXPECT_EQ(kind, 0);
    // Kinds of a damaged figure file start the cycle again, the largest number included.
    for (const int outside : {-1, 13, 14, INT_MAX, INT_MIN}) EXPECT_EQ(NextLineKind(outside), 0);
}

TEST(DotInterval, SettingsValuesAreBroughtIntoTheButtons) {
    // A stored 0 is raised to the smallest interval, 1.
    EXPECT_EQ(IntervalInRange(0), 1);
    EXPECT_EQ(IntervalInRange(7), 7);
    EXPECT_EQ(IntervalInRange(20), 19);  // the settings dialog's empty twentieth item
}

struct SegmentCase {
    const char* name;
    PagePoint a, b;
    int interval, lineKind;
    std::vector<PagePoint> dots;
};

TEST(DotSegment, Table) {
    // The step count is the segment length divided by the interval, rounded. 10/6 gives 2 steps
    // (0, 5, 10); 2/6 rounds to 0, leaving only the start; 4/7 rounds to 1; and 15/5 gives the
    // exact diagonal steps (3,4). For "2,1", 30/3 gives eleven positions, and those at indexes 2,
    // 5 and 8 (x = 6, 15, 24) are dropped.
    const SegmentCase cases[] = {
        {"two steps", {0, 0}, {10, 0}, 6, 0, {{0, 0}, {5, 0}, {10, 0}}},
        {"shorter than half an interval", {0, 0}, {2, 0}, 6, 0, {{0, 0}}},
        {"zero length", {40, 40}, {40, 40}, 1, 0, {{40, 40}}},
        {"interval longer than the segment rounds to one step",
         {0, 0},
         {4, 0},
         7,
         0,
         {{0, 0}, {4, 0}}},
        {"2,1 skips every third",
         {0, 0},
         {30, 0},
         3,
         1,
         {{0, 0}, {3, 0}, {9, 0}, {12, 0}, {18, 0}, {21, 0}, {27, 0}, {30, 0}}},
        {"backwards", {10, 0}, {0, 0}, 6, 0, {{10, 0}, {5, 0}, {0, 0}}},
        {"diagonal, both ends exact", {0, 0}, {9, 12}, 5, 0, {{0, 0}, {3, 4}, {6, 8}, {9, 12}}},
        // x0 + i*sx + 0.5 below zero truncates toward zero: -9.5 gives -9, not -10.
        {"off the page truncates toward zero",
         {-10, 0},
         {0, 0},
         3,
         0,
         {{-9, 0}, {-6, 0}, {-2, 0}, {0, 0}}},
        {"chain", {0, 0}, {9, 0}, 1, 12, {{0, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {9, 0}}},
    };
    for (const SegmentCase& c : cases) {
        WalkRecorder walk;
        EXPECT_EQ(DotSegment(c.a, c.b, {c.interval, c.lineKind}, walk), WalkResult::Drawn);
        EXPECT_EQ(walk.points, c.dots) << c.name;
    }
}

TEST(DotSegment, PatternRestartsPerSegmentAndTravelsWithTheDots) {
    WalkRecorder walk;
    DotSegment({0, 0}, {30, 0}, {3, 1}, walk);
    // Indexes start at 0 for this segment, and only drawn positions report theirs, so 2, 5 and 8
    // are absent.
    EXPECT_EQ(walk.indexes, (std::vector<int>{0, 1, 3, 4, 6, 7, 9, 10}));
}

TEST(DotSegment, IntervalBelowOneIsRefusedInsteadOfDividingByZero) {
    WalkRecorder walk;
    // Interval 0 returns Nothing and reports no dots.
    EXPECT_EQ(DotSegment({0, 0}, {10, 0}, {0, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

TEST(Conversions, TruncAndRoundFollowTheDrawingRules) {
    EXPECT_EQ(Trunc(2.99), 2);
    EXPECT_EQ(Trunc(-2.99), -2);
    EXPECT_EQ(Round(2.5), 3);
    // Round adds 0.5 and truncates toward zero, so −2.5 becomes −2 and −0.7 becomes 0.
    EXPECT_EQ(Round(-2.5), -2);  // -2.0 truncated
    EXPECT_EQ(Round(-0.7), 0);
    // Trunc caps huge values at 1000000000, and NaN becomes 0.
    EXPECT_EQ(Trunc(1e300), 1000000000);
    EXPECT_EQ(Trunc(std::nan("")), 0);
}

}  // namespace
}  // namespace vixo
