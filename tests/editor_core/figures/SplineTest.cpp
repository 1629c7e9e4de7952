/*
 * Checks WalkSpline, which turns relay points into dots handed to a sink, and SplineRelays, which
 * collects the points from clicks. The tests build the relays with Relays and record each walk
 * with WalkRecorder. They then check the recorded positions, the gaps between neighbouring dots
 * and the pattern indexes the sink receives. SplineRelays is driven with LeftClick and RemoveLast,
 * and its stored points are passed straight to WalkSpline, as the fifty-point test does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WalkRecorder.h"
#include "figures/Spline.h"

namespace vixo {
namespace {

// Widens whole page points to the double RelayPoint form that WalkSpline reads through a pointer
// and a count.
std::vector<RelayPoint> Relays(std::initializer_list<PagePoint> points) {
    std::vector<RelayPoint> relays;
    for (PagePoint p : points) relays.push_back({double(p.x), double(p.y)});
    return relays;
}

// Compares squared distances so no square root is needed; interval 7 requires each square distance
// between consecutive dots to exceed 49.
void ExpectGapsAbove(const WalkRecorder& walk, int interval) {
    for (std::size_t i = 1; i < walk.points.size(); ++i) {
        EXPECT_GT(SquareDistance(walk.points[i - 1], walk.points[i]), double(interval) * interval)
            << "at " << i;
    }
}

TEST(Spline, TwoPointsAreADottedSegmentEndingShortOfTheEnd) {
    auto relays = Relays({{0, 40}, {100, 40}});
    WalkRecorder walk;
    // A level 100-long segment at interval 7; the second member of the pair is 0 in most tests
    // here.
    ASSERT_EQ(WalkSpline(relays.data(), 2, false, {7, 0}, walk), WalkResult::Drawn);
    EXPECT_EQ(walk.points.front(), (PagePoint{0, 40}));
    // The first dot carries kUnpatterned, so it appears whatever the line kind.
    EXPECT_EQ(walk.indexes.front(), kUnpatterned);
    for (PagePoint p : walk.points) EXPECT_EQ(p.y, 40);
    ExpectGapsAbove(walk, 7);
    // The walk stops short of x 100 rather than placing a dot closer than the interval: the last
    // dot lies at most 7 short of the end and never past it.
    EXPECT_LT(100 - walk.points.back().x, 8);
    EXPECT_LE(walk.points.back().x, 100);
}

TEST(Spline, ThroughCollinearPointsStaysOnTheLine) {
    auto relays = Relays({{0, 50}, {60, 50}, {120, 50}, {150, 50}});
    WalkRecorder walk;
    ASSERT_EQ(WalkSpline(relays.data(), 4, false, {5, 0}, walk), WalkResult::Drawn);
    for (std::size_t i = 0; i < walk.points.size(); ++i) {
        EXPECT_EQ(walk.points[i].y, 50);
        if (i > 0) {
            // Strictly rising x shows the curve never turns back between collinear relays.
            EXPECT_GT(walk.points[i].x, walk.points[i - 1].x);
        }
    }
    EXPECT_GT(walk.points.back().x, 140);
}

TEST(Spline, PassesNearEveryRelayPointAndKeepsTheInterval) {
    auto relays = Relays({{50, 50}, {150, 120}, {250, 60}, {330, 200}, {200, 300}});
    WalkRecorder walk;
    ASSERT_EQ(WalkSpline(relays.data(), 5, false, {6, 0}, walk), WalkResult::Drawn);
    ExpectGapsAbove(walk, 6);
    for (const RelayPoint& r : relays) {
        double nearest = 1e9;
        for (PagePoint p : walk.points) {
            nearest = std::min(nearest, std::hypot(p.x - r.x, p.y - r.y));
        }
        // The 7.5 tolerance allows for a relay falling between two dots 6 apart and for rounding
        // to whole page points.
        EXPECT_LE(nearest, 7.5) << r.x << "," << r.y;
    }
}

TEST(Spline, ClosedCurveEndsWhereItStarted) {
    // A closed curve lists its first relay again as its last.
    auto relays = Relays({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
    WalkRecorder walk;
    ASSERT_EQ(WalkSpline(relays.data(), 5, true, {6, 0}, walk), WalkResult::Drawn);
    EXPECT_LE(std::sqrt(SquareDistance(walk.points.back(), walk.points.front())), 8.0);
    // A periodic square is symmetric: it reaches as far left of 100 as right of 200.
    int left = 1000, right = 0;
    for (PagePoint p : walk.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_NEAR(100 - left, right - 200, 2);
    EXPECT_GT(right, 200);  // a smooth closed curve bulges past the corners
}

TEST(Spline, SmallestClosedCurveSolves) {
    // The smallest closed input: two distinct relays with the first repeated.
    auto relays = Relays({{100, 100}, {200, 150}, {100, 100}});
    WalkRecorder walk;
    EXPECT_EQ(WalkSpline(relays.data(), 3, true, {5, 0}, walk), WalkResult::Drawn);
    EXPECT_GT(walk.points.size(), 10u);
}

TEST(Spline, FewerThanTwoPointsDrawNothing) {
    auto relays = Relays({{100, 100}});
    WalkRecorder walk;
    EXPECT_EQ(WalkSpline(relays.data(), 1, false, {5, 0}, walk), WalkResult::Nothing);
    EXPECT_EQ(WalkSpline(relays.data(), 0, false, {5, 0}, walk), WalkResult::Nothing);
    EXPECT_TRUE(walk.points.empty());
}

TEST(Spline, FiftyRelayPointsClosedUseTheFiftyFirstSlot) {
    SplineRelays relays;
    for (int i = 0; i < kSplineRelayLimit; ++i) {
        // Fifty relays on a circle of radius 200 around (300, 400); relay 0 lands on (500, 400).
        const double angle = i * 2 * 3.14159265 / kSplineRelayLimit;
        const PagePoint p{Round(300 + 200 * std::cos(angle)), Round(400 + 200 * std::sin(angle))};
        EXPECT_EQ(relays.LeftClick(p),
                  i == 0 ? SplineRelays::Click::Started : SplineRelays::Click::Added);
    }
    // Once the limit is reached, an ordinary click is refused and the count stays at the limit.
    EXPECT_EQ(relays.LeftClick({300, 300}), SplineRelays::Click::Refused);
    EXPECT_EQ(relays.Count(), kSplineRelayLimit);
    // (501, 402) lies at square distance 5 from relay 0, under 25, so it closes the curve using
    // one slot past the limit, with a copy of the first point.
    EXPECT_EQ(relays.LeftClick({501, 402}), SplineRelays::Click::FinishClosed);
    ASSERT_EQ(relays.Count(), kSplineRelayLimit + 1);
    EXPECT_EQ(relays.Last().x, relays.Point(0).x);
    EXPECT_EQ(relays.Last().y, relays.Point(0).y);

    WalkRecorder walk;
    ASSERT_EQ(WalkSpline(relays.Points(), relays.Count(), true, {7, 2}, walk), WalkResult::Drawn);
    for (PagePoint p : walk.points) {
        EXPECT_NEAR(std::sqrt(SquareDistance(p, {300, 400})), 200.0, 3.0) << p;
    }
    for (std::size_t i = 1; i < walk.indexes.size(); ++i) {
        // With this line kind, no index whose remainder by 4 is 3 reaches the sink.
        EXPECT_NE(walk.indexes[i] % 4, 3);  // "3,1"
    }
}

TEST(SplineRelays, ClicksOnTheEndsFinishTheCurve) {
    SplineRelays open;
    EXPECT_EQ(open.LeftClick({10, 10}), SplineRelays::Click::Started);
    EXPECT_EQ(open.LeftClick({100, 10}), SplineRelays::Click::Added);
    // Square distance from (100, 10) to (102, 12) is 4 + 4.
    EXPECT_EQ(open.LeftClick({102, 12}), SplineRelays::Click::FinishOpen);  // 8 < 25
    EXPECT_EQ(open.Count(), 2);

    SplineRelays closed;
    closed.LeftClick({10, 10});
    closed.LeftClick({100, 10});
    closed.LeftClick({100, 100});
    EXPECT_EQ(closed.LeftClick({12, 13}), SplineRelays::Click::FinishClosed);  // 13 < 25
    EXPECT_EQ(closed.Count(), 4);

    SplineRelays boundary;
    boundary.LeftClick({10, 10});
    boundary.LeftClick({100, 10});
    // (13, 14) lies at square distance 9 + 16 = 25 from the first point, and only values below 25
    // count as a click on it.
    EXPECT_EQ(boundary.LeftClick({13, 14}), SplineRelays::Click::Added);  // 25 is not "on" it

    SplineRelays single;
    single.LeftClick({10, 10});
    // With one point, a click near it counts as finishing open, not closed.
    EXPECT_EQ(single.LeftClick({11, 11}), SplineRelays::Click::FinishOpen);
    EXPECT_EQ(single.Count(), 1);  // finishing with one point draws nothing
}

TEST(SplineRelays, RightButtonTakesBackPoints) {
    SplineRelays relays;
    relays.LeftClick({10, 10});
    relays.LeftClick({100, 10});
    // RemoveLast returns whether any point is left: two points give true, one gives false, none
    // gives false, and the next click starts afresh.
    EXPECT_TRUE(relays.RemoveLast());
    EXPECT_EQ(relays.Count(), 1);
    EXPECT_FALSE(relays.RemoveLast());
    EXPECT_EQ(relays.Count(), 0);
    EXPECT_FALSE(relays.RemoveLast());
    EXPECT_EQ(relays.LeftClick({50, 50}), SplineRelays::Click::Started);
}

}  // namespace
}  // namespace vixo
