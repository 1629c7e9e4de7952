#include <gtest/gtest.h>

#include <algorithm>

#include "KelmoAreaSelector.h"

namespace vixo {
namespace {

KelmoCorners C(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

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

TEST_F(AreaSelector, RescalePullsCornersIntoTheSmallerPicture) {
    selector.LeftDown(100, 100);
    selector.LeftDown(550, 600);
    selector.Rescale(500, 350, true);  // ratio 50
    EXPECT_EQ(selector.Corners(), C(100, 100, 500, 350));
    EXPECT_EQ(selector.Area().right, 500);
    // The Screen command pulls them in as well; the area converted is the one shown.
    EXPECT_TRUE(selector.Rescale(300, 200, false));
    EXPECT_EQ(selector.Corners(), C(100, 100, 300, 200));
    EXPECT_EQ(selector.Area().right, 300);
    EXPECT_EQ(selector.Area().bottom, 200);
}

// Areas that the mouse allows (up to the paper extent itself) survive the Screen command and
// any ratio change that pulls nothing in; only a pull that makes the area larger than the
// paper replaces it.
TEST(AreaSelectorRescale, AreaAsLargeAsThePaperIsKept) {
    const struct {
        const char* name;
        bool landscape;
        KelmoCorners marked;
        int width;  // the rescaled picture
        int height;
        bool setArea;  // the ratio box (true) or the Screen command (false)
        KelmoCorners expected;
    } cases[] = {
        {"Screen, as wide as A4", false, C(0, 0, 600, 300), 1000, 700, false, C(0, 0, 600, 300)},
        {"Screen, as high as A4", false, C(5, 0, 300, 900), 1000, 950, false, C(5, 0, 300, 900)},
        {"ratio, as wide as landscape A4", true, C(10, 10, 910, 610), 1000, 950, true,
         C(10, 10, 910, 610)},
        {"pulled in to exactly the paper", false, C(700, 50, 980, 400), 600, 700, true,
         C(0, 50, 600, 400)},
        {"pulled in beyond the paper", false, C(900, 50, 950, 400), 700, 700, false,
         C(0, 0, 599, 699)},
    };
    for (const auto& c : cases) {
        KelmoAreaSelector selector;
        selector.SetLandscape(c.landscape);
        selector.OpenPicture(1000, 950);
        selector.LeftDown(c.marked.x1, c.marked.y1);
        selector.Move(c.marked.x2, c.marked.y2);
        selector.LeftDown(c.marked.x2, c.marked.y2);
        ASSERT_EQ(selector.Corners(), c.marked) << c.name;
        selector.Rescale(c.width, c.height, c.setArea);
        EXPECT_EQ(selector.Corners(), c.expected) << c.name;
        const KelmoArea& area = selector.Area();
        EXPECT_EQ(area.right - area.left, selector.ShownWidth()) << c.name;
        EXPECT_EQ(area.bottom - area.top, selector.ShownHeight()) << c.name;
        EXPECT_EQ(area.left, std::min(c.expected.x1, c.expected.x2)) << c.name;
    }
}

TEST(AreaSelectorRescale, AreaWidenedBeyondThePaperIsReplaced) {
    // Both corners lay past the new edge: pulling them in would give 0..1500.
    KelmoAreaSelector selector;
    selector.OpenPicture(3000, 2100);
    selector.LeftDown(2000, 100);
    selector.LeftDown(2500, 600);
    selector.Rescale(1500, 1050, true);
    EXPECT_EQ(selector.Corners(), C(0, 0, 599, 899));
    EXPECT_EQ(selector.Area().Width(), 599);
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
