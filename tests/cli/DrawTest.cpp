/*
 * Runs the built vixo draw tool on scripts written into a temporary folder and checks what it
 * writes. The document and its figure file must match the ones the commit routines build
 * in-process for the same figures. A failing script, a bad line, a too-long line or a figure file
 * that cannot be written must leave any existing document as it was. The tests also pin the status
 * and error messages on stderr, the exit codes for usage and run errors, and a memory bound for
 * very large scripts, all through the shared DrawScripts fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "DocumentFile.h"
#include "DotPage.h"
#include "DrawScripts.h"
#include "FigureRegistry.h"
#include "FileSizeLimit.h"
#include "RunVixo.h"
#include "TextFile.h"
#include "figures/FigureCommit.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoDraw : public test::DrawScripts {};

TEST_F(VixoDraw, ScriptGivesTheSameDocumentAsTheToolsCommitRoutines) {
    // The script mixes blank lines, a CRLF end, trailing comments and extra spaces. Each setting
    // line stays in force for the figure lines after it, and the in-process half copies that by
    // changing p between commits.
    const std::string script = Write("figures.vxs",
                                     "# defaults: A4, M, interval 7, 1,0\n"
                                     "line 10 10 200 40\n"
                                     "\n"
                                     "paper B5\r\n"
                                     "linekind 1   # 2,1\n"
                                     "hvline 20 60 90 200\n"
                                     "polyline 30 300 90 330 150 300 closed\n"
                                     "kind L\n"
                                     "interval 5\n"
                                     "rectangle 200 100 300 180\n"
                                     "lattice 320 100 400 160\n"
                                     "table 200 200 320 280 2 4\n"
                                     "triangle 350 200 450 210 400 300\n"
                                     "kind S\n"
                                     "linekind 12\n"
                                     "circle 100 450 100 400\n"
                                     "ellipse 300 450 360 420\n"
                                     "arc 50 600 200 600 120 560\n"
                                     "pie 350 600 420 600 350 520\n"
                                     "kind LL\n"
                                     "interval 9\n"
                                     "spline 20 650 120 620 220 670 closed\n"
                                     "kind hidden\n"
                                     "dot 5 5\n");
    const std::string drawn = PathOf("drawn.svxo");
    auto run = Draw(script, drawn);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");

    auto page = std::make_unique<DotPage>();
    int snapshots = 0;
    // Each commit calls the lambda once per undo snapshot, so snapshots counts the same undo steps
    // the tool reports on stderr.
    CommitContext context{*page, [&] { ++snapshots; }, 1, CentreDots{}};
    // The defaults named on the script's first line: M dots, interval 7, line kind 0.
    DrawingParameters p{kDotM, 7, 0};
    CommitFigure(context, p, LineFigure({10, 10}, {200, 40}));
    // Paired with the script's "paper B5" line; the check on the "VIXOB5," header below ties this
    // value to that paper.
    page->SetPaperSize(0);
    p.lineKind = 1;
    CommitFigure(context, p, HVLineFigure({20, 60}, {90, 200}));
    // The script's closed polyline of three points is committed here as three lines, the last one
    // back to its start, so it adds three registered figures.
    CommitFigure(context, p, LineFigure({30, 300}, {90, 330}));
    CommitFigure(context, p, LineFigure({90, 330}, {150, 300}));
    CommitFigure(context, p, LineFigure({150, 300}, {30, 300}));
    p.dotKind = kDotL;
    p.interval = 5;
    CommitFigure(context, p, RectangleFigure({200, 100}, {300, 180}));
    CommitFigure(context, p, LatticeFigure({320, 100}, {400, 160}));
    // The script gives rows then columns (2 4), while the figure takes them as {4, 2}, columns
    // first.
    CommitFigure(context, p, TableFigure({200, 200}, {320, 280}, {4, 2}));
    CommitFigure(context, p, TriangleFigure({350, 200}, {450, 210}, {400, 300}));
    p.dotKind = kDotS;
    p.lineKind = 12;
    CommitFigure(context, p, CircleFigure({100, 450}, {100, 400}));
    CommitFigure(context, p, EllipseFigure({300, 450}, {360, 420}));
    CommitFigure(context, p, ArcFigure({50, 600}, {200, 600}, {120, 560}));
    CommitFigure(context, p, PieFigure({350, 600}, {420, 600}, {350, 520}));
    p.dotKind = kDotLL;
    p.interval = 9;
    const RelayPoint relays[] = {{20, 650}, {120, 620}, {220, 670}, {20, 650}};
    // The closed spline passes its first point again as a fourth relay, so three script points
    // give a count of 4.
    CommitSpline(context, p, relays, 4, true);
    p.dotKind = kDotHidden;
    CommitSingleDot(context, p, {5, 5});
    const std::string expected = PathOf("expected.svxo");
    ASSERT_EQ(SaveDocument(*page, expected, false).outcome, SaveOutcome::Written);

    EXPECT_EQ(Read(drawn), Read(expected));
    EXPECT_EQ(Read(FigureFilePath(drawn)), Read(FigureFilePath(expected)));
    // Thirteen records: line, hvline, three polyline lines, rectangle, lattice, table, triangle,
    // circle, ellipse, arc and pie. The spline and the dot add undo steps but no record, which
    // gives 15 snapshots.
    EXPECT_EQ(page->Registry().UsedCount(), 13);
    EXPECT_EQ(snapshots, 15);
    // The status line, on stderr.
    EXPECT_EQ(run.err, "vixo draw: " + drawn + ": 13 figures registered, 15 undo steps\n");
    // An rfind starting at position 0 can match only at the start, so this checks that the file
    // begins with the B5 header.
    EXPECT_EQ(Read(drawn).rfind("VIXOB5,", 0), 0u);
}

TEST_F(VixoDraw, SampleScriptDrawsEveryFigureKind) {
    const std::string out = PathOf("sample.svxo");
    auto run = Draw(std::string(VIXO_SOURCE_DIR) + "/examples/figures.vxs", out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    // Flags indexed by figure code. Codes outside 1..115 are skipped so that the index stays
    // inside the array.
    bool codes[116] = {};
    for (int i = 0; i < kRegistrySize; ++i) {
        const int code = page->Registry().Entry(i)[0];
        if (code > 0 && code < 116) codes[code] = true;
    }
    // The sample must hold at least one record of each listed code, whatever else it holds.
    for (int code : {101, 102, 103, 104, 105, 106, 107, 108, 115}) {
        EXPECT_TRUE(codes[code]) << code;
    }
    EXPECT_FALSE(page->IsEmpty());
}

TEST_F(VixoDraw, BadLinesStopWithTheLineNumberAndWriteNothing) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"line 0 0 10 10\n# note\ncircel 1 2 3 4\n", 3, "unknown command 'circel'"},
        {"line 0 0 x 10\n", 1, "'x' is not a whole number"},
        {"line 0 0 10.5 10\n", 1, "'10.5' is not a whole number"},
        {"line 0 0 10\n", 1, "'line' takes 4 numbers"},
        {"line 0 0 10 10 20\n", 1, "'line' takes 4 numbers"},
        {"\n\ninterval 20\n", 3, "interval 20 is outside 1..19"},
        {"interval 0\n", 1, "interval 0 is outside 1..19"},
        {"linekind 13\n", 1, "line kind 13 is outside 0..12"},
        {"kind XL\n", 1, "unknown dot kind 'XL'"},
        {"paper A3\n", 1, "unknown paper 'A3'"},
        {"table 0 0 100 100 0 3\n", 1, "rows 0 is outside 1..20"},
        {"table 0 0 100 100 2 21\n", 1, "columns 21 is outside 1..20"},
        {"polyline 0 0 10 10 20\n", 1, "at least two points"},
        {"spline 10 10 closed\n", 1, "at least two points"},
        {"line 0 0 99999 0\n", 1, "coordinate 99999 is outside"},
        {"dot 5\n", 1, "'dot' takes 2 numbers"},
    };
    // ExpectStopsAt also checks that neither the document nor its figure file was written.
    for (const Case& c : cases) ExpectStopsAt(c.script, c.line, c.message);
}

TEST_F(VixoDraw, SplineOfMoreThanFiftyPointsIsRefused) {
    std::string points;
    // Fifty-one points with y alternating 80 and 50, one more than a spline takes.
    for (int i = 0; i < 51; ++i)
        points += " " + std::to_string(10 * i) + " " + std::to_string(i % 2 ? 50 : 80);
    const std::string script = Write("long.vxs", "spline" + points + "\n");
    auto run = Draw(script, PathOf("long.svxo"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("long.vxs:1: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("at most 50"), std::string::npos) << run.err;

    // Fifty points, closed, fit (the closing copy takes the 51st slot).
    points.resize(points.rfind(' ', points.rfind(' ') - 1));
    const std::string fifty = Write("fifty.vxs", "spline" + points + " closed\n");
    auto ok = Draw(fifty, PathOf("fifty.svxo"));
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
}

TEST_F(VixoDraw, FailingScriptLeavesAnExistingDocumentAlone) {
    const std::string out = Write("keep.svxo", "VIXOA4,0,0\r\n2AAAA");
    const std::string script = Write("late.vxs", "circle 100 100 150 100\nbogus\n");
    auto run = Draw(script, out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Read(out), "VIXOA4,0,0\r\n2AAAA");
    EXPECT_FALSE(FileExists(FigureFilePath(out)));
}

TEST_F(VixoDraw, ScriptWithoutDotsWritesNothing) {
    const std::string out = Write("keep.svxo", "VIXOA4,0,0\r\n2AAAA");
    const std::string script =
        Write("empty.vxs", "# only settings\nkind L\ncircle 100 100 101 100\n");
    auto run = Draw(script, out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("warning: Circle too small"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
    EXPECT_EQ(Read(out), "VIXOA4,0,0\r\n2AAAA");
}

TEST_F(VixoDraw, DocumentWithoutFiguresDropsAStaleFigureFile) {
    const std::string out = Write("plain.svxo", "VIXOA4,0,0\r\n2AAAA");
    // A figure record left beside the document. The script's dot and spline register nothing, and
    // the save then leaves no figure file.
    Write("plain.sezi", "1\r\n105 2 7 100 100 150 100 0 0 0 0 \r\n");
    const std::string script = Write("dots.vxs", "dot 10 10\nspline 20 20 80 20\n");
    auto run = Draw(script, out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(FileExists(FigureFilePath(out)));
    auto page = std::make_unique<DotPage>();
    ASSERT_TRUE(LoadDocument(*page, out));
    EXPECT_EQ(page->Cell(10, 10), kDotM);
    EXPECT_EQ(page->Cell(20, 20), kDotM);
    EXPECT_EQ(page->Registry().UsedCount(), 0);
}

TEST_F(VixoDraw, CrLfAndCrLfEndLinesAlike) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string lines = std::string("dot 10 10") + end + "# note" + end + "dot 20 20";
        const std::string out = PathOf("ends.svxo");
        auto run = Draw(Write("ends.vxs", lines + end), out);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        auto page = std::make_unique<DotPage>();
        ASSERT_TRUE(LoadDocument(*page, out));
        EXPECT_EQ(page->Cell(10, 10), kDotM);
        EXPECT_EQ(page->Cell(20, 20), kDotM);

        auto bad = Draw(Write("ends.vxs", lines + end + "bogus" + end), out);
        EXPECT_EQ(bad.exitCode, 1);
        EXPECT_NE(bad.err.find("ends.vxs:4: unknown command 'bogus'\n"), std::string::npos)
            << bad.err;
    }
}

TEST_F(VixoDraw, MessagesQuoteUnprintableBytes) {
    struct Case {
        std::string script;
        const char* message;
    } cases[] = {
        {std::string("\x01\0zz 1 2\n", 8), "unknown command '\\x01\\x00zz'"},
        {std::string("line 0 0 1\0"
                     "2 10\n",
                     17),
         "'1\\x002' is not a whole number"},
        {"kind \xFF\x1B[2J\n", "unknown dot kind '\\xFF\\x1B[2J'"},
        {"kind \xE7\xB7\x9A\n", "unknown dot kind '\xE7\xB7\x9A'"},  // UTF-8 stays
    };
    // The explicit lengths keep the NUL bytes inside the strings. The second literal is split so
    // that "\0" is not read together with the "2" after it. Control bytes and bytes that are not
    // UTF-8 are shown as \xNN, while valid UTF-8 is quoted as it stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto run = Draw(Write("odd.vxs", c.script), PathOf("odd.svxo"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(std::string("odd.vxs:1: ") + c.message), std::string::npos)
            << run.err;
    }
}

TEST_F(VixoDraw, LargeScriptsAreReadInBoundedMemory) {
    const std::string out = PathOf("big.svxo");
    // The peak memory of a one-dot run is the baseline; each large script must stay within 8 *
    // 1024 KiB above it.
    const long small =
        test::VixoPeakKiB({"draw", QString::fromStdString(Write("small.vxs", "dot 1 1\n")), "-o",
                           QString::fromStdString(out)});
    ASSERT_GT(small, 0);
    // Written piece by piece: a program started takes the peak memory of the process that
    // starts it along into its own.
    const auto writeScript = [this](bool binary) {
        std::string piece;
        while (piece.size() < (1u << 20)) piece += "# a comment line of a long script\r\n";
        // The binary variant fills the piece with 0x07 bytes and no line ends, so the whole 32 MiB
        // before the final newline is a single line.
        if (binary) piece.assign(piece.size(), '\x07');
        QFile file(QString::fromStdString(PathOf("big.vxs")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 32; ++i) file.write(piece.data(), qint64(piece.size()));
        file.write("\ndot 1 1\n");
        return PathOf("big.vxs");
    };
    for (bool binary : {false, true}) {
        const std::string script = writeScript(binary);
        const long peak = test::VixoPeakKiB(
            {"draw", QString::fromStdString(script), "-o", QString::fromStdString(out)});
        EXPECT_LT(peak, small + 8 * 1024) << (binary ? "one long line" : "many lines");
    }
    // A line no script needs is refused rather than held.
    auto run = Draw(PathOf("big.vxs"), out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("big.vxs:1: line longer than 65536 bytes"), std::string::npos)
        << run.err;
}

// The figure file is half of the saved document: when it cannot be written, the save failed
// and the old document and figure file stay as they were.
TEST_F(VixoDraw, FigureFileThatCannotBeWrittenFailsTheSave) {
    const std::string out = Write("pair.svxo", "VIXOA4,0,0\r\n2AAAA");
    Write("pair.sezi", "1\r\n105 2 7 100 100 150 100 0 0 0 0 \r\n");
    // The same short line a hundred times: a few dots, a figure file of a hundred records.
    std::string lines = "interval 1\n";
    // With interval 1, the hundred identical lines make a figure file larger than the 1024-byte
    // limit set below.
    for (int i = 0; i < 100; ++i) lines += "line 10 10 12 10\n";
    const std::string script = Write("many.vxs", lines);
    test::VixoRun run;
    {
        // The limit lasts only for this block, so the reads after it are not limited.
        test::FileSizeLimit limit(1024);
        run = Draw(script, out);
    }
    EXPECT_EQ(run.exitCode, 1);
    // The message names the file that failed: the figure file, not the document.
    EXPECT_EQ(run.err, "vixo draw: " + PathOf("pair.sezi") + ": File too large\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read(out), "VIXOA4,0,0\r\n2AAAA");
    EXPECT_EQ(Read(PathOf("pair.sezi")), "1\r\n105 2 7 100 100 150 100 0 0 0 0 \r\n");
    // Exactly pair.svxo, pair.sezi and many.vxs remain in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "no temporary file left";
}

TEST_F(VixoDraw, UsageErrors) {
    // Leaving out the script or the output is a usage error with status 2. A named script that
    // does not exist is a run error with status 1, and its message names the file.
    EXPECT_EQ(RunVixo({"draw"}).exitCode, 2);
    EXPECT_EQ(RunVixo({"draw", "script.vxs"}).exitCode, 2);
    auto missing = Draw(PathOf("missing.vxs"), PathOf("out.svxo"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.vxs"), std::string::npos);
    auto help = RunVixo({"draw", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("table X0 Y0 X1 Y1 ROWS COLUMNS"), std::string::npos);
    EXPECT_NE(RunVixo({"--help"}).out.find("draw SCRIPT"), std::string::npos);
}

}  // namespace
}  // namespace vixo
