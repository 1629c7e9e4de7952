// The document commands without a window.
#include <gtest/gtest.h>

#include <QDir>

#include "EditorSession.h"
#include "TempHome.h"
#include "TextFile.h"

namespace vixo {
namespace {

// A small A4 document that the tests open. They rely on it holding an L dot at (27, 909).
const std::string kSample = "VIXOA4,415,909\r\n2AKOYALOY\r\n3AAbY";

// Counts each kind of session notification separately, so tests can check how many of each were
// sent.
class CountingObserver : public SessionObserver {
public:
    void DocumentReplaced() override { ++replaced; }
    void TitleChanged() override { ++titles; }
    void HistoryChanged() override { ++histories; }
    void PageRestored() override { ++restored; }
    void ToolModeEntered() override { ++modes; }
    void DrawingChanged() override { ++drawings; }
    void UndoTurnedOff() override { ++undoOff; }
    int replaced = 0, titles = 0, histories = 0, restored = 0, modes = 0, drawings = 0, undoOff = 0;
};

class EditorSessionTest : public ::testing::Test {
protected:
    // Settings and the undo folder both live in the temporary home. The observer is attached after
    // construction, so only later notifications are counted.
    EditorSessionTest() : session(DefaultSettings(home.Path() + "/"), home.File("undo")) {
        session.AddObserver(&observer);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = home.File(name);
        EXPECT_TRUE(WriteFileAtomically(path, text));
        return path;
    }
    static std::string Read(const std::string& path) {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }
    // Puts one plain M dot and writes a snapshot, like a finished drawing step.
    void Draw(int x, int y) {
        session.Page().PutDot(x, y, kPutPlain, kDotM);
        session.WriteSnapshot();
    }

