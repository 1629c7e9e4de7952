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
    QString File(const QString& name, const std::string& text) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path.toStdString(), text));
        return path;
    }
    QTemporaryDir dir;
    QString pdf = dir.path() + "/out.pdf";
};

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
    const QString doc = File("s.svxo", "VIXOA4,0,0\r\n1@@@@\r\n4@A@A");
    ASSERT_EQ(RunVixo({"print", doc, "-o", pdf, "--resolution", "600"}).exitCode, 0);
    const QByteArray content = test::ReadPdf(pdf).Content();
    // The S dot at (0, 0) is the disc (552, 581)-(568, 597): a 16 x 16 disc placed at
    // (552, 581). Only the scale from 600 dpi to points stands before it: no margin.
    EXPECT_TRUE(content.contains("0.120000000 0 0 -0.120000000 0 842 cm\n"));
    EXPECT_TRUE(content.contains("\n1 0 0 1 552 581 cm\n")) << content.right(300).toStdString();
    EXPECT_TRUE(content.contains("\n16 0 0 -16 0 16 cm /Im"));
    // One disc: the hidden dot is not printed.
    EXPECT_EQ(content.count(" Do\n"), 1);
}

TEST_F(VixoPrint, UnreadableFilesAreSkippedAndNoneReadableIsAFailure) {
    const QString good = File("good.svxo", "VIXOA4,0,0\r\n1@@@@");
    const QString missing = dir.path() + "/missing.svxo";
    auto run = RunVixo({"print", missing, good, "-o", pdf, "--copies", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot read '" + missing.toStdString() + "'"), std::string::npos);
    EXPECT_EQ(test::ReadPdf(pdf).Pages(), 2);

    // Nothing readable: status 1, and the PDF written before is left as it was.
    const QByteArray before = test::ReadPdf(pdf).bytes;
    run = RunVixo({"print", missing, dir.path(), "-o", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadPdf(pdf).bytes, before);

    run = RunVixo({"print", good, "-o", dir.path() + "/no/such/folder/out.pdf"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

TEST_F(VixoPrint, UsageErrorsAndHelp) {
    const QString good = File("good.svxo", "VIXOA4,0,0\r\n1@@@@");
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
    EXPECT_FALSE(QFile::exists(pdf));
    auto help = RunVixo({"print", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--resolution"), std::string::npos);
}

}  // namespace
}  // namespace vixo
