// "vixo braille" and "vixo decode" run end to end: cells printed from typed text, and the
// braille of a written and saved page read back line by line.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "DocumentFile.h"
#include "RunVixo.h"
#include "TextFile.h"
#include "TranslationCases.h"
#include "braille/BrailleWriter.h"

namespace vixo {
namespace {

using test::RunVixo;

TEST(VixoBraille, PrintsPatternsOrDotNumbers) {
    struct Case {
        QStringList arguments;
        const char* out;
    } const cases[] = {
        {{"braille", "ab 12"}, "⠰⠁⠃⠀⠼⠁⠃\n"},
        {{"braille", "--literal", "ab 12"}, "⠁⠃⠀⠼⠁⠃\n"},
        {{"braille", "--dots", "12 ab"}, "3456 1 12 0 56 1 12\n"},
        {{"braille", "--dots", "--literal", "12 ab"}, "3456 1 12 0 1 12\n"},
        {{"braille", "--dots", "きゃ", "ぴゃ"}, "4 16 0 46 136\n"},  // words joined by a space
        {{"braille", "--dots", "ＡＢ。"}, "56 6 6 1 12 256\n"},
        {{"braille", "--dots", "--", "--literal"}, "35 35 56 123 24 2345 15 1235 1 123\n"},
        {{"braille", "--dots", "@146@"}, "146\n"},
        {{"braille", "--dots", "--", "-5"}, "35 3456 15\n"},
        {{"braille", "--dots", "漢"}, "\n"},
        {{"braille", "ｶﾞ"}, "⠐⠡\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunVixo(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST(VixoBraille, LiteralGivesTheTranslationTables) {
    for (const auto& table : test::kLiteralTranslationTables) {
        for (const test::TranslationCase& c : table) {
            const auto run = RunVixo({"braille", "--dots", "--literal", "--", c.text});
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, std::string(c.dots) + "\n") << "text: " << c.text;
        }
    }
}

TEST(VixoBraille, UsageErrors) {
    for (const QStringList& arguments : {QStringList{"braille"}, QStringList{"braille", "--dots"},
                                         QStringList{"braille", "--frobnicate", "a"}}) {
        const auto run = RunVixo(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

class VixoDecode : public ::testing::Test {
protected:
    std::string Save(const std::string& name) {
        const std::string path = dir.path().toStdString() + "/" + name;
        EXPECT_EQ(SaveDocument(*page, path, false).outcome, SaveOutcome::Written);
        return path;
    }
    void Write(int x, int y, const char* text, bool landscape = false) {
        const WriteResult result =
            WriteBrailleText(*page, x, y, text, BrailleNotation::Literal, landscape, lines, {});
        EXPECT_EQ(result.outcome, WriteOutcome::Written) << text;
    }

    QTemporaryDir dir;
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    BrailleLineLists lines;
};

TEST_F(VixoDecode, PrintsTheTextOfEveryLineThatShowsCharacters) {
    Write(0, 0, "12 ab");
    Write(0, 84, "@6@@6@abc d @6@x");
    Write(0, 126, "ｶﾝ");  // cells without a letter: the line prints nothing
    std::string words;
    for (int i = 0; i < 12; ++i) words += "word ";
    Write(0, 168, words.c_str());  // wraps onto the next line
    // Braille in L dots is not read.
    for (int dot : {1, 2}) {
        const CellOrigin d = DotOffset(dot, false);
        page->PutDot(d.x, 294 + d.y, kPutPlain, kDotL);
    }
    const auto run = RunVixo({"decode", QString::fromStdString(Save("braille.svxo"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "12 ab\n"
              "ABC d X\n"
              "word word word word word word\n"
              "word word word word word word\n");
}

TEST_F(VixoDecode, LandscapePagesAreReadAcross) {
    page->SetPaperSize(0);
    Write(0, page->Height() - 1, "ok 42", true);
    Write(42, page->Height() - 1, "@6@hi", true);
    const std::string path = Save("turned.svxo");
    const auto run = RunVixo({"decode", "--landscape", QString::fromStdString(path)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ok 42\nHi\n");
}

TEST_F(VixoDecode, DrawnBrailleReadsBackAsTyped) {
    // Written by vixo draw at standard positions, with the notation rules and without.
    const std::string script = dir.path().toStdString() + "/braille.vxs";
    ASSERT_TRUE(WriteFileAtomically(script,
                                    "braille 0 0 1a\n"
                                    "braille 0 42 Go DOG\n"
                                    "braille 0 84 ab1 x1,000\n"
                                    "braille-notation literal\n"
                                    "braille 0 126 1a Go DOG x1,000\n"));
    const QString out = dir.path() + "/drawn.svxo";
    const auto drawn = RunVixo({"draw", QString::fromStdString(script), "-o", out});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const auto run = RunVixo({"decode", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "1a\n"
              "Go DOG\n"
              "ab1 x1,000\n"
              "11 go dog x1000\n");
}

TEST_F(VixoDecode, FailuresAndUsage) {
    const auto missing = RunVixo({"decode", dir.path() + "/nothing.svxo"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nothing.svxo"), std::string::npos);
    EXPECT_EQ(RunVixo({"decode"}).exitCode, 2);
    EXPECT_EQ(RunVixo({"decode", "a.svxo", "b.svxo"}).exitCode, 2);
    // A page without braille prints nothing.
    page->PutDot(10, 10, kPutPlain, kDotM);
    const auto empty = RunVixo({"decode", QString::fromStdString(Save("dots.svxo"))});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
}

}  // namespace
}  // namespace vixo
