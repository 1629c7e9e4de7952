// The ink print layout on a recording canvas at 600 dpi: disc positions and sizes, the title
// and its shift, the frame, hidden crosses, landscape positions, letters in place of braille,
// the sheets of a list print, and the magnification taken from the stored options.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "InkPrint.h"
#include "TextFile.h"
#include "braille/BrailleWriter.h"

namespace vixo {
namespace {

// One text drawn on a sheet, kept with its position and point size.
struct InkText {
    int x = 0;
    int y = 0;
    QString text;
    int size = 0;
    bool operator==(const InkText&) const = default;
};
struct InkLine {
    int x1, y1, x2, y2;
    bool operator==(const InkLine&) const = default;
};

// Keeps every shape of every sheet, in the order drawn.
class RecordingInkCanvas : public InkCanvas {
public:
    // Each kind of shape has its own list, so tests can compare discs, frames, boxes, lines and
    // texts separately.
    struct Sheet {
        std::vector<InkBox> discs, frames, whiteBoxes;
        std::vector<InkLine> lines;
        std::vector<InkText> texts;
    };
    // The canvas starts with one sheet, so shapes drawn before any NewPage have somewhere to go.
    RecordingInkCanvas() : sheets(1) {}
    void Disc(const InkBox& box) override { sheets.back().discs.push_back(box); }
    void Line(int x1, int y1, int x2, int y2) override {
        sheets.back().lines.push_back({x1, y1, x2, y2});
    }
    void Frame(const InkBox& box) override { sheets.back().frames.push_back(box); }
    void WhiteBox(const InkBox& box) override { sheets.back().whiteBoxes.push_back(box); }
    void Text(int x, int y, const QString& text, int size) override {
        sheets.back().texts.push_back({x, y, text, size});
    }
    // A new page opens an empty sheet, and all later shapes go to it.
    void NewPage() override { sheets.emplace_back(); }
    std::vector<Sheet> sheets;
};

class InkPrintTest : public ::testing::Test {
protected:
    // At 600 dpi with title and frame off, the plain cases need no offsets for either.
    InkPrintTest() {
        options.dpi = 600;
        options.title = false;
        options.frame = false;
    }
    // Each print on a sheet of its own.
    const RecordingInkCanvas::Sheet& Print(const std::vector<BrailleLine>& lines = {}) {
        canvas.sheets.emplace_back();
        PrintInkPage(page, lines, options, canvas);
        return canvas.sheets.back();
    }
    // Converts layout units to pixels at 100 % zoom and 600 dpi. In these units the page starts
    // 400 from the sheet corner and each cell is 8 across.
    static int Cv(int units) { return InkToDevice(units, 100, 600); }

