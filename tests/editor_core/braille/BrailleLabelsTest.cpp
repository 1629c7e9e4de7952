// Braille labels: the label file (round trip, damage), labels shown as typed while the page
// holds their cells and read back once it does not, labels written over, a label rewritten in
// place as one undo step, and labels saved and opened with their document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DocumentFile.h"
#include "EditorSession.h"
#include "Settings.h"
#include "TempHome.h"
#include "TextFile.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleLabelLayout.h"

namespace vixo {
namespace {

TEST(BrailleLabelFile, LabelsComeBackAsWritten) {
    BrailleLabelStore store;
    EXPECT_EQ(store.FileText(), "");  // no labels: no file
    const BrailleLabel labels[] = {
        {0, 0, false, BrailleNotation::Standard, "カタカナ 100えん"},
        {42, 909, true, BrailleNotation::Literal, "@146@ \"quoted\" back\\slash"},
        {19, 84, false, BrailleNotation::Standard, "two\r\nlines\tand a tab 🙂"},
    };
    for (const BrailleLabel& label : labels) store.Add(label);
    const std::string text = store.FileText();
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    BrailleLabelStore read;
    ASSERT_TRUE(read.ReadFileText(text));
    EXPECT_EQ(read.Labels(), store.Labels());
}

TEST(BrailleLabelFile, DamagedFilesAndEntries) {
    BrailleLabelStore store;
    for (const char* damaged : {"", "not json", "[]", "{\"format\":\"other\",\"labels\":[]}",
                                "{\"format\":\"vixo-braille-labels\",\"labels\":[{\"x\":1,"}) {
        store.Add({0, 0, false, BrailleNotation::Standard, "old"});
        EXPECT_FALSE(store.ReadFileText(damaged)) << damaged;
        EXPECT_EQ(store.Count(), 0) << damaged;
    }
    // Entries that make no sense are skipped, the others kept.
    const std::string longText(kBrailleLabelTextLimit + 1, 'a');
    const std::string text =
        std::string("{\"format\":\"vixo-braille-labels\",\"version\":1,\"labels\":[") +
        "{\"x\":1,\"y\":2,\"view\":\"portrait\",\"notation\":\"standard\",\"text\":\"ok\"}," +
        "{\"x\":1,\"y\":2,\"view\":\"sideways\",\"notation\":\"standard\",\"text\":\"a\"}," +
        "{\"x\":1,\"y\":2,\"view\":\"portrait\",\"notation\":\"grade 9\",\"text\":\"a\"}," +
        "{\"x\":\"1\",\"y\":2,\"view\":\"portrait\",\"notation\":\"standard\",\"text\":\"a\"}," +
        "{\"x\":1,\"y\":2,\"view\":\"portrait\",\"notation\":\"standard\",\"text\":\"\"}," +
        "{\"x\":1,\"y\":2,\"view\":\"portrait\",\"notation\":\"standard\",\"text\":\"" + longText +
        "\"}," +
        "{\"x\":1e300,\"y\":-7,\"view\":\"landscape\",\"notation\":\"literal\",\"text\":\"b\"}]}";
    ASSERT_TRUE(store.ReadFileText(text));
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store[0], (BrailleLabel{1, 2, false, BrailleNotation::Standard, "ok"}));
    EXPECT_EQ(store[1], (BrailleLabel{1000000, -7, true, BrailleNotation::Literal, "b"}));
}

TEST(BrailleLabelFile, AFullStoreForgetsItsOldestLabel) {
    BrailleLabelStore store;
    for (int i = 0; i <= kBrailleLabelCapacity; ++i) {
        store.Add({0, i, false, BrailleNotation::Standard, "a"});
    }
    ASSERT_EQ(store.Count(), kBrailleLabelCapacity);
    EXPECT_EQ(store[0].y, 1);
}

class BrailleLabelPage : public ::testing::Test {
protected:
    WriteResult Write(int x, int y, const char* text, bool landscape = false) {
        return WriteBrailleText(page, x, y, text, BrailleNotation::Standard, landscape, lines,
                                [this](const DotPage&, BraillePosition) { ++snapshots; });
    }
    // The shown characters of the line, one entry a shown cell.
    std::vector<std::string> Shown(BrailleLine line, bool landscape = false,
                                   BrailleReading reading = BrailleReading::Japanese) {
        std::vector<std::string> shown;
        for (const DecodedCell& cell : DecodeLine(page, line, landscape, reading)) {
            if (cell.kind == DecodedKind::Shown) shown.push_back(cell.text);
        }
        return shown;
    }
    std::string Text(BrailleLine line, bool landscape = false,
                     BrailleReading reading = BrailleReading::Japanese) {
        return DecodedText(DecodeLine(page, line, landscape, reading), reading);
    }

