// "vixo braille" and "vixo decode" run end to end: cells printed from typed text, and the
// braille of a written and saved page read back: its labels as typed, its cells in Japanese or
// as letters, the area decode, JSON, and labels edited by vixo draw.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

    // The document vixo draw makes from the script, in another process.
    QString Drawn(const std::string& name, const std::string& script) {
        const std::string scriptPath = dir.path().toStdString() + "/" + name + ".vxs";
        EXPECT_TRUE(WriteFileAtomically(scriptPath, script));
        const QString out = dir.path() + "/" + QString::fromStdString(name) + ".svxo";
        const auto drawn = RunVixo({"draw", QString::fromStdString(scriptPath), "-o", out});
        EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    BrailleLineLists lines;
};

// Without braille labels (a document of an older writer), the standard lines are read.
TEST_F(VixoDecode, WithoutLabelsEveryStandardLineIsRead) {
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
    page->BrailleLabels().Clear();
    const QString path = QString::fromStdString(Save("braille.svxo"));
    const auto run = RunVixo({"decode", "--alphabet", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "12 ab\n"
              "ABC d X\n"
              "word word word word word word\n"
              "word word word word word word\n");
    // Read in Japanese by default: the cells of the letters a, b are あ, い.
    const auto japanese = RunVixo({"decode", path});
    ASSERT_EQ(japanese.exitCode, 0) << japanese.err;
    EXPECT_EQ(japanese.out.substr(0, japanese.out.find('\n')), "12 あい");
}

TEST_F(VixoDecode, LandscapePagesAreReadAcross) {
    page->SetPaperSize(0);
    Write(0, page->Height() - 1, "ok 42", true);
    Write(42, page->Height() - 1, "@6@hi", true);
    page->BrailleLabels().Clear();
    const std::string path = Save("turned.svxo");
    const auto run = RunVixo({"decode", "--landscape", "--alphabet", QString::fromStdString(path)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ok 42\nHi\n");
}

TEST_F(VixoDecode, DrawnBrailleReadsBackAsTyped) {
    // Written by vixo draw at standard positions, with the notation rules and without.
    const QString out = Drawn("drawn",
                              "braille 0 0 1a\n"
                              "braille 0 42 Go DOG\n"
                              "braille 0 84 ab1 x1,000\n"
                              "braille-notation literal\n"
                              "braille 0 126 1a Go DOG x1,000\n");
    const auto run = RunVixo({"decode", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The texts as typed, the literal one too: its cells are on the page as written.
    EXPECT_EQ(run.out,
              "1a\n"
              "Go DOG\n"
              "ab1 x1,000\n"
              "1a Go DOG x1,000\n");
}

// Texts written by one process and read by another: as typed through the saved labels, and
// read back from the cells alone once the label file is gone.
TEST_F(VixoDecode, KanaTextsReadBackInAnotherProcess) {
    const struct {
        const char* typed;
        const char* read;
    } texts[] = {
        {"あいうえお なにぬねの", "あいうえお なにぬねの"},
        {"カタカナ", "かたかな"},
        {"がっこう ぱん", "がっこう ぱん"},
        {"きゃく しゅみ ぎゅう ぴょん", "きゃく しゅみ ぎゅう ぴょん"},
        {"ヴァイオリン ティー", "ゔぁいおりん てぃー"},
        {"コーヒー ファイル", "こーひー ふぁいる"},
        {"1,000えん 12.5 3ろ", "1,000えん 12.5 3ろ"},
        {"Go DOG USBメモリ", "Go DOG USBめもり"},
        {"はい、そうです。", "はい、そうです。"},
        {"「なに？」", "「なに？」"},
    };
    std::string script;
    std::string typed;
    std::string read;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        script += "braille 0 " + std::to_string(42 * i) + " " + texts[i].typed + "\n";
        typed += std::string(texts[i].typed) + "\n";
        read += std::string(texts[i].read) + "\n";
    }
    const QString out = Drawn("kana", script);

    const auto labelled = RunVixo({"decode", out});
    ASSERT_EQ(labelled.exitCode, 0) << labelled.err;
    EXPECT_EQ(labelled.out, typed);

    ASSERT_TRUE(RemoveFile(BrailleLabelFilePath(out.toStdString())));
    const auto cellsOnly = RunVixo({"decode", out});
    ASSERT_EQ(cellsOnly.exitCode, 0) << cellsOnly.err;
    EXPECT_EQ(cellsOnly.out, read);
}

TEST_F(VixoDecode, JsonAreaAndLabelEdits) {
    const QString out = Drawn("edit",
                              "braille 0 0 ナガイ テキスト\n"
                              "braille 19 42 いえ\n"
                              "braille 0 126 そのまま\n"
                              "braille-edit 5 5 ミジカイ\n");

    const auto json = RunVixo({"decode", "--json", out});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray lines = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                 .object()
                                 .value("lines")
                                 .toArray();
    ASSERT_EQ(lines.size(), 3);
    const struct {
        int x;
        int y;
        const char* text;
    } expected[] = {{0, 0, "ミジカイ"}, {19, 42, "いえ"}, {0, 126, "そのまま"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject line = lines[i].toObject();
        EXPECT_EQ(line.value("x").toInt(), expected[i].x);
        EXPECT_EQ(line.value("y").toInt(), expected[i].y);
        EXPECT_EQ(line.value("view").toString(), "portrait");
        EXPECT_TRUE(line.value("label").toBool());
        EXPECT_EQ(line.value("text").toString().toStdString(), expected[i].text);
    }

    // The area decode finds the lines from the cell near its first corner.
    const auto area = RunVixo({"decode", "--area", "18", "41", "200", "100", out});
    ASSERT_EQ(area.exitCode, 0) << area.err;
    EXPECT_EQ(area.out, "いえ\n");
    const auto alphabet =
        RunVixo({"decode", "--alphabet", "--area", "18", "41", "200", "100", out});
    EXPECT_EQ(alphabet.out, "いえ\n");  // a label shows as typed in either reading

    // Editing where no text was written stops the script.
    const std::string script = dir.path().toStdString() + "/missing.vxs";
    ASSERT_TRUE(WriteFileAtomically(script, "braille-edit 300 300 あ\n"));
    const auto missing = RunVixo({"draw", QString::fromStdString(script), "-o", out});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no braille text written at (300, 300)"), std::string::npos)
        << missing.err;
}

TEST_F(VixoDecode, FailuresAndUsage) {
    const auto missing = RunVixo({"decode", dir.path() + "/nothing.svxo"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nothing.svxo"), std::string::npos);
    EXPECT_EQ(RunVixo({"decode"}).exitCode, 2);
    EXPECT_EQ(RunVixo({"decode", "a.svxo", "b.svxo"}).exitCode, 2);
    EXPECT_EQ(RunVixo({"decode", "--area", "1", "2", "3", "a.svxo"}).exitCode, 2);
    EXPECT_EQ(RunVixo({"decode", "--area", "1", "2", "x", "4", "a.svxo"}).exitCode, 2);
    // A page without braille prints nothing.
    page->PutDot(10, 10, kPutPlain, kDotM);
    const auto empty = RunVixo({"decode", QString::fromStdString(Save("dots.svxo"))});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
}

}  // namespace
}  // namespace vixo