    DotPage page;  // A4: 600 x 910
    InkOptions options;
    RecordingInkCanvas canvas;
};

TEST_F(InkPrintTest, DiscsOfEachKindFromTheSheetCorner) {
    page.SetCellRaw(0, 0, kDotM);
    page.SetCellRaw(10, 20, kDotS);
    page.SetCellRaw(11, 20, kDotL);
    page.SetCellRaw(599, 909, kDotLL);
    const auto& sheet = Print();
    const int x = 400 + 8 * 599;
    const int y = 400 + 8 * 909;
    // The half-widths by kind shown here are S 6 units, L 26 and LL 40. Cell (10,20) centres at
    // (480, 560).
    EXPECT_EQ(sheet.discs, (std::vector<InkBox>{{330, 330, 355, 355},
                                                {Cv(474), Cv(554), Cv(486), Cv(566)},
                                                {Cv(462), Cv(534), Cv(514), Cv(586)},
                                                {Cv(x - 40), Cv(y - 40), Cv(x + 40), Cv(y + 40)}}));
    EXPECT_TRUE(sheet.texts.empty());
    EXPECT_TRUE(sheet.frames.empty());
}

TEST_F(InkPrintTest, TitleMovesPageAndFrameDownByOneHundredUnits) {
    page.SetPaperSize(0);  // B5: 480 x 684
    page.SetCellRaw(0, 0, kDotM);
    // The frame is on; this first print has no title.
    options.frame = true;
    const auto untitled = Print();
    options.title = true;
    options.titleText = QStringLiteral("doc.svxo");
    const auto& titled = Print();
    // The frame lies 200 units outside the page on each side, from 200 to 400 + 8 × cells + 200.
    EXPECT_EQ(untitled.frames, (std::vector<InkBox>{{Cv(200), Cv(200), Cv(400 + 8 * 480 + 200),
                                                     Cv(400 + 8 * 684 + 200)}}));
    // A title moves the frame's top edge and the page down 100 units, while the left side stays.
    EXPECT_EQ(titled.frames, (std::vector<InkBox>{{Cv(200), Cv(300), Cv(400 + 8 * 480 + 200),
                                                   Cv(500 + 8 * 684 + 200)}}));
    // The M disc at (0,0) spans 15 units either side of (400, 500).
    EXPECT_EQ(titled.discs, (std::vector<InkBox>{{Cv(385), Cv(485), Cv(415), Cv(515)}}));
    // th = 13 * 600 * 14 / cv(10) / 100 = 136 with cv(10) = 8: the top edge 240 + th above.
    EXPECT_EQ(InkTitleHeight(13, 100, 600), 136);
    // The title sits at the frame's left, x 200, and at y 500 − 240 − 136, which depends on the
    // title height.
    EXPECT_EQ(titled.texts, (std::vector<InkText>{{Cv(200), Cv(500 - 240 - 136), "doc.svxo", 13}}));
    // The landscape frame swaps the page's sides.
    options.landscape = true;
    EXPECT_EQ(Print().frames, (std::vector<InkBox>{{Cv(200), Cv(300), Cv(400 + 8 * 684 + 200),
                                                    Cv(500 + 8 * 480 + 200)}}));
}

TEST(InkTitle, HeightIsZeroWhenOneUnitRoundsToNoPixel) {
    struct Case {
        int size, zoom, dpi, height;
    };
    // In the 72 dpi cases at 30 % and 97 %, one unit rounds to no pixel and the height is 0; at 98
    // %, it is 60.
    for (const Case c : {Case{13, 100, 600, 136}, Case{40, 300, 1200, 131}, Case{13, 30, 72, 0},
                         Case{6, 97, 72, 0}, Case{6, 98, 72, 60}}) {
        EXPECT_EQ(InkTitleHeight(c.size, c.zoom, c.dpi), c.height)
            << c.size << " pt at " << c.zoom << " % and " << c.dpi << " dpi";
    }
}

TEST_F(InkPrintTest, HiddenDotsAreCrossesOnlyWhenAsked) {
    page.SetCellRaw(1, 2, kDotHidden);
    const auto plain = Print();
    // Without hiddenDots, a hidden cell draws nothing at all.
    EXPECT_TRUE(plain.discs.empty());
    EXPECT_TRUE(plain.lines.empty());
    options.hiddenDots = true;
    // Cell (1,2) centres at (408, 416). The cross arms run 17 units each way along both diagonals.
    const int x = 408;
    const int y = 416;
    EXPECT_EQ(Print().lines,
              (std::vector<InkLine>{{Cv(x - 17), Cv(y - 17), Cv(x + 17), Cv(y + 17)},
                                    {Cv(x + 17), Cv(y - 17), Cv(x - 17), Cv(y + 17)}}));
}

TEST_F(InkPrintTest, LandscapeTurnsThePageAQuarter) {
    const int h = page.Height();
    page.SetCellRaw(0, h - 1, kDotM);  // X = L + 8
    page.SetCellRaw(3, 0, kDotS);      // X = L + 8H, Y = T + 24
    options.landscape = true;
    // In these cases, disc centres follow X = 400 + 8 × (h − y) and Y = 400 + 8 × x.
    EXPECT_EQ(Print().discs,
              (std::vector<InkBox>{
                  {Cv(408 - 15), Cv(400 - 15), Cv(408 + 15), Cv(400 + 15)},
                  {Cv(400 + 8 * h - 6), Cv(424 - 6), Cv(400 + 8 * h + 6), Cv(424 + 6)}}));
}

TEST_F(InkPrintTest, BrailleLinesAreReplacedByLettersOnlyWhenAsked) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        page.ClearPage();
        BrailleLineLists lists;
        const int y = landscape ? page.Height() - 1 : 0;
        // Writes "ab" in literal notation at column 0, on the first row in portrait or the last
        // row in landscape.
        ASSERT_EQ(WriteBrailleText(page, 0, y, "ab", BrailleNotation::Literal, landscape, lists, {})
                      .outcome,
                  WriteOutcome::Written);
        // Takes the single line written, from the list for this orientation.
        const std::vector<BrailleLine> lines = LinesOf(lists.For(landscape));
        ASSERT_EQ(lines.size(), 1u);
        options.landscape = landscape;
        options.reading = BrailleReading::Alphabet;
        // With letters off, no text is drawn even though a reading is chosen.
        options.letters = false;
        EXPECT_TRUE(Print(lines).texts.empty());
        options.letters = true;
        options.letterSize = 20;
        const auto& sheet = Print(lines);
        // The braille dots stay and are covered by a white box per letter.
        EXPECT_FALSE(sheet.discs.empty());
        ASSERT_EQ(sheet.texts.size(), 2u);
        ASSERT_EQ(sheet.whiteBoxes.size(), 2u);
        EXPECT_EQ(sheet.texts[0].text, QStringLiteral("a"));
        EXPECT_EQ(sheet.texts[1].text, QStringLiteral("b"));
        EXPECT_EQ(sheet.texts[0].size, 20);
        // In landscape the letter position turns with the page: u counts up from the bottom row,
        // and v is the line's x.
        const int u = landscape ? page.Height() - 1 - lines[0].y : lines[0].x;
        const int v = landscape ? lines[0].x : lines[0].y;
        EXPECT_EQ(sheet.texts[0].x, Cv(400 + 8 * u));
        EXPECT_EQ(sheet.texts[0].y, Cv(400 + 8 * v));
        // Each white box runs from 3 cells before the letter to 10 cells after it across and 18
        // down.
        EXPECT_EQ(sheet.whiteBoxes[0], (InkBox{Cv(400 + 8 * (u - 3)), Cv(400 + 8 * (v - 3)),
                                               Cv(400 + 8 * (u + 10)), Cv(400 + 8 * (v + 18))}));
        // The next letter one cell on across the sheet in both orientations.
        EXPECT_EQ(sheet.texts[1].x - sheet.texts[0].x, Cv(400 + 8 * 19) - Cv(400));
        EXPECT_EQ(sheet.texts[1].y, sheet.texts[0].y);
    }
}