    DotPage page;
    BrailleLineLists lines;
    int snapshots = 0;
};

TEST_F(BrailleLabelPage, ShownAsTypedWhileTheCellsAreAsWritten) {
    const int h = page.Height();
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        page.ClearPage();
        const BrailleLine line{0, landscape ? h - 1 : 0, 0};
        ASSERT_EQ(Write(line.x, line.y, "カタカナ 100えん", landscape).outcome,
                  WriteOutcome::Written);
        ASSERT_EQ(page.BrailleLabels().Count(), 1);
        // Over its cells, in either reading: the katakana as typed, a character a cell.
        const std::vector<std::string> typed = {"カ", "タ", "カ", "ナ", "1", "0", "0", "え", "ん"};
        EXPECT_EQ(Shown(line, landscape), typed);
        EXPECT_EQ(Shown(line, landscape, BrailleReading::Alphabet), typed);
        EXPECT_EQ(Text(line, landscape), "カタカナ 100えん");
        EXPECT_EQ(LabelText(page, page.BrailleLabels()[0], BrailleReading::Japanese),
                  "カタカナ 100えん");

        // A cell changed since: the cells are read back.
        ClearCellBox(page, {line.x, line.y}, landscape);
        EXPECT_FALSE(LabelMatchesPage(page, page.BrailleLabels()[0]));
        EXPECT_EQ(Text(line, landscape), "たかな 100えん");
        EXPECT_EQ(Text(line, landscape, BrailleReading::Alphabet), "ok 100f");
        EXPECT_EQ(LabelText(page, page.BrailleLabels()[0], BrailleReading::Japanese),
                  "たかな 100えん");
    }
}

TEST_F(BrailleLabelPage, TextsTheReadingCannotGiveBackShowTheirCells) {
    // The literal tables and the direct notation: no line-up with a reading, so the cells show.
    WriteBrailleText(page, 0, 0, "ab", BrailleNotation::Literal, false, lines, {});
    EXPECT_EQ(Text({0, 0, 0}, false, BrailleReading::Alphabet), "ab");
    EXPECT_EQ(Text({0, 0, 0}), "あい");
    Write(0, 42, "@146@");
    EXPECT_EQ(Text({0, 42, 0}, false, BrailleReading::Alphabet), "");
    // Their labels are still the typed text while the cells are as written.
    EXPECT_EQ(LabelText(page, page.BrailleLabels()[0], BrailleReading::Japanese), "ab");
}

TEST_F(BrailleLabelPage, WritingOverALabelForgetsIt) {
    Write(0, 0, "あいうえお");
    Write(0, 42, "かきくけこ");
    ASSERT_EQ(page.BrailleLabels().Count(), 2);
    Write(38, 0, "さ");  // over the third cell of the first
    ASSERT_EQ(page.BrailleLabels().Count(), 2);
    EXPECT_EQ(page.BrailleLabels()[0].text, "かきくけこ");
    EXPECT_EQ(page.BrailleLabels()[1].text, "さ");
    // The cells left of the first label are read back.
    EXPECT_EQ(Text({0, 0, 0}), "あいさえお");
}

