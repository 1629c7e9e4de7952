/*
 * Tests the tactile print path at 600 dpi: a single page printed onto a recording canvas, and
 * lists of document files printed as repeated copies. The fixture writes each document into a
 * temporary folder. Every print goes through the fixture's TactileSheets over that canvas, so the
 * canvas's recorded sheets and page-break count are what each test checks. In every case shown,
 * the sheet count is the copies times the files actually printed, with one page break fewer.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DocumentFile.h"
#include "DocumentPrint.h"
#include "RecordingCanvas.h"
#include "TextFile.h"

namespace vixo {
namespace {

class DocumentPrint : public ::testing::Test {
protected:
    // Writes the text atomically under the temporary folder and returns its full path. A failed
    // write is recorded as a test failure, but the path is still returned.
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = dir.path().toStdString() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path, text));
        return path;
    }
    // Builds the expected disc for a cell with the same TactileDiscAt helper at 600 dpi and
    // unwraps its result, so expected sheets can name cells instead of boxes.
    static TactileDisc At(int x, int y, int kind) { return TactileDiscAt(x, y, kind, 600).value(); }
    QTemporaryDir dir;
    test::RecordingCanvas canvas;
    // Uses the same 600 dpi that At uses, so the discs built here and by At compare equal.
    TactileSheets sheets{canvas, 600};
};

TEST_F(DocumentPrint, OpenPageIsPrintedOverItsPaperAreaOnly) {
    auto page = std::make_unique<DotPage>();
    page->SetPaperSize(0);  // B5: 480 x 684
    page->SetCellRaw(0, 0, kDotS);
    // This is the last cell inside B5, so it must print.
    page->SetCellRaw(479, 683, kDotLL);
    // Kept from an A4 layout: outside the B5 page, never printed.
    page->SetCellRaw(480, 0, kDotM);
    page->SetCellRaw(0, 684, kDotL);
    page->SetCellRaw(599, 909, kDotM);
    // On B5, only (0,0) and (479,683) lie inside the page. The first expected disc is written as a
    // literal box, and the second is built by At.
    PrintDocumentPage(*page, 1, sheets);
    EXPECT_EQ(
        canvas.sheets,
        (std::vector<std::vector<TactileDisc>>{{{552, 581, 568, 597}, At(479, 683, kDotLL)}}));

    // On A4 the same cells all print.
    page->SetPaperSize(1);
    test::RecordingCanvas a4;
    TactileSheets a4Sheets(a4, 600);
    PrintDocumentPage(*page, 1, a4Sheets);
    // On 600 x 910, all five cells fall inside the page, so the one sheet holds five discs.
    EXPECT_EQ(a4.sheets[0].size(), 5u);
}

TEST_F(DocumentPrint, HiddenOnlyPageGivesABlankSheetPerCopy) {
    // The file's cells print no disc, yet each of the three copies still gets a sheet of its own.
    const std::string hidden = File("hidden.svxo", "VIXOA4,0,909\r\n4@@@@AAAAWXYZ");
    const auto result = PrintDocumentFiles({hidden}, 3, sheets);
    EXPECT_EQ(result.printedFiles, 1);
    EXPECT_EQ(sheets.Sheets(), 3);
    // Three sheets are separated by two page breaks.
    EXPECT_EQ(canvas.pageBreaks, 2);
    for (const auto& sheet : canvas.sheets) EXPECT_TRUE(sheet.empty());
}

TEST_F(DocumentPrint, TwoCopiesOfTwoFilesAreFourSheetsInListOrder) {
    const std::string first = File("a.svxo", "VIXOA4,0,0\r\n1@@@@");
    // A B5 file whose dot beyond column 479 was kept from an A4 layout.
    const std::string second = File("b.vxo", "VIXOB5,0,0\r\n2@A@B\r\n3Rb@@");
    std::vector<std::string> seen;
    // The callback runs once per printed file, in list order, with the page as loaded, so its
    // paper can be checked.
    const auto result = PrintDocumentFiles(
        {first, second}, 2, sheets, [&](const std::string& path, const DotPage& page) {
            seen.push_back(path);
            EXPECT_EQ(page.GetPaper(), path == second ? Paper::B5 : Paper::A4);
        });
    EXPECT_EQ(result.printedFiles, 2);
    EXPECT_TRUE(result.skipped.empty());
    EXPECT_EQ(seen, (std::vector<std::string>{first, second}));
    // There are four sheets with three breaks between them.
    EXPECT_EQ(canvas.pageBreaks, 3);
    const std::vector<TactileDisc> a{At(0, 0, kDotS)};
    // The B5 file's dot past column 479 is absent from the expected list, so only its dot at (1,2)
    // prints.
    const std::vector<TactileDisc> b{At(1, 2, kDotM)};
    // Copies of a file are consecutive: both copies of the first file, then both of the second.
    EXPECT_EQ(canvas.sheets, (std::vector<std::vector<TactileDisc>>{a, a, b, b}));
}

TEST_F(DocumentPrint, UnreadableFilesAreSkippedWithoutABlankSheet) {
    const std::string good = File("good.svxo", "VIXOA4,0,0\r\n1@@@@");
    const std::string missing = dir.path().toStdString() + "/missing.svxo";
    const std::string folder = dir.path().toStdString();
    std::vector<std::string> unreadable;
    // ReadableDocuments keeps the readable paths in order. It appends the others, here a missing
    // file and a folder, to unreadable in their input order.
    EXPECT_EQ(ReadableDocuments({missing, good, folder}, unreadable),
              std::vector<std::string>{good});
    EXPECT_EQ(unreadable, (std::vector<std::string>{missing, folder}));

    // A file that goes away after the check is skipped by the print itself.
    const auto result = PrintDocumentFiles({good, missing}, 2, sheets);
    EXPECT_EQ(result.printedFiles, 1);
    EXPECT_EQ(result.skipped, std::vector<std::string>{missing});
    EXPECT_EQ(sheets.Sheets(), 2);
    EXPECT_EQ(canvas.pageBreaks, 1);
}

}  // namespace
}  // namespace vixo
