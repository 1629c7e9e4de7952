// Translation of typed text into cells, checked against the braille tables row by row.
#include <gtest/gtest.h>

#include <string>

#include "BrailleTestText.h"
#include "braille/TranslateText.h"

namespace vixo {
namespace {

using test::SingleByte;

struct Case {
    const char* text;  // UTF-8; half-width katakana stand for their single bytes
    const char* dots;  // the expected cells as dot numbers
};

std::string Translated(const char* text) { return CellsAsDotNumbers(TranslateText(SingleByte(text))); }

void ExpectTable(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        EXPECT_EQ(Translated(c->text), c->dots) << "text: " << c->text;
    }
}

template <std::size_t N>
void ExpectTable(const Case (&cases)[N]) {
    ExpectTable(cases, cases + N);
}

TEST(TranslateText, SingleAsciiCharacters) {
    const Case cases[] = {
        {" ", "0"},      {"!", "235"},      {"\"", "236"},    {"#", "3456"},  {"$", "56"},
        {"%", "56 1234"}, {"&", "56 12346"}, {"'", "3"},      {"(", "2356"},  {")", "2356"},
        {"*", "16"},     {"+", "26"},       {",", "2"},       {"-", "35"},    {".", "2"},
        {"/", "34"},     {":", "25"},       {";", "23"},      {"<", "5 36"},  {"=", "25 25"},
        {">", "36 2"},   {"?", "26"},       {"[", "5 2356"},  {"]", "2356 2"}, {"^", "45"},
        {"_", "36"},     {"`", "4"},        {"{", "236"},     {"|", "0"},     {"}", "356"},
        {"~", "36 36"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, LettersOfBothCasesGiveTheSameCell) {
    const char* dots[] = {"1",    "12",  "14",   "145",   "15",   "124",  "1245",
                          "125",  "24",  "245",  "13",    "123",  "134",  "1345",
                          "135",  "1234", "12345", "1235", "234",  "2345", "136",
                          "1236", "2456", "1346", "13456", "1356"};
    for (int i = 0; i < 26; ++i) {
        const std::string lower(1, char('a' + i));
        const std::string upper(1, char('A' + i));
        EXPECT_EQ(Translated(lower.c_str()), dots[i]) << lower;
        EXPECT_EQ(Translated(upper.c_str()), dots[i]) << upper;
    }
}

TEST(TranslateText, DigitsAndTheNumberSign) {
    const Case cases[] = {
        {"1", "3456 1"},   {"2", "3456 12"},   {"3", "3456 14"},  {"4", "3456 145"},
        {"5", "3456 15"},  {"6", "3456 124"},  {"7", "3456 1245"}, {"8", "3456 125"},
        {"9", "3456 24"},  {"0", "3456 245"},
        {"12", "3456 1 12"},           // one sign for the whole number
        {"#12", "3456 1 12"},          // the sign typed itself
        {"1.5", "3456 1 2 15"},        // a decimal point keeps the number going
        {"a1", "1 3456 1"},            // a number after a letter gets its sign
        {"1a", "3456 1 1"},            // no sign between a number and a letter
        {"1 2", "3456 1 0 3456 12"},   // a space ends the number
        {"1-2", "3456 1 35 3456 12"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, ContextRulesForPunctuation) {
    const Case cases[] = {
        {"x.", "1346 256"},  // a full stop after a letter
        {"1.", "3456 1 2"},  // a decimal point after a digit
        {".", "2"},          // a full stop as the first byte
        {"..", "2 256"},
        {"A?", "1 236"},     // a question mark after a letter
        {"z?", "1356 236"},
        {"1?", "3456 1 26"},
        {"?", "26"},
        {"<=", "235 235"},
        {">=", "256 256"},
        {"<a", "5 36 1"},
        {"a>b", "1 36 2 12"},
        {"=<", "25 25 5 36"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, EveryHalfWidthKanaAndMarkOnItsOwn) {
    const Case cases[] = {
    {"｡", "256"},
    {"｢", "36"},
    {"｣", "36"},
    {"､", "56"},
    {"･", "5"},
    {"ｦ", "35"},
    {"ｯ", "2"},
    {"ｰ", "25"},
    {"ｱ", "1"},
    {"ｲ", "12"},
    {"ｳ", "14"},
    {"ｴ", "124"},
    {"ｵ", "24"},
    {"ｶ", "16"},
    {"ｷ", "126"},
    {"ｸ", "146"},
    {"ｹ", "1246"},
    {"ｺ", "246"},
    {"ｻ", "156"},
    {"ｼ", "1256"},
    {"ｽ", "1456"},
    {"ｾ", "12456"},
    {"ｿ", "2456"},
    {"ﾀ", "135"},
    {"ﾁ", "1235"},
    {"ﾂ", "1345"},
    {"ﾃ", "12345"},
    {"ﾄ", "2345"},
    {"ﾅ", "13"},
    {"ﾆ", "123"},
    {"ﾇ", "134"},
    {"ﾈ", "1234"},
    {"ﾉ", "234"},
    {"ﾊ", "136"},
    {"ﾋ", "1236"},
    {"ﾌ", "1346"},
    {"ﾍ", "12346"},
    {"ﾎ", "2346"},
    {"ﾏ", "1356"},
    {"ﾐ", "12356"},
    {"ﾑ", "13456"},
    {"ﾒ", "123456"},
    {"ﾓ", "23456"},
    {"ﾔ", "34"},
    {"ﾕ", "346"},
    {"ﾖ", "345"},
    {"ﾗ", "15"},
    {"ﾘ", "125"},
    {"ﾙ", "145"},
    {"ﾚ", "1245"},
    {"ﾛ", "245"},
    {"ﾜ", "3"},
    {"ﾝ", "356"},
    {"ｧ", "0"},
    {"ｨ", "0"},
    {"ｩ", "0"},
    {"ｪ", "0"},
    {"ｫ", "0"},
    {"ｬ", "0"},
    {"ｭ", "0"},
    {"ｮ", "0"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, ContractedAndSpecialSounds) {
    const Case cases[] = {
    {"ｲｪ", "4 124"},
    {"ｳｧ", "26 0"},
    {"ｳｨ", "26 12"},
    {"ｳｪ", "26 124"},
    {"ｳｫ", "26 24"},
    {"ｷｪ", "4 1246"},
    {"ｷｬ", "4 16"},
    {"ｷｭ", "4 146"},
    {"ｷｮ", "4 246"},
    {"ｸｧ", "26 16"},
    {"ｸｨ", "26 126"},
    {"ｸｪ", "26 1246"},
    {"ｸｫ", "26 246"},
    {"ｼｪ", "4 12456"},
    {"ｼｬ", "4 156"},
    {"ｼｭ", "4 1456"},
    {"ｼｮ", "4 2456"},
    {"ｽｧ", "4 0"},
    {"ｽｨ", "4 1256"},
    {"ﾁｪ", "4 12345"},
    {"ﾁｬ", "4 135"},
    {"ﾁｭ", "4 1345"},
    {"ﾁｮ", "4 2345"},
    {"ﾂｧ", "26 135"},
    {"ﾂｨ", "26 1235"},
    {"ﾂｪ", "26 12345"},
    {"ﾂｫ", "26 2345"},
    {"ﾃｧ", "4 0"},
    {"ﾃｨ", "4 1235"},
    {"ﾃｬ", "46 0"},
    {"ﾃｭ", "46 1345"},
    {"ﾃｮ", "46 0"},
    {"ﾄｩ", "26 1345"},
    {"ﾆｪ", "4 1234"},
    {"ﾆｬ", "4 13"},
    {"ﾆｭ", "4 134"},
    {"ﾆｮ", "4 234"},
    {"ﾋｪ", "4 12346"},
    {"ﾋｬ", "4 136"},
    {"ﾋｭ", "4 1346"},
    {"ﾋｮ", "4 2346"},
    {"ﾌｧ", "26 136"},
    {"ﾌｨ", "26 1236"},
    {"ﾌｪ", "26 12346"},
    {"ﾌｫ", "26 2346"},
    {"ﾌｬ", "46 0"},
    {"ﾌｭ", "46 346"},
    {"ﾌｮ", "46 345"},
    {"ﾐｬ", "4 1356"},
    {"ﾐｭ", "4 13456"},
    {"ﾐｮ", "4 23456"},
    {"ﾘｬ", "4 15"},
    {"ﾘｭ", "4 145"},
    {"ﾘｮ", "4 245"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, VoicedContractedAndSpecialSounds) {
    const Case cases[] = {
    {"ｳﾞｧ", "256 136"},
    {"ｳﾞｨ", "256 1236"},
    {"ｳﾞｩ", "256 0"},
    {"ｳﾞｪ", "256 12346"},
    {"ｳﾞｫ", "256 2346"},
    {"ｳﾞｬ", "456 0"},
    {"ｳﾞｭ", "456 346"},
    {"ｳﾞｮ", "456 345"},
    {"ｷﾞｬ", "45 16"},
    {"ｷﾞｭ", "45 146"},
    {"ｷﾞｮ", "45 246"},
    {"ｸﾞｧ", "256 16"},
    {"ｸﾞｨ", "256 126"},
    {"ｸﾞｩ", "256 0"},
    {"ｸﾞｪ", "256 1246"},
    {"ｸﾞｫ", "256 246"},
    {"ｼﾞｪ", "45 12456"},
    {"ｼﾞｬ", "45 156"},
    {"ｼﾞｭ", "45 1456"},
    {"ｼﾞｮ", "45 2456"},
    {"ｽﾞｨ", "45 1256"},
    {"ﾁﾞｬ", "45 135"},
    {"ﾁﾞｭ", "45 1345"},
    {"ﾁﾞｮ", "45 2345"},
    {"ﾃﾞｨ", "45 1235"},
    {"ﾃﾞｬ", "456 0"},
    {"ﾃﾞｭ", "456 1345"},
    {"ﾃﾞｮ", "456 0"},
    {"ﾄﾞｩ", "256 1345"},
    {"ﾋﾞｬ", "45 136"},
    {"ﾋﾞｭ", "45 1346"},
    {"ﾋﾞｮ", "45 2346"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, VoicedSemiVoicedAndUnknownKanaGroups) {
    const Case cases[] = {
        {"ｶﾞ", "5 16"},        {"ﾊﾟ", "6 136"},        {"ｱﾞ", "5 1"},   // every kana takes ﾞ
        {"ｰﾞ", "5 25"},        {"ﾝﾟ", "6 356"},
        {"ﾋﾟｬ", "46 136"},     {"ﾋﾟｭ", "46 1346"},     {"ﾋﾟｮ", "46 2346"},
        {"ｱﾟｬ", "46 136"},     // whatever the kana before ﾟ
        {"ﾊﾟｧ", "6 136 0"},    // ﾟ and a small kana other than ｬｭｮ: the small kana alone
        {"ｱｬ", ""},            // a pair not in the table gives nothing
        {"ｶﾞｬ", ""},           // a voiced triple not in the table gives nothing
        {"ｱｬｲ", "12"},         // and both bytes are consumed
        {"ﾞ", ""},             {"ﾟ", ""},          // marks not after a kana
        {"aﾞ", "1"},           {"｡ﾞ", "256"},
        {"ｶﾞｶﾞ", "5 16 5 16"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, BackslashEscapes) {
    const Case cases[] = {
        {"\\｢", "56 36"},      {"\\｣", "36 23"},      {"\\(", "56 2356"},
        {"\\)", "2356 23"},    {"\\<", "5 36 36"},    {"\\>", "36 36 2"},
        {"\\-", "35"},         {"\\ｰ", "35"},         {"\\a", "0 1"},
        {"\\1", "0 3456 1"},   {"\\", "0"},
        {"\\\\｢", "56 3"},     {"\\\\｣", "6 23"},     {"\\\\<", "56 36 36"},
        {"\\\\>", "36 36 23"}, {"\\\\(", "5 2356"},   {"\\\\)", "2356 2"},
        {"\\\\a", "0 0 1"},    {"\\\\", "0 0"},
        {"\\\\\\(", "0 0 56 2356"},  // the third backslash starts an escape of its own
    };
    ExpectTable(cases);
}

TEST(TranslateText, AtSignEscapes) {
    const Case cases[] = {
        {"@.", "2 2 2"},         {"@｡", "2 2 2"},        {"@<", "246 25 25"},
        {"@>", "25 25 135"},     {"@*", "35 35"},        {"@:", "56 23"},
        {"@\"", "356"},          {"@^", "45"},           {"@_", "36 36"},
        {"@-@", "246 25 25 135"}, {"@ｰ@", "246 25 25 135"},
        {"@-", "0 0"},           {"@-a", "0 0 1"},       {"@ｰ", "0 0"},
        {"@@*", "26 26"},        {"@@1", "6 36"},        {"@@2", "5 2"},
        {"@@_", "6 3"},          {"@@a", "0 0 1"},       {"@@", "0 0"},
        {"@a", "0 1"},           {"@", "0"},             {"@7", "0 3456 1245"},
        {"@0@", "0 3456 245 0"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, DirectCellNotation) {
    const Case cases[] = {
        {"@135@", "135"},
        {"@146@", "146"},
        {"@641@", "146"},          // digit order does not matter
        {"@123456@", "123456"},
        {"@1x7 4@", "14"},         // other bytes inside are ignored
        {"@11@", "1"},             // a repeated digit sets its dot once
        {"@123456123456@", "123456"},
        {"@14", "14"},             // ends at the end of the text
        {"@1@a", "1 1"},           // the scan resumes after the closing "@"
        {"@2@@3@", "2 3"},
    };
    ExpectTable(cases);
}

TEST(TranslateText, BytesWithoutACellProduceNothing) {
    std::string text;
    for (int b = 0x00; b <= 0x1F; ++b) text += char(b);
    for (int b = 0x7F; b <= 0xA0; ++b) text += char(b);
    for (int b = 0xE0; b <= 0xFF; ++b) text += char(b);
    EXPECT_TRUE(TranslateText(text).empty());
    // A double-byte character's two bytes are not one character.
    EXPECT_EQ(CellsAsDotNumbers(TranslateText("\x82\xa0" "a")), "1");
}

TEST(TranslateText, LongTextsAreTranslatedWhole) {
    // Far beyond the 255 bytes of the text box and the 256 pending cells.
    const std::string letters(1000, 'm');
    const BrailleCells cells = TranslateText(letters);
    ASSERT_EQ(cells.size(), 1000u);
    EXPECT_EQ(cells.back(), CellFromDotNumbers(134));

    std::string percents(400, '%');
    const BrailleCells doubled = TranslateText(percents);
    ASSERT_EQ(doubled.size(), 800u);
    EXPECT_EQ(doubled[798], CellFromDotNumbers(56));
    EXPECT_EQ(doubled[799], CellFromDotNumbers(1234));

    // Escapes and groups cut off by the end of the text read nothing past it.
    for (const char* tail : {"@", "@@", "@-", "\\", "\\\\", "ｶ", "ｶﾞ", "ｶﾟ", "@12"}) {
        const std::string text = letters + SingleByte(tail);
        EXPECT_GE(TranslateText(text).size(), 1000u) << tail;
    }
}

}  // namespace
}  // namespace vixo
