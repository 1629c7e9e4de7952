// Writing cells into the page: word wrapping, cell boxes, the page end, line registration and
// the undo snapshot of each write.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TempHome.h"
#include "BrailleTestSupport.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleWriter.h"
#include "braille/TranslateText.h"

namespace vixo {
namespace {

using test::Cells;

// The writer's geometry is checked with cells of the literal tables, one cell per letter.
BrailleCells LiteralCells(std::string_view text) {
    return TranslateText(text, BrailleNotation::Literal);
}

class BrailleWriting : public ::testing::Test {
protected:
    WriteResult Write(int x, int y, const BrailleCells& cells, bool landscape = false) {
        return WriteCells(page, {x, y}, cells, landscape, lines, snapshot);
    }
    std::string CellAt(int x, int y, bool landscape = false) const {
        return CellDotNumbers(ReadCell(page, {x, y}, landscape));
    }
    int CountKind(int kind) const {
        int count = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) count += page.Cell(x, y) == kind;
        }
        return count;
    }

    DotPage page;
    BrailleLineLists lines;
    std::vector<BraillePosition> snapshots;
    SnapshotWriter snapshot = [this](const DotPage&, BraillePosition at) {
        snapshots.push_back(at);
    };
};

TEST_F(BrailleWriting, TwoWordsGoSideBySideWithTheirBlank) {
    const WriteResult result = Write(0, 0, LiteralCells("ab cd"));
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(CellAt(0, 0), "1");
    EXPECT_EQ(CellAt(19, 0), "12");
    EXPECT_EQ(CellAt(38, 0), "0");
    EXPECT_EQ(CellAt(57, 0), "14");
    EXPECT_EQ(CellAt(76, 0), "145");
    EXPECT_EQ(CountKind(kDotM), 8);
    // Dots 7 across and 8 down inside the cell.
    EXPECT_EQ(page.Cell(19, 8), kDotM);
    EXPECT_EQ(page.Cell(76 + 7, 0), kDotM);
    EXPECT_EQ(page.Cell(76 + 7, 8), kDotM);
    EXPECT_EQ(result.position, (CellOrigin{95, 0}));
    EXPECT_EQ(result.cellsWritten, 5);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].x, 95);
    EXPECT_EQ(snapshots[0].y, 0);
    ASSERT_EQ(lines.portrait.Count(), 1);
    EXPECT_EQ(lines.portrait[0], (BrailleLine{0, 0, 76}));
    EXPECT_EQ(lines.landscape.Count(), 0);
}

TEST_F(BrailleWriting, AWordThatDoesNotFitMovesWholeToTheNextLine) {
    // At 570 the three-cell word would end past the page width + 8.
    const WriteResult result = Write(532, 0, LiteralCells("a bcd"));
    EXPECT_EQ(CellAt(532, 0), "1");
    EXPECT_EQ(CellAt(570, 0), "0");
    EXPECT_EQ(CellAt(0, 42), "12");
    EXPECT_EQ(CellAt(19, 42), "14");
    EXPECT_EQ(CellAt(38, 42), "145");
    EXPECT_EQ(result.position, (CellOrigin{57, 42}));
    ASSERT_EQ(lines.portrait.Count(), 2);
    EXPECT_EQ(lines.portrait[0], (BrailleLine{532, 0, 551}));
    EXPECT_EQ(lines.portrait[1], (BrailleLine{0, 42, 38}));
}

TEST_F(BrailleWriting, APositionPastTheLineEndStartsTheNextWordOnANewLine) {
    // "a" and its blank end at 608, past the line end: "b" goes to the next line.
    const WriteResult result = Write(570, 0, LiteralCells("a b"));
    EXPECT_EQ(CellAt(570, 0), "1");
    EXPECT_EQ(CellAt(0, 42), "12");
    EXPECT_EQ(result.position, (CellOrigin{19, 42}));
}

TEST_F(BrailleWriting, AWordLongerThanALineIsCutAtThePageEdge) {
    const WriteResult result = Write(0, 0, LiteralCells(std::string(40, 'a') + " b"));
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    // The long word first moves to a new line, then fills it up to x = 589.
    EXPECT_EQ(CellAt(0, 0), "0");
    EXPECT_EQ(CellAt(0, 42), "1");
    EXPECT_EQ(CellAt(589, 42), "1");
    for (int y = 0; y < kPageRows; ++y) EXPECT_EQ(page.Cell(599, y), kNoDot);
    EXPECT_EQ(CountKind(kDotM), 32 + 2);
    // The next word starts the line after.
    EXPECT_EQ(CellAt(0, 84), "12");
}