TEST_F(BrailleLabelPage, RewrittenInPlaceAsOneUndoStep) {
    Write(0, 0, "ナガイ テキスト");
    Write(0, 42, "した");
    ASSERT_EQ(FindBrailleLabel(page, 3, 5, false), 0);
    EXPECT_EQ(FindBrailleLabel(page, 19 * 5 + 2, 2, false), 0);  // on the fifth cell
    EXPECT_EQ(FindBrailleLabel(page, 2, 44, false), 1);
    EXPECT_EQ(FindBrailleLabel(page, 2, 30, false), -1);  // between the lines
    EXPECT_EQ(FindBrailleLabel(page, 3, 5, true), -1);    // in the other view
    snapshots = 0;

    const WriteResult result = RewriteBrailleLabel(
        page, 0, "ミジカイ", lines, [this](const DotPage&, BraillePosition) { ++snapshots; });
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(snapshots, 1);
    // The old cells are gone, the new ones written, the other label untouched.
    EXPECT_EQ(Text({0, 0, 0}), "ミジカイ");
    for (int cell = 5; cell < 10; ++cell) EXPECT_EQ(ReadCell(page, {19 * cell, 0}, false), 0);
    EXPECT_EQ(Text({0, 42, 0}), "した");
    ASSERT_EQ(page.BrailleLabels().Count(), 2);
    EXPECT_EQ(page.BrailleLabels()[1].text, "ミジカイ");

    // An empty text erases the label.
    snapshots = 0;
    RewriteBrailleLabel(page, 1, "", lines,
                        [this](const DotPage&, BraillePosition) { ++snapshots; });
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(Text({0, 0, 0}), "");
    EXPECT_EQ(page.BrailleLabels().Count(), 1);

    // A label that no longer lies on the paper changes nothing.
    Write(0, 882, "した");
    page.SetPaperSize(0);  // B5: the line is off the page
    snapshots = 0;
    const int last = page.BrailleLabels().Count() - 1;
    EXPECT_EQ(RewriteBrailleLabel(page, last, "うえ", lines, {}).outcome,
              WriteOutcome::CanNotWriteMore);
    EXPECT_EQ(page.BrailleLabels()[last].text, "した");
}

class BrailleLabelDocument : public ::testing::Test {
protected:
    std::string Read(const std::string& path) {
        std::string text;
        return ReadWholeFile(path, text) ? text : "(missing)";
    }
    test::TempHome home;
    DotPage page;
};

TEST_F(BrailleLabelDocument, SavedAndOpenedWithTheDocument) {
    WriteBrailleText(page, 0, 0, "カタカナ", BrailleNotation::Standard);
    WriteBrailleText(page, 0, page.Height() - 1, "よこ", BrailleNotation::Standard, true);
    const std::string path = home.File("labels.svxo");
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    const std::string labelFile = BrailleLabelFilePath(path);
    EXPECT_EQ(labelFile, home.File("labels.stnj"));
    ASSERT_TRUE(FileExists(labelFile));

    DotPage opened;
    ASSERT_TRUE(LoadDocument(opened, path));
    EXPECT_EQ(opened.BrailleLabels().Labels(), page.BrailleLabels().Labels());
    EXPECT_EQ(DocumentBrailleText(opened, false, BrailleReading::Japanese).size(), 2u);

    // The document file is the one a page without labels gives, byte for byte.
    const std::string withLabels = Read(path);
    page.BrailleLabels().Clear();
    const std::string plain = home.File("plain.svxo");
    ASSERT_EQ(SaveDocument(page, plain, false).outcome, SaveOutcome::Written);
    EXPECT_EQ(Read(plain), withLabels);
    EXPECT_FALSE(FileExists(BrailleLabelFilePath(plain)));

    // Saved without labels, the old label file goes; an empty page takes it along as well.
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    EXPECT_FALSE(FileExists(labelFile));
    page.BrailleLabels().Add({0, 0, false, BrailleNotation::Standard, "あ"});
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    ASSERT_TRUE(FileExists(labelFile));
    page.ClearPage();
    page.BrailleLabels().Add({0, 0, false, BrailleNotation::Standard, "あ"});
    EXPECT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::RemovedEmptyPage);
    EXPECT_FALSE(FileExists(labelFile));
}

