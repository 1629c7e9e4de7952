/*
 * Checks the dot walks of circles, ellipses, arcs and pies, and the suggested third point for arcs
 * and pies. Each walk function receives a centre or end points, a style pair of interval and line
 * kind, and a WalkRecorder. The recorder collects the positions and pattern indexes the walk
 * reports, and the function returns Nothing, Drawn or DrawnUnclosed. The expectations pin down the
 * dot counts, where the first and last dots fall, the spacing between dots, the pattern counting,
 * and which degenerate inputs draw nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WalkRecorder.h"
#include "figures/CurvedFigures.h"
#include "figures/DotSpacing.h"

namespace vixo {
namespace {

TEST(Circle, SizeAgainstTheInterval) {
    struct Case {
        const char* name;
        int radius, interval;
        WalkResult result;
        std::size_t dots;
    };
    // The counts agree with trunc(6.283084 / (2·asin(interval / (2·radius)))). Radius 3 with
    // interval 6 gives 6.283084 / π, just under 2, so 1 dot. Radius 10 with interval 10 gives
    // 6.283084 / (π/3) ≈ 5.9999, so 5. Radius 50 with interval 7 gives about 44.8, so 44.
    const Case cases[] = {
        {"diameter below the interval", 2, 6, WalkResult::Nothing, 0},
        {"half turn per dot: one dot", 3, 6, WalkResult::Drawn, 1},
        {"radius equal to the interval: trunc(5.9999)", 10, 10, WalkResult::Drawn, 5},
        {"ordinary", 50, 7, WalkResult::Drawn, 44},
        {"zero radius", 0, 1, WalkResult::Nothing, 0},
    };
    for (const Case& c : cases) {
        WalkRecorder walk;
        EXPECT_EQ(WalkCircle({100, 100}, {100 + c.radius, 100}, {c.interval, 0}, walk), c.result)
            << c.name;
        EXPECT_EQ(walk.points.size(), c.dots) << c.name;
    }
}

TEST(Circle, SingleDotSitsOnTheStartOfTheCircle) {
    WalkRecorder walk;
    // The given point lies left of the centre, yet the dot lands at (103,100). With one dot, its
    // only angle is a full turn, so the given point fixes only the radius.
    WalkCircle({100, 100}, {97, 100}, {6, 0}, walk);
    EXPECT_EQ(walk.points, (std::vector<PagePoint>{{103, 100}}));
}

TEST(Circle, FiveDotsSeventyTwoDegreesApart) {
    WalkRecorder walk;
    WalkCircle({100, 100}, {100, 110}, {10, 0}, walk);
    ASSERT_EQ(walk.points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The dots are spread evenly: dot i sits at angle (i+1)·6.283084/n. Its x is rounded from
        // cos and its y from sin, so the first dot is one step past angle 0 and the last is at the
        // full turn.
        const double angle = (i + 1) * 6.283084 / 5;
        EXPECT_EQ(walk.points[i], (PagePoint{Round(100 + 10 * std::cos(angle)),
                                             Round(100 + 10 * std::sin(angle))}));
    }
}

TEST(Circle, LastDotClosesOnTheRightOfTheCentre) {
    // These three points give radii 50, 5 and 60 in different directions. In every case the final
    // dot is at (Round(100 + r), 100), whatever direction the point lies in.
    for (PagePoint point : {PagePoint{150, 100}, PagePoint{103, 104}, PagePoint{100, 40}}) {
        WalkRecorder walk;
        WalkCircle({100, 100}, point, {7, 0}, walk);
        const double r = std::sqrt(SquareDistance({100, 100}, point));
        EXPECT_EQ(walk.points.back(), (PagePoint{Round(100 + r), 100})) << point;
    }
}

TEST(Circle, PatternCountsFromTheFirstDot) {
    WalkRecorder walk;
    // Line kind 1 drops each position whose index % 3 == 2. Of the 44 positions 0..43, fourteen
    // (2, 5, …, 41) are dropped, leaving 30.
    WalkCircle({100, 100}, {150, 100}, {7, 1}, walk);
    EXPECT_EQ(walk.indexes.front(), 0);
    for (int index : walk.indexes) EXPECT_NE(index % 3, 2);
    EXPECT_EQ(walk.points.size(), 30u);  // 44 positions, every third left out
}

TEST(Ellipse, TooNarrowForTheIntervalDrawsNothing) {
    WalkRecorder walk;
    // A semi-axis of 2 is below half of the interval 6, in either direction, so both calls return
    // Nothing and report no dots.
    EXPECT_EQ(WalkEllipse({100, 100}, {102, 150}, {6, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkEllipse({100, 100}, {150, 102}, {6, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

// A circle-like corner (40 by 40) starts at (100,140), one semi-axis along y. A corner taller than
// wide (30 by 60) starts at (130,100) instead. The first reported dot carries kUnpatterned rather
// than a pattern position.
TEST(Ellipse, FirstDotBelowTheCentreUnlessTallerThanWide) {
    WalkRecorder round;
    WalkEllipse({100, 100}, {140, 140}, {6, 0}, round);
    EXPECT_EQ(round.points.front(), (PagePoint{100, 140}));
    EXPECT_EQ(round.indexes.front(), kUnpatterned);
    WalkRecorder tall;
    WalkEllipse({100, 100}, {130, 160}, {6, 0}, tall);
    EXPECT_EQ(tall.points.front(), (PagePoint{130, 100}));
}

TEST(Ellipse, DotsLieOnTheCurveAndKeepTheInterval) {
    // These corners cover wide, tall and equal semi-axes. Each dot must satisfy the ellipse
    // equation within 0.06, and each gap must stay between 4 and 10 for interval 7.
    for (PagePoint corner : {PagePoint{190, 140}, PagePoint{130, 180}, PagePoint{150, 150}}) {
        WalkRecorder walk;
        ASSERT_EQ(WalkEllipse({100, 100}, corner, {7, 0}, walk), WalkResult::Drawn) << corner;
        const double a = std::abs(corner.x - 100);
        const double b = std::abs(corner.y - 100);
        for (PagePoint p : walk.points) {
            const double ex = (p.x - 100) / a;
            const double ey = (p.y - 100) / b;
            EXPECT_NEAR(std::sqrt(ex * ex + ey * ey), 1.0, 0.06) << corner << " " << p;
        }
        for (std::size_t i = 1; i < walk.points.size(); ++i) {
            const double gap = std::sqrt(SquareDistance(walk.points[i - 1], walk.points[i]));
            EXPECT_GT(gap, 4.0) << corner << " at " << i;
            EXPECT_LT(gap, 10.0) << corner << " at " << i;
        }
        // The closing arc ends one step before the first dot.
        const double closing = std::sqrt(SquareDistance(walk.points.back(), walk.points.front()));
        EXPECT_GT(closing, 3.0) << corner;
        EXPECT_LT(closing, 11.0) << corner;
    }
}

TEST(Ellipse, FlatEllipseHasNoClosingArcInsteadOfDividingByZero) {
    // Interval 1 lets a semi-axis of 0 through; its closing circle would have radius 0.
    for (PagePoint corner : {PagePoint{100, 105}, PagePoint{105, 100}}) {
        WalkRecorder walk;
        // A zero semi-axis still yields dots, but the result is DrawnUnclosed, and every dot stays
        // within the 5-dot extent of the other axis.
        EXPECT_EQ(WalkEllipse({100, 100}, corner, {1, 0}, walk), WalkResult::DrawnUnclosed);
        for (PagePoint p : walk.points) {
            EXPECT_LE(std::abs(p.x - 100), 5);
            EXPECT_LE(std::abs(p.y - 100), 5);
        }
    }
}

TEST(Arc, HalfCircleOverItsChord) {
    WalkRecorder walk;
    ASSERT_EQ(WalkArc({0, 100}, {100, 100}, {50, 50}, {7, 0}, walk), WalkResult::Drawn);
    // 23 is 2·11 + 1: eleven steps on each side of the middle position, plus that position. The
    // ends land exactly on both chord points.
    ASSERT_EQ(walk.points.size(), 23u);  // L = round(pi/2 / asin(7/50)) = 11
    EXPECT_EQ(walk.points.front(), (PagePoint{0, 100}));
    EXPECT_EQ(walk.points.back(), (PagePoint{100, 100}));
    for (PagePoint p : walk.points) {
        EXPECT_NEAR(std::sqrt(SquareDistance(p, {50, 100})), 50.0, 1.0) << p;
        EXPECT_LE(p.y, 100) << p;  // on the side of the width point
    }
}

TEST(Arc, WidthPointOnTheChordLineDrawsTheChordForTheToolOnly) {
    WalkRecorder walk;
    // A width point on the chord gives a straight walk of 11 dots at x = 0, 10, …, 100. With the
    // trailing true argument, the same input returns Nothing and reports no dots.
    ASSERT_EQ(WalkArc({0, 100}, {100, 100}, {50, 100}, {10, 0}, walk), WalkResult::Drawn);
    EXPECT_EQ(walk.points.size(), 11u);
    for (PagePoint p : walk.points) EXPECT_EQ(p.y, 100) << p;
    WalkRecorder registered;
    EXPECT_EQ(WalkArc({0, 100}, {100, 100}, {50, 100}, {10, 0}, registered, true),
              WalkResult::Nothing);
    EXPECT_TRUE(registered.points.empty());
}

TEST(Arc, ChordShorterThanTwoIntervalsDrawsNothing) {
    WalkRecorder walk;
    // A chord of 10 is below 2·6 = 12, so nothing is drawn. A zero-length chord is refused even
    // with interval 1.
    EXPECT_EQ(WalkArc({0, 0}, {10, 0}, {5, 5}, {6, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkArc({0, 0}, {0, 0}, {5, 5}, {1, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

TEST(Arc, PatternIndexStartsAtTheLineKindNumber) {
    WalkRecorder walk;
    WalkArc({0, 100}, {100, 100}, {50, 50}, {7, 1}, walk);  // "2,1"
    std::vector<int> positions;
    // The recorded indexes are 1, 3, 4, 6, 7: counting starts at the line kind's number, 1, and
    // indexes 2 and 5 fall in the "2,1" pattern's gaps.
    for (int index : walk.indexes) positions.push_back(index - 1);
    EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 5),
              (std::vector<int>{0, 2, 3, 5, 6}));
}

TEST(Arc, EveryOrientationBulgesTowardTheWidthPoint) {
    struct Case {
        PagePoint p0, p1, p2;
    };
    // The walk may run from either end, so the check accepts both end orders.
    const Case cases[] = {
        {{100, 0}, {100, 100}, {60, 50}},   // vertical chord, bulge left
        {{100, 0}, {100, 100}, {140, 50}},  // vertical chord, bulge right
        {{100, 100}, {0, 100}, {50, 140}},  // right to left, bulge down
        {{0, 0}, {80, 60}, {70, 10}},       // slanted
        {{80, 60}, {0, 0}, {10, 50}},       // slanted backwards
    };
    for (const Case& c : cases) {
        WalkRecorder walk;
        ASSERT_EQ(WalkArc(c.p0, c.p1, c.p2, {6, 0}, walk), WalkResult::Drawn);
        const PagePoint ends[2] = {walk.points.front(), walk.points.back()};
        EXPECT_TRUE((ends[0] == c.p0 && ends[1] == c.p1) || (ends[0] == c.p1 && ends[1] == c.p0));
        // The middle position is the apex: the width point's distance from the chord, off
        // the chord's midpoint on the width point's side.
        const double mx = (c.p0.x + c.p1.x) / 2.0;
        const double my = (c.p0.y + c.p1.y) / 2.0;
        const double length = std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y);
        // (nx, ny) is the chord's unit normal, and h is the width point's signed distance from the
        // chord midpoint along it. The apex is therefore expected at midpoint + h·normal, within
        // 1.5 dots for rounding.
        double nx = -(c.p1.y - c.p0.y) / length;
        double ny = (c.p1.x - c.p0.x) / length;
        const double h = (c.p2.x - mx) * nx + (c.p2.y - my) * ny;
        const PagePoint middle = walk.points[walk.points.size() / 2];
        EXPECT_NEAR(middle.x, mx + nx * h, 1.5) << middle << " width point " << c.p2;
        EXPECT_NEAR(middle.y, my + ny * h, 1.5) << middle << " width point " << c.p2;
    }
}

TEST(Pie, SweepsClockwiseFromTheStartPoint) {
    WalkRecorder quarter;
    // The start is along +x and the end direction along +y. The walk stops on the radius-50 circle
    // at (100,150), and every dot stays in that quarter.
    ASSERT_EQ(WalkPie({100, 100}, {150, 100}, {100, 180}, {7, 0}, quarter), WalkResult::Drawn);
    EXPECT_EQ(quarter.points.front(), (PagePoint{150, 100}));
    EXPECT_EQ(quarter.points.back(), (PagePoint{100, 150}));
    for (PagePoint p : quarter.points) {
        EXPECT_GE(p.y, 100);
        EXPECT_GE(p.x, 100);
    }
    WalkRecorder threeQuarters;
    // An end direction of −y makes a three-quarter sweep ending at (100,50), with more than twice
    // the quarter's dots.
    WalkPie({100, 100}, {150, 100}, {100, 20}, {7, 0}, threeQuarters);
    EXPECT_EQ(threeQuarters.points.back(), (PagePoint{100, 50}));
    EXPECT_GT(threeQuarters.points.size(), 2 * quarter.points.size());
}

TEST(Pie, EndInTheStartDirectionIsAFullTurn) {
    WalkRecorder walk;
    // An end in the start's own direction sweeps a full turn, so the first and last of the 46 dots
    // coincide at (150,100).
    ASSERT_EQ(WalkPie({100, 100}, {150, 100}, {200, 100}, {7, 0}, walk), WalkResult::Drawn);
    EXPECT_EQ(walk.points.size(), 46u);
    EXPECT_EQ(walk.points.front(), (PagePoint{150, 100}));
    EXPECT_EQ(walk.points.back(), (PagePoint{150, 100}));
}

TEST(Pie, DegenerateCasesDrawNothing) {
    WalkRecorder walk;
    // The first call has its end at the centre, the second a radius of 5 below interval 7, and the
    // third a zero radius even at interval 1.
    EXPECT_EQ(WalkPie({100, 100}, {150, 100}, {100, 100}, {7, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkPie({100, 100}, {105, 100}, {100, 150}, {7, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkPie({100, 100}, {100, 100}, {100, 150}, {1, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

TEST(SuggestedThirdPoint, ArcAndPieOffsets) {
    // From P1 to 15 dots right of and below the chord midpoint (150, 100).
    EXPECT_EQ(ArcThirdPointOffset({100, 100}, {200, 100}), (PagePoint{-35, 15}));
    // Halves truncate toward zero, also off the page.
    EXPECT_EQ(ArcThirdPointOffset({-5, 7}, {3, -9}), (PagePoint{12, 22}));
    // Toward (125, 125): between the start and a quarter turn clockwise from it.
    EXPECT_EQ(PieThirdPointOffset({100, 100}, {150, 100}), (PagePoint{-25, 25}));
}

TEST(SuggestedThirdPoint, CursorShiftTurnsWithTheLandscapeView) {
    // The offset is scaled by the factor 2. In portrait it keeps its axes, (−70, 30); in landscape
    // the shift becomes (−2·offset.y, 2·offset.x) = (−30, −70).
    const ScreenShift portrait = CursorShiftFor({-35, 15}, 2.0, false);
    EXPECT_DOUBLE_EQ(portrait.dx, -70.0);
    EXPECT_DOUBLE_EQ(portrait.dy, 30.0);
    const ScreenShift landscape = CursorShiftFor({-35, 15}, 2.0, true);
    EXPECT_DOUBLE_EQ(landscape.dx, -30.0);
    EXPECT_DOUBLE_EQ(landscape.dy, -70.0);
}

}  // namespace
}  // namespace vixo
