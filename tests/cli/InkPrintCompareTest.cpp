// "vixo print --ink" and "vixo compare" run end to end: sheets of the ink proof for copies and
// files, its options' checks, and the differing cells of two pages with their exit statuses.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PdfContent.h"
#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoInk : public ::testing::Test {
protected:
    QString File(const QString& name, const std::string& text) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path.toStdString(), text));
        return path;
    }
    QTemporaryDir dir;
    QString pdf = dir.path() + "/out.pdf";
};

TEST_F(VixoInk, SheetsForCopiesAndFilesWithTheirOptions) {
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
    EXPECT_EQ(test::ReadPdf(pdf).MediaBoxes(), QStringList{"0 0 842.000000 595.000000"});
}

TEST_F(VixoInk, WrongOptionsAreUsageErrorsAndWriteNothing) {
    const QString good = File("a.svxo", "VIXOA4,0,0\r\n2@@@@");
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

TEST_F(VixoInk, CompareListsTheDifferingCellsWithTheirStatus) {
    const QString a = File("a.svxo", "VIXOA4,0,0\r\n2@@@@\r\n3@B@C\r\n4@D@D");
    const QString same = File("same.svxo", "VIXOA4,0,0\r\n4@D@D\r\n3@B@C\r\n2@@@@");
    const QString b = File("b.svxo", "VIXOB5,0,0\r\n3@@@@\r\n3@B@C\r\n5@E@E");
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
    for (const QStringList& args : {QStringList{"compare", a}, QStringList{"compare", a, b, same},
                                    QStringList{"compare", a, dir.path() + "/missing.svxo"}}) {
        EXPECT_EQ(RunVixo(args).exitCode, 2) << args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace vixo
