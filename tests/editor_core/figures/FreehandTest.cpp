/*
 * Tests freehand drawing: FreehandStroke turns a press and drags into dots given to a
 * WalkRecorder, and FreehandPress, FreehandDrag and FreehandErase apply strokes and erasing to a
 * DotPage. A drag draws only once the pointer is an interval from the last dot, the line kind then
 * drops some positions by their counter, and off-page events return false.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WalkRecorder.h"
#include "figures/Freehand.h"

namespace vixo {
namespace {

TEST(Freehand, NextDotOnceThePointerIsAnIntervalAway) {
    FreehandStroke stroke;
    WalkRecorder walk;
    stroke.Press({100, 100}, walk);
    // Squared distances are compared with 36: (105,100) is 25 from the press dot and (104,104) is
    // 32, so neither draws.
    stroke.Drag({105, 100}, {6, 0}, walk);
    stroke.Drag({104, 104}, {6, 0}, walk);  // 32 < 36
    EXPECT_EQ(walk.points, (std::vector<PagePoint>{{100, 100}}));
    stroke.Drag({106, 100}, {6, 0}, walk);  // exactly 6: the pointer position itself
    EXPECT_EQ(walk.points, (std::vector<PagePoint>{{100, 100}, {106, 100}}));
    // Last moved only when the distance test passed, not on the two nearer drags.
    EXPECT_EQ(stroke.Last(), (PagePoint{106, 100}));
}

TEST(Freehand, LineKindCountsTheStrokesPositions) {
    FreehandStroke stroke;
    WalkRecorder walk;
    stroke.Press({0, 0}, walk);
    for (int i = 1; i <= 8; ++i) stroke.Drag({10 * i, 0}, {6, 1}, walk);  // "2,1"
    // The press dot always; counters 1, 3, 4, 6, 7 along the drag (2, 5, 8 left out).
    EXPECT_EQ(walk.Xs(), (std::vector<int>{0, 10, 30, 40, 60, 70}));
    // Last is (80,0) although the pattern left that position out.
    EXPECT_EQ(stroke.Last(), (PagePoint{80, 0}));
}

TEST(Freehand, StrokePressedBesideThePageStartsWhereItReachesThePage) {
    FreehandStroke stroke;
    WalkRecorder walk;
    stroke.Press({100, 100}, walk);
    stroke.Drag({110, 100}, {6, 1}, walk);
    // After End the next drag arrives with no press and begins a new stroke.
    stroke.End();
    // The next stroke's first position is its start: a dot without the pattern test, however
    // near the last stroke's end, and the pattern counts from there.
    stroke.Drag({112, 100}, {6, 1}, walk);
    EXPECT_TRUE(stroke.Started());
    stroke.Drag({118, 100}, {6, 1}, walk);
    stroke.Drag({124, 100}, {6, 1}, walk);  // counter 2 of "2,1": left out
    stroke.Drag({130, 100}, {6, 1}, walk);
    EXPECT_EQ(walk.Xs(), (std::vector<int>{100, 110, 112, 118, 130}));
    // Index 2 is the start dot at 112, recorded outside the pattern.
    EXPECT_EQ(walk.indexes[2], kUnpatterned);
}

class FreehandPage : public ::testing::Test {
protected:
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    DrawingParameters parameters{kDotM, 6, 0};
};

TEST_F(FreehandPage, DotsArePlainAndOffPageEventsDoNothing) {
    FreehandStroke stroke;
    EXPECT_FALSE(FreehandPress(*page, stroke, {-1, 10}, parameters));
    EXPECT_TRUE(FreehandPress(*page, stroke, {10, 10}, parameters));
    EXPECT_TRUE(FreehandDrag(*page, stroke, {20, 10}, parameters));
    // x = 700 is off the page, so nothing is drawn and Last stays (20,10).
    EXPECT_FALSE(FreehandDrag(*page, stroke, {700, 10}, parameters));
    EXPECT_EQ(page->Cell(10, 10), kDotM);
    EXPECT_EQ(page->Cell(20, 10), kDotM);
    EXPECT_EQ(page->DrawnDots().Count(), 0);  // plain mode records nothing
    EXPECT_EQ(stroke.Last(), (PagePoint{20, 10}));
}

TEST_F(FreehandPage, EraseTakesOnlyTheCurrentKindInItsSquare) {
    for (int x = 94; x <= 106; ++x) page->PutDot(x, 100, kPutPlain, kDotM);
    page->PutDot(100, 101, kPutPlain, kDotL);
    // Half of interval 6 gives the square; the L dot at (100,101) lies inside it but is not the
    // current kind M.
    EXPECT_TRUE(FreehandErase(*page, {100, 100}, parameters, false));  // square +-3
    for (int x = 94; x <= 106; ++x) {
        EXPECT_EQ(page->Cell(x, 100), std::abs(x - 100) <= 3 ? kNoDot : kDotM) << x;
    }
    EXPECT_EQ(page->Cell(100, 101), kDotL);
    EXPECT_TRUE(FreehandErase(*page, {100, 100}, parameters, true));  // dragging: +-4
    // Cell 96 is 4 from the centre, so only the dragging erase reaches it; 95 is 5 away.
    EXPECT_EQ(page->Cell(96, 100), kNoDot);
    EXPECT_EQ(page->Cell(95, 100), kDotM);
    EXPECT_FALSE(FreehandErase(*page, {-5, 100}, parameters, false));
}

}  // namespace
}  // namespace vixo
