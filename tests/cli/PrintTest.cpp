// "vixo print" (the tactile print and, with --ink, the ink proof) and "vixo compare" run end
// to end.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PdfContent.h"
#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoPrint : public ::testing::Test {
protected:
    // Writes text into the fixture's temporary folder and returns its path. A failed write is
    // recorded, but the test goes on.
    QString File(const QString& name, const std::string& text) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path.toStdString(), text));
        return path;
    }
    QTemporaryDir dir;
    // Declared after dir, so it is initialised after dir exists and dir.path() is valid. Swapping
    // the two members would read an unconstructed folder.
    QString pdf = dir.path() + "/out.pdf";
};

// The expected page count is the number of files times the copies: two files with --copies 2 give
// 4.
TEST_F(VixoPrint, SheetsForCopiesAndSeveralFilesOnTheirPapers) {
    const QString a4 = File("a4.svxo", "VIXOA4,0,0\r\n1@@@@");
    const QString b5 = File("b5.svxo", "VIXOB5,0,0\r\n2@@@@");
    const QString hidden = File("hidden.svxo", "VIXOA4,0,0\r\n4@@@@");
    const struct {
        QStringList files;
        QStringList options;
        int pages;
    } cases[] = {{{a4}, {}, 1},
                 {{a4}, {"--copies", "3"}, 3},
                 {{a4, b5}, {"--copies", "2"}, 4},
                 {{b5, hidden, a4}, {}, 3}};
    for (const auto& c : cases) {
        auto run = RunVixo(QStringList{"print"} + c.files + QStringList{"-o", pdf} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(test::ReadPdf(pdf).Pages(), c.pages) << c.options.join(' ').toStdString();
    }
    // Each sheet takes its document's paper, in the given order: JIS B5, A4, A4.
    EXPECT_EQ(test::ReadPdf(pdf).MediaBoxes(),
              (QStringList{"0 0 516.000000 729.000000", "0 0 595.000000 842.000000",
                           "0 0 595.000000 842.000000"}));
}

TEST_F(VixoPrint, DiscsAreMeasuredFromTheSheetCorner) {
    // The S dot at cell (0, 0) and a hidden dot are the only content.
    const QString doc = File("s.svxo", "VIXOA4,0,0\r\n1@@@@\r\n4@A@A");
    // At 600 dpi one device pixel is 72 / 600 = 0.12 points, the scale checked below.
    ASSERT_EQ(RunVixo({"print", doc, "-o", pdf, "--resolution", "600"}).exitCode, 0);
    const QByteArray content = test::ReadPdf(pdf).Content();
    // The S dot at (0, 0) is the disc (552, 581)-(568, 597): a 16 x 16 disc placed at
    // (552, 581). Only the scale from 600 dpi to points stands before it: no margin.
    EXPECT_TRUE(content.contains("0.120000000 0 0 -0.120000000 0 842 cm\n"));
    EXPECT_TRUE(content.contains("\n1 0 0 1 552 581 cm\n")) << content.right(300).toStdString();
    // Each disc is an image stretched to 16 x 16 device pixels, about 1.92 points at this scale.
    EXPECT_TRUE(content.contains("\n16 0 0 -16 0 16 cm /Im"));
    // One disc: the hidden dot is not printed.
    EXPECT_EQ(content.count(" Do\n"), 1);
}

TEST_F(VixoPrint, UnreadableFilesAreSkippedAndNoneReadableIsAFailure) {
    const QString good = File("good.svxo", "VIXOA4,0,0\r\n1@@@@");
    const QString missing = dir.path() + "/missing.svxo";
    const QString passwords = File("passwd", "root:x:0:0:root:/root:/bin/bash\n");
    // The others are printed; the status tells that not everything was.
    auto run = RunVixo({"print", missing, good, passwords, "-o", pdf, "--copies", "2"});
    // Status 1 reports that some inputs were skipped even though a PDF was written.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "vixo print: " + missing.toStdString() +
                           ": No such file or directory; skipped\n"
                           "vixo print: " +
                           passwords.toStdString() +
                           ": not a dot document (no VIXOA4 or VIXOB5 header); skipped\n");
    // One readable file times two copies gives 2 pages.
    EXPECT_EQ(test::ReadPdf(pdf).Pages(), 2);

    // Nothing readable: status 1, and the PDF written before is left as it was.
    const QByteArray before = test::ReadPdf(pdf).bytes;
    // Neither a missing file nor a folder is readable, so nothing can be printed.
    run = RunVixo({"print", missing, dir.path(), "-o", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadPdf(pdf).bytes, before);

    const QString unwritable = dir.path() + "/no/such/folder/out.pdf";
    run = RunVixo({"print", good, "-o", unwritable});
    EXPECT_EQ(run.exitCode, 1);
    // The error must begin with the output path and the prefix when the folder to write into does
    // not exist.
    EXPECT_EQ(run.err.rfind("vixo print: " + unwritable.toStdString() + ": ", 0), 0u) << run.err;
}

TEST_F(VixoPrint, UsageErrorsAndHelp) {
    const QString good = File("good.svxo", "VIXOA4,0,0\r\n1@@@@");
    // Each case lacks an input or -o, or gives a copy count or resolution that print rejects. Each
    // must stop with status 2 and the usage text.
    const QStringList wrong[] = {{"print", good},
                                 {"print", "-o", pdf},
                                 {"print", good, "-o", pdf, "--copies", "0"},
                                 {"print", good, "-o", pdf, "--copies", "x"},
                                 {"print", good, "-o", pdf, "--resolution", "71"}};
    for (const auto& arguments : wrong) {
        auto run = RunVixo(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("usage: vixo print"), std::string::npos) << run.err;
    }
    // The fixture's folder is fresh and no run here succeeded, so the PDF must not exist.
    EXPECT_FALSE(QFile::exists(pdf));
    auto help = RunVixo({"print", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The subcommand's help exits 0 and lists its options, --resolution among them.
    EXPECT_NE(help.out.find("--resolution"), std::string::npos);
}

TEST_F(VixoPrint, InkSheetsForCopiesAndFilesWithTheirOptions) {
    const QString a4 = File("a4.svxo", "VIXOA4,0,0\r\n2@@@@\r\n4@A@A");
    const QString b5 = File("b5.svxo", "VIXOB5,0,0\r\n1@@@@");
    const struct {
        QStringList files;
        QStringList options;
        int pages;
    } cases[] = {
        {{a4}, {}, 1},
        {{a4, b5}, {"--copies", "2"}, 4},
        {{a4, b5, a4}, {"--landscape", "--zoom", "30", "--no-title", "--no-frame"}, 3},
        {{b5}, {"--title", "Proof", "--title-size", "40", "--hidden", "--letters", "6"}, 1}};
    for (const auto& c : cases) {
        auto run =
            RunVixo(QStringList{"print", "--ink"} + c.files + QStringList{"-o", pdf} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(test::ReadPdf(pdf).Pages(), c.pages) << c.options.join(' ').toStdString();
    }
    // --landscape turns the sheet.
    ASSERT_EQ(RunVixo({"print", "--ink", a4, "-o", pdf, "--landscape"}).exitCode, 0);
    // The A4 sheet of 595 x 842 points turned on its side gives 842 x 595.
    EXPECT_EQ(test::ReadPdf(pdf).MediaBoxes(), QStringList{"0 0 842.000000 595.000000"});
}

TEST_F(VixoPrint, WrongInkOptionsAreUsageErrorsAndWriteNothing) {
    const QString good = File("a.svxo", "VIXOA4,0,0\r\n2@@@@");
    // A zoom of 29 or 301, title size 5 and letters 26 are rejected. So are --title together with
    // --no-title, and --zoom without --ink.
    const QStringList wrong[] = {{"--ink", good, "-o", pdf, "--zoom", "29"},
                                 {"--ink", good, "-o", pdf, "--zoom", "301"},
                                 {"--ink", good, "-o", pdf, "--title-size", "5"},
                                 {"--ink", good, "-o", pdf, "--letters", "26"},
                                 {"--ink", good, "-o", pdf, "--title", "x", "--no-title"},
                                 {good, "-o", pdf, "--zoom", "100"}};
    for (const QStringList& args : wrong) {
        auto run = RunVixo(QStringList{"print"} + args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("usage: vixo print"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // A file that cannot be read is skipped; with none left nothing is written.
    auto run = RunVixo({"print", "--ink", dir.path() + "/missing.svxo", "-o", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(VixoPrint, CompareListsTheDifferingCellsWithTheirStatus) {
    const QString a = File("a.svxo", "VIXOA4,0,0\r\n2@@@@\r\n3@B@C\r\n4@D@D");
    // Holds the same dot lines as a in another order, and still compares equal, so line order does
    // not count.
    const QString same = File("same.svxo", "VIXOA4,0,0\r\n4@D@D\r\n3@B@C\r\n2@@@@");
    // Differs from a at three cells. The paper also differs, but only cells are listed.
    const QString b = File("b.svxo", "VIXOB5,0,0\r\n3@@@@\r\n3@B@C\r\n5@E@E");
    // Equal pages give status 0 and print nothing.
    auto equal = RunVixo({"compare", a, same});
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_EQ(equal.out, "");
    auto differ = RunVixo({"compare", a, b});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    // x, y and the kinds in A and B, column by column: M vs L, the hidden dot only in A, the
    // LL dot only in B.
    EXPECT_EQ(differ.out, "0 0 M L\n4 4 hidden none\n5 5 none LL\n");
    auto json = RunVixo({"compare", "--json", a, b});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out,
              "{\"equal\":false,\"cells\":[{\"x\":0,\"y\":0,\"a\":\"M\",\"b\":\"L\"},"
              "{\"x\":4,\"y\":4,\"a\":\"hidden\",\"b\":\"none\"},"
              "{\"x\":5,\"y\":5,\"a\":\"none\",\"b\":\"LL\"}]}\n");
    EXPECT_EQ(RunVixo({"compare", "--json", a, same}).out, "{\"equal\":true,\"cells\":[]}\n");
    // One file, three files, or an unreadable second file are all status 2 here, unlike print,
    // where an unreadable file gives status 1.
    for (const QStringList& args : {QStringList{"compare", a}, QStringList{"compare", a, b, same},
                                    QStringList{"compare", a, dir.path() + "/missing.svxo"}}) {
        EXPECT_EQ(RunVixo(args).exitCode, 2) << args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace vixo