TEST_F(InkPrintTest, LettersReadKanaAndShowTextsAsTyped) {
    BrailleLineLists lists;
    ASSERT_EQ(
        WriteBrailleText(page, 0, 0, "イエ", BrailleNotation::Standard, false, lists, {}).outcome,
        WriteOutcome::Written);
    const std::vector<BrailleLine> lines = LinesOf(lists.portrait);
    options.letters = true;
    const auto texts = [this, &lines] {
        QStringList shown;
        for (const auto& text : Print(lines).texts) shown << text.text;
        return shown.join(' ');
    };
    EXPECT_EQ(texts(), QStringLiteral("イ エ"));  // the label, as typed
    options.reading = BrailleReading::Alphabet;
    // While a label exists, the alphabet reading still shows the typed text.
    EXPECT_EQ(texts(), QStringLiteral("イ エ"));
    page.BrailleLabels().Clear();  // the cells alone
    // Without labels, the alphabet reading names the cells themselves.
    EXPECT_EQ(texts(), QStringLiteral("b f"));
    options.reading = BrailleReading::Japanese;
    // The Japanese reading turns the same cells into kana.
    EXPECT_EQ(texts(), QStringLiteral("い え"));
}

TEST_F(InkPrintTest, ListPrintGivesCopiesOfEachReadableFileTitledByItsName) {
    QTemporaryDir dir;
    auto file = [&dir](const std::string& name, const std::string& text) {
        const std::string path = dir.path().toStdString() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path, text));
        return path;
    };
    // The list holds three readable files and one missing path; the third file has a header and no
    // cells.
    const std::vector<std::string> paths = {
        file("one.svxo", "VIXOA4,0,0\r\n2@@@@\r\n"), dir.path().toStdString() + "/missing.svxo",
        file("two.svxo", "VIXOB5,0,0\r\n1@@@@\r\n"), file("three.svxo", "VIXOA4,0,0\r\n")};
    options.title = true;
    // At two copies each, the three readable files give six sheets, and the missing path is
    // skipped.
    InkSheets sheets(canvas);
    std::vector<std::string> seen;
    const ContinuousPrintResult result =
        PrintInkFiles(paths, options, 2, sheets,
                      [&seen](const std::string& path, const DotPage&) { seen.push_back(path); });
    EXPECT_EQ(sheets.Sheets(), 6);
    ASSERT_EQ(canvas.sheets.size(), 6u);
    EXPECT_EQ(result.printedFiles, 3);
    EXPECT_EQ(result.skipped, std::vector<std::string>{paths[1]});
    EXPECT_EQ(seen, (std::vector<std::string>{paths[0], paths[2], paths[3]}));
    const QString titles[] = {"one.svxo", "one.svxo",   "two.svxo",
                              "two.svxo", "three.svxo", "three.svxo"};
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(canvas.sheets[i].texts.size(), 1u);
        // Each sheet carries one text, the title, which is the file's name without its folder.
        EXPECT_EQ(canvas.sheets[i].texts[0].text, titles[i]);
    }
    // The first file's dot prints at the titled M size, 15 units around (400, 500). The second
    // file's dot prints at 6 units either side, the S size.
    EXPECT_EQ(canvas.sheets[0].discs, (std::vector<InkBox>{{Cv(385), Cv(485), Cv(415), Cv(515)}}));
    EXPECT_EQ(canvas.sheets[3].discs, (std::vector<InkBox>{{Cv(394), Cv(494), Cv(406), Cv(506)}}));
    // The third file has no cells, so its sheets hold only the title.
    EXPECT_TRUE(canvas.sheets[5].discs.empty());
}

