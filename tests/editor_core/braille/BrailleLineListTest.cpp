// Registering braille lines: merging on one row, the scan stop, and the 40-line limit.
#include <gtest/gtest.h>

#include "braille/BrailleLineList.h"
#include "braille/BrailleWriter.h"

namespace vixo {
namespace {

TEST(BrailleLineList, CellAlignedLinesOnOneRowMerge) {
    BrailleLineList list(false);
    list.RegisterBrailleLine(57, 0, 57);
    list.RegisterBrailleLine(19, 0, 38);   // starts two cells earlier
    list.RegisterBrailleLine(57, 0, 114);  // reaches further
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], (BrailleLine{19, 0, 114}));
    list.RegisterBrailleLine(24, 0, 24);   // 5 dots off the pitch: a line of its own
    list.RegisterBrailleLine(19, 42, 19);  // another row
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], (BrailleLine{24, 0, 24}));
    EXPECT_EQ(list[2], (BrailleLine{19, 42, 19}));
}

TEST(BrailleLineList, TheScanStopsAtTheFirstLineOffThePitch) {
    BrailleLineList list(false);
    list.RegisterBrailleLine(5, 0, 5);
    list.RegisterBrailleLine(0, 0, 0);
    ASSERT_EQ(list.Count(), 2);
    // The first entry on the row is off the pitch, so the aligned second is never reached.
    list.RegisterBrailleLine(19, 0, 19);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], (BrailleLine{0, 0, 0}));
    EXPECT_EQ(list[2], (BrailleLine{19, 0, 19}));
    // Past the entry that merged, a line off the pitch stops the scan, and nothing is added.
    BrailleLineList other(false);
    other.RegisterBrailleLine(0, 0, 0);
    other.RegisterBrailleLine(5, 0, 5);
    other.RegisterBrailleLine(38, 0, 38);
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(other[0], (BrailleLine{0, 0, 38}));
}

TEST(BrailleLineList, LandscapeLinesShareAColumnAndRunUp) {
    BrailleLineList list(true);
    list.RegisterBrailleLine(42, 909, 890);
    list.RegisterBrailleLine(42, 871, 833);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], (BrailleLine{42, 909, 833}));
    list.RegisterBrailleLine(42, 900, 900);
    list.RegisterBrailleLine(84, 909, 909);
    EXPECT_EQ(list.Count(), 3);
}

TEST(BrailleLineList, FortyOneLinesKeepTheNewestForty) {
    BrailleLineList list(false);
    for (int i = 0; i < 41; ++i) list.RegisterBrailleLine(0, i * 21, 19);
    ASSERT_EQ(list.Count(), kBrailleLineCapacity);
    EXPECT_EQ(list[0].y, 21);
    EXPECT_EQ(list[39].y, 40 * 21);
    for (int i = 0; i < 39; ++i) list.RegisterBrailleLine(0, i * 21 + 5, 19);
    EXPECT_EQ(list.Count(), 40);
    EXPECT_EQ(list[0].y, 40 * 21);
    EXPECT_EQ(list[1].y, 5);
    EXPECT_EQ(list[39].y, 38 * 21 + 5);
}

TEST(BrailleLineList, WritingRegistersTheLinesOfItsOrientation) {
    DotPage page;
    BrailleLineLists lines;
    WriteBrailleText(page, 0, 0, "ab", BrailleNotation::Literal, false, lines, {});
    // Cell-aligned: merges.
    WriteBrailleText(page, 57, 0, "cd", BrailleNotation::Literal, false, lines, {});
    ASSERT_EQ(lines.portrait.Count(), 1);
    EXPECT_EQ(lines.portrait[0], (BrailleLine{0, 0, 76}));
    // 5 dots off the pitch.
    WriteBrailleText(page, 100, 0, "e", BrailleNotation::Literal, false, lines, {});
    EXPECT_EQ(lines.portrait.Count(), 2);
    EXPECT_EQ(lines.landscape.Count(), 0);
    WriteBrailleText(page, 0, 909, "e", BrailleNotation::Literal, true, lines, {});
    EXPECT_EQ(lines.landscape.Count(), 1);
    lines.Clear();
    EXPECT_EQ(lines.portrait.Count() + lines.landscape.Count(), 0);
}

}  // namespace
}  // namespace vixo