TEST_F(BrailleWriting, RewritingReplacesMDotsInTheCellBoxesAndKeepsOtherKinds) {
    Write(0, 0, Cells("123 123"));
    page.PutDot(7, 0, kPutPlain, kDotL);    // dot 4 of the first cell
    page.PutDot(10, 18, kPutPlain, kDotM);  // stray M dot inside the first box
    page.PutDot(3, 5, kPutPlain, kDotS);    // S dot inside the box
    page.PutDot(12, 0, kPutPlain, kDotM);   // between two boxes
    Write(0, 0, Cells("145 145"));
    EXPECT_EQ(CellAt(0, 0), "15");  // dot 4 is still the L dot, which is not braille
    EXPECT_EQ(page.Cell(7, 0), kDotL);
    EXPECT_EQ(page.Cell(0, 16), kNoDot);
    EXPECT_EQ(page.Cell(10, 18), kNoDot);
    EXPECT_EQ(page.Cell(3, 5), kDotS);
    EXPECT_EQ(page.Cell(12, 0), kDotM);
    EXPECT_EQ(CellAt(19, 0), "145");
}

TEST_F(BrailleWriting, ThePageEndStopsTheWriteAndKeepsWhatWasWritten) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "ab ";
    const WriteResult result = Write(0, 882, LiteralCells(text));
    EXPECT_EQ(result.outcome, WriteOutcome::CanNotWriteMore);
    EXPECT_EQ(CellAt(0, 882), "1");
    EXPECT_EQ(CellAt(570, 882), "1");
    EXPECT_EQ(CellAt(589, 882), "12");
    EXPECT_EQ(CountKind(kDotM), 11 * 3);
    EXPECT_EQ(result.position.y, 882);
    ASSERT_EQ(snapshots.size(), 1u);  // the snapshot is written all the same
    EXPECT_STREQ(kCanNotWriteMoreMessage, "Can not write more.");

    // A further write at the stored position cannot write anything, and changes nothing.
    const WriteResult again = Write(result.position.x, result.position.y, LiteralCells("c"));
    EXPECT_EQ(again.outcome, WriteOutcome::CanNotWriteMore);
    EXPECT_EQ(again.cellsWritten, 0);
    EXPECT_EQ(again.position, result.position);
    EXPECT_EQ(snapshots.size(), 1u);
}

TEST_F(BrailleWriting, AWriteThatPutsNoCellChangesNothing) {
    // Positions where no whole cell fits: below the last cell row of a portrait page, beyond
    // the last cell column of a landscape page.
    const struct {
        CellOrigin at;
        bool landscape;
    } cases[] = {{{0, 895}, false}, {{300, 894}, false}, {{585, 909}, true}, {{590, 400}, true}};
    for (const auto& c : cases) {
        page.ClearPage();
        snapshots.clear();
        // M dots of the braille above, inside the box a cell at the position would clear.
        page.PutDot(c.at.x + 2, c.at.y - 2, kPutPlain, kDotM);
        const WriteResult result = Write(c.at.x, c.at.y, LiteralCells("ab cd"), c.landscape);
        EXPECT_EQ(result.outcome, WriteOutcome::CanNotWriteMore) << c.at.x << "," << c.at.y;
        EXPECT_EQ(result.cellsWritten, 0);
        EXPECT_EQ(result.position, c.at);
        EXPECT_TRUE(snapshots.empty());
        EXPECT_EQ(CountKind(kDotM), 1);
        EXPECT_EQ(page.Cell(c.at.x + 2, c.at.y - 2), kDotM);
        EXPECT_EQ(lines.For(c.landscape).Count(), 0);
    }
}

TEST_F(BrailleWriting, OnAB5PageTheLinesEndAtItsWidthAndHeight) {
    page.SetPaperSize(0);
    // The long word moves to the line at 630, the last one a cell fits on, and fills it up to
    // x = 456; the cell at 475 would reach past the 480 dots of the width.
    const WriteResult result = Write(0, 588, LiteralCells(std::string(30, 'a') + " b"));
    EXPECT_EQ(result.outcome, WriteOutcome::CanNotWriteMore);
    EXPECT_EQ(CellAt(0, 630), "1");
    EXPECT_EQ(CellAt(456, 630), "1");
    EXPECT_EQ(CountKind(kDotM), 25);
    for (int x = 480; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) ASSERT_EQ(page.Cell(x, y), kNoDot);
    }
    EXPECT_EQ(Write(0, 630, LiteralCells("b")).outcome, WriteOutcome::Written);
    EXPECT_EQ(CellAt(0, 630), "12");
}

