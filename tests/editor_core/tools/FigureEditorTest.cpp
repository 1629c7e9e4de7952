#include <gtest/gtest.h>

#include "DocumentFile.h"
#include "EditorSession.h"
#include "Settings.h"
#include "TempHome.h"
#include "figures/FigureCommit.h"
#include "tools/FigureEditor.h"

namespace vixo {
namespace {

RegisteredFigure Record(int code, int x3, int y4, int x5, int y6, int x7 = 0, int y8 = 0) {
    return {code, kDotM, 7, x3, y4, x5, y6, x7, y8, 0, 0};
}

TEST(FigureEditing, RatioIsAlwaysOfTheStoredRecord) {
    const RegisteredFigure line = Record(kFigureLine, 100, 100, 150, 120);
    const RegisteredFigure doubled = ScaledFigure(line, line, 200);
    EXPECT_EQ(doubled[5], 200);
    EXPECT_EQ(doubled[6], 140);
    const RegisteredFigure halved = ScaledFigure(line, doubled, 50);
    EXPECT_EQ(halved[5], 125);
    EXPECT_EQ(halved[6], 110);
    // 150 then 120 is 120 % of the stored line, not of the 150 % one.
    EXPECT_EQ(ScaledFigure(line, ScaledFigure(line, line, 150), 120),
              ScaledFigure(line, line, 120));
    // A table keeps its counts.
    const RegisteredFigure table = Record(kFigureTable, 100, 100, 200, 160, 3, 2);
    EXPECT_EQ(ScaledFigure(table, table, 150), Record(kFigureTable, 100, 100, 250, 190, 3, 2));
}

TEST(FigureEditing, ArcScalesItsWidthPointFromTheChordMidpoint) {
    const RegisteredFigure arc = Record(kFigureArc, 100, 100, 200, 100, 150, 60);
    EXPECT_EQ(ScaledFigure(arc, arc, 200), Record(kFigureArc, 100, 100, 300, 100, 150, 20));
    // The midpoint is the copy's before the step, the width the stored one's.
    const RegisteredFigure moved = Record(kFigureArc, 110, 100, 210, 100, 160, 60);
    EXPECT_EQ(ScaledFigure(arc, moved, 50), Record(kFigureArc, 110, 100, 160, 100, 160, 80));
}

TEST(FigureEditing, TriangleScalesAboutTheStoredCentroidDroppingAMove) {
    const RegisteredFigure triangle = Record(kFigureTriangle, 100, 100, 160, 100, 130, 160);
    const RegisteredFigure expected = Record(kFigureTriangle, 70, 80, 190, 80, 130, 200);
    EXPECT_EQ(ScaledFigure(triangle, triangle, 200), expected);
    EXPECT_EQ(ScaledFigure(triangle, MovedFigure(triangle, MoveDirection::Left, 8, false), 200),
              expected);
}

TEST(FigureEditing, MovesFollowTheScreenAndATableKeepsItsCounts) {
    const RegisteredFigure table = Record(kFigureTable, 100, 100, 200, 160, 3, 2);
    struct Case {
        MoveDirection direction;
        bool landscape;
        RegisteredFigure moved;
    };
    const Case cases[] = {
        {MoveDirection::Right, false, Record(kFigureTable, 104, 100, 204, 160, 3, 2)},
        {MoveDirection::Up, false, Record(kFigureTable, 100, 96, 200, 156, 3, 2)},
        {MoveDirection::Left, true, Record(kFigureTable, 100, 104, 200, 164, 3, 2)},
        {MoveDirection::Up, true, Record(kFigureTable, 96, 100, 196, 160, 3, 2)},
        {MoveDirection::Down, true, Record(kFigureTable, 104, 100, 204, 160, 3, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MovedFigure(table, c.direction, 4, c.landscape), c.moved)
            << int(c.direction) << c.landscape;
    }
    // Any other figure moves its third point too.
    EXPECT_EQ(MovedFigure(Record(kFigurePie, 100, 100, 150, 100, 100, 150), MoveDirection::Down, 32,
                          false),
              Record(kFigurePie, 100, 132, 150, 132, 100, 182));
}

class FigureEditorTest : public ::testing::Test {
protected:
    EditorSession session{DefaultSettings({})};
    DotPage& page = session.Page();
    FigureRegistry& registry = page.Registry();
    FigureEditor editor{session};

    void Register(const RegisteredFigure& r) {
        registry.RegisterFigure(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
    }
    void Draw(const Figure& figure, int kind = kDotM) {
        CommitContext context = session.FigureCommitContext();
        ASSERT_TRUE(CommitFigure(context, {kind, 7, 0}, figure));
    }
};

TEST_F(FigureEditorTest, PicksByRimCentroidMidpointAndTheLowerEntryOnATie) {
    Register(Record(kFigureLine, 100, 300, 200, 300));       // 0: midpoint (150, 300)
    Register(Record(kFigureCircle, 400, 400, 500, 400));     // 1: rim 100 about (400, 400)
    Register(Record(kFigureLine, 100, 340, 200, 340));       // 2: midpoint (150, 340)
    Register(Record(kFigureTriangle, 0, 0, 60, 0, 30, 90));  // 3: centroid (30, 30)
    Register(Record(kFigureParabola, 300, 100, 350, 60));    // 4: the vertex
    Register(Record(kFigureLine, 440, 440, 480, 440));       // 5: midpoint (460, 440)
    struct Case {
        PagePoint click;
        int entry;
    };
    const Case cases[] = {
        {{150, 320}, 0},                   // 20 from both lines: the lower entry
        {{150, 321}, 2}, {{400, 305}, 1},  // near the rim, far from the centre
        {{400, 400}, 5},  // the circle's centre is a radius from its rim: the line is nearer
        {{32, 31}, 3},   {{301, 101}, 4},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(NearestFigure(registry, c.click)) << c.click.x;
        EXPECT_EQ(*NearestFigure(registry, c.click), c.entry) << c.click.x << "," << c.click.y;
    }
    EXPECT_FALSE(NearestFigure(registry, {5000, 5000}));
    EXPECT_FALSE(editor.PickNearest({5000, 5000}));
    EXPECT_FALSE(editor.Chosen());
}

TEST_F(FigureEditorTest, ChoosingAKindAndSteppingThroughIt) {
    Register(Record(kFigureCircle, 100, 100, 150, 100));  // 0
    Register(Record(kFigureLine, 0, 0, 50, 50));          // 1
    Register(Record(kFigureCircle, 300, 300, 350, 300));  // 2
    ASSERT_TRUE(editor.ChooseKind(kFigureCircle));
    EXPECT_EQ(editor.Index(), 2);
    EXPECT_EQ(session.toolMode, kFigureCircle);
    EXPECT_TRUE(editor.Step(true));
    EXPECT_EQ(editor.Index(), 0);
    EXPECT_TRUE(editor.Step(false));
    EXPECT_EQ(editor.Index(), 2);
    ASSERT_TRUE(editor.ChooseKind(kFigureLine));
    EXPECT_FALSE(editor.Step(true));
    EXPECT_FALSE(editor.Step(false));
    EXPECT_EQ(editor.Index(), 1);
    EXPECT_FALSE(editor.ChooseKind(kFigureTan));
    EXPECT_EQ(session.toolMode, kNoFigureChosen);
}

TEST_F(FigureEditorTest, ApplyRedrawsFromTheRecordAndStoresTheCopy) {
    Draw(LineFigure({100, 100}, {150, 120}));
    ASSERT_TRUE(editor.PickNearest({125, 110}));
    editor.SetRatio(200);
    editor.SetKind(kDotL);
    const int before = session.SnapshotsWritten();
    editor.Apply(false);
    EXPECT_EQ(session.SnapshotsWritten(), before + 1);
    EXPECT_EQ(registry.Entry(0),
              (RegisteredFigure{kFigureLine, kDotL, 7, 100, 100, 200, 140, 0, 0, 0, 0}));
    EXPECT_EQ(page.Cell(100, 100), kDotL);
    EXPECT_EQ(page.Cell(200, 140), kDotL);
    // No M dot of the old line is left.
    for (int x = 0; x < 600; ++x) {
        for (int y = 0; y < 600; ++y) EXPECT_NE(page.Cell(x, y), kDotM) << x << "," << y;
    }
    EXPECT_EQ(editor.Ratio(), 100);
}

TEST_F(FigureEditorTest, EraseKeepsLargerDotsAndTheRecord) {
    Draw(CircleFigure({300, 300}, {350, 300}), kDotS);
    const RegisteredFigure stored = registry.Entry(0);
    // Two of its dots painted over with L dots.
    int covered = 0;
    for (int x = 240; x <= 360 && covered < 2; ++x) {
        for (int y = 240; y <= 360 && covered < 2; ++y) {
            if (page.Cell(x, y) == kDotS) {
                page.PutDot(x, y, kPutPlain, kDotL);
                ++covered;
            }
        }
    }
    ASSERT_TRUE(editor.PickNearest({300, 352}));
    const int before = session.SnapshotsWritten();
    EXPECT_TRUE(editor.Erase(false));  // the erased circle is still the newest record
    EXPECT_EQ(session.SnapshotsWritten(), before + 1);
    int small = 0;
    int large = 0;
    for (int x = 240; x <= 360; ++x) {
        for (int y = 240; y <= 360; ++y) {
            small += page.Cell(x, y) == kDotS;
            large += page.Cell(x, y) == kDotL;
        }
    }
    EXPECT_EQ(small, 0);
    EXPECT_EQ(large, 2);
    EXPECT_EQ(registry.Entry(0), stored);
    EXPECT_EQ(editor.Index(), 0);
}

// Undo and redo with the figure editor: the registry, the picked copy and the figure file
// follow the page.
class FigureUndoTest : public ::testing::Test {
protected:
    test::TempHome home;
    EditorSession session{DefaultSettings(home.Path() + "/"), home.File("undo")};
    DotPage& page = session.Page();
    FigureRegistry& registry = page.Registry();
    FigureEditor editor{session};

    void Draw(const Figure& figure) {
        CommitContext context = session.FigureCommitContext();
        ASSERT_TRUE(CommitFigure(context, {kDotM, 7, 0}, figure));
    }
    // The registry of the document saved now and opened again.
    FigureRegistry SavedAndReopened() {
        const std::string path = home.File("doc.svxo");
        EXPECT_TRUE(session.SaveDocumentAs(path));
        DotPage reopened;
        EXPECT_TRUE(LoadDocument(reopened, path));
        return reopened.Registry();
    }
};

TEST_F(FigureUndoTest, AnUndoneFigureCannotBePickedAppliedOrSaved) {
    Draw(CircleFigure({200, 200}, {250, 200}));
    Draw(CircleFigure({400, 400}, {450, 400}));
    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);
    EXPECT_EQ(page.Cell(450, 400), kNoDot);

    // The undone circle is not there to choose: the click takes the one on the page.
    ASSERT_TRUE(editor.PickNearest({400, 452}));
    EXPECT_EQ(editor.Index(), 0);
    ASSERT_TRUE(editor.ChooseKind(kFigureCircle));
    EXPECT_FALSE(editor.Step(true));
    editor.Apply(false);
    EXPECT_EQ(page.Cell(450, 400), kNoDot) << "Apply drew the undone circle back";
    EXPECT_EQ(SavedAndReopened().UsedCount(), 1);

    // Redo brings it back, for the editor and the figure file alike.
    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);  // the Apply
    ASSERT_EQ(session.Redo(), UndoStore::Step::Done);
    ASSERT_EQ(session.Redo(), UndoStore::Step::NothingToDo) << "the Apply cut the redo chain";
}

TEST_F(FigureUndoTest, UndoAndRedoOfAnAppliedEditFollowTheRecordAndTheCopy) {
    Draw(LineFigure({100, 100}, {150, 120}));
    const RegisteredFigure drawn = registry.Entry(0);
    ASSERT_TRUE(editor.PickNearest({125, 110}));
    editor.SetRatio(200);
    editor.Apply(false);
    const RegisteredFigure edited = registry.Entry(0);
    ASSERT_NE(edited, drawn);

    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);
    EXPECT_EQ(registry.Entry(0), drawn) << "the record describes the line on the page";
    ASSERT_TRUE(editor.FollowRegistry());
    EXPECT_EQ(editor.Copy(), drawn);
    ASSERT_EQ(session.Redo(), UndoStore::Step::Done);
    ASSERT_TRUE(editor.FollowRegistry());
    EXPECT_EQ(editor.Copy(), edited);
    EXPECT_EQ(page.Cell(200, 140), kDotM);

    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);
    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);  // the line's own commit
    EXPECT_EQ(registry.UsedCount(), 0);
    EXPECT_FALSE(editor.FollowRegistry()) << "no line is left to edit";
    EXPECT_EQ(session.toolMode, kNoFigureChosen);

    ASSERT_EQ(session.Redo(), UndoStore::Step::Done);
    ASSERT_EQ(session.Redo(), UndoStore::Step::Done);
    EXPECT_EQ(registry.Entry(0), edited);
    EXPECT_EQ(SavedAndReopened().Entry(0), edited);

    // Back to the line as drawn: erasing it removes the dots that are really there.
    ASSERT_EQ(session.Undo(), UndoStore::Step::Done);
    ASSERT_TRUE(editor.PickNearest({125, 110}));
    editor.Erase(false);
    EXPECT_EQ(page.Cell(100, 100), kNoDot);
    EXPECT_EQ(page.Cell(150, 120), kNoDot);
}

}  // namespace
// Figures at the edge of what a record may hold: every pick, ratio and move is computed without
// overflow (the sanitizer build checks it) and keeps the copy within the limits, so that the
// record written back loads again.
TEST_F(FigureEditorTest, FiguresAtTheLimitsStayWithinThem) {
    constexpr int L = kFigureCoordinateLimit;
    const RegisteredFigure records[] = {
        Record(kFigureLine, -L, -L, L, L),           Record(kFigureArc, -L, L, L, -L, L, L),
        Record(kFigureTriangle, L, L, -L, L, L, -L), Record(kFigureCircle, L, -L, -L, L),
        Record(kFigureRectangle, 0, 0, L, L),
    };
    for (const RegisteredFigure& record : records) {
        SCOPED_TRACE(record[0]);
        registry.Clear();
        Register(record);
        ASSERT_TRUE(editor.ChooseKind(record[0]));
        NearestFigure(registry, {0, 0});  // the pick measures every record
        for (int round = 0; round < 3; ++round) {
            editor.SetRatio(kMaxRatio);
            for (int i = 0; i < 20; ++i) editor.Move(MoveDirection(i % 4), 32, i % 3 == 0);
            EXPECT_TRUE(FigureFitsThePage(editor.Copy()));
            editor.Apply(false);
            EXPECT_TRUE(FigureFitsThePage(registry.Entry(editor.Index())));
        }
        // Far past the limit, a move stops at it.
        for (int i = 0; i < 700; ++i) editor.Move(MoveDirection::Right, 32, false);
        EXPECT_EQ(editor.Copy()[3], L);
    }
}

}  // namespace vixo
