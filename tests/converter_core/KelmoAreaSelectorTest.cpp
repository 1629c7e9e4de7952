#include <gtest/gtest.h>

#include <algorithm>

#include "KelmoAreaSelector.h"

namespace vixo {
namespace {

KelmoCorners C(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

// A selector on a width x height picture with an area marked by the mouse.
KelmoAreaSelector Marked(bool landscape, int width, int height, KelmoCorners marked) {
    KelmoAreaSelector selector;
    selector.SetLandscape(landscape);
    selector.OpenPicture(width, height);
    selector.LeftDown(marked.x1, marked.y1);
    selector.Move(marked.x2, marked.y2);
    selector.LeftDown(marked.x2, marked.y2);
    return selector;
}

class AreaSelector : public ::testing::Test {
protected:
    void SetUp() override { selector.OpenPicture(1000, 700); }
    KelmoAreaSelector selector;
};

TEST_F(AreaSelector, DefaultAreaFollowsPaperAndOrientation) {
    EXPECT_EQ(selector.Corners(), C(0, 0, 599, 699));
    EXPECT_EQ(selector.ShownWidth(), 599);
    EXPECT_EQ(selector.ShownHeight(), 699);
    // 599 < 900 but 699 >= 600: replaced.
    EXPECT_TRUE(selector.SetLandscape(true));
    EXPECT_EQ(selector.Corners(), C(0, 0, 899, 599));
    EXPECT_EQ(selector.Area().right, 899);
    EXPECT_FALSE(selector.SetLandscape(true));  // no change of flag: nothing happens
}

TEST_F(AreaSelector, SmallPictureGivesItsOwnSizeAsDefault) {
    selector.OpenPicture(120, 80);
    EXPECT_EQ(selector.Corners(), C(0, 0, 119, 79));
}

TEST_F(AreaSelector, B5ReplacesOnlyAnAreaThatNoLongerFits) {
    selector.LeftDown(0, 0);
    selector.LeftDown(500, 300);
    EXPECT_TRUE(selector.SetPaper(true));
    EXPECT_EQ(selector.Corners(), C(0, 0, 479, 683));

    selector.SetPaper(false);
    selector.LeftDown(10, 10);
    selector.LeftDown(410, 610);
    EXPECT_FALSE(selector.SetPaper(true));
    EXPECT_EQ(selector.Corners(), C(10, 10, 410, 610));
}

TEST_F(AreaSelector, DraggingStopsAtThePaperLimits) {
    selector.LeftDown(10, 10);
    EXPECT_TRUE(selector.Selecting());
    EXPECT_TRUE(selector.Move(200, 100));
    EXPECT_EQ(selector.Corners(), C(10, 10, 200, 100));
    // Horizontally beyond 600: only the bottom edge follows.
    EXPECT_TRUE(selector.Move(700, 150));
    EXPECT_EQ(selector.Corners(), C(10, 10, 200, 150));
    // Vertically beyond 900 cannot happen on a 700-high picture; use landscape (600 down).
    selector.RightDown(5, 5);
    selector.SetLandscape(true);
    selector.LeftDown(0, 0);
    selector.Move(300, 300);
    EXPECT_FALSE(selector.Move(950, 650));  // beyond both: the rectangle stays
    EXPECT_EQ(selector.Corners(), C(0, 0, 300, 300));
    EXPECT_TRUE(selector.Move(350, 650));  // only vertical fails: the right edge follows
    EXPECT_EQ(selector.Corners(), C(0, 0, 350, 300));
    // The second click beyond the limit keeps the corner; the area is set from the corners.
    selector.LeftDown(990, 690);
    EXPECT_FALSE(selector.Selecting());
    EXPECT_EQ(selector.Area().right, 350);
    EXPECT_EQ(selector.Area().bottom, 300);
}

TEST_F(AreaSelector, AreaIsNormalizedFromCornersInAnyDirection) {
    selector.LeftDown(300, 200);
    selector.Move(100, 50);
    // While selecting, the area is still the previous one.
    EXPECT_EQ(selector.Area().right, 599);
    selector.LeftDown(100, 50);
    EXPECT_EQ(selector.Area().left, 100);
    EXPECT_EQ(selector.Area().top, 50);
    EXPECT_EQ(selector.Area().Width(), 200);
    EXPECT_EQ(selector.Area().Height(), 150);
}

TEST_F(AreaSelector, RightClickRestoresTheDefaultNotThePrevious) {
    selector.LeftDown(10, 10);
    selector.LeftDown(100, 100);
    EXPECT_FALSE(selector.RightDown(50, 50));  // idle: nothing
    selector.LeftDown(20, 20);
    selector.Move(60, 60);
    EXPECT_TRUE(selector.RightDown(60, 60));
    EXPECT_FALSE(selector.Selecting());
    EXPECT_EQ(selector.Corners(), C(0, 0, 599, 699));
    EXPECT_EQ(selector.Area().right, 599);
}

TEST_F(AreaSelector, ClicksOutsideThePictureAreIgnored) {
    EXPECT_FALSE(selector.LeftDown(1000, 5));
    EXPECT_FALSE(selector.LeftDown(5, 700));
    EXPECT_FALSE(selector.Selecting());
    EXPECT_TRUE(selector.LeftDown(999, 699));
}

TEST_F(AreaSelector, SetAreaFollowsTheRulesOfTheTwoClicks) {
    struct Case {
        KelmoCorners corners;
        AreaRefusal refusal;
    } cases[] = {
        {C(10, 20, 300, 400), AreaRefusal::None},
        {C(600, 0, 0, 600), AreaRefusal::None},  // as wide as the paper: the mouse allows it
        {C(0, 0, 601, 10), AreaRefusal::LargerThanPaper},
        {C(0, 0, 10, 699), AreaRefusal::None},
        {C(0, 0, 1000, 10), AreaRefusal::OutsidePicture},
        {C(-1, 0, 10, 10), AreaRefusal::OutsidePicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners.x2);
        KelmoAreaSelector byMouse;
        byMouse.OpenPicture(1000, 700);
        byMouse.LeftDown(c.corners.x1, c.corners.y1);
        byMouse.Move(c.corners.x2, c.corners.y2);
        byMouse.LeftDown(c.corners.x2, c.corners.y2);

        selector.OpenPicture(1000, 700);
        const KelmoCorners before = selector.Corners();
        EXPECT_EQ(selector.SetArea(c.corners), c.refusal);
        if (c.refusal == AreaRefusal::None) {
            EXPECT_EQ(selector.Corners(), byMouse.Corners());
            EXPECT_EQ(selector.Area().left, byMouse.Area().left);
            EXPECT_EQ(selector.Area().bottom, byMouse.Area().bottom);
        } else {
            EXPECT_EQ(selector.Corners(), before);
        }
        EXPECT_FALSE(selector.Selecting());
    }
}

TEST_F(AreaSelector, ZeroByZeroAreaIsAccepted) {
    selector.LeftDown(40, 40);
    selector.LeftDown(40, 40);
    EXPECT_EQ(selector.Area().Width(), 0);
    EXPECT_EQ(selector.Area().Height(), 0);
}

// The area is kept on the picture: a ratio change scales it with the picture, so the same
// part stays chosen, and going back to a ratio gives back exactly the area marked there.
TEST(AreaSelectorRescale, TheUsersAreaFollowsThePictureAcrossRatios) {
    // A 1000 x 700 picture shown at 40 % is 400 x 280; at 50 % 500 x 350.
    const struct {
        const char* name;
        bool landscape;
        KelmoCorners marked;  // at 400 x 280
        int width;            // the rescaled picture
        int height;
        KelmoCorners expected;
    } cases[] = {
        {"40 to 50", false, C(40, 40, 360, 240), 500, 350, C(50, 50, 450, 300)},
        {"marked right to left, 40 to 30", false, C(360, 240, 40, 40), 300, 210,
         C(270, 180, 30, 30)},
        // At 100 % the area would be 800 wide: its far corner stops at the paper, as the
        // mouse's does.
        {"40 to 100", false, C(40, 40, 360, 240), 1000, 700, C(100, 100, 700, 600)},
        {"40 to 200, A4 portrait", false, C(40, 40, 360, 240), 2000, 1400, C(200, 200, 800, 1100)},
        {"40 to 200, A4 landscape", true, C(40, 40, 360, 240), 2000, 1400, C(200, 200, 1100, 800)},
        {"40 to 200, marked right to left", false, C(360, 240, 40, 40), 2000, 1400,
         C(1800, 1200, 1200, 300)},
    };
    for (const auto& c : cases) {
        KelmoAreaSelector selector = Marked(c.landscape, 400, 280, c.marked);
        ASSERT_EQ(selector.Corners(), c.marked) << c.name;
        EXPECT_TRUE(selector.Rescale(c.width, c.height, true)) << c.name;
        EXPECT_EQ(selector.Corners(), c.expected) << c.name;
        const KelmoArea& area = selector.Area();
        EXPECT_EQ(area.left, std::min(c.expected.x1, c.expected.x2)) << c.name;
        EXPECT_EQ(area.Width(), selector.ShownWidth()) << c.name;
        EXPECT_EQ(area.Height(), selector.ShownHeight()) << c.name;
        // Back at 40 % the area is the one marked, also after it met the paper limit.
        selector.Rescale(400, 280, true);
        EXPECT_EQ(selector.Corners(), c.marked) << c.name;
    }
}

TEST_F(AreaSelector, TheDefaultAreaIsTheDefaultOfEachSize) {
    selector.Rescale(500, 350, true);  // 100 to 50 %
    EXPECT_EQ(selector.Corners(), C(0, 0, 499, 349));
    EXPECT_EQ(selector.Area().right, 499);
    selector.Rescale(2000, 1400, true);
    EXPECT_EQ(selector.Corners(), C(0, 0, 599, 899));
    // A right click in the middle of a selection gives the default back for good.
    selector.LeftDown(100, 100);
    selector.LeftDown(300, 300);
    selector.LeftDown(50, 50);
    selector.RightDown(60, 60);
    selector.Rescale(1000, 700, true);
    EXPECT_EQ(selector.Corners(), C(0, 0, 599, 699));
}

TEST_F(AreaSelector, ACornerBeingMarkedIsPulledIntoTheSmallerPicture) {
    selector.LeftDown(900, 600);  // the first corner only
    EXPECT_TRUE(selector.Rescale(500, 350, true));
    EXPECT_EQ(selector.Corners().x1, 0);
    EXPECT_EQ(selector.Corners().y1, 0);
}

// Areas that the mouse allows (up to the paper extent itself) survive the Screen command and
// a ratio change to the same value unchanged.
TEST(AreaSelectorRescale, AreaAsLargeAsThePaperIsKept) {
    const struct {
        const char* name;
        bool landscape;
        KelmoCorners marked;
        bool setArea;  // the ratio box (true) or the Screen command (false)
    } cases[] = {
        {"Screen, as wide as A4", false, C(0, 0, 600, 300), false},
        {"Screen, as high as A4", false, C(5, 0, 300, 900), false},
        {"ratio, as wide as landscape A4", true, C(10, 10, 910, 610), true},
    };
    for (const auto& c : cases) {
        KelmoAreaSelector selector = Marked(c.landscape, 1000, 950, c.marked);
        ASSERT_EQ(selector.Corners(), c.marked) << c.name;
        EXPECT_FALSE(selector.Rescale(1000, 950, c.setArea)) << c.name;
        EXPECT_EQ(selector.Corners(), c.marked) << c.name;
        EXPECT_EQ(selector.Area().Width(), selector.ShownWidth()) << c.name;
        EXPECT_EQ(selector.Area().Height(), selector.ShownHeight()) << c.name;
    }
}

TEST(KelmoCommands, EnablingFollowsTheWorkFlow) {
    KelmoCommandState state;
    EXPECT_FALSE(state.execute || state.save || state.print || state.screen);
    state.PictureOpened();
    EXPECT_TRUE(state.execute);
    EXPECT_FALSE(state.save || state.print || state.screen);
    state.ConversionFinished();
    EXPECT_TRUE(state.execute && state.save && state.print && state.screen);
    state.PictureOpened();
    EXPECT_TRUE(state.execute);
    EXPECT_FALSE(state.save || state.print || state.screen);
}

}  // namespace
}  // namespace vixo
