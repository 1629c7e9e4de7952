// The figure tools' click state machine without a window: click sequences in, preview and
// commit calls out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/FigureTools.h"

namespace vixo {
namespace {

// Records what the controller asks for. A preview must be hidden with exactly what showed it.
class RecordingHost : public FigureToolHost {
public:
    // The host allows one preview at a time, so any test in which the controller shows a second
    // preview without hiding the first fails here.
    void ShowPreview(const FigurePreview& preview) override {
        EXPECT_FALSE(shown.has_value()) << "a preview is shown twice";
        shown = preview;
        ++shows;
    }
    // ASSERT_TRUE ends this call on failure. The exact comparison with the stored preview makes
    // every test check that a rubber band is erased with the same parameters that drew it.
    void HidePreview(const FigurePreview& preview) override {
        ASSERT_TRUE(shown.has_value()) << "nothing to hide";
        EXPECT_EQ(*shown, preview) << "hidden with other parameters than it was shown with";
        shown.reset();
    }
    // A commit while a preview is still up fails, so the controller must hide its rubber band
    // before it hands over the figure.
    void Commit(const Figure& figure) override {
        EXPECT_FALSE(shown.has_value()) << "committed over a preview";
        commits.push_back(figure);
    }
    void SetCoordinateText(const std::string& text) override { panel = text; }
    DrawingParameters Drawing() const override { return drawing; }
    ShapeContext Shapes() const override { return shapes; }
    // Only points with non-negative coordinates count as on the page.
    bool IsOnPage(PagePoint p) const override { return p.x >= 0 && p.y >= 0; }
    // Each request to lead the pointer is kept, so tests can count how many were made.
    void LeadPointer(PagePoint offset) override { leads.push_back(offset); }

    // Holds the preview now on screen and is empty when none is shown. The checks in ShowPreview,
    // HidePreview and Commit rest on it.
    std::optional<FigurePreview> shown;
    int shows = 0;
    std::vector<Figure> commits;
    std::string panel;
    DrawingParameters drawing;
    ShapeContext shapes;
    std::vector<PagePoint> leads;
};

class FigureControllerTest : public ::testing::Test {
protected:
    const FigureToolDefinition& Tool(ToolModeId mode) { return *FigureTool(Code(mode)); }
    // Copies the pointer into the shared state before the move is reported, as a window would.
    void Move(ToolModeId mode, PagePoint p) {
        state.pointer = p;
        controller.MouseMove(Tool(mode), p);
    }
    // Moves to the point before clicking, so the preview and the pointer already sit where the
    // click lands.
    void ClickAt(ToolModeId mode, PagePoint p) {
        Move(mode, p);
        controller.Click(Tool(mode), p);
    }