TEST_F(BrailleWriting, EveryWordIsWrittenHoweverManyAndCode127IsABlank) {
    BrailleCells cells;
    for (int i = 0; i < 45; ++i) {
        cells.push_back(CellFromDotNumbers(1));
        cells.push_back(i % 2 ? kBlankCell : kWrittenAsBlank);
    }
    const WriteResult result = Write(0, 0, cells);
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(CountKind(kDotM), 45);
    EXPECT_EQ(result.cellsWritten, 90);
}

TEST_F(BrailleWriting, LandscapeCellsRunUpThePageAndLinesAcross) {
    const int h = page.Height();
    const WriteResult result = Write(0, h - 1, LiteralCells("ab d"), true);
    EXPECT_EQ(page.Cell(0, h - 1), kDotM);           // a: dot 1
    EXPECT_EQ(page.Cell(0, h - 20), kDotM);          // b: dot 1 one cell further
    EXPECT_EQ(page.Cell(8, h - 20), kDotM);          // b: dot 2 eight across
    EXPECT_EQ(page.Cell(0, h - 1 - 57 - 7), kDotM);  // d: dot 4 seven up
    EXPECT_EQ(CellAt(0, h - 1 - 57, true), "145");
    EXPECT_EQ(result.position, (CellOrigin{0, h - 1 - 76}));
    ASSERT_EQ(lines.landscape.Count(), 1);
    EXPECT_EQ(lines.landscape[0], (BrailleLine{0, h - 1, h - 1 - 57}));
    EXPECT_EQ(lines.portrait.Count(), 0);

    // A long text wraps to the next line 42 across.
    Write(0, 25, LiteralCells("abc"), true);
    EXPECT_EQ(CellAt(42, h - 1, true), "1");
}

TEST_F(BrailleWriting, LandscapeLinesWrapCutAndEndAtThePageEdges) {
    const int h = page.Height();  // 910: cells of a line at y = 909, 890, ..., 16
    // From y = 903, 48 letters reach y - 19 * 48 = -9 and just fit on the line; the blank
    // after them would lie above the page and is skipped, and "b" starts the next line.
    WriteResult result = Write(0, 903, LiteralCells(std::string(48, 'a') + " b"), true);
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(CellAt(0, 903, true), "1");
    EXPECT_EQ(CellAt(0, 10, true), "1");
    EXPECT_EQ(CellAt(42, h - 1, true), "12");
    EXPECT_EQ(CountKind(kDotM), 48 + 2);
    EXPECT_EQ(result.position, (CellOrigin{42, h - 1 - 19}));

    // 49 letters do not fit: the word moves to the next line and is cut there.
    page.ClearPage();
    result = Write(0, h - 1, LiteralCells(std::string(49, 'a') + " b"), true);
    EXPECT_EQ(CellAt(0, h - 1, true), "0");
    EXPECT_EQ(CellAt(42, 16, true), "1");
    EXPECT_EQ(CellAt(84, h - 1, true), "12");
    EXPECT_EQ(CountKind(kDotM), 48 + 2);

    // The line at x = 546 is the last: the next one (588) lies beyond width - 20.
    page.ClearPage();
    std::string words;
    for (int i = 0; i < 20; ++i) words += "ab ";
    result = Write(546, h - 1, LiteralCells(words), true);
    EXPECT_EQ(result.outcome, WriteOutcome::CanNotWriteMore);
    EXPECT_EQ(CellAt(546, 54, true), "1");
    EXPECT_EQ(CellAt(546, 35, true), "12");
    EXPECT_EQ(CountKind(kDotM), 16 * 3);
    EXPECT_EQ(result.position, (CellOrigin{546, -3}));
    for (int x = 588; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) ASSERT_EQ(page.Cell(x, y), kNoDot);
    }
}