TEST_F(BrailleLabelDocument, ADamagedLabelFileIsReadAsNoneAndKept) {
    WriteBrailleText(page, 0, 0, "あい", BrailleNotation::Standard);
    const std::string path = home.File("damaged.svxo");
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    const std::string labelFile = BrailleLabelFilePath(path);
    ASSERT_TRUE(WriteFileAtomically(labelFile, "{\"format\":\"vixo-braille-labels\",\"lab"));

    DotPage opened;
    ASSERT_TRUE(LoadDocument(opened, path));  // the document opens
    EXPECT_EQ(opened.BrailleLabels().Count(), 0);
    EXPECT_TRUE(opened.BrailleLabels().UnreadFile());
    EXPECT_EQ(DocumentBrailleText(opened, false, BrailleReading::Japanese)[0].text, "あい");
    // Saving it again leaves the file for a look at it, until labels are written again.
    ASSERT_EQ(SaveDocument(opened, path, false).outcome, SaveOutcome::Written);
    EXPECT_EQ(Read(labelFile), "{\"format\":\"vixo-braille-labels\",\"lab");
    WriteBrailleText(opened, 0, 42, "う", BrailleNotation::Standard);
    ASSERT_EQ(SaveDocument(opened, path, false).outcome, SaveOutcome::Written);
    DotPage again;
    ASSERT_TRUE(LoadDocument(again, path));
    ASSERT_EQ(again.BrailleLabels().Count(), 1);
    EXPECT_EQ(again.BrailleLabels()[0].text, "う");
}

TEST_F(BrailleLabelDocument, ASaveCutShortIsSettledByTheNextReader) {
    // Killed after the document was replaced, before its pending label file took its place.
    const std::string path = home.File("cut.svxo");
    WriteBrailleText(page, 0, 0, "あ", BrailleNotation::Standard);
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    const std::string oldLabels = Read(BrailleLabelFilePath(path));
    WriteBrailleText(page, 0, 42, "い", BrailleNotation::Standard);
    const std::string newText = DocumentText(page);
    ASSERT_TRUE(WriteFileAtomically(PendingCompanionPath(BrailleLabelFilePath(path), newText),
                                    page.BrailleLabels().FileText()));
    ASSERT_TRUE(WriteFileAtomically(path, newText));
    ASSERT_NE(oldLabels, page.BrailleLabels().FileText());

    DotPage opened;
    ASSERT_TRUE(LoadDocument(opened, path));
    EXPECT_EQ(opened.BrailleLabels().Count(), 2);
    EXPECT_EQ(Read(BrailleLabelFilePath(path)), page.BrailleLabels().FileText());
}

TEST_F(BrailleLabelDocument, AnOpenedDocumentShowsItsLabels) {
    WriteBrailleText(page, 0, 84, "いえ", BrailleNotation::Standard);
    const std::string path = home.File("shown.svxo");
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    EditorSession session(DefaultSettings(home.Path() + "/"));
    ASSERT_TRUE(session.OpenDocument(path));
    ASSERT_EQ(session.brailleLines.portrait.Count(), 1);
    const BrailleLine line = session.brailleLines.portrait[0];
    EXPECT_EQ(DecodedText(DecodeLine(session.Page(), line, false, BrailleReading::Japanese),
                          BrailleReading::Japanese),
              "いえ");
    session.NewDocument();
    EXPECT_EQ(session.brailleLines.portrait.Count(), 0);
    EXPECT_EQ(session.Page().BrailleLabels().Count(), 0);
}

}  // namespace
}  // namespace vixo
