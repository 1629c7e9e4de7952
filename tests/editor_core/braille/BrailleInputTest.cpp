// Text typed through an input method becomes the single-byte text the translator reads.
#include <gtest/gtest.h>

#include <QString>

#include "BrailleTestText.h"
#include "braille/BrailleInput.h"
#include "braille/TranslateText.h"

namespace vixo {
namespace {

using test::SingleByte;

struct Conversion {
    const char* typed;     // UTF-8 as an input method delivers it
    const char* expected;  // half-width katakana stand for their bytes
};

TEST(BrailleInput, ConvertsTypedTextToSingleBytes) {
    const Conversion cases[] = {
        {"abc XYZ 123 #!~", "abc XYZ 123 #!~"},  // ASCII as is
        {"ＡＢｃ１２３！＃＠～", "ABc123!#@~"},  // full-width ASCII
        {"a　b", "a b"},                         // ideographic space
        {"¥(￥)", "\\(\\)"},                     // yen signs are the backslash byte
        {"’‘”“−〜", "''\"\"-~"},                 // what full-width typing gives for ' " - ~
        {"あいうえお", "ｱｲｳｴｵ"},
        {"アイウエオ", "ｱｲｳｴｵ"},
        {"がぎぐげご", "ｶﾞｷﾞｸﾞｹﾞｺﾞ"},
        {"ざじずぜぞだぢづでど", "ｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ"},
        {"ばびぶべぼ", "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ"},
        {"ぱぴぷぺぽ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
        {"パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
        {"ヴゔ", "ｳﾞｳﾞ"},
        {"ぁぃぅぇぉゃゅょっ", "ｧｨｩｪｫｬｭｮｯ"},
        {"ァィゥェォャュョッ", "ｧｨｩｪｫｬｭｮｯ"},
        {"わをん", "ﾜｦﾝ"},
        {"ヮヰヱヵヶ", "ﾜｲｴｶｹ"},
        {"ヷヺ", "ﾜﾞｦﾞ"},
        {"コーヒー", "ｺｰﾋｰ"},
        {"、。「」・", "､｡｢｣･"},
        {"ｶﾞｯｺｳ", "ｶﾞｯｺｳ"},            // half-width stays
        {"か\u3099は\u309A", "ｶﾞﾊﾟ"},  // combining voicing marks
        {"か゛は゜", "ｶﾞﾊﾟ"},          // spacing voicing marks
        {"漢字a", "a"},                // no single-byte form: dropped
        {"é😀b", "b"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(BrailleInputBytesFromUtf8(c.typed), SingleByte(c.expected)) << c.typed;
        EXPECT_EQ(BrailleInputBytes(QString::fromUtf8(c.typed)), SingleByte(c.expected)) << c.typed;
    }
}

TEST(BrailleInput, EveryHiraganaMatchesItsKatakana) {
    for (char16_t hiragana = 0x3041; hiragana <= 0x3096; ++hiragana) {
        const QString h{QChar(hiragana)};
        const QString k{QChar(char16_t(hiragana + 0x60))};
        const std::string bytes = BrailleInputBytes(h);
        EXPECT_EQ(bytes, BrailleInputBytes(k)) << int(hiragana);
        ASSERT_FALSE(bytes.empty()) << int(hiragana);
        for (char b : bytes) {
            EXPECT_GE(static_cast<unsigned char>(b), 0xA6) << int(hiragana);
            EXPECT_LE(static_cast<unsigned char>(b), 0xDF) << int(hiragana);
        }
    }
}

TEST(BrailleInput, TypedJapaneseTranslatesAsItsHalfWidthForm) {
    const Conversion cases[] = {
        {"きゃ", "ｷｬ"},  {"ぎゃ", "ｷﾞｬ"},   {"ぴゃ", "ﾋﾟｬ"},
        {"ヴァ", "ｳﾞｧ"}, {"ティー", "ﾃｨｰ"}, {"がっこう。", "ｶﾞｯｺｳ｡"},
    };
    auto translated = [](const std::string& bytes) {
        return CellsAsDotNumbers(TranslateText(bytes, BrailleNotation::Literal));
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(translated(BrailleInputBytesFromUtf8(c.typed)),
                  translated(SingleByte(c.expected)))
            << c.typed;
    }
    EXPECT_EQ(translated(BrailleInputBytesFromUtf8("ぴゃ")), "46 136");
    EXPECT_EQ(translated(BrailleInputBytesFromUtf8("１２")), "3456 1 12");
}

}  // namespace
}  // namespace vixo
