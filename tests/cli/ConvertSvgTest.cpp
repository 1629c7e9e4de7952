// "vixo convert DRAWING.svg" run end to end: a page exported as SVG comes back dot for dot, and
// bad drawings are refused with the file named and nothing written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "DocumentFile.h"
#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoConvertSvg : public ::testing::Test {
protected:
    // The text is written with `WriteFileAtomically`. A failed write is recorded, but the path is
    // still returned, so the run that follows reports its own failure.
    QString File(const QString& name, const std::string& text) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path.toStdString(), text));
        return path;
    }
    // A failed load is recorded, but the page is still returned. The cell checks that follow then
    // report their own differences instead of reading through a null pointer.
    std::unique_ptr<DotPage> Load(const QString& path) {
        auto page = std::make_unique<DotPage>();
        EXPECT_TRUE(LoadDocument(*page, path.toStdString()));
        return page;
    }
    QTemporaryDir dir;
    // Members are initialised in declaration order, so `dir` already exists when its path is used
    // here. Moving this line above `dir` would read an uncreated folder.
    QString out = dir.path() + "/out.svxo";
};

TEST_F(VixoConvertSvg, ExportedPageComesBack) {
    // S, M, L and LL dots on a B5 page, and a hidden dot that the export leaves out.
    const QString doc = File("page.svxo", "VIXOB5,0,0\r\n1@@@@\r\n2KNQH\r\n3RK@T\r\n5ANZG\r\n4@I@I");
    const QString svg = dir.path() + "/page.svg";
    // The page is first exported with the command itself, so the SVG being converted is exactly
    // what export produces.
    ASSERT_EQ(RunVixo({"export", doc, "-o", svg}).exitCode, 0);
    const auto run = RunVixo({"convert", svg, "-o", out, "--paper", "B5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Nothing may go to stdout. Stderr must carry the "at 1:1" text.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("at 1:1"), std::string::npos) << run.err;
    const auto original = Load(doc);
    const auto back = Load(out);
    // The paper given with --paper must end up in the converted document.
    EXPECT_EQ(back->GetPaper(), Paper::B5);
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            // Every cell of the page is compared. A hidden dot is expected to come back as no dot,
            // because the export leaves it out; every other kind must come back unchanged.
            const int kind = original->Cell(x, y) == kDotHidden ? kNoDot : original->Cell(x, y);
            EXPECT_EQ(back->Cell(x, y), kind) << x << "," << y;
        }
    }
}

TEST_F(VixoConvertSvg, StrokesWithTheOptionsGiven) {
    // A drawing measured in the A4 page's cells (fitting leaves it as it is): a line along
    // the top.
    const QString svg = File("line.svg",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 599 909">)"
                             R"(<line x1="0" y1="0" x2="60" y2="0" stroke="black"/></svg>)");
    const auto run = RunVixo({"convert", svg, "-o", out, "--kind", "L", "--interval", "3",
                              "--line-kind", "2,1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto page = Load(out);
    // Positions 0, 3, 9, 12, .. drawn; 6, 15, .. left out.
    for (int x = 0; x <= 60; x += 3) {
        // Each step of 3 is one dot position, and (x / 3) % 3 picks the first two of every three
        // positions. For example, x = 6 gives 2 % 3 = 2, so no dot; x = 9 gives 3 % 3 = 0, so an L
        // dot.
        EXPECT_EQ(page->Cell(x, 0), (x / 3) % 3 < 2 ? kDotL : kNoDot) << x;
    }
}

TEST_F(VixoConvertSvg, BadDrawingsAreRefusedAndNothingIsWritten) {
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>", "malformed XML at line 1"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 9 9"><image xlink:href="photo.png" width="9" height="9"/></svg>)",
         "refers to the file 'photo.png'"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><rect width="9" height="9" fill="none"/></svg>)",
         "gives no dots"},
    };
    for (const auto& c : cases) {
        const QString svg = File("bad.svg", c.text);
        const auto run = RunVixo({"convert", svg, "-o", out});
        EXPECT_EQ(run.exitCode, 1) << c.reason;
        // rfind with position 0 returns 0 only when the text starts with the prefix. Every refusal
        // must therefore begin with the command and the SVG's path.
        EXPECT_EQ(run.err.rfind("vixo convert: " + svg.toStdString() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // A refused drawing leaves the output path absent, not as an empty or partial file.
        EXPECT_FALSE(QFile::exists(out));
    }
    // A well-formed, empty SVG. The runs below exit with status 2 because of their options or
    // their missing output, not because of the file; the last one gives no -o at all.
    const QString svg = File("ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    const QStringList usage[] = {
        {"convert", svg, "-o", out, "--clipboard"},
        {"convert", svg, "-o", out, "--interval", "20"},
        {"convert", svg, "-o", out, "--line-kind", "7,7"},
        {"convert", svg, "-o", out, "--pattern", "16"},
        {"convert", svg, "-o", out, "--scale", "2"},
        {"convert", svg},
    };
    for (const QStringList& arguments : usage) {
        EXPECT_EQ(RunVixo(arguments).exitCode, 2) << arguments.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace vixo