    ToolState state;
    RecordingHost host;
    // The controller keeps state and host by reference, and it is declared after both so that they
    // are constructed first.
    FigureController controller{state, host};
};

// Compares the code, the three points and the divisions only. No other field of a Figure takes
// part.
bool Same(const Figure& a, const Figure& b) {
    return a.code == b.code && a.p0 == b.p0 && a.p1 == b.p1 && a.p2 == b.p2 &&
           a.divisions == b.divisions;
}

// The first click only arms the tool (clickState 1). The rubber band appears with the moves and
// follows the last one, (50, 20). The second click commits from (10, 10) to (60, 30), clears the
// panel and returns to state 0.
TEST_F(FigureControllerTest, TwoClickFigureShowsARubberBandAndCommitsAtTheSecondClick) {
    ClickAt(ToolModeId::Line, {10, 10});
    EXPECT_EQ(state.clickState, 1);
    EXPECT_FALSE(host.shown);
    Move(ToolModeId::Line, {40, 10});
    Move(ToolModeId::Line, {50, 20});
    ASSERT_TRUE(host.shown);
    EXPECT_EQ(host.shown->b, (PagePoint{50, 20}));
    EXPECT_NE(host.panel, "");
    ClickAt(ToolModeId::Line, {60, 30});
    ASSERT_EQ(host.commits.size(), 1u);
    EXPECT_TRUE(Same(host.commits[0], LineFigure({10, 10}, {60, 30})));
    EXPECT_EQ(state.clickState, 0);
    EXPECT_FALSE(host.shown);
    EXPECT_EQ(host.panel, "");
    EXPECT_FALSE(state.freshEntry);

    // Shift goes on from the end just drawn, Ctrl from the same start.
    controller.ShiftKey(Tool(ToolModeId::Line), true);
    // After Shift, the start is the end just drawn, so the next click draws (60, 30) to (90, 30).
    EXPECT_EQ(state.start, (PagePoint{60, 30}));
    ClickAt(ToolModeId::Line, {90, 30});
    // Ctrl keeps that same start, so the next line is (60, 30) to (60, 90).
    controller.CtrlKey(Tool(ToolModeId::Line));
    ClickAt(ToolModeId::Line, {60, 90});
    ASSERT_EQ(host.commits.size(), 3u);
    EXPECT_TRUE(Same(host.commits[1], LineFigure({60, 30}, {90, 30})));
    EXPECT_TRUE(Same(host.commits[2], LineFigure({60, 30}, {60, 90})));
}

// A right press after the first click of a rectangle hides its preview and returns to state 0
// without committing.
TEST_F(FigureControllerTest, RightClickCancelsEachStage) {
    ClickAt(ToolModeId::Rectangle, {5, 5});
    Move(ToolModeId::Rectangle, {30, 30});
    controller.RightPress(Tool(ToolModeId::Rectangle));
    EXPECT_EQ(state.clickState, 0);
    EXPECT_FALSE(host.shown);
    EXPECT_TRUE(host.commits.empty());

    // In the third step of an arc, it goes back to choosing the second point.
    ClickAt(ToolModeId::Arc, {10, 50});
    ClickAt(ToolModeId::Arc, {90, 50});
    Move(ToolModeId::Arc, {50, 20});
    EXPECT_EQ(host.shown->stage, 2);
    // The stage 2 preview is hidden and replaced by a stage 1 one, and the host checks that
    // pairing.
    controller.RightPress(Tool(ToolModeId::Arc));
    EXPECT_EQ(state.clickState, 1);
    ASSERT_TRUE(host.shown);
    EXPECT_EQ(host.shown->stage, 1);
    EXPECT_TRUE(host.commits.empty());
}

// Each click after the first commits a segment and keeps clickState at 1. Ctrl commits the closing
// segment, here (40, 40) back to (0, 0), and ends the chain.
TEST_F(FigureControllerTest, ChainDrawsASegmentPerClickAndCtrlClosesIt) {
    ClickAt(ToolModeId::Polyline, {0, 0});
    ClickAt(ToolModeId::Polyline, {40, 0});
    Move(ToolModeId::Polyline, {40, 40});
    // The rubber band runs from the last vertex.
    EXPECT_TRUE(Same(*PreviewedFigure(*host.shown), LineFigure({40, 0}, {40, 40})));
    ClickAt(ToolModeId::Polyline, {40, 40});
    EXPECT_EQ(state.clickState, 1);
    controller.CtrlKey(Tool(ToolModeId::Polyline));
    EXPECT_EQ(state.clickState, 0);
    ASSERT_EQ(host.commits.size(), 3u);
    EXPECT_TRUE(Same(host.commits[0], LineFigure({0, 0}, {40, 0})));
    EXPECT_TRUE(Same(host.commits[1], LineFigure({40, 0}, {40, 40})));
    EXPECT_TRUE(Same(host.commits[2], LineFigure({40, 40}, {0, 0})));
    EXPECT_FALSE(host.shown);
}

// For the pie, the second click shows nothing. The first move afterwards makes exactly one
// LeadPointer request, and the third click commits the pie.
TEST_F(FigureControllerTest, ThreeClickFiguresLeadThePointerOrShowAtOnce) {
    ClickAt(ToolModeId::Pie, {100, 100});
    ClickAt(ToolModeId::Pie, {140, 100});
    EXPECT_FALSE(host.shown) << "the pie's third stage waits for the pointer";
    Move(ToolModeId::Pie, {140, 100});
    ASSERT_EQ(host.leads.size(), 1u);
    ClickAt(ToolModeId::Pie, {100, 140});
    ASSERT_EQ(host.commits.size(), 1u);
    EXPECT_TRUE(Same(host.commits[0], PieFigure({100, 100}, {140, 100}, {100, 140})));

    // The triangle shows its second stage at the second click, and Ctrl makes it equilateral.
    ClickAt(ToolModeId::Triangle, {0, 100});
    ClickAt(ToolModeId::Triangle, {100, 100});
    ASSERT_TRUE(host.shown);
    EXPECT_EQ(host.shown->stage, 2);
    Move(ToolModeId::Triangle, {50, 10});
    // Ctrl commits at once with the third vertex derived from the pointer at (50, 10). The count
    // of leads stays at 1, so the triangle led nothing.
    controller.CtrlKey(Tool(ToolModeId::Triangle));
    ASSERT_EQ(host.commits.size(), 2u);
    EXPECT_TRUE(Same(host.commits[1],
                     TriangleFigure({0, 100}, {100, 100},
                                    EquilateralThirdVertex({0, 100}, {100, 100}, {50, 10}))));
    EXPECT_EQ(host.leads.size(), 1u);
}

// Three clicks commit the arc (0,0), (40,0), (20,-10). The chain then restarts at its second point
// (40, 0), and the next two clicks add the arc from there to (40, 40).
TEST_F(FigureControllerTest, ArcChainGoesOnFromTheSecondPointUntilItIsClosed) {
    const auto& tool = Tool(ToolModeId::Polyarc);
    ClickAt(ToolModeId::Polyarc, {0, 0});
    ClickAt(ToolModeId::Polyarc, {40, 0});
    ClickAt(ToolModeId::Polyarc, {20, -10});
    EXPECT_EQ(state.clickState, 1);
    EXPECT_EQ(state.start, (PagePoint{40, 0}));
    ClickAt(ToolModeId::Polyarc, {40, 40});
    ClickAt(ToolModeId::Polyarc, {50, 20});
    // Ctrl: the closing arc back to the first point; its click ends the chain.
    controller.CtrlKey(tool);
    EXPECT_EQ(state.previewState, 20);
    ClickAt(ToolModeId::Polyarc, {10, 30});
    EXPECT_EQ(state.clickState, 0);
    ASSERT_EQ(host.commits.size(), 3u);
    EXPECT_TRUE(Same(host.commits[2], ArcFigure({40, 40}, {0, 0}, {10, 30})));
}

// Between the two moves the divisions and the interval change. The second move must hide the old
// band with the old values, then show the new {7, 9}, which the commit keeps.
TEST_F(FigureControllerTest, APreviewIsRemovedWithTheParametersItWasDrawnWith) {
    // The table's counts and the interval change while its rubber band is shown: the host's
    // check in HidePreview fails if the removal used the new ones.
    ClickAt(ToolModeId::Table, {0, 0});
    Move(ToolModeId::Table, {100, 80});
    host.shapes.divisions = {7, 9};
    host.drawing.interval = 3;
    Move(ToolModeId::Table, {120, 90});
    ASSERT_TRUE(host.shown);
    EXPECT_EQ(host.shown->context.divisions, (TableDivisions{7, 9}));
    ClickAt(ToolModeId::Table, {120, 90});
    EXPECT_EQ(host.commits.back().divisions, (TableDivisions{7, 9}));
}

TEST(FigureToolTable, EveryFigureToolHasPromptsAndShapes) {
    // Scans the mode codes below 120 and skips those without a figure tool.
    for (int mode = 0; mode < 120; ++mode) {
        const FigureToolDefinition* tool = FigureTool(mode);
        if (!tool) continue;
        SCOPED_TRACE(mode);
        EXPECT_STRNE(tool->prompts[0], "");
        EXPECT_STRNE(tool->prompts[1], "");
        EXPECT_NE(tool->firstStage, nullptr);
        // A second stage and a third prompt go together, and only the ThreeClicks and ArcChain
        // controllers have them.
        const bool threeStages = tool->controller == ClickController::ThreeClicks ||
                                 tool->controller == ClickController::ArcChain;
        EXPECT_EQ(tool->secondStage != nullptr, threeStages);
        EXPECT_EQ(std::string(tool->prompts[2]).empty(), !threeStages);
    }
}

}  // namespace
}  // namespace vixo
