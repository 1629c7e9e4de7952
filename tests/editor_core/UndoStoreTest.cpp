/*
 * Tests UndoStore, which saves the page and braille position as numbered snapshot files in an
 * UndoFolder and restores them on Undo and Redo. The fixture's Draw puts a dot at row 10 and then
 * writes a snapshot, as each committed change does. The tests check the undo position counting,
 * how a new snapshot drops the redo chain, and what snapshots leave alone (paper, modified flag,
 * picked figure). They also cover failed reads and writes and the snapshot text format. The last
 * tests check that each editor process gets its own folder, and that a dead process's folder is
 * removed by the next one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TempHome.h"
#include "TextFile.h"
#include "UndoStore.h"

namespace vixo {
namespace {

class UndoStoreTest : public ::testing::Test {
protected:
    void Draw(int x, int kind = kDotM) {
        page.PutDot(x, 10, kPutPlain, kind);
        store.WriteSnapshot(page, position);
    }
    test::TempHome home;
    UndoFolder folder{home.File("VxoBackFiles")};
    UndoStore store{folder};
    DotPage page;
    BraillePosition position;
};

TEST_F(UndoStoreTest, ThreeFiguresUndoneBackToTheOpenedState) {
    // The opened state is snapshot 0, so after three draws UndoPosition is 4. Undo can go back
    // only to this snapshot, where UndoPosition is 1.
    store.WriteSnapshot(page, position);  // the opened document
    Draw(1), Draw(2), Draw(3);
    EXPECT_EQ(store.UndoPosition(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.Undo(page, position), UndoStore::Step::Done);
    EXPECT_TRUE(page.IsEmpty());
    EXPECT_EQ(store.Undo(page, position), UndoStore::Step::NothingToDo);
    EXPECT_EQ(store.UndoPosition(), 1);
    // Redo reads snapshot 1, which holds only the first dot.
    EXPECT_EQ(store.Redo(page, position), UndoStore::Step::Done);
    EXPECT_EQ(page.Cell(1, 10), kDotM);
    EXPECT_EQ(page.Cell(2, 10), kNoDot);
}

TEST_F(UndoStoreTest, NewSnapshotAfterUndoDiscardsTheRedoChain) {
    store.WriteSnapshot(page, position);
    Draw(1), Draw(2);
    store.Undo(page, position);
    // After the undo, UndoPosition is 2. Draw(5) writes snapshot 2 over the undone one, leaving
    // three snapshots and nothing to redo.
    Draw(5);
    EXPECT_EQ(store.Redo(page, position), UndoStore::Step::NothingToDo);
    EXPECT_EQ(store.NewestCount(), 3);
}

TEST_F(UndoStoreTest, UndoKeepsPaperAndModifiedFlag) {
    page.SetPaperSize(0);
    store.WriteSnapshot(page, position);
    Draw(1);
    // Paper size 1 is A4. Undo restores the dots but keeps this paper and the modified flag set
    // after the snapshot.
    page.SetPaperSize(1);
    page.MarkModified();
    store.Undo(page, position);
    EXPECT_EQ(page.GetPaper(), Paper::A4);
    EXPECT_TRUE(page.ModifiedPanelShown());
}

TEST_F(UndoStoreTest, RegisteredFiguresFollowUndoAndRedo) {
    // Each figure is registered, then its snapshot written, as a commit does.
    const auto drawFigure = [&](int x) {
        // Column 3 of a registry entry holds the start x, which is what the checks below read
        // back.
        page.Registry().RegisterFigure(101, kDotM, 7, x, 10, x + 50, 10, 0, 0, 0);
        Draw(x);
    };
    store.WriteSnapshot(page, position);
    drawFigure(100);
    drawFigure(200);
    page.Registry().picked = page.Registry().Entry(1);
    page.Registry().pickedIndex = 1;

    ASSERT_EQ(store.Undo(page, position), UndoStore::Step::Done);
    EXPECT_EQ(page.Registry().UsedCount(), 1);
    EXPECT_EQ(page.Registry().Entry(1)[0], 0) << "the undone line is gone from the registry";
    // The picked entry is a copy taken before undo, so it still shows the undone figure.
    EXPECT_EQ(page.Registry().picked[3], 200) << "the picked copy is the editor's to follow";
    ASSERT_EQ(store.Undo(page, position), UndoStore::Step::Done);
    EXPECT_EQ(page.Registry().UsedCount(), 0);

    ASSERT_EQ(store.Redo(page, position), UndoStore::Step::Done);
    ASSERT_EQ(store.Redo(page, position), UndoStore::Step::Done);
    EXPECT_EQ(page.Registry().UsedCount(), 2);
    EXPECT_EQ(page.Registry().Entry(0)[3], 100);
    EXPECT_EQ(page.Registry().Entry(1)[3], 200);

    // A new figure after an undo: the redo chain and the undone figure are gone for good.
    store.Undo(page, position);
    // The new figure's snapshot replaces the undone one, so the figure at 200 cannot come back.
    drawFigure(300);
    EXPECT_EQ(store.Redo(page, position), UndoStore::Step::NothingToDo);
    EXPECT_EQ(page.Registry().UsedCount(), 2);
    store.Undo(page, position);
    EXPECT_EQ(page.Registry().UsedCount(), 1);
    EXPECT_EQ(page.Registry().Entry(0)[3], 100);

    // A snapshot that cannot be read leaves the figures as they are, with the dots.
    store.Redo(page, position);
    // UndoPosition is 3 here, so the next undo needs snapshot 1. Without it, the undo fails, and
    // the dots and both figures stay.
    QFile::remove(QString::fromStdString(folder.SnapshotPath(1)));
    EXPECT_EQ(store.Undo(page, position), UndoStore::Step::Failed);
    EXPECT_EQ(page.Registry().UsedCount(), 2);
}

TEST_F(UndoStoreTest, BraillePositionTravelsWithTheSnapshot) {
    position = {19, 42};
    store.WriteSnapshot(page, position);
    position = {38, 84};
    Draw(1);
    store.Undo(page, position);
    EXPECT_EQ(position.x, 19);
    EXPECT_EQ(position.y, 42);
}

TEST_F(UndoStoreTest, UnreadableSnapshotFailsAndLeavesThePosition) {
    store.WriteSnapshot(page, position);
    Draw(1), Draw(2);
    ASSERT_TRUE(RemoveFile(folder.SnapshotPath(1)));
    EXPECT_EQ(store.Undo(page, position), UndoStore::Step::Failed);
    // The position does not move on failure, so each later undo tries the same missing file again.
    EXPECT_EQ(store.UndoPosition(), 3);
    EXPECT_EQ(page.Cell(2, 10), kDotM) << "a failed undo leaves the page";
    store.Undo(page, position);  // still failing, still in place
    EXPECT_EQ(store.UndoPosition(), 3);
}

TEST_F(UndoStoreTest, UnwritableSnapshotIsSkippedSilently) {
    store.WriteSnapshot(page, position);
    // With its folder gone, the store cannot write snapshots. It does not count them, so
    // UndoPosition and NewestCount stay at 1 and no error is raised.
    QDir(QString::fromStdString(folder.Path())).removeRecursively();
    Draw(1);
    EXPECT_EQ(store.UndoPosition(), 1);
    EXPECT_EQ(store.NewestCount(), 1);
}

TEST(UndoSnapshot, FormatAndDamagedTriples) {
    DotPage page;
    page.SetCellRaw(0, 909, kDotL);
    page.SetCellRaw(599, 0, kDotHidden);
    // The format is the dot count, one "x y kind" line per dot in column order, then the braille
    // position. Lines are separated by CR LF, with none after the last.
    EXPECT_EQ(SnapshotText(page, {7, 8}), "2\r\n0 909 3\r\n599 0 4\r\n7 8");

    DotPage restored;
    restored.SetCellRaw(1, 1, kDotM);
    BraillePosition position;
    // Bare LF is accepted as a line end. Only "5 5 2" lies on the 600 by 910 page; triples off it
    // are skipped, even though the count says 4.
    ReadSnapshotText(restored, "4\n600 0 2\n5 5 2\n-1 3 3\n6 910 1\n2 3", position);
    EXPECT_EQ(restored.Cell(1, 1), kNoDot) << "reading clears the cells first";
    EXPECT_EQ(restored.Cell(5, 5), kDotM);
    EXPECT_EQ(position.x, 2);
    EXPECT_EQ(position.y, 3);
}

// Dots on both sides of every eight-cell boundary the writer skips empty cells by, in the
// first, a middle and the last column, and at the end of a column: each comes out once, in
// column order, and reads back.
TEST(UndoSnapshot, DotsBesideEmptyRunsAreAllWritten) {
    DotPage page;
    int kind = kDotS;
    for (int x : {0, 1, 300, 599}) {
        // These rows sit on both sides of the multiples of 8 and at the end of the column. Kinds
        // cycle from kDotS through kDotHidden, so every kind appears.
        for (int y : {0, 6, 7, 8, 9, 15, 16, 17, 455, 900, 901, 902, 903, 908, 909}) {
            page.SetCellRaw(x, y, kind);
            kind = kind == kDotHidden ? kDotS : kind + 1;
        }
    }
    std::string expected;
    int count = 0;
    // The expected text is built by a plain scan of every cell in column order.
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            if (!page.Cell(x, y)) continue;
            expected += std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(page.Cell(x, y)) + "\r\n";
            ++count;
        }
    }
    const std::string text = SnapshotText(page, {3, 4});
    EXPECT_EQ(text, std::to_string(count) + "\r\n" + expected + "3 4");

    DotPage restored;
    BraillePosition position;
    ReadSnapshotText(restored, text, position);
    EXPECT_TRUE(std::equal(page.Cells(), page.Cells() + kPageCells, restored.Cells()));
    // An empty page writes a zero count and the position, with no dot lines.
    EXPECT_EQ(SnapshotText(DotPage(), {0, 0}), "0\r\n0 0");
}

TEST(UndoFolders, TwoEditorsKeepTheirOwnFolders) {
    test::TempHome home;
    const std::string root = home.File("VxoBackFiles");
    auto first = std::make_unique<UndoFolder>(root);
    UndoFolder second(root);
    ASSERT_FALSE(first->Path().empty());
    ASSERT_FALSE(second.Path().empty());
    EXPECT_NE(first->Path(), second.Path());

    DotPage page;
    UndoStore store(second);
    store.WriteSnapshot(page, {});
    // Creating another folder on the same root keeps the running editor's snapshot.
    UndoFolder third(root);  // starting another editor removes nothing of a running one
    EXPECT_TRUE(FileExists(second.SnapshotPath(0)));

    const std::string firstPath = first->Path();
    // Destroying an UndoFolder removes its own folder only, and the second one's snapshot stays.
    first.reset();  // closing removes the folder
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(firstPath)));
    EXPECT_TRUE(FileExists(second.SnapshotPath(0)));
}

TEST(UndoFolders, FolderOfAnEditorThatDiedIsRemovedAtTheNextStart) {
    test::TempHome home;
    const std::string root = home.File("VxoBackFiles");
    pid_t child = fork();
    if (child == 0) {
        // An editor that crashes: its folder and lock stay behind.
        auto* folder = new UndoFolder(root);
        DotPage page;
        UndoStore store(*folder);
        store.WriteSnapshot(page, {});
        _exit(folder->Path().empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    QDir rootDir(QString::fromStdString(root));
    ASSERT_EQ(rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    // Starting a new folder removes the dead process's folder, leaving only its own.
    UndoFolder next(root);
    EXPECT_EQ(rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(QString::fromStdString(next.Path())).fileName()});
}

}  // namespace
}  // namespace vixo