TEST_F(BrailleWriting, EachWriteStoresOneUndoSnapshot) {
    test::TempHome home;
    UndoFolder folder(home.File("undo"));
    ASSERT_FALSE(folder.Path().empty());
    UndoStore undo(folder);
    WriteCells(page, {0, 0}, LiteralCells("ab cd"), false, lines, undo);
    WriteCells(page, {0, 42}, LiteralCells("e"), false, lines, undo);
    EXPECT_EQ(undo.NewestCount(), 2);
    BraillePosition position;
    ASSERT_EQ(undo.Undo(page, position), UndoStore::Step::Done);
    EXPECT_EQ(position.x, 95);
    EXPECT_EQ(position.y, 0);
    EXPECT_EQ(CellAt(0, 42), "0");
    EXPECT_EQ(CellAt(57, 0), "14");
}

TEST_F(BrailleWriting, WriteBrailleTextTranslatesTypedTextAtAFreePosition) {
    const WriteResult result =
        WriteBrailleText(page, 3, 5, "がa １", BrailleNotation::Literal, false, lines, snapshot);
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(CellAt(3, 5), "5");
    EXPECT_EQ(CellAt(22, 5), "16");
    EXPECT_EQ(CellAt(41, 5), "1");
    EXPECT_EQ(CellAt(60, 5), "0");
    EXPECT_EQ(CellAt(79, 5), "3456");
    EXPECT_EQ(CellAt(98, 5), "1");
    EXPECT_EQ(snapshots.size(), 1u);

    // Outside the writing range nothing happens, not even a snapshot.
    for (CellOrigin outside : {CellOrigin{-1, 0}, CellOrigin{593, 0}, CellOrigin{0, 892}}) {
        const WriteResult refused = WriteBrailleText(
            page, outside.x, outside.y, "a", BrailleNotation::Literal, false, lines, snapshot);
        EXPECT_EQ(refused.outcome, WriteOutcome::OutsideWritingRange);
    }
    EXPECT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(WriteBrailleText(page, 592, 891, "", BrailleNotation::Literal, false, lines, snapshot)
                  .outcome,
              WriteOutcome::Written);
}

TEST(BrailleGeometry, DotOffsetsInBothOrientations) {
    const CellOrigin portrait[] = {{0, 0}, {0, 8}, {0, 16}, {7, 0}, {7, 8}, {7, 16}};
    const CellOrigin landscape[] = {{0, 0}, {8, 0}, {16, 0}, {0, -7}, {8, -7}, {16, -7}};
    for (int dot = 1; dot <= 6; ++dot) {
        EXPECT_EQ(DotOffset(dot, false), portrait[dot - 1]) << dot;
        EXPECT_EQ(DotOffset(dot, true), landscape[dot - 1]) << dot;
    }
}

TEST(BrailleGeometry, StandardPositionSnapsToTheCellGrid) {
    EXPECT_EQ(StandardPosition({40, 100}, 910, false), (CellOrigin{38, 84}));
    EXPECT_EQ(StandardPosition({18, 41}, 910, false), (CellOrigin{0, 0}));
    EXPECT_EQ(StandardPosition({57, 42}, 910, false), (CellOrigin{57, 42}));
    EXPECT_EQ(StandardPosition({100, 909 - 40}, 910, true), (CellOrigin{84, 909 - 38}));
    EXPECT_EQ(StandardPosition({41, 909}, 910, true), (CellOrigin{0, 909}));
    EXPECT_EQ(StandardPosition({0, 683 - 19}, 684, true), (CellOrigin{0, 683 - 19}));
}

TEST(BrailleGeometry, WritingRangeKeepsTheWholeCellOnThePage) {
    DotPage page;
    EXPECT_TRUE(IsInWritingRange(page, {0, 0}, false));
    EXPECT_TRUE(IsInWritingRange(page, {592, 891}, false));
    EXPECT_FALSE(IsInWritingRange(page, {593, 0}, false));  // dots 4..6 would be off the page
    EXPECT_FALSE(IsInWritingRange(page, {0, 892}, false));
    EXPECT_TRUE(IsInWritingRange(page, {0, 909}, true));
    EXPECT_TRUE(IsInWritingRange(page, {581, 7}, true));
    EXPECT_FALSE(IsInWritingRange(page, {581, 6}, true));  // dots 4..6 would be at y = -1
    EXPECT_FALSE(IsInWritingRange(page, {582, 909}, true));
    page.SetPaperSize(0);
    EXPECT_FALSE(IsInWritingRange(page, {473, 0}, false));
    EXPECT_TRUE(IsInWritingRange(page, {472, 665}, false));
}

}  // namespace
}  // namespace vixo
