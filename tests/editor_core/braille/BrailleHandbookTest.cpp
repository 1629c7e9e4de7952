// The braille handbook built from the translator's tables: every escape with what it is for,
// the numbers, letters and kana with the cells the translator writes for them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BrailleTestText.h"
#include "braille/BrailleHandbook.h"

namespace vixo {
namespace {

using test::SingleByte;

// Finds a tab by exact title; with no match it records a failure and still returns the first tab
// so the test can go on, which needs a non-empty list.
const HandbookTab& Tab(const std::vector<HandbookTab>& tabs, const std::string& title) {
    for (const HandbookTab& tab : tabs) {
        if (tab.title == title) return tab;
    }
    ADD_FAILURE() << "no tab " << title;
    return tabs.front();
}

// Dot numbers by the typed text as the handbook shows it.
std::map<std::string, std::string> DotsByTyped(const HandbookTab& tab) {
    // Keys are the typed text in UTF-8 and values the cells as space-separated dot numbers; if two
    // rows share a typed text, only the later row's dots are kept.
    std::map<std::string, std::string> dots;
    for (const HandbookRow& row : tab.rows)
        dots[TypedAsUtf8(row.typed)] = CellsAsDotNumbers(row.cells);
    return dots;
}

// The titles must match this exact sequence, so a tab that is added, dropped or moved fails the
// test.
TEST(BrailleHandbook, TabsInOrderWithMarkFirst) {
    const std::vector<HandbookTab> tabs = BrailleHandbook();
    std::vector<std::string> titles;
    for (const HandbookTab& tab : tabs) titles.push_back(tab.title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Mark", "Number", "Alphabet", "Kana", "Contracted sound"}));
}

TEST(BrailleHandbook, EveryEscapeIsShownAsTheTranslatorWritesItWithItsUse) {
    const std::vector<HandbookTab> tabs = BrailleHandbook();
    const HandbookTab& mark = Tab(tabs, "Mark");
    std::map<std::string, const HandbookRow*> rows;
    // Rows are keyed by their raw typed bytes, not UTF-8, so they compare directly with the
    // translator's escape entries.
    for (const HandbookRow& row : mark.rows) rows[row.typed] = &row;
    for (const TranslatorEntry& escape : TranslatorTableEntries(TranslatorTable::Escapes)) {
        // Each escape the translator knows needs a Mark row with a non-empty use and a first cell
        // that is not blank.
        ASSERT_TRUE(rows.count(escape.typed)) << TypedAsUtf8(escape.typed);
        const HandbookRow& row = *rows[escape.typed];
        EXPECT_FALSE(row.use.empty()) << TypedAsUtf8(escape.typed);
        // A sequence the translator did not take as an escape would start with a blank cell.
        ASSERT_FALSE(row.cells.empty());
        EXPECT_NE(row.cells.front(), kBlankCell) << TypedAsUtf8(escape.typed);
    }
    const auto dots = DotsByTyped(mark);
    // Typed text as UTF-8 against its dot numbers, for example "%" gives the cell 56 and then the
    // cell 1234.
    const std::pair<const char*, const char*> known[] = {
        {"@<", "246 25 25"}, {"@-@", "246 25 25 135"}, {"\\(", "56 2356"},
        {"\\\\)", "2356 2"}, {"@\uff61", "2 2 2"},     {"@146@", "146"},
        {"%", "56 1234"},    {"<=", "235 235"},        {"\uff64", "56"}};
    // Using at makes a missing row throw, which fails the test.
    for (const auto& [typed, expected] : known) EXPECT_EQ(dots.at(typed), expected) << typed;
}

TEST(BrailleHandbook, NumbersLettersAndTheirSigns) {
    const std::vector<HandbookTab> tabs = BrailleHandbook();
    const auto numbers = DotsByTyped(Tab(tabs, "Number"));
    EXPECT_EQ(numbers.at("1"), "3456 1");
    EXPECT_EQ(numbers.at("0"), "3456 245");
    EXPECT_EQ(numbers.at("1,000"), "3456 1 3 245 245 245");
    const auto letters = DotsByTyped(Tab(tabs, "Alphabet"));
    EXPECT_EQ(letters.at("w"), "2456");
    // One dots-6 cell capitalises a single letter and two of them lock capitals, both after a
    // dots-56 cell.
    EXPECT_EQ(letters.at("Abc"), "56 6 1 12 14");
    EXPECT_EQ(letters.at("ABC"), "56 6 6 1 12 14");
    // 26 single letters plus four other rows, among them Abc and ABC.
    EXPECT_EQ(letters.size(), 26u + 4u);
}

TEST(BrailleHandbook, EveryKanaAndEveryContractedSoundOfTheTables) {
    const std::vector<HandbookTab> tabs = BrailleHandbook();
    const auto kana = DotsByTyped(Tab(tabs, "Kana"));
    // Walks the single-byte kana codes; each one except the skipped small kana needs a row in the
    // Kana tab.
    for (int b = 0xA6; b <= 0xDD; ++b) {
        if (b >= 0xA7 && b <= 0xAE) continue;  // small kana have no cell of their own
        EXPECT_TRUE(kana.count(TypedAsUtf8(std::string(1, char(b))))) << b;
    }
    EXPECT_EQ(kana.at(TypedAsUtf8(SingleByte("ﾒ"))), "123456");
    EXPECT_EQ(kana.at(TypedAsUtf8(SingleByte("ｶﾞ"))), "5 16");
    const HandbookTab& contracted = Tab(tabs, "Contracted sound");
    // Exactly one row for each entry of the Contracted and VoicedContracted tables taken together.
    EXPECT_EQ(contracted.rows.size(),
              TranslatorTableEntries(TranslatorTable::Contracted).size() +
                  TranslatorTableEntries(TranslatorTable::VoicedContracted).size());
    const auto sounds = DotsByTyped(contracted);
    EXPECT_EQ(sounds.at(TypedAsUtf8(SingleByte("ｷｬ"))), "4 16");
    EXPECT_EQ(sounds.at(TypedAsUtf8(SingleByte("ｷﾞｬ"))), "45 16");
    EXPECT_EQ(sounds.at(TypedAsUtf8(SingleByte("ﾃｨ"))), "4 1235");
}

}  // namespace
}  // namespace vixo
