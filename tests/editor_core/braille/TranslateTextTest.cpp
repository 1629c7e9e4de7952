// Translation of typed text into cells, checked against the braille tables row by row, and
// the notation rules laid over them.
#include <gtest/gtest.h>

#include <string>

#include "BrailleTestText.h"
#include "TranslationCases.h"
#include "braille/TranslateText.h"

namespace vixo {
namespace {

using test::SingleByte;
using test::TranslationCase;

std::string Translated(const char* text, BrailleNotation notation = BrailleNotation::Literal) {
    return CellsAsDotNumbers(TranslateText(SingleByte(text), notation));
}

void ExpectTable(std::span<const TranslationCase> cases) {
    for (const TranslationCase& c : cases) {
        EXPECT_EQ(Translated(c.text), c.dots) << "text: " << c.text;
    }
}

TEST(TranslateText, SingleAsciiCharacters) { ExpectTable(test::kSingleAsciiCases); }

TEST(TranslateText, LettersOfBothCasesGiveTheSameCell) { ExpectTable(test::kLetterCases); }

TEST(TranslateText, DigitsAndTheNumberSign) { ExpectTable(test::kDigitCases); }

TEST(TranslateText, ContextRulesForPunctuation) { ExpectTable(test::kPunctuationContextCases); }

TEST(TranslateText, EveryHalfWidthKanaAndMarkOnItsOwn) { ExpectTable(test::kSingleKanaCases); }

TEST(TranslateText, ContractedAndSpecialSounds) { ExpectTable(test::kContractedCases); }

TEST(TranslateText, VoicedContractedAndSpecialSounds) { ExpectTable(test::kVoicedContractedCases); }

TEST(TranslateText, VoicedSemiVoicedAndUnknownKanaGroups) { ExpectTable(test::kKanaGroupCases); }

TEST(TranslateText, BackslashEscapes) { ExpectTable(test::kBackslashCases); }

TEST(TranslateText, AtSignEscapes) { ExpectTable(test::kAtSignCases); }

TEST(TranslateText, DirectCellNotation) { ExpectTable(test::kDirectCellCases); }

TEST(TranslateText, NotationRulesOverTheTables) {
    const struct {
        const char* text;
        const char* standard;
        const char* literal;
    } cases[] = {
        // A word of Latin letters: the foreign-letter sign, capital signs.
        {"abc", "56 1 12 14", "1 12 14"},
        {"Abc", "56 6 1 12 14", "1 12 14"},
        {"ABC", "56 6 6 1 12 14", "1 12 14"},
        {"xyz", "56 1346 13456 1356", "1346 13456 1356"},
        {"A", "56 6 1", "1"},                  // one capital is no word of capitals
        {"ABc", "56 6 1 6 12 14", "1 12 14"},  // a mixed word: a sign per capital
        {"Go DOG", "56 6 1245 135 0 56 6 6 145 135 1245", "1245 135 0 145 135 1245"},
        {"x.", "56 1346 256", "1346 256"},
        {"A?", "56 6 1 236", "1 236"},
        // Numbers next to letters and kana.
        {"1a", "3456 1 56 1", "3456 1 1"},
        {"a1b", "56 1 3456 1 56 12", "1 3456 1 12"},
        {"1ｴﾝ", "3456 1 36 124 356", "3456 1 124 356"},
        {"3ﾛ", "3456 14 36 245", "3456 14 245"},
        {"100ｴﾝ", "3456 1 245 245 36 124 356", "3456 1 245 245 124 356"},
        {"1ｶ", "3456 1 16", "3456 1 16"},       // a kana that does not read as a digit
        {"1ﾘｬ", "3456 1 4 15", "3456 1 4 15"},  // nor a contracted sound
        {"1ｱﾞ", "3456 1 5 1", "3456 1 5 1"},    // nor a voiced one
        {"1 ｱ", "3456 1 0 1", "3456 1 0 1"},    // a blank ends the number
        {"1\nｱ", "3456 1 36 1", "3456 1 1"},    // a byte without a cell does not
        {"aﾞb\nc", "56 1 12 14", "1 12 14"},
        // The thousands point.
        {"1,000", "3456 1 3 245 245 245", "3456 1 2 3456 245 245 245"},
        {"1,000,000", "3456 1 3 245 245 245 3 245 245 245",
         "3456 1 2 3456 245 245 245 2 3456 245 245 245"},
        {"1,a", "3456 1 2 56 1", "3456 1 2 1"},  // not between digits: a comma
        {"1, 2", "3456 1 2 0 3456 12", "3456 1 2 0 3456 12"},
        {",1", "2 3456 1", "2 3456 1"},
        {"1.5", "3456 1 2 15", "3456 1 2 15"},
        // Kana after a Latin word.
        {"ABCﾄﾊ", "56 6 6 1 12 14 36 2345 136", "1 12 14 2345 136"},
        {"aｷｬ", "56 1 36 4 16", "1 4 16"},
        {"a ｶ", "56 1 0 16", "1 0 16"},
        // Blanks after the reading comma and the full stop, typed blanks counted.
        {"ﾊｲ､ｲｲｴ", "136 12 56 0 12 12 124", "136 12 56 12 12 124"},
        {"ﾊｲ｡ﾊｲ", "136 12 256 0 0 136 12", "136 12 256 136 12"},
        {"ﾊｲ｡", "136 12 256", "136 12 256"},
        {"ﾊｲ｡ ﾊｲ", "136 12 256 0 0 136 12", "136 12 256 0 136 12"},
        {"ﾊ､   ｲ", "136 56 0 0 0 12", "136 56 0 0 0 12"},
        {"ﾊ｡\n", "136 256", "136 256"},  // bytes without cells are no text
        {"ﾊ｡1", "136 256 0 0 3456 1", "136 256 3456 1"},
        // The escapes and the direct notation stay as they are.
        {"@146@", "146", "146"},
        {"\\｢", "56 36", "56 36"},
        {"@@1", "6 36", "6 36"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Translated(c.text, BrailleNotation::Standard), c.standard) << c.text;
        EXPECT_EQ(Translated(c.text, BrailleNotation::Literal), c.literal) << c.text;
    }
}

TEST(TranslateText, BytesWithoutACellProduceNothing) {
    std::string text;
    for (int b = 0x00; b <= 0x1F; ++b) text += char(b);
    for (int b = 0x7F; b <= 0xA0; ++b) text += char(b);
    for (int b = 0xE0; b <= 0xFF; ++b) text += char(b);
    for (BrailleNotation notation : {BrailleNotation::Literal, BrailleNotation::Standard}) {
        EXPECT_TRUE(TranslateText(text, notation).empty());
    }
    // A double-byte character's two bytes are not one character.
    const std::string doubleByte = std::string("\x82\xa0") + "a";
    EXPECT_EQ(CellsAsDotNumbers(TranslateText(doubleByte, BrailleNotation::Literal)), "1");
}

TEST(TranslateText, LongTextsAreTranslatedWhole) {
    // Far beyond the 255 bytes of the text box and the 256 pending cells.
    const std::string letters(1000, 'm');
    const BrailleCells cells = TranslateText(letters, BrailleNotation::Literal);
    ASSERT_EQ(cells.size(), 1000u);
    EXPECT_EQ(cells.back(), CellFromDotNumbers(134));

    std::string percents(400, '%');
    const BrailleCells doubled = TranslateText(percents, BrailleNotation::Literal);
    ASSERT_EQ(doubled.size(), 800u);
    EXPECT_EQ(doubled[798], CellFromDotNumbers(56));
    EXPECT_EQ(doubled[799], CellFromDotNumbers(1234));

    // Escapes and groups cut off by the end of the text read nothing past it.
    for (const char* tail : {"@", "@@", "@-", "\\", "\\\\", "ｶ", "ｶﾞ", "ｶﾟ", "@12"}) {
        const std::string text = letters + SingleByte(tail);
        EXPECT_GE(TranslateText(text, BrailleNotation::Literal).size(), 1000u) << tail;
        EXPECT_GE(TranslateText(text, BrailleNotation::Standard).size(), 1001u) << tail;
    }
}

}  // namespace
}  // namespace vixo
