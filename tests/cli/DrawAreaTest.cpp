// "vixo draw" with areas: starting from a document that is never written, the area commands'
// errors with their line numbers, and moves of many dots that lose none.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "DocumentFile.h"
#include "DotPage.h"
#include "DrawScripts.h"
#include "RunVixo.h"
#include "TempHome.h"
#include "TextFile.h"
#include "marks/Marks.h"

namespace vixo {
namespace {

using test::RunVixo;

// Adds two helpers to the draw-script fixture: a saved start document with a known block of dots
// and one figure, and a count of one dot kind over the page.
class VixoDrawAreas : public test::DrawScripts {
protected:
    // A document of 100 x 100 M dots from (100, 100) with one registered figure.
    std::string BlockDocument(const std::string& name) {
        // 100 columns by 100 rows, from 100 to 199, give 10 000 M dots.
        DotPage page;
        for (int x = 100; x < 200; ++x) {
            for (int y = 100; y < 200; ++y) page.SetCellRaw(x, y, kDotM);
        }
        page.Registry().RegisterFigure(107, kDotM, 7, 100, 100, 199, 199, 0, 0, 0);
        const std::string path = PathOf(name);
        // Saving must not fail, because every test using this document compares against it
        // afterwards.
        EXPECT_NE(SaveDocument(page, path, false).outcome, SaveOutcome::Failed);
        return path;
    }
    static int Count(const DotPage& page, int kind) {
        int n = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            // Scans every cell of the page, so the count covers dots anywhere the script may have
            // moved them.
            for (int y = 0; y < kPageRows; ++y) n += page.Cell(x, y) == kind;
        }
        return n;
    }
};

TEST_F(VixoDrawAreas, AMoveOfTenThousandDotsLosesNoneAndTheStartDocumentStaysAsItWas) {
    const std::string start = BlockDocument("start.svxo");
    const std::string startText = Read(start);
    const std::string startFigures = Read(FigureFilePath(start));
    const std::string script = Write("move.vxs",
                                     "view landscape\n"
                                     "target all\n"
                                     "area all\n"
                                     "move 449 704\n"  // the block to (250..349, 350..449)
                                     "area rect 240 340 360 460\n"
                                     "copy 300 700\n"
                                     "copy 450 700\n"
                                     "rotate 300 400   # the pointer on the centre: no angle\n"
                                     "clear-page only S\n");
    const std::string out = PathOf("moved.svxo");
    auto run = Draw(script, out, start);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("move.vxs:8: warning: the pointer gives no angle"), std::string::npos)
        << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    // 30 000 is the 10 000 dots of the moved block plus two copies of 10 000 each. No dot may be
    // lost or merged where the copies land.
    EXPECT_EQ(Count(*page, kDotM), 30000) << "the moved block and two copies";
    // The block's old corner must be empty, which shows the move erased its source.
    EXPECT_EQ(page->Cell(100, 100), kNoDot);
    EXPECT_EQ(page->Registry().UsedCount(), 1) << "the figure came with the document";
    // The start document and its figure file must be byte for byte unchanged after the run.
    EXPECT_EQ(Read(start), startText);
    EXPECT_EQ(Read(FigureFilePath(start)), startFigures);
}

