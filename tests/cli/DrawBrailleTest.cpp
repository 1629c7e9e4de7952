// "braille X Y TEXT" in vixo draw: the text is written as the braille writing window writes it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "DocumentFile.h"
#include "DotPage.h"
#include "RunVixo.h"
#include "TextFile.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleWriter.h"

namespace vixo {
namespace {

using test::RunVixo;

// Writes each script to script.vxs in a fresh temporary folder and runs the built tool on it.
// Every Draw call overwrites that one script file.
class VixoDrawBraille : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    // Runs "vixo draw script.vxs -o OUT" with both paths inside the temporary folder. OUT defaults
    // to out.svxo, the same name Load defaults to.
    test::VixoRun Draw(const std::string& script, const std::string& out = "out.svxo") {
        const std::string path = PathOf("script.vxs");
        EXPECT_TRUE(WriteFileAtomically(path, script));
        return RunVixo(
            {"draw", QString::fromStdString(path), "-o", QString::fromStdString(PathOf(out))});
    }
    // A failed load is only an EXPECT, so a page is returned either way and the test goes on to
    // report each cell that differs.
    std::unique_ptr<DotPage> Load(const std::string& name = "out.svxo") {
        auto page = std::make_unique<DotPage>();
        EXPECT_TRUE(LoadDocument(*page, PathOf(name)));
        return page;
    }
    QTemporaryDir dir;
};

TEST_F(VixoDrawBraille, WritesWordsCellByCellAsTheWindowDoes) {
    // Two braille lines make two undo steps. The second line's spaces around "x1" are not written,
    // as its decoded text shows.
    const test::VixoRun run = Draw("braille 0 0 ab cd\nbraille 19 42   x1 \n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("2 undo steps"), std::string::npos) << run.err;
    auto page = Load();
    // With the notation rules, as the editor writes by default.
    const struct {
        CellOrigin at;
        int dots;
    } expected[] = {{{0, 0}, 56},     {{19, 0}, 1},     {{38, 0}, 12},   {{57, 0}, 0},
                    {{76, 0}, 56},    {{95, 0}, 14},    {{114, 0}, 145}, {{19, 42}, 56},
                    {{38, 42}, 1346}, {{57, 42}, 3456}, {{76, 42}, 1}};
    // Cells sit 19 apart along a line. "ab cd" takes seven: the letter sign 56 before each word,
    // one cell per letter, and the empty cell 0 at x 57 for the space. "x1" starts at its own x of
    // 19 and puts the number sign 3456 before its digit.
    for (const auto& cell : expected) {
        EXPECT_EQ(ReadCell(*page, cell.at, false), CellFromDotNumbers(cell.dots))
            << cell.at.x << "," << cell.at.y;
    }
    EXPECT_EQ(DecodedText(DecodeLine(*page, {0, 0, 0}, false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "ab cd");
    EXPECT_EQ(DecodedText(DecodeLine(*page, {19, 42, 0}, false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "x1");

    // The same as the core writer gives for the same text on an empty page.
    DotPage direct;
    // The same text through the core writer with the standard notation, which the script uses when
    // no braille-notation line comes first. Comparing the whole document text catches any cell the
    // list above leaves out.
    WriteBrailleText(direct, 0, 0, "ab cd", BrailleNotation::Standard);
    WriteBrailleText(direct, 19, 42, "x1", BrailleNotation::Standard);
    EXPECT_EQ(DocumentText(*page), DocumentText(direct));
}

TEST_F(VixoDrawBraille, NotationLineSelectsTheRulesForTheLinesAfterIt) {
    // The setting carries forward: the first braille line is written with literal rules and the
    // second, after the switch, with standard ones.
    const test::VixoRun run = Draw(
        "braille-notation literal\nbraille 0 0 Ab1a\n"
        "braille-notation standard\nbraille 0 42 Ab1a\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = Load();
    DotPage direct;
    WriteBrailleText(direct, 0, 0, "Ab1a", BrailleNotation::Literal);
    WriteBrailleText(direct, 0, 42, "Ab1a", BrailleNotation::Standard);
    EXPECT_EQ(DocumentText(*page), DocumentText(direct));
    // Read back with the Alphabet rules, the literal line gives "ab11" while the standard line
    // gives the typed text. The two lines therefore differ on the page, so the notation line took
    // effect.
    EXPECT_EQ(DecodedText(DecodeLine(*page, {0, 0, 0}, false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "ab11");
    EXPECT_EQ(DecodedText(DecodeLine(*page, {0, 42, 0}, false, BrailleReading::Alphabet),
                          BrailleReading::Alphabet),
              "Ab1a");
}

TEST_F(VixoDrawBraille, NumberSignInTheTextIsNoComment) {
    // "#12" keeps its '#': the number sign typed itself, then 1 and 2.
    const test::VixoRun run = Draw("# a comment line\nbraille 0 0 #12\ndot 300 300 # comment\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = Load();
    // The whole line starting with '#' and the text after " # " on the dot line are dropped as
    // comments. The braille text still keeps its leading '#': the number sign 3456, then the
    // digits.
    EXPECT_EQ(ReadCell(*page, {0, 0}, false), CellFromDotNumbers(3456));
    EXPECT_EQ(ReadCell(*page, {19, 0}, false), CellFromDotNumbers(1));
    EXPECT_EQ(ReadCell(*page, {38, 0}, false), CellFromDotNumbers(12));
    // The dot line after the braille line still ran, with the default M dot kind.
    EXPECT_EQ(page->Cell(300, 300), kDotM);
}

TEST_F(VixoDrawBraille, KanaTypedInUtf8IsTranslated) {
    // The UTF-8 kana pair becomes two cells, at x 0 and x 19.
    const test::VixoRun run = Draw("braille 0 0 きゃ\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = Load();
    EXPECT_EQ(ReadCell(*page, {0, 0}, false), CellFromDotNumbers(4));
    EXPECT_EQ(ReadCell(*page, {19, 0}, false), CellFromDotNumbers(16));
}

TEST_F(VixoDrawBraille, PageEndWarnsAndKeepsWhatWasWritten) {
    // The last line of an A4 page: the second word needs a line beyond the page.
    const std::string text(30, 'a');
    // The letter sign plus 30 letters fill the cells from x 0 to 19 * 30 on line y 882. The second
    // word has no line left on the page, so the run warns with the file and line number, exits 0
    // and keeps the first word.
    const test::VixoRun run = Draw("braille 0 882 " + text + " " + text + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("script.vxs:1: warning: Can not write more."), std::string::npos)
        << run.err;
    auto page = Load();
    EXPECT_EQ(ReadCell(*page, {0, 882}, false), CellFromDotNumbers(56));  // the letter sign
    EXPECT_EQ(ReadCell(*page, {19, 882}, false), CellFromDotNumbers(1));
    EXPECT_EQ(ReadCell(*page, {19 * 30, 882}, false), CellFromDotNumbers(1));
}

TEST_F(VixoDrawBraille, BadLinesAreRefused) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"braille 0 0\n", "'braille' takes a position and a text"},
        {"braille 0 x ab\n", "'x' is not a whole number"},
        {"braille 595 0 ab\n", "(595, 0) is not a braille writing position"},
        {"braille 0 -1 ab\n", "(0, -1) is not a braille writing position"},
        {"braille-notation\n", "'braille-notation' takes one value"},
        {"braille-notation grade2\nbraille 0 0 ab\n",
         "unknown braille notation 'grade2' (literal or standard)"},
    };
    // Each bad line fails the run with status 1 and its message, and no out.svxo is made. Both x
    // 595 and y -1 are refused as writing positions, and the notation must be literal or standard.
    for (const auto& c : cases) {
        const test::VixoRun run = Draw(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
        EXPECT_FALSE(FileExists(PathOf("out.svxo"))) << c.script;
    }
}

TEST_F(VixoDrawBraille, HelpListsTheCommand) {
    const test::VixoRun run = RunVixo({"draw", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The help text lists both braille commands with their argument forms.
    EXPECT_NE(run.out.find("braille X Y TEXT"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("braille-notation literal|standard"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace vixo
