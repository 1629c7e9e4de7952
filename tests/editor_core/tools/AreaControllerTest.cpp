// The area tools' click sequences without a window: a recording host stands in for it.
#include <gtest/gtest.h>

#include "TempHome.h"
#include "tools/AreaTool.h"

namespace vixo {
namespace {

// Stands in for the window. It stores each call the controller makes (band, outline edges,
// preview, texts, messages, restarts and pointer state) so tests can assert on these effects.
struct RecordingHost : AreaToolHost {
    void ShowBand(const AreaBand& b) override { band = b, bandShown = true; }
    void HideBand() override { bandShown = false; }
    // `edges` follows the drawn outline: adding raises it, removing the last edge lowers it, and
    // hiding it resets it to zero.
    void AddOutlineEdge(PagePoint, PagePoint) override { ++edges; }
    void RemoveLastOutlineEdge() override { --edges; }
    void HideOutline() override { edges = 0; }
    void ShowTransform(const AreaPreview& p) override { preview = p, previewShown = true; }
    void HideTransform() override { previewShown = false; }
    void SetCoordinateText(const std::string& text) override { coordinates = text; }
    void NothingFoundMessage() override { ++messages; }
    void RestartMode() override { ++restarts; }
    void ScaleRuleChanged() override { ++scaleChanges; }
    void LeadPointer(PagePoint centre) override { led = centre, ++leads; }
    void SetPointerHidden(bool hidden) override { pointerHidden = hidden; }
    void ReturnToBasicMode() override { ++basicMode; }
    // Tests set `landscape` to choose the view the controller sees.
    bool Landscape() const override { return landscape; }

    AreaBand band;
    bool bandShown = false;
    int edges = 0;
    AreaPreview preview;
    bool previewShown = false;
    std::string coordinates;
    int messages = 0, restarts = 0, scaleChanges = 0, leads = 0, basicMode = 0;
    PagePoint led;
    bool pointerHidden = false;
    bool landscape = false;
};

class AreaControllerTest : public ::testing::Test {
protected:
    // The settings and the undo file both live under a temporary home, so the undo steps written
    // by a test go there.
    AreaControllerTest() : session(DefaultSettings(home.Path() + "/"), home.File("undo")) {
        // With this set, the copy test expects the pointer to be hidden once its area is picked.
        session.settings.drawing.eraseCursorAfterArea = 1;
        session.drawing.dotKind = kDotM;
        // A 5 x 5 block of M dots at (100..104, 100..104) and one S dot inside it.
        for (int x = 100; x < 105; ++x) {
            for (int y = 100; y < 105; ++y) session.Page().SetCellRaw(x, y, kDotM);
        }
        // An S dot inside an M block lets the tests tell the selected kind apart from the other
        // kinds.
        session.Page().SetCellRaw(102, 102, kDotS);
    }
    // Enters the mode on the session, resets the controller and looks up that mode's area tool. It
    // stops the test if the mode has none.
    void Enter(ToolModeId mode, int filter = 0) {
        session.EnterToolMode(Code(mode), filter);
        controller.Reset();
        tool = AreaTool(Code(mode));
        ASSERT_NE(tool, nullptr);
    }
    // Sends a move before each click, so the controller sees the pointer at p when the click
    // arrives.
    void Click(PagePoint p) {
        controller.MouseMove(*tool, p);
        controller.Click(*tool, p);
    }
    int Cell(int x, int y) const { return session.Page().Cell(x, y); }
    // The undo position, which rises by one for each undo step written.
    int Steps() const { return session.UndoPosition(); }