TEST(InkMagnificationTest, ByDocumentPaperAndPrinterPaper) {
    // These are the default stored ink options.
    const Settings::InkPrint stored;
    struct Case {
        Paper document;
        const char* paper;
        int zoom;
    };
    // Zoom depends on document paper and printer paper: B5 on A4 is 115 %, A4 on B5 is 86 %, the
    // same size is 100 %, and "Others" takes the stored otherPaper value.
    for (const Case c :
         {Case{Paper::B5, "A3", 163}, Case{Paper::B5, "A4", 115}, Case{Paper::B5, "B4", 141},
          Case{Paper::B5, "B5", 100}, Case{Paper::A4, "A3", 141}, Case{Paper::A4, "A4", 100},
          Case{Paper::A4, "B4", 122}, Case{Paper::A4, "B5", 86}, Case{Paper::A4, "Others", 100},
          Case{Paper::B5, "Others", 100}}) {
        EXPECT_EQ(InkMagnification(stored, c.document, QString::fromLatin1(c.paper)), c.zoom)
            << c.paper;
    }
    Settings::InkPrint changed;
    // A changed otherPaper is used for a paper name outside the table.
    changed.otherPaper = 77;
    EXPECT_EQ(InkMagnification(changed, Paper::A4, QStringLiteral("Letter")), 77);
}

}  // namespace
}  // namespace vixo