    test::TempHome home;
    EditorSession session;
    CountingObserver observer;
};

TEST_F(EditorSessionTest, StartsOnANewUnmodifiedDocumentWithItsFirstSnapshot) {
    // A new session is on NewSVXO.svxo in the home folder. Its title ends with the paper, and the
    // undo store already holds one snapshot.
    EXPECT_EQ(session.DocumentPath(), home.File("NewSVXO.svxo"));
    EXPECT_EQ(session.Title(), "  Vixo NQ ver.1.02 -- " + home.File("NewSVXO.svxo") + "  [A4]");
    EXPECT_EQ(session.UndoPosition(), 1);
    EXPECT_FALSE(session.Page().Modified());
    EXPECT_EQ(session.toolMode, session.settings.drawing.basicMode);
}

TEST_F(EditorSessionTest, OpenSaveAndOverwriteKeepPathHistoryAndFlag) {
    const std::string doc = Write("doc.svxo", kSample);
    ASSERT_TRUE(session.OpenDocument(doc));
    EXPECT_EQ(session.DocumentPath(), doc);
    EXPECT_EQ(session.Page().Cell(27, 909), kDotL);
    EXPECT_EQ(session.History().PathOf(0), doc);
    EXPECT_EQ(observer.replaced, 1);

    // A failed open returns false and keeps the current path and page.
    EXPECT_FALSE(session.OpenDocument(home.File("missing.svxo")));
    EXPECT_EQ(session.DocumentPath(), doc);
    EXPECT_EQ(session.Page().Cell(27, 909), kDotL);

    Draw(100, 100);
    EXPECT_TRUE(session.Page().Modified());
    // "drawing" as the dialog gives it with its default extension: written as ".svxo".
    ASSERT_TRUE(session.SaveDocumentAs(home.File("drawing.vxo")));
    EXPECT_EQ(session.DocumentPath(), home.File("drawing.svxo"));
    EXPECT_FALSE(session.Page().Modified());
    EXPECT_EQ(session.History().PathOf(0), home.File("drawing.svxo"));
    EXPECT_EQ(session.History().PathOf(1), doc);
    // SaveWouldReplace judges the name as it would be written, so drawing.vxo reports the existing
    // drawing.svxo.
    EXPECT_TRUE(EditorSession::SaveWouldReplace(home.File("drawing.vxo")));

    // With noBackup at 0, the overwrite keeps the previous file content as drawing.bak.
    session.settings.folders.noBackup = 0;
    Draw(101, 100);
    const std::string first = Read(home.File("drawing.svxo"));
    ASSERT_TRUE(session.OverwriteSave());
    EXPECT_EQ(Read(home.File("drawing.bak")), first);

    // A save that fails says so and leaves the flag.
    Draw(102, 100);
    // The folder no/such does not exist under the home, so the save fails.
    EXPECT_FALSE(session.SaveDocumentAs(home.File("no/such/x.svxo")));
    EXPECT_TRUE(session.Page().Modified());
}

TEST_F(EditorSessionTest, UndoAndRedoWaitForAnOperationAndMarkThePageModified) {
    const std::string doc = Write("doc.svxo", kSample);
    ASSERT_TRUE(session.OpenDocument(doc));
    Draw(10, 10);
    Draw(20, 10);
    ASSERT_TRUE(session.OverwriteSave());

    // A click in progress holds undo back in the current mode.
    session.tool.clickState = 1;
    EXPECT_EQ(session.Undo(), UndoStore::Step::NothingToDo);
    // Braille writing ignores the pending click, so the same undo now goes through.
    session.toolMode = Code(ToolModeId::BrailleWriting);
    EXPECT_EQ(session.Undo(), UndoStore::Step::Done) << "braille writing is not held up";
    // That undo reverts the second Draw, leaving (20,10) empty.
    EXPECT_EQ(session.Page().Cell(20, 10), 0);
    EXPECT_TRUE(session.Page().Modified()) << "the page differs from the saved file";
    EXPECT_EQ(observer.restored, 1);

    session.tool.clickState = 0;
    EXPECT_EQ(session.Undo(), UndoStore::Step::Done);
    EXPECT_EQ(session.Undo(), UndoStore::Step::NothingToDo) << "not past the opened state";
    // Redo returns to the state after the first Draw.
    EXPECT_EQ(session.Redo(), UndoStore::Step::Done);
    EXPECT_EQ(session.Page().Cell(10, 10), kDotM);
}

TEST_F(EditorSessionTest, NewDocumentAndPaper) {
    Draw(5, 5);
    // TogglePaper switches A4 to B5, updates the title and marks the page modified.
    session.TogglePaper();
    EXPECT_EQ(session.Page().GetPaper(), Paper::B5);
    EXPECT_TRUE(session.Title().ends_with("  [B5]"));
    EXPECT_TRUE(session.Page().Modified());
    // NewDocument clears the cells but keeps the paper. It clears the flag, restarts undo at one
    // snapshot and notifies a replacement once.
    session.NewDocument();
    EXPECT_EQ(session.Page().Cell(5, 5), 0);
    EXPECT_EQ(session.Page().GetPaper(), Paper::B5) << "a new document keeps the paper";
    EXPECT_FALSE(session.Page().Modified());
    EXPECT_EQ(session.UndoPosition(), 1);
    EXPECT_EQ(observer.replaced, 1);
}

TEST_F(EditorSessionTest, ModeEntryKeepsThePreviousModeOnlyWhenItWasUsed) {
    const int line = Code(ToolModeId::Line);
    const int circle = Code(ToolModeId::Circle);
    // Line is entered and left unused, so the earlier Freehand stays as the previous mode.
    session.EnterToolMode(line);
    session.EnterToolMode(circle);
    EXPECT_EQ(session.previousToolMode, Code(ToolModeId::Freehand)) << "Line was not used";
    session.tool.freshEntry = false;  // a figure was drawn in Circle
    session.tool.clickState = 1;
    session.Page().DrawnDots().Append(kDotM, 1, 1);
    // Entering with filter 2 resets the click state, takes the filter and empties the drawn-dot
    // list.
    session.EnterToolMode(Code(ToolModeId::CopyToClipboard), 2);
    EXPECT_EQ(session.previousToolMode, circle);
    EXPECT_EQ(session.tool.clickState, 0);
    EXPECT_EQ(session.tool.targetFilter, 2);
    EXPECT_EQ(session.Page().DrawnDots().Count(), 0);
    // A menu-only mode never becomes the previous mode, used or not.
    session.tool.freshEntry = false;
    session.EnterToolMode(line);
    EXPECT_EQ(session.previousToolMode, circle);
    EXPECT_EQ(session.tool.targetFilter, 2) << "filter 0 keeps it";
    // Four mode entries give four notifications.
    EXPECT_EQ(observer.modes, 4);

    // 40 is above kMaxInterval, so the interval is clamped to it.
    session.SetInterval(40);
    EXPECT_EQ(session.drawing.interval, kMaxInterval);
    session.SetDotKind(kDotLL);
    // SetInterval and SetDotKind each send one drawing change.
    EXPECT_EQ(observer.drawings, 2);
}

// Nobody may rely on an undo that is not there: the first snapshot that cannot be written
// turns undo off and says so, once.
TEST_F(EditorSessionTest, SnapshotThatCannotBeWrittenTurnsUndoOffOnce) {
    EXPECT_FALSE(session.UndoIsOff());
    Draw(1, 1);
    // A plain file takes the undo folder's place, so the next snapshots cannot be written.
    ASSERT_TRUE(QDir(QString::fromStdString(home.File("undo"))).removeRecursively());
    Write("undo", "a file where the folder was");
    Draw(2, 2);
    // Two failing snapshots still notify only once.
    Draw(3, 3);
    EXPECT_TRUE(session.UndoIsOff());
    EXPECT_EQ(observer.undoOff, 1);
    // rfind at position 0 checks that the message begins with this text.
    EXPECT_EQ(session.UndoOffMessage().rfind("Undo is off: cannot write " + home.File("undo"), 0),
              0u)
        << session.UndoOffMessage();

    // A folder that cannot be made at all: off from the first snapshot on.
    EditorSession blocked(DefaultSettings(home.Path() + "/"), home.File("undo") + "/below");
    EXPECT_TRUE(blocked.UndoIsOff());
    EXPECT_EQ(blocked.UndoOffMessage(),
              "Undo is off: cannot write " + home.File("undo") + "/below");
}

TEST(EditorSessionWithoutUndo, CountsSnapshotsForScripts) {
    test::TempHome home;
    // This session is built with no undo folder.
    EditorSession session(DefaultSettings(home.Path() + "/"));
    CommitContext context = session.FigureCommitContext();
    // Committing one line figure writes the second snapshot.
    CommitFigure(context, session.drawing, LineFigure({0, 0}, {40, 0}));
    EXPECT_EQ(session.SnapshotsWritten(), 2);  // the first one, then the figure's
    // Without an undo folder, undo has nothing to do.
    EXPECT_EQ(session.Undo(), UndoStore::Step::NothingToDo);
}

}  // namespace
}  // namespace vixo
