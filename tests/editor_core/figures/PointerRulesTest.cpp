/*
 * Tests SnapToGrid, which rounds each coordinate to a multiple of the grid, and PointOfDot, which
 * looks for an existing dot near the pointer, left and up in portrait or left and down in
 * landscape, within the page and an optional kind filter, and returns the pointer itself when none
 * is found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "figures/PointerRules.h"

namespace vixo {
namespace {

TEST(SnapToGrid, NearestMultipleWithHalvesUp) {
    struct Case {
        PagePoint at;
        int g;
        PagePoint snapped;
    };
    // 47 / 31 is past one and a half, so 62, while 46 falls short of it, so 31; 16 is past half of
    // 31, so 31.
    const Case cases[] = {
        {{15, 47}, 31, {0, 62}},
        {{16, 46}, 31, {31, 31}},
        {{0, 0}, 3, {0, 0}},
        {{1, 2}, 3, {0, 3}},
        {{599, 909}, 45, {585, 900}},
        // Off the page to the left: integer division truncates toward zero.
        {{-20, 5}, 31, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapToGrid(c.at, c.g), c.snapped) << c.at.x << "," << c.at.y << " g " << c.g;
    }
}

class PointOfDotTest : public ::testing::Test {
protected:
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    // Value-initialised: no kind restriction.
    PointOfDotFilter all{};
};

TEST_F(PointOfDotTest, PortraitSearchesLeftThenUpInTheIntervalSquare) {
    page->PutDot(50, 50, kPutPlain, kDotS);
    page->PutDot(51, 47, kPutPlain, kDotS);
    // Column 51 comes before column 50.
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 6, false, all), (PagePoint{51, 47}));
    // Column 51 row 47 lies outside a 5 square.
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 5, false, all), (PagePoint{50, 50}));
    // With 3, column 50, three to the left, is outside the square, so the pointer comes back
    // unchanged.
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 3, false, all), (PagePoint{53, 52}));
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 1, false, all), (PagePoint{53, 52}));
}

TEST_F(PointOfDotTest, LandscapeSearchesDownward) {
    page->PutDot(50, 50, kPutPlain, kDotS);
    // The dot at (50,50) lies above the pointer, where landscape does not look.
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 6, true, all), (PagePoint{53, 52}));
    page->PutDot(52, 57, kPutPlain, kDotS);
    EXPECT_EQ(PointOfDot(*page, {53, 52}, 6, true, all), (PagePoint{52, 57}));
}

TEST_F(PointOfDotTest, EdgesOfThePageAreNotCrossed) {
    page->PutDot(0, 0, kPutPlain, kDotS);
    EXPECT_EQ(PointOfDot(*page, {2, 1}, 6, false, all), (PagePoint{0, 0}));
    page->PutDot(3, 909, kPutPlain, kDotS);
    EXPECT_EQ(PointOfDot(*page, {3, 906}, 6, true, all), (PagePoint{3, 909}));
    EXPECT_EQ(PointOfDot(*page, {700, 1000}, 6, false, all), (PagePoint{700, 1000}));
}

TEST_F(PointOfDotTest, RestrictedKindFollowsTheTargetFilter) {
    page->PutDot(50, 50, kPutPlain, kDotL);
    struct Case {
        bool restrict;
        int filter;
        int current;
        bool picks;
    };
    // Restricted, filter 2 takes the L dot whatever the current kind, 1 only when the current kind
    // is L, 3 only when it is not; a rejected dot leaves the pointer (52,52) as the result.
    const Case cases[] = {
        {false, 1, kDotM, true}, {true, 2, kDotM, true}, {true, 1, kDotM, false},
        {true, 1, kDotL, true},  {true, 3, kDotM, true}, {true, 3, kDotL, false},
    };
    for (const Case& c : cases) {
        const PointOfDotFilter filter{c.restrict, c.filter, c.current};
        const PagePoint expected = c.picks ? PagePoint{50, 50} : PagePoint{52, 52};
        EXPECT_EQ(PointOfDot(*page, {52, 52}, 4, false, filter), expected)
            << c.restrict << " " << c.filter << " " << c.current;
    }
}

}  // namespace
}  // namespace vixo