    test::TempHome home;
    EditorSession session;
    RecordingHost host;
    // Members are initialised in declaration order, so `session` and `host` exist before the
    // controller takes references to them.
    AreaController controller{session, host};
    const AreaToolDefinition* tool = nullptr;
};

TEST_F(AreaControllerTest, ThreeCopiesAreThreeStepsAndTheRightClickEndsTheOperation) {
    Enter(ToolModeId::Copy, kTargetSelected);
    Click({99, 99});
    controller.MouseMove(*tool, {105, 105});
    EXPECT_TRUE(host.bandShown);
    // The band runs from 99 to 105, giving a width and height of 6.
    EXPECT_EQ(host.coordinates, " (  99 ,  99 ) -- ( 105 , 105 )  W=  6 x H=  6");
    Click({105, 105});
    EXPECT_FALSE(host.bandShown);
    ASSERT_EQ(session.tool.clickState, 2);
    // The block has 25 dots; the selected kind M leaves out the S dot, which gives 24.
    EXPECT_EQ(session.Page().DrawnDots().Count(), 24) << "the S dot is not of the selected kind";
    EXPECT_TRUE(host.pointerHidden);
    // The first movement leads the pointer over the source.
    controller.MouseMove(*tool, {300, 300});
    EXPECT_EQ(host.leads, 1);
    // (102, 102) is the centre of the box from 99 to 105.
    EXPECT_EQ(host.led, (PagePoint{102, 102}));
    const int start = Steps();
    // Each click puts one copy whose centre is at the pointer: x = 200, 220 and 240.
    for (int i = 0; i < 3; ++i) Click({200 + 20 * i, 300});
    EXPECT_EQ(Steps(), start + 3);
    // Source (100, 100) lies 2 up and 2 left of centre (102, 102), so the first copy puts it at
    // (198, 298) and the third at (238, 298).
    EXPECT_EQ(Cell(198, 298), kDotM);
    EXPECT_EQ(Cell(238, 298), kDotM);
    EXPECT_EQ(Cell(240, 300), kNoDot) << "the S dot was not copied";
    EXPECT_EQ(Cell(100, 100), kDotM) << "a copy keeps its source";
    EXPECT_EQ(session.tool.clickState, 2);
    EXPECT_TRUE(host.previewShown);
    // The right press ends the operation: the state returns to 0, the preview is hidden and the
    // pointer is shown again.
    controller.RightPress(*tool, {0, 0});
    EXPECT_EQ(session.tool.clickState, 0);
    EXPECT_FALSE(host.previewShown);
    EXPECT_FALSE(host.pointerHidden);
}

TEST_F(AreaControllerTest, APolygonMoveErasesExactlyThePickedDots) {
    session.tool.polygonArea = true;
    Enter(ToolModeId::Move, kTargetAll);
    Click({98, 98});
    Click({110, 98});
    Click({110, 110});
    Click({98, 110});
    // Four vertices give three edges; the closing edge is not drawn yet.
    EXPECT_EQ(host.edges, 3);
    Click({99, 99});  // within 7 dots of the first vertex: closes
    ASSERT_EQ(session.tool.clickState, 2);
    EXPECT_EQ(host.edges, 4) << "the closing edge is drawn";
    // The polygon spans 98..110 and holds the whole block. With kTargetAll, the S dot is picked as
    // well, which gives 25.
    EXPECT_EQ(session.Page().DrawnDots().Count(), 25);
    // The box's centre (104, 104) goes to the pointer.
    Click({304, 304});
    EXPECT_EQ(session.tool.clickState, 0);
    EXPECT_EQ(Cell(100, 100), kNoDot);
    // (100, 100) lies 4 up and 4 left of the box centre, so it lands at (300, 300); the S dot at
    // (102, 102) lands at (302, 302).
    EXPECT_EQ(Cell(300, 300), kDotM);
    EXPECT_EQ(Cell(302, 302), kDotS);
    EXPECT_EQ(host.edges, 0) << "the outline goes with the operation";
}

TEST_F(AreaControllerTest, RightClicksTakePolygonVerticesBackThenCancel) {
    session.tool.polygonArea = true;
    Enter(ToolModeId::EraseArea, kTargetAll);
    Click({90, 90});
    Click({120, 90});
    Click({120, 120});
    EXPECT_EQ(host.edges, 2);
    // Removes the vertex at (120, 120) together with its edge, and the picking state stays 1.
    controller.RightPress(*tool, {120, 120});
    EXPECT_EQ(host.edges, 1);
    EXPECT_EQ(session.tool.clickState, 1);
    // Ctrl closes only from three vertices.
    EXPECT_FALSE(controller.CtrlKey(*tool));
    // With the vertex removed, this click makes a third vertex, so Ctrl can now close the polygon.
    Click({90, 120});
    ASSERT_TRUE(controller.CtrlKey(*tool));
    // A triangle (90,90)-(120,90)-(90,120): the block's upper left part is erased.
    EXPECT_EQ(Cell(100, 100), kNoDot);
    // 104 + 104 = 208, which is within the hypotenuse x + y = 210, so this cell is erased too.
    EXPECT_EQ(Cell(104, 104), kNoDot);
    EXPECT_EQ(session.tool.clickState, 0);
    // A new polygon with one vertex: the right press below cancels it instead of removing a
    // vertex.
    Click({10, 10});
    controller.RightPress(*tool, {10, 10});
    EXPECT_EQ(session.tool.clickState, 0) << "with only the first vertex the area is cancelled";
}

TEST_F(AreaControllerTest, NothingToTreatShowsTheMessageAndStartsAgain) {
    Enter(ToolModeId::Rotate, kTargetSelected);
    // The kind is set to L after entering the mode, and the block holds no L dot, so the pick
    // finds nothing.
    session.drawing.dotKind = kDotL;
    const int steps = Steps();
    Click({99, 99});
    Click({105, 105});
    EXPECT_EQ(host.messages, 1);
    EXPECT_EQ(host.restarts, 1);
    EXPECT_EQ(session.tool.clickState, 0);
    // The failed pick writes no undo step.
    EXPECT_EQ(Steps(), steps);
}

TEST_F(AreaControllerTest, TheEntireAreaActsOnlyBetweenOperations) {
    Enter(ToolModeId::EraseArea, kTargetSelected);
    Click({99, 99});
    controller.EntireArea(*tool);
    EXPECT_EQ(Cell(100, 100), kDotM) << "a corner was placed: the button does nothing";
    controller.RightPress(*tool, {99, 99});
    // After the cancel, EntireArea erases every dot of the selected kind M. It keeps the S dot and
    // returns to basic mode once.
    controller.EntireArea(*tool);
    EXPECT_EQ(Cell(100, 100), kNoDot);
    EXPECT_EQ(Cell(102, 102), kDotS);
    EXPECT_EQ(host.basicMode, 1);
}

TEST_F(AreaControllerTest, RotationAroundAChosenCentreCopiesPerClickAndPutsNothingWithoutAnAngle) {
    Enter(ToolModeId::RotateCopyFree, kTargetSelected);
    Click({100, 100});
    Click({104, 104});
    ASSERT_EQ(session.tool.clickState, 2);
    controller.MouseMove(*tool, {102, 200});
    EXPECT_FALSE(host.preview.dots) << "no dots while the centre is chosen";
    // The third click chooses (102, 200) as the centre and moves the tool into state 3, where each
    // click puts one rotated copy.
    Click({102, 200});
    ASSERT_EQ(session.tool.clickState, 3);
    const int start = Steps();
    Click({102, 200});  // on the centre: no angle
    EXPECT_EQ(Steps(), start);
    Click({202, 200});  // a quarter turn about (102, 200): (102, 100) goes to (202, 200)
    EXPECT_EQ(Steps(), start + 1);
    EXPECT_EQ(Cell(202, 200), kDotM);
    // The tool stays in state 3, so further clicks add more copies around the same centre.
    EXPECT_EQ(session.tool.clickState, 3);
}

TEST_F(AreaControllerTest, CtrlSwitchesTheScaleRuleAndScalingEndsAfterOnePlacement) {
    Enter(ToolModeId::ExpandToHidden, kTargetAll);
    EXPECT_EQ(AreaPrompt(*tool, 0, false, session.tool.separateScale),
              "Fix a vertex of the rectangle area. Ctrl-key to separate scale.");
    EXPECT_TRUE(controller.CtrlKey(*tool));
    EXPECT_TRUE(session.tool.separateScale);
    EXPECT_EQ(AreaPrompt(*tool, 1, true, true),
              "Specify a polygon area. Right click to cancel. Ctrl-key to make the same scale.");
    EXPECT_TRUE(controller.CtrlKey(*tool));
    Click({100, 100});
    Click({104, 104});
    controller.MouseMove(*tool, {102, 102});
    // An rfind starting at 0 tests only the prefix, so the figures that follow may vary.
    EXPECT_EQ(host.coordinates.rfind(" Scale factor=", 0), 0u);
    Click({102, 102});  // on the centre: the area shrinks to a few hidden dots
    EXPECT_EQ(session.tool.clickState, 0);
    EXPECT_EQ(Cell(102, 102), kDotHidden);
    // The dots collapsed onto the centre, so the corner (100, 100) is left empty.
    EXPECT_EQ(Cell(100, 100), kNoDot);
}

TEST_F(AreaControllerTest, KindChangeAndItsBrush) {
    session.tool.kindBefore = kDotM;
    session.tool.kindAfter = kDotL;
    Enter(ToolModeId::ChangeKind, kTargetExcept);
    Click({100, 100});
    Click({101, 101});
    // M turns into L, while the S dot at (102, 102) stays as it is.
    EXPECT_EQ(Cell(100, 100), kDotL);
    EXPECT_EQ(Cell(102, 102), kDotS);
    EXPECT_EQ(session.tool.clickState, 0) << "the next area may follow";

    // The brush: a right press does the inverse (L back to M); over S nothing changes.
    session.drawing.interval = 1;
    KindBrush brush(session);
    // The right press converts L back to M under the brush at (100, 100).
    brush.Press({100, 100}, true);
    brush.Release();
    EXPECT_EQ(Cell(100, 100), kDotM);
    EXPECT_EQ(Cell(102, 102), kDotS);
    const int steps = Steps();
    brush.Press({103, 103}, false);
    brush.Move({103, 103});
    brush.Move({104, 103});  // d * d / 4 = 0: every move converts
    brush.Release();
    // The stroke from (103, 103) to (104, 103) reaches (104, 104), so that cell changed from M to
    // L.
    EXPECT_EQ(Cell(104, 104), kDotL);
    EXPECT_EQ(Steps(), steps + 1) << "one snapshot per stroke";
}

}  // namespace
}  // namespace vixo
