// Reading written braille back: number mode with its thousands point and connector, capitals,
// capital lock, separators, M dots only, line ends, the round trip of typed text, and the area
// and entire-page searches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BrailleTestSupport.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleWriter.h"

namespace vixo {
namespace {

using test::Cells;

class BrailleDecoding : public ::testing::Test {
protected:
    // Puts the cells side by side from (x, y) without the writer's word wrapping.
    void Put(int x, int y, const std::string& dots, bool landscape = false) {
        CellOrigin at{x, y};
        for (BrailleCell cell : Cells(dots)) {
            PutCell(page, at, cell, landscape);
            at = NextCell(at, landscape);
        }
    }
    std::string Decoded(int x, int y, int end = 0, bool landscape = false) {
        return DecodedText(DecodeLine(page, {x, y, end}, landscape, BrailleReading::Alphabet),
                           BrailleReading::Alphabet);
    }

    DotPage page;
};

TEST_F(BrailleDecoding, SignsCapitalsAndSeparators) {
    struct Case {
        const char* dots;
        const char* text;
    } const cases[] = {
        {"3456 1 12", "12"},  // number sign
        {"1 12", "ab"},
        {"3456 1 12 0 1 12", "12 ab"},  // a blank ends number mode
        {"3456 1 36 1", "1a"},          // dots 36 after a number: the connector
        {"1 36 1", "a a"},              // anywhere else dots 36 separate
        {"3456 1 36 0 1", "1 a"},
        {"3456 1 2356 1", "1 a"},  // and dots 2356
        {"3456 1 56 1", "1a"},     // dots 56 end number mode without a separator
        {"3456 1 1346 1", "1xa"},  // a letter that is no digit ends number mode
        {"3456 245 24", "09"},
        {"3456 1 3 245 245 245", "1,000"},  // dot 3 between digits: the thousands point
        {"3456 1 3", "1"},                  // with no digit after it, nothing
        {"3456 1 3 1346", "1x"},
        {"3456 1 3 0 1", "1 a"},
        {"1 3 12", "ab"},                // outside a number, nothing
        {"6 1 1", "Aa"},                 // the single capital covers one letter
        {"6 6 1 12 14 0 145", "ABC d"},  // capital lock up to the blank
        {"6 6 1 56 1", "Aa"},            // dots 56 end the lock
        {"6 6 1 6 12 12", "ABB"},        // a capital inside the lock changes nothing
        {"6 1 6 1", "AA"},
        {"6 0 1", "a"},      // a separator ends the capital
        {"6 16 1 1", "Aa"},  // a cell without a letter keeps the capital waiting
        {"6 3456 1 12", "12"},
        {"0 0 1 0 0 0 12 0", "a b"},  // one space per run, none at the ends
        {"1 0 16 0 12", "a b"},       // a cell with nothing shown joins the runs
        {"16 356 3456", ""},
    };
    for (const Case& c : cases) {
        page.ClearPage();
        Put(0, 0, c.dots);
        EXPECT_EQ(Decoded(0, 0), c.text) << c.dots;
    }
}

TEST_F(BrailleDecoding, EachCellComesBackWithItsPositionAndKind) {
    Put(19, 42, "6 1 0 3456 12");
    const auto cells = DecodeLine(page, {19, 42, 95}, false, BrailleReading::Alphabet);
    ASSERT_EQ(cells.size(), 5u);
    const DecodedKind kinds[] = {DecodedKind::NotShown, DecodedKind::Shown, DecodedKind::Separator,
                                 DecodedKind::NotShown, DecodedKind::Shown};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].cell, (CellOrigin{19 + 19 * int(i), 42})) << i;
        EXPECT_EQ(cells[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(cells[1].text, "A");
    EXPECT_EQ(cells[4].text, "2");
    EXPECT_EQ(cells[3].code, 60);
    // The box behind a character covers its cell in both orientations.
    EXPECT_EQ(DecodedCharacterBox({38, 42}, false), (PageRect{35, 39, 48, 60}));
    EXPECT_EQ(DecodedCharacterBox({42, 909}, true), (PageRect{39, 899, 60, 912}));
}

TEST_F(BrailleDecoding, OnlyMDotsAreBraille) {
    // The same cells in L dots are not read; an L dot inside an M cell does not count.
    for (int dot : {1, 2, 4}) {
        const CellOrigin d = DotOffset(dot, false);
        page.PutDot(d.x, d.y, kPutPlain, kDotL);
    }
    EXPECT_EQ(Decoded(0, 0, 19), "");
    Put(19, 0, "1");
    page.PutDot(19, 8, kPutPlain, kDotS);
    page.PutDot(26, 0, kPutPlain, kDotHidden);
    EXPECT_EQ(Decoded(0, 0, 19), "a");
}

TEST_F(BrailleDecoding, TheLineEndsAtItsEndOrThePageEdge) {
    std::string many;
    for (int i = 0; i < 40; ++i) many += "1 ";
    Put(0, 0, many);
    EXPECT_EQ(Decoded(0, 0, 19), "aa");
    EXPECT_EQ(Decoded(0, 0, 18), "a");
    // End 0 and ends beyond the page stop at the last cell that starts by width - 7.
    EXPECT_EQ(DecodeLine(page, {0, 0, 0}, false, BrailleReading::Alphabet).size(), 32u);
    EXPECT_EQ(DecodeLine(page, {0, 0, 5000}, false, BrailleReading::Alphabet).size(), 32u);
    // Lines too low on the page decode nothing.
    EXPECT_TRUE(DecodeLine(page, {0, 892, 0}, false, BrailleReading::Alphabet).empty());
    page.SetPaperSize(0);
    EXPECT_EQ(DecodeLine(page, {0, 0, 0}, false, BrailleReading::Alphabet).size(), 25u);
}

TEST_F(BrailleDecoding, LandscapeLinesRunUpThePage) {
    const int h = page.Height();
    Put(42, h - 1, "6 1 12 0 3456 14", true);
    EXPECT_EQ(Decoded(42, h - 1, 0, true), "Ab 3");
    EXPECT_EQ(Decoded(42, h - 1, h - 1 - 38, true), "Ab");
    EXPECT_EQ(Decoded(42, h - 1, h - 1 - 37, true), "A");
    // A portrait reading of the same dots finds other cells.
    EXPECT_NE(Decoded(42, h - 1 - 16, 0, false), "Ab 3");
}

TEST_F(BrailleDecoding, WrittenBrailleDecodesAsTyped) {
    BrailleLineLists lines;
    WriteBrailleText(page, 0, 0, "@6@@6@abc 12.5 x", BrailleNotation::Literal, false, lines, {});
    ASSERT_EQ(lines.portrait.Count(), 1);
    EXPECT_EQ(DecodedText(DecodeLine(page, lines.portrait[0], false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "ABC 125 x");
}

TEST_F(BrailleDecoding, TheNotationRulesReadBackAsTyped) {
    // Only the rules keep letters, capitals and numbers apart; the literal tables lose them.
    const struct {
        const char* typed;
        const char* literalReading;
    } cases[] = {
        {"1a", "11"},
        {"Go DOG", "go dog"},
        {"ab1", "ab1"},
        {"x1,000", "x1000"},
        {"a1b2 Ab1C ZZ9", "a122 ab13 zz9"},
        {"x 1,000,000 y", "x 1000000 y"},
        {"abc 100,5", "abc 1005"},
    };
    for (const bool landscape : {false, true}) {
        for (const auto& c : cases) {
            for (BrailleNotation notation : {BrailleNotation::Standard, BrailleNotation::Literal}) {
                page.ClearPage();
                BrailleLineLists lines;
                const int y = landscape ? page.Height() - 1 : 0;
                const WriteResult result =
                    WriteBrailleText(page, 0, y, c.typed, notation, landscape, lines, {});
                ASSERT_EQ(result.outcome, WriteOutcome::Written) << c.typed;
                ASSERT_EQ(lines.For(landscape).Count(), 1) << c.typed;
                const std::string read = DecodedText(
                    DecodeLine(page, lines.For(landscape)[0], landscape, BrailleReading::Alphabet),
                    BrailleReading::Alphabet);
                const bool standard = notation == BrailleNotation::Standard;
                EXPECT_EQ(read, standard ? c.typed : c.literalReading) << c.typed;
            }
        }
    }
}

TEST_F(BrailleDecoding, AreaSearchFindsTheFirstCellNearTheCorner) {
    Put(100, 84, "1 12");
    Put(100, 126, "14");
    // Offsets -2..4 across and down from the corner.
    EXPECT_EQ(FindFirstCell(page, 98, 82, false), (CellOrigin{100, 84}));
    EXPECT_EQ(FindFirstCell(page, 96, 80, false), (CellOrigin{100, 84}));
    EXPECT_EQ(FindFirstCell(page, 97, 84, false), (CellOrigin{100, 84}));
    EXPECT_FALSE(FindFirstCell(page, 105, 84, false).has_value());
    EXPECT_FALSE(FindFirstCell(page, 100, 87, false).has_value());
    EXPECT_FALSE(FindFirstCell(page, 300, 300, false).has_value());

    const auto lines = AreaDecodeLines(page, 99, 83, 140, 200, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (BrailleLine{100, 84, 140}));
    EXPECT_EQ(lines[1], (BrailleLine{100, 126, 140}));
    EXPECT_EQ(lines[2], (BrailleLine{100, 168, 140}));
    EXPECT_EQ(DecodedText(DecodeLine(page, lines[0], false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "ab");
    EXPECT_EQ(DecodedText(DecodeLine(page, lines[1], false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "c");
    EXPECT_TRUE(AreaDecodeLines(page, 300, 300, 400, 400, false).empty());

    // A candidate cell that would leave the page is not taken.
    Put(0, 0, "1");
    EXPECT_EQ(FindFirstCell(page, 1, 1, false), (CellOrigin{0, 0}));
    EXPECT_EQ(FindFirstCell(page, 0, 0, false), (CellOrigin{0, 0}));
}

TEST_F(BrailleDecoding, LandscapeAreaSearchGoesUpThePage) {
    const int h = page.Height();
    Put(50, h - 101, "1", true);
    EXPECT_EQ(FindFirstCell(page, 48, h - 99, true), (CellOrigin{50, h - 101}));
    const auto lines = AreaDecodeLines(page, 48, h - 99, 150, 300, true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], (BrailleLine{134, h - 101, 300}));
}

TEST_F(BrailleDecoding, EntirePageCoversEveryStandardLine) {
    const auto portrait = EntirePageDecodeLines(page, false);
    ASSERT_EQ(portrait.size(), 22u);
    EXPECT_EQ(portrait.front(), (BrailleLine{0, 0, 593}));
    EXPECT_EQ(portrait.back(), (BrailleLine{0, 882, 593}));
    const auto landscape = EntirePageDecodeLines(page, true);
    ASSERT_EQ(landscape.size(), 15u);
    EXPECT_EQ(landscape.back(), (BrailleLine{588, 909, 6}));
    page.SetPaperSize(0);
    EXPECT_EQ(EntirePageDecodeLines(page, false).size(), 17u);
    EXPECT_EQ(EntirePageDecodeLines(page, false).back(), (BrailleLine{0, 672, 473}));
}

}  // namespace
}  // namespace vixo
