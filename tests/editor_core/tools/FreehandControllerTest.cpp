// Freehand without a window: press, drag and release sequences against the session.
#include <gtest/gtest.h>

#include "TempHome.h"
#include "tools/FreehandTool.h"

namespace vixo {
namespace {

class FreehandControllerTest : public ::testing::Test {
protected:
    FreehandControllerTest() : session(DefaultSettings(home.Path() + "/"), home.File("undo")) {
        session.drawing.interval = 5;
    }
    void Drag(int button, PagePoint from, PagePoint to, int steps) {
        session.tool.mouseButton = button;
        for (int i = 0; i <= steps; ++i) {
            controller.Move(
                {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
    }
    void Release() {
        controller.Release();
        session.tool.mouseButton = 0;
    }
    int DotsOnRow(int y) const {
        int count = 0;
        for (int x = 0; x < 600; ++x) count += session.Page().Cell(x, y) != kNoDot;
        return count;
    }

    test::TempHome home;
    EditorSession session;
    FreehandController controller{session};
};

TEST_F(FreehandControllerTest, AStrokeIsOneUndoStepEvenWhenPressedBesideThePage) {
    // Pressed in the margin (no press on the page), dragged onto it.
    Drag(1, {-10, 100}, {60, 100}, 70);
    Release();
    EXPECT_GT(DotsOnRow(100), 5);
    EXPECT_EQ(session.UndoPosition(), 2);
    EXPECT_EQ(session.Undo(), UndoStore::Step::Done);
    EXPECT_EQ(DotsOnRow(100), 0) << "the whole stroke is one step";

    // A release with nothing drawn writes nothing.
    controller.Release();
    EXPECT_EQ(session.UndoPosition(), 1);
}

TEST_F(FreehandControllerTest, PressDragAndEraseEachEndInOneSnapshot) {
    session.tool.mouseButton = 1;
    controller.LeftPress({100, 200});
    Drag(1, {100, 200}, {160, 200}, 60);
    Release();
    const int drawn = DotsOnRow(200);
    EXPECT_GE(drawn, 12);
    EXPECT_FALSE(session.tool.freshEntry);

    session.tool.mouseButton = 2;
    controller.RightPress({100, 200});
    Drag(2, {100, 200}, {130, 200}, 30);
    Release();
    EXPECT_LT(DotsOnRow(200), drawn);
    EXPECT_EQ(session.UndoPosition(), 3);

    // A new stroke starts its spacing afresh: its press puts a dot even right beside the last.
    session.tool.mouseButton = 1;
    controller.LeftPress({161, 200});
    Release();
    EXPECT_EQ(session.Page().Cell(161, 200), kDotM);
}

}  // namespace
}  // namespace vixo
