/*
 * Drives the relay controller through a recording host and checks what reaches it: the previews it
 * shows and hides, the committed spline and any refusals. The host fails the test if a preview is
 * shown twice without a hide, or if the hidden preview differs from the shown one, so each step
 * must pair them.
 */
#include <gtest/gtest.h>

#include "tools/RelayTool.h"

namespace vixo {
namespace {

class RecordingRelayHost : public RelayToolHost {
public:
    void ShowPreview(const RelayPreview& preview) override {
        EXPECT_FALSE(shown.has_value());
        shown = preview;
    }
    void HidePreview(const RelayPreview& preview) override {
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, preview);
        shown.reset();
    }
    // Keeps a copy of the points, so the test can read them after the controller is done with its
    // own.
    void CommitSpline(const RelayPoint* points, int count, bool isClosed) override {
        committed.assign(points, points + count);
        closed = isClosed;
    }
    void TooManyPoints() override { ++refusals; }
    DrawingParameters Drawing() const override { return drawing; }

    std::optional<RelayPreview> shown;
    std::vector<RelayPoint> committed;
    bool closed = false;
    int refusals = 0;
    DrawingParameters drawing;
};

// State and host are declared before the controller, so they exist before it is built around them.
class RelayControllerTest : public ::testing::Test {
protected:
    ToolState state;
    RecordingRelayHost host;
    RelayController controller{state, host};
};

TEST_F(RelayControllerTest, ClickOnTheLastPointEndsAnOpenCurve) {
    controller.Click({0, 0});
    EXPECT_EQ(state.clickState, 1);
    controller.Click({50, 0});
    host.drawing.interval = 2;  // the shown preview is removed with the interval it had
    controller.Click({50, 50});
    ASSERT_TRUE(host.shown);
    EXPECT_EQ(host.shown->points.size(), 3u);
    controller.Click({52, 51});  // within 5 dots of the last point
    EXPECT_EQ(state.clickState, 0);
    EXPECT_FALSE(host.shown);
    ASSERT_EQ(host.committed.size(), 3u);
    EXPECT_FALSE(host.closed);
    EXPECT_FALSE(state.freshEntry);
    EXPECT_EQ(controller.Relays().Count(), 0);
}

TEST_F(RelayControllerTest, ClickOnTheFirstPointClosesTheCurve) {
    // The last click lands near the first point, so it closes the curve: four points are committed
    // and the last equals the first.
    for (PagePoint p : {PagePoint{0, 0}, PagePoint{50, 0}, PagePoint{50, 50}, PagePoint{1, 1}}) {
        controller.Click(p);
    }
    ASSERT_EQ(host.committed.size(), 4u);
    EXPECT_TRUE(host.closed);
    EXPECT_EQ(host.committed.back(), host.committed.front());
}

TEST_F(RelayControllerTest, RightClickTakesPointsBackUntilNoneIsLeft) {
    controller.Click({0, 0});
    controller.Click({50, 0});
    controller.RightPress();
    EXPECT_EQ(host.shown->points.size(), 1u);
    EXPECT_EQ(state.clickState, 1);
    controller.RightPress();
    EXPECT_FALSE(host.shown);
    EXPECT_EQ(state.clickState, 0);
    controller.RightPress();  // nothing left: nothing happens
    EXPECT_TRUE(host.committed.empty());
}

TEST_F(RelayControllerTest, PointBeyondTheLimitIsRefusedButTheCurveCanStillBeClosed) {
    // Fills the spline to its limit, so the extra click is refused, yet closing on the first point
    // still adds one more committed point.
    for (int i = 0; i < kSplineRelayLimit; ++i) controller.Click({10 * i, (i % 2) * 10});
    controller.Click({600, 0});
    EXPECT_EQ(host.refusals, 1);
    EXPECT_EQ(host.shown->points.size(), std::size_t(kSplineRelayLimit));
    controller.Click({0, 0});
    EXPECT_TRUE(host.closed);
    EXPECT_EQ(host.committed.size(), std::size_t(kSplineRelayLimit + 1));
}

}  // namespace
}  // namespace vixo
