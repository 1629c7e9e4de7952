// Reading cells back as text: the Japanese reading against what the translator writes in the
// standard notation (text -> cells -> text, and the reading's text -> the same cells), every
// kana group of the translator's tables, the spacing after punctuation, and the alphabet
// reading's per-cell result.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "BrailleTestSupport.h"
#include "braille/BrailleInput.h"
#include "braille/BrailleReader.h"
#include "braille/TranslateText.h"

namespace vixo {
namespace {

BrailleCells Written(const std::string& typed) {
    return TranslateText(BrailleInputBytesFromUtf8(typed), BrailleNotation::Standard);
}

TEST(BrailleReader, StandardNotationReadsBackAsTyped) {
    struct Case {
        const char* typed;
        const char* read;  // kana as hiragana, punctuation of kana text full-width
    } const cases[] = {
        // Kana rows, katakana folded to hiragana.
        {"あいうえお かきくけこ さしすせそ", "あいうえお かきくけこ さしすせそ"},
        {"たちつてと なにぬねの はひふへほ", "たちつてと なにぬねの はひふへほ"},
        {"まみむめも やゆよ らりるれろ わをん", "まみむめも やゆよ らりるれろ わをん"},
        {"カタカナ", "かたかな"},
        {"ｶﾀｶﾅ", "かたかな"},
        // Voiced and semi-voiced sounds.
        {"がぎぐげご ざじずぜぞ だぢづでど", "がぎぐげご ざじずぜぞ だぢづでど"},
        {"ばびぶべぼ ぱぴぷぺぽ", "ばびぶべぼ ぱぴぷぺぽ"},
        // Contracted sounds, voiced and semi-voiced ones.
        {"きゃく しゅみ ちょう にゃ ひょう みゃく りょこう",
         "きゃく しゅみ ちょう にゃ ひょう みゃく りょこう"},
        {"ぎゅう じゃま ぢゃ びょういん ぴゃ ぴゅ ぴょ",
         "ぎゅう じゃま ぢゃ びょういん ぴゃ ぴゅ ぴょ"},
        // Sounds of loan words.
        {"ヴァイオリン", "ゔぁいおりん"},
        {"ティー ディスク ファイル フィルム", "てぃー でぃすく ふぁいる ふぃるむ"},
        {"ウォーター シェフ チェック ジェット トゥ", "うぉーたー しぇふ ちぇっく じぇっと とぅ"},
        {"ウィ ウェ クァ グァ ツァ フェ フォ", "うぃ うぇ くぁ ぐぁ つぁ ふぇ ふぉ"},
        {"ヴィ ヴェ ヴォ ヴュ デュ テュ フュ", "ゔぃ ゔぇ ゔぉ ゔゅ でゅ てゅ ふゅ"},
        // The long-vowel mark and small っ.
        {"コーヒー きって", "こーひー きって"},
        // Numbers: the number sign, the connector, the thousands and the decimal point.
        {"1あい", "1あい"},
        {"3ろ 100えん 7わり 2っ", "3ろ 100えん 7わり 2っ"},
        {"1,000えん 1,000,000", "1,000えん 1,000,000"},
        {"12.5 3.14", "12.5 3.14"},
        {"5か 9りゃ 1が", "5か 9りゃ 1が"},
        {"だい1か", "だい1か"},
        // Latin letters after the foreign-letter sign, capitals, numbers inside.
        {"abc Abc ABC", "abc Abc ABC"},
        {"Go DOG", "Go DOG"},
        {"a1b ABc", "a1b ABc"},
        {"CDを USBメモリ", "CDを USBめもり"},
        {"ＡＢＣ", "ABC"},
        {"1a 2B", "1a 2B"},
        // Punctuation, with the blanks the writer puts after it.
        {"はい、そうです。", "はい、そうです。"},
        {"はい。いいえ", "はい。いいえ"},
        {"なに？いや", "なに？いや"},
        {"なに?", "なに？"},
        {"すごい！ほんと", "すごい！ほんと"},
        {"「はい」と「いいえ」", "「はい」と「いいえ」"},
        {"A? x. A、か", "A? x. A、か"},
        // Blanks typed beyond those the punctuation brings are kept.
        {"は、  い", "は、  い"},
        {"は。   い", "は。   い"},
    };
    for (const Case& c : cases) {
        const BrailleCells cells = Written(c.typed);
        const std::string read = ReadBrailleText(cells, BrailleReading::Japanese);
        EXPECT_EQ(read, c.read) << "typed: " << c.typed << " cells: " << CellsAsDotNumbers(cells);
        // What is read writes the same cells again.
        EXPECT_EQ(CellsAsDotNumbers(Written(read)), CellsAsDotNumbers(cells)) << c.typed;
    }
}

TEST(BrailleReader, EveryKanaGroupOfTheTablesReadsBack) {
    // Each group of the translator's tables read on its own gives the group again; groups
    // whose cells end with a blank (the tables give one set to several sounds) are left out.
    int groups = 0;
    for (TranslatorTable table :
         {TranslatorTable::Kana, TranslatorTable::Contracted, TranslatorTable::VoicedContracted}) {
        for (const TranslatorEntry& entry : TranslatorTableEntries(table)) {
            const BrailleCells cells = TranslateText(entry.typed, BrailleNotation::Literal);
            if (cells.back() == kBlankCell) continue;
            std::string typed;  // the bytes as half-width katakana
            for (unsigned char b : entry.typed)
                typed += QString(QChar(char16_t(b + 0xFEC0))).toStdString();
            EXPECT_EQ(FoldForReading(ReadBrailleText(cells, BrailleReading::Japanese)),
                      FoldForReading(typed))
                << typed << " " << CellsAsDotNumbers(cells);
            ++groups;
        }
    }
    EXPECT_GT(groups, 90);
}

TEST(BrailleReader, SignsAndTheirCells) {
    struct Case {
        const char* dots;
        const char* shown;  // per cell: the character, "-" for no character, "_" for a blank
    } const cases[] = {
        {"5 16", "- が"},
        {"4 16", "き ゃ"},
        {"3456 1 36 1", "- 1 - あ"},
        {"56 6 6 1 12", "- - - A B"},
        {"56 0 1", "、 - あ"},      // the blank after 、 belongs to it
        {"56 0 0 1", "、 _ _ あ"},  // two blanks are typed ones
        {"256 0 0 12", "。 - - い"},
        {"26 0 1", "？ - あ"},
        {"36 1 36", "「 あ 」"},
        {"3456 1 3 245 245 245", "- 1 , 0 0 0"},
        {"3456 1 3", "- 1 わ"},  // no digit after the thousands point: read as kana
        {"3456", "-"},           // a number sign without a number
        {"236", "-"},            // a cell the kana reading does not know
    };
    for (const Case& c : cases) {
        const std::vector<CellReading> read =
            ReadBrailleCells(test::Cells(c.dots), BrailleReading::Japanese);
        std::string shown;
        for (const CellReading& cell : read) {
            if (!shown.empty()) shown += ' ';
            shown += cell.kind == DecodedKind::Shown       ? cell.text
                     : cell.kind == DecodedKind::Separator ? "_"
                                                           : "-";
        }
        EXPECT_EQ(shown, c.shown) << c.dots;
    }
}

TEST(BrailleReader, AlphabetReadingReadsLettersAndDigitsOnly) {
    // The same cells as the Japanese reading's "いえ": the letters b and f.
    EXPECT_EQ(ReadBrailleText(Written("いえ"), BrailleReading::Alphabet), "bf");
    EXPECT_EQ(ReadBrailleText(Written("いえ"), BrailleReading::Japanese), "いえ");
    // Runs of separators are one space there; each blank is one in the Japanese reading.
    EXPECT_EQ(ReadBrailleText(test::Cells("1 0 0 12"), BrailleReading::Alphabet), "a b");
    EXPECT_EQ(ReadBrailleText(test::Cells("1 0 0 12"), BrailleReading::Japanese), "あ  い");
}

TEST(BrailleReader, FoldingIgnoresScriptAndWidthOnly) {
    EXPECT_EQ(FoldForReading("ガッコウ"), FoldForReading("がっこう"));
    EXPECT_EQ(FoldForReading("ｶﾞｯｺｳ"), FoldForReading("がっこう"));
    EXPECT_EQ(FoldForReading("ＡＢ？"), FoldForReading("AB?"));
    EXPECT_NE(FoldForReading("AB"), FoldForReading("ab"));
    EXPECT_NE(FoldForReading("が"), FoldForReading("か"));
}

}  // namespace
}  // namespace vixo