TEST_F(VixoDrawAreas, TheStartDocumentIsNeverTheOutput) {
    const std::string start = BlockDocument("same.svxo");
    const std::string startText = Read(start);
    const std::string script = Write("clear.vxs", "clear-page all\ndot 5 5\n");
    // The document itself, or its ".vxo" twin that would be written under the same name.
    for (const std::string& out : {start, PathOf("same.vxo")}) {
        auto run = Draw(script, out, start);
        EXPECT_EQ(run.exitCode, 2) << out;
        EXPECT_NE(run.err.find("--from"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Read(start), startText);
    // A start document that does not exist is a failure (status 1), and the message must name it.
    auto missing = Draw(script, PathOf("x.svxo"), PathOf("missing.svxo"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.svxo"), std::string::npos) << missing.err;
}

TEST_F(VixoDrawAreas, NoLineWritesTheStartDocument) {
    const std::string start = BlockDocument("kept.svxo");
    const std::string startText = Read(start);
    const std::string startFigures = Read(FigureFilePath(start));
    // The document, its twin of the other extension and its figure file.
    for (const std::string& name : {start, PathOf("kept.vxo"), FigureFilePath(start)}) {
        SCOPED_TRACE(name);
        const std::string script =
            Write("part.vxs",
                  "target all\narea rect 100 100 120 120\nsave-component " + name + "\ndot 5 5\n");
        const std::string out = PathOf("out.svxo");
        auto run = Draw(script, out, start);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("part.vxs:3: 'save-component' names the --from document"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(Read(start), startText);
        EXPECT_EQ(Read(FigureFilePath(start)), startFigures);
        // The check and refusal come before anything is written: no twin, no output, and the start
        // files unchanged.
        EXPECT_FALSE(FileExists(PathOf("kept.vxo")));
        EXPECT_FALSE(FileExists(out));
    }
}

TEST_F(VixoDrawAreas, AMoveAfterCopiesErasesOnlyWhatItPicked) {
    // One LL dot far from the area: the start document only supplies the page.
    DotPage far;
    far.SetCellRaw(500, 800, kDotLL);
    const std::string start = PathOf("far.svxo");
    ASSERT_NE(SaveDocument(far, start, false).outcome, SaveOutcome::Failed);
    const std::string startText = Read(start);
    const std::string script = Write("copymove.vxs",
                                     "kind M\n"
                                     "rectangle 10 10 50 50\n"
                                     "target all\n"
                                     "area rect 0 0 200 200\n"
                                     "copy 130 130\n"  // the copy lands inside the area
                                     "move 400 400\n");
    const std::string out = PathOf("copymove.svxo");
    auto run = Draw(script, out, start);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    // 48 is the copy plus the moved source, 24 dots each.
    EXPECT_EQ(Count(*page, kDotM), 48) << "the copy stays where it landed, the source moved";
    // The cells fit a shift that puts the area's centre (100, 100) on the given point. The copy to
    // (130, 130) shifts by 30, so the corner (10, 10) lands at (40, 40). The move to (400, 400)
    // shifts the source by 300, to (310, 310).
    EXPECT_EQ(page->Cell(40, 40), kDotM) << "a corner of the copy";
    EXPECT_EQ(page->Cell(10, 10), kNoDot) << "the source's corner left";
    EXPECT_EQ(page->Cell(310, 310), kDotM) << "and arrived";
    // The LL dot outside the area is untouched.
    EXPECT_EQ(page->Cell(500, 800), kDotLL);
    EXPECT_EQ(Read(start), startText);
}

TEST_F(VixoDrawAreas, AreaLinesStopWithTheLineNumberAndWriteNothing) {
    // Builds a polygon of 51 points, alternating y 90 and 50, with x from 20 to 520. That is one
    // point over the limit of 50.
    std::string fiftyOne = "area polygon";
    for (int i = 0; i < 51; ++i)
        fiftyOne += " " + std::to_string(20 + 10 * i) + " " + (i % 2 ? "50" : "90");
    struct Case {
        std::string script;
        int line;
        const char* message;
    };
    // Each case gives the script, the line at which the run must stop and text its message must
    // contain. The first six show that the area commands fail when nothing under them matches.
    const Case cases[] = {
        {"dot 10 10\ncopy 20 20\n", 2, "Dot to treat not found."},
        {"dot 10 10\narea rect 50 50 60 60\n", 2, "Dot to treat not found."},
        {"dot 10 10\nkind L\narea rect 0 0 20 20\n", 3, "Dot to treat not found."},
        {"dot 10 10\narea all\nmove 30 30\ncopy 40 40\n", 4, "Dot to treat not found."},
        {"dot 10 10\narea all\ndot 50 50\ncopy 40 40\n", 4, "Dot to treat not found."},
        {"dot 10 10\narea all\nerase\nerase\n", 4, "Dot to treat not found."},
        {"dot 10 10\narea polygon 0 0 30 0\n", 2, "at least three points"},
        {"dot 10 10\narea polygon 0 0 30 0 3 3 0 30\n", 2, "closes the polygon"},
        {"dot 10 10\n" + fiftyOne + "\n", 2, "at most 50"},
        {"dot 10 10\narea square 0 0 5 5\n", 2, "'area' takes rect, polygon or all"},
        {"dot 10 10\ntarget some\n", 2, "unknown target 'some'"},
        {"dot 10 10\nview sideways\n", 2, "unknown view 'sideways'"},
        {"dot 10 10\narea all\nchange-kind M\n", 3, "'change-kind' takes two kinds"},
        {"dot 10 10\narea all\nchange-kind M XL\n", 3, "unknown dot kind 'XL'"},
        {"dot 10 10\nclear-page except\n", 2, "'clear-page' takes"},
        {"dot 10 10\narea all\nerase now\n", 3, "'erase' takes nothing"},
    };
    // Each script is passed to `ExpectStopsAt` with its line number and message.
    for (const Case& c : cases) ExpectStopsAt(c.script, c.line, c.message);
}

TEST_F(VixoDrawAreas, KindChangeIgnoresTheTargetAndScaleAndPolygonsWork) {
    const std::string start = BlockDocument("kinds.svxo");
    // The left half (x 100..149) goes from M to S under "target except", and the right half (x
    // 150..199) goes from M to LL as a polygon. The later "scale" then works on both halves.
    const std::string script = Write("kinds.vxs",
                                     "kind L\ntarget except\n"
                                     "area rect 100 100 149 199\n"
                                     "change-kind M S\n"
                                     "target all\n"
                                     "area polygon 150 100 199 100 199 199 150 199\n"
                                     "change-kind M LL\n"
                                     "area all\n"
                                     "scale 150 150 hidden\n");
    const std::string out = PathOf("kinds-out.svxo");
    auto run = Draw(script, out, start);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    // Scaled onto the centre: a few hidden dots and nothing else.
    EXPECT_GT(Count(*page, kDotHidden), 0);
    EXPECT_EQ(Count(*page, kDotS) + Count(*page, kDotM) + Count(*page, kDotLL), 0);
    // Without the scale, the two halves have their new kinds.
    const std::string halves = Write("halves.vxs",
                                     "kind L\ntarget except\n"
                                     "area rect 100 100 149 199\n"
                                     "change-kind M S\n"
                                     "target all\n"
                                     "area polygon 150 100 199 100 199 199 150 199\n"
                                     "change-kind M LL\n");
    ASSERT_EQ(Draw(halves, out, start).exitCode, 0);
    ASSERT_TRUE(LoadDocument(*page, out));
    // Each half is 50 columns by 100 rows, giving 5 000 dots.
    EXPECT_EQ(Count(*page, kDotS), 5000);
    EXPECT_EQ(Count(*page, kDotLL), 5000);
}

}  // namespace
}  // namespace vixo

namespace vixo {
namespace {

class VixoDrawClipboard : public test::DrawScripts {
protected:
    // The clipboard file of the runs lies in a folder of the test's own.
    test::TempHome home;
};

TEST_F(VixoDrawClipboard, ClipboardAndComponentRoundTrips) {
    const std::string component = PathOf("part.svxo");
    const std::string script = Write("clip.vxs",
                                     "kind L\n"
                                     "rectangle 100 100 140 120\n"
                                     "target all\n"
                                     "area rect 95 95 145 125\n"
                                     "copy-clipboard\n"
                                     "paste 320 110\n"
                                     "paste 420 110\n"
                                     "area rect 95 95 145 125\n"
                                     "save-component " +
                                         component +
                                         "\n"
                                         "view landscape\n"
                                         "paste-component " +
                                         component +
                                         " 120 400\n"
                                         "area rect 95 95 145 125\n"
                                         "cut-clipboard\n");
    const std::string out = PathOf("clip.svxo");
    auto run = Draw(script, out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    EXPECT_EQ(page->Cell(100, 100), kNoDot) << "cut";
    // The first paste puts the area's centre (120, 110) at (320, 110), a shift of 200. The
    // rectangle's corner (100, 100) therefore lands at (300, 100); the second paste at (420, 110)
    // shifts it by 300, to (400, 100).
    EXPECT_EQ(page->Cell(300, 100), kDotL) << "first paste: the centre (120, 110) at (320, 110)";
    EXPECT_EQ(page->Cell(400, 100), kDotL);
    // The component, written in portrait, pasted in landscape keeps its look on the screen:
    // 41 wide and 21 high there, so 21 cells along x and 41 along y on the page.
    EXPECT_EQ(page->Cell(110, 380), kDotL);
    EXPECT_EQ(page->Cell(130, 420), kDotL);
    EXPECT_TRUE(FileExists(component));

    const std::string missing =
        Write("missing.vxs", "dot 5 5\npaste-component " + PathOf("none.svxo") + " 10 10\n");
    auto failed = Draw(missing, PathOf("m.svxo"));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("missing.vxs:2: cannot read the component"), std::string::npos)
        << failed.err;
}

TEST_F(VixoDrawClipboard, TheConvertersClipboardPastesWhole) {
    auto convert =
        RunVixo({"convert", VIXO_SOURCE_DIR "/examples/house.jpg", "--clipboard", "--type", "2",
                 "--interval", "4", "--sensitivity", "7", "--ratio", "300"});
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    // "vixo convert: area ...: N dots on the paper" on stderr; stdout carries no status.
    EXPECT_EQ(convert.out, "");
    // The dot count is read as the number after the last ": " on stderr.
    const std::size_t colon = convert.err.rfind(": ");
    ASSERT_NE(colon, std::string::npos) << convert.err;
    const int converted = std::stoi(convert.err.substr(colon + 2));
    // More than 4 000 dots makes the comparison below a test of a large paste, not of a few dots.
    ASSERT_GT(converted, 4000);
    const std::string script = Write("paste.vxs", "paste 300 455\n");
    auto run = Draw(script, PathOf("pasted.svxo"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, PathOf("pasted.svxo")));
    int dots = 0;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) dots += page->Cell(x, y) != kNoDot;
    }
    // Every dot the converter put on the clipboard must be on the page after one paste, none lost
    // at the page edges.
    EXPECT_EQ(dots, converted);
}

}  // namespace
}  // namespace vixo

namespace vixo {
namespace {

class VixoMarks : public test::DrawScripts {};

TEST_F(VixoMarks, ListsTheMarksAndPlacesOneInAScript) {
    MarkSet set{};
    // `MarkSet` is filled so that mark 2 holds an S dot at (10, 20) and an LL dot at (12, 24),
    // which gives the box (10,20)-(12,24) in the listing. Mark 0 is left empty.
    set[2][10][20] = kDotS;
    set[2][12][24] = kDotLL;
    const std::string path = PathOf("set.stzk");
    ASSERT_TRUE(WriteMarkFile(path, set));
    auto text = RunVixo({"marks", QString::fromStdString(path)});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("mark  2: S 1 LL 1  (10,20)-(12,24)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("mark  0: empty"), std::string::npos) << text.out;
    auto json = RunVixo({"marks", "--json", QString::fromStdString(path)});
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_NE(
        json.out.find("{\"number\":2,\"dots\":{\"S\":1,\"M\":0,\"L\":0,\"hidden\":0,\"LL\":1},"
                      "\"box\":[10,20,12,24]}"),
        std::string::npos)
        << json.out;
    // Not a mark set: a document, a short file.
    for (const std::string& bad :
         {Write("doc.svxo", "VIXOA4,0,0\r\n2AAAA"), Write("short.stzk", "1 2 3 ")}) {
        auto run = RunVixo({"marks", QString::fromStdString(bad)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(bad + ": not a mark set"), std::string::npos) << run.err;
    }

    const std::string script =
        Write("mark.vxs", "mark " + path + " 2 100 100\nmark " + path + " 0 5 5\n");
    auto run = Draw(script, PathOf("marked.svxo"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("mark.vxs:2: warning: mark 0 is empty"), std::string::npos) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, PathOf("marked.svxo")));
    // The centre (11, 22) at (100, 100).
    EXPECT_EQ(page->Cell(99, 98), kDotS);
    EXPECT_EQ(page->Cell(101, 102), kDotLL);
    ExpectStopsAt("dot 1 1\nmark " + path + " 20 5 5\n", 2, "mark 20 is outside 0..19");
}

}  // namespace
}  // namespace vixo
