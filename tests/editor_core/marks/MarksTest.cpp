// Mark sets: the sTZK text both ways, damaged files, a mark as a paste source and its
// placement in both views.
#include <gtest/gtest.h>

#include "TempHome.h"
#include "TextFile.h"
#include "marks/Marks.h"
#include "tools/AreaTransforms.h"

namespace vixo {
namespace {

MarkSet Sample() {
    MarkSet set{};
    set[0][49][0] = kDotL;
    set[3][10][20] = kDotS;
    set[3][12][20] = kDotLL;
    set[19][0][49] = kDotM;
    return set;
}

TEST(MarkFile, WrittenAndReadBackAsTheFormatSays) {
    test::TempHome home;
    const MarkSet set = Sample();
    const std::string path = home.File("set.stzk");
    ASSERT_TRUE(WriteMarkFile(path, set));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    // 50 000 numbers, each followed by one space; mark 0, x 49, y 0 is number 49 * 50.
    EXPECT_EQ(text.size(), 2u * 50000);
    EXPECT_EQ(text.substr(2 * 49 * 50, 2), "3 ");
    MarkSet back{};
    ASSERT_TRUE(ReadMarkFile(path, back));
    EXPECT_EQ(back, set);
    EXPECT_TRUE(ReadMarkText(text, back).complete);
    EXPECT_FALSE(ReadMarkFile(home.File("missing.stzk"), back));
}

TEST(MarkFile, DamagedTextsFillWhatTheyHoldAndNoKindAPageCannotHold) {
    struct Case {
        const char* text;
        int cells;
        int first;  // the kind read into mark 0, (0, 0)
    };
    const Case cases[] = {
        {"", 0, 7},
        {"2 3", 2, 2},
        {"  1\n\t5  x 3", 2, 1},
        {"9 1", 2, 0},  // no such kind: no dot
        {"-1 1", 2, 0},
        {"99999999999999999999 2", 2, 0},
        {"+4 abc", 1, 4},
        {"\x01\xff", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MarkSet set{};
        set[0][0][0] = 7;  // a value no reading writes: shows what was left alone
        const MarkReading reading = ReadMarkText(c.text, set);
        EXPECT_EQ(reading.cells, c.cells);
        EXPECT_FALSE(reading.complete);
        EXPECT_EQ(set[0][0][0], c.first);
        for (const auto& mark : set) {
            for (const auto& column : mark) {
                for (int cell : column) EXPECT_TRUE(cell == 7 || (cell >= 0 && cell <= 5));
            }
        }
    }
}

TEST(MarkSource, AMarkLoadsLikeAPasteAndKeepsItsLookInBothViews) {
    const MarkSet set = Sample();
    DotPage page;
    AreaBox box;
    ASSERT_TRUE(LoadMark(page, set, 0, box));
    EXPECT_EQ(page.DrawnDots().Count(), 1);
    EXPECT_EQ(page.DrawnDots()[0], kDotL * 1000000 + 49000);
    EXPECT_EQ(box, AreaBox::From(49, 0, 49, 0));
    EXPECT_FALSE(LoadMark(page, set, 1, box)) << "an empty mark";
    EXPECT_EQ(page.DrawnDots().Count(), 0);

    // Mark 3: S at (10, 20) and LL two to its right; the centre (11, 20) goes to the pointer.
    ASSERT_TRUE(LoadMark(page, set, 3, box));
    CommitContext context{page, [] {}, 1, {}};
    PlaceTransform(context, AreaTransform::For(Code(ToolModeId::Marks), box, {100, 100}, false),
                   false);
    EXPECT_EQ(page.Cell(99, 100), kDotS);
    EXPECT_EQ(page.Cell(101, 100), kDotLL);
    // Landscape: "right on the screen" runs toward smaller y on the page.
    PlaceTransform(context, AreaTransform::For(Code(ToolModeId::Marks), box, {300, 300}, true),
                   false);
    EXPECT_EQ(page.Cell(300, 301), kDotS);
    EXPECT_EQ(page.Cell(300, 299), kDotLL);

    const MarkSummary summary = SummariseMark(set, 3);
    EXPECT_EQ(summary.dots[kDotS], 1);
    EXPECT_EQ(summary.dots[kDotLL], 1);
    EXPECT_EQ(summary.box, (Bounds{10, 20, 12, 20}));
    EXPECT_FALSE(MarkSetIsEmpty(set));
    EXPECT_TRUE(MarkSetIsEmpty(MarkSet{}));
}

}  // namespace
}  // namespace vixo
