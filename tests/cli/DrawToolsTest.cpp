// "vixo draw" with the graphs, paint and figure editing: each line does what the window's
// tool does, the records keep the clicks, and bad lines stop with their number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DocumentFile.h"
#include "DotPage.h"
#include "DrawScripts.h"
#include "FigureRegistry.h"
#include "figures/FigureCommit.h"

namespace vixo {
namespace {

// Run writes tools.vxs, draws it to out.svxo and loads the result. Each Run reuses those two
// paths, so a later Run replaces what an earlier one wrote.
class VixoDrawTools : public test::DrawScripts {
protected:
    // Runs the script and loads the document it wrote.
    std::unique_ptr<DotPage> Run(const std::string& script, std::string* err = nullptr) {
        const std::string out = PathOf("out.svxo");
        const auto run = Draw(Write("tools.vxs", script), out);
        // The exit code is checked only with EXPECT, so a failed run still loads and returns a
        // page and the caller's checks go on.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (err) *err = run.err;
        auto page = std::make_unique<DotPage>();
        EXPECT_TRUE(LoadDocument(*page, out));
        return page;
    }
    // Counts every non-empty cell over the whole kPageColumns by kPageRows grid.
    static int DotCount(const DotPage& page) {
        int count = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) count += page.Cell(x, y) != kNoDot;
        }
        return count;
    }
    // Compares cells only; registry records play no part in the result.
    static bool SameDots(const DotPage& a, const DotPage& b) {
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                if (a.Cell(x, y) != b.Cell(x, y)) return false;
            }
        }
        return true;
    }
};

TEST_F(VixoDrawTools, GraphsAreTheToolsCommitsInTheScriptsView) {
    std::string err;
    const auto page =
        Run("interval 6\n"
            "parabola 300 200 240 100\n"
            "hyperbola 300 400 400 420\n"
            "view landscape\n"
            "sqrt 300 600 250 640\n"
            "sin 100 800 300 760\n"
            "cos 100 700 300 660\n"
            "tan 400 500 450 470\n"
            "sin 100 100 110 200\n",
            &err);
    EXPECT_NE(err.find("tools.vxs:9: warning: Graph of Sin too small for interval 6"),
              std::string::npos)
        << err;
    struct Expected {
        RegisteredFigure record;
        bool landscape;
    };
    // Slot [10] keeps the view each graph was drawn in: 1 portrait, 2 landscape.
    const Expected expected[] = {
        {{109, kDotM, 6, 300, 200, 240, 100, 0, 0, 0, 1}, false},
        {{110, kDotM, 6, 300, 400, 400, 420, 0, 0, 0, 1}, false},
        {{111, kDotM, 6, 300, 600, 250, 640, 0, 0, 0, 2}, true},
        {{112, kDotM, 6, 100, 800, 300, 760, 0, 0, 0, 2}, true},
        {{113, kDotM, 6, 100, 700, 300, 660, 0, 0, 0, 2}, true},
        {{114, kDotM, 6, 400, 500, 450, 470, 0, 0, 0, 2}, true},
    };
    ASSERT_EQ(page->Registry().UsedCount(), 6);
    DotPage drawn;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(page->Registry().Entry(i), expected[i].record) << i;
        // Each expected record is drawn again by the commit routine on a separate page, with no
        // snapshot callback, M dots and interval 6. The code, both points and the view come from
        // the record, and the resulting dots must equal the tool's.
        CommitContext context{drawn, {}, 1, {}};
        ASSERT_TRUE(CommitFigure(
            context, {kDotM, 6, 0},
            GraphFigure(expected[i].record[0], {expected[i].record[3], expected[i].record[4]},
                        {expected[i].record[5], expected[i].record[6]}, expected[i].landscape)));
    }
    EXPECT_TRUE(SameDots(*page, drawn));
}

TEST_F(VixoDrawTools, GraphsArePickedEditedAndErasedInEitherView) {
    struct Graph {
        const char* name;
        int x0, y0, x1, y1;
    };
    const Graph graphs[] = {{"parabola", 300, 200, 240, 100},
                            {"sqrt", 300, 600, 250, 640},
                            {"sin", 100, 400, 300, 360},
                            {"cos", 100, 700, 300, 660},
                            {"tan", 400, 500, 450, 470}};
    // Builds one graph line with both of its points shifted by dx and dy.
    const auto graphLine = [](const Graph& g, int dx, int dy) {
        return std::string(g.name) + " " + std::to_string(g.x0 + dx) + " " +
               std::to_string(g.y0 + dy) + " " + std::to_string(g.x1 + dx) + " " +
               std::to_string(g.y1 + dy) + "\n";
    };
    for (const Graph& g : graphs) {
        for (const bool drawnLandscape : {false, true}) {
            SCOPED_TRACE(std::string(g.name) + (drawnLandscape ? " drawn in landscape" : ""));
            const std::string drawnView = drawnLandscape ? "view landscape\n" : "";
            const std::string otherView = drawnLandscape ? "view portrait\n" : "view landscape\n";
            // Drawn in one view, then picked by its first point in the other; the single dot
            // keeps the page from being empty.
            const std::string drawn = "interval 6\ndot 5 5\n" + drawnView + graphLine(g, 0, 0) +
                                      otherView + "pick-figure " + std::to_string(g.x0) + " " +
                                      std::to_string(g.y0) + "\n";
            const auto original = Run(drawn);
            // More than five dots shows the graph drew something beyond the single dot at (5, 5).
            ASSERT_GT(DotCount(*original), 5);
            // Erasing leaves only that single dot. Applying with no edit redraws the graph where
            // it was, so the dots match the original.
            EXPECT_EQ(DotCount(*Run(drawn + "figure-erase\n")), 1);
            EXPECT_TRUE(SameDots(*Run(drawn + "figure-apply\n"), *original))
                << "OK drew a second graph";
            // Right on the screen of the other view: +x in portrait, -y in landscape.
            const auto moved = Run(drawn + "figure-move right 8\nfigure-apply\n");
            // A graph drawn in landscape and picked in portrait moves right by +8 in x. A graph
            // drawn in portrait and picked in landscape moves by -8 in y. The expected page draws
            // the graph already shifted that way.
            const auto expected =
                Run("interval 6\ndot 5 5\n" + drawnView +
                    graphLine(g, drawnLandscape ? 8 : 0, drawnLandscape ? 0 : -8));
            EXPECT_TRUE(SameDots(*moved, *expected));
        }
    }
}

TEST_F(VixoDrawTools, UndoAndRedoTakeTheirFiguresWithThem) {
    std::string err;
    // The undone circle can be neither picked nor drawn back, nor saved.
    auto page =
        Run("circle 200 200 250 200\n"
            "circle 400 400 450 400\n"
            "undo\n"
            "pick-figure 400 452\n"
            "figure-apply\n"
            "redo\n",
            &err);
    EXPECT_EQ(page->Registry().UsedCount(), 1);
    EXPECT_EQ(page->Registry().Entry(0)[3], 200);
    EXPECT_EQ(page->Cell(450, 400), kNoDot);
    EXPECT_EQ(page->Cell(250, 200), kDotM);
    EXPECT_NE(err.find("tools.vxs:6: warning: nothing to redo"), std::string::npos) << err;

    // An applied edit undone: the record and the chosen copy are the line on the page again,
    // and erasing it removes that line.
    page =
        Run("dot 5 5\n"
            "line 100 100 150 120\n"
            "pick-figure 125 110\n"
            "figure-ratio 200\n"
            "figure-apply\n"
            "undo\n"
            "figure-erase\n");
    // The line's original ends hold no dots, and slot 0 still reads the unedited record: interval
    // 7 from (100, 100) to (150, 120).
    EXPECT_EQ(page->Cell(100, 100), kNoDot);
    EXPECT_EQ(page->Cell(150, 120), kNoDot);
    EXPECT_EQ(page->Registry().Entry(0),
              (RegisteredFigure{kFigureLine, kDotM, 7, 100, 100, 150, 120, 0, 0, 0, 0}));
    // ... and redo brings the edited one back, record and dots.
    page =
        Run("line 100 100 150 120\n"
            "pick-figure 125 110\n"
            "figure-ratio 200\n"
            "figure-apply\n"
            "undo\n"
            "undo\n"
            "redo\n"
            "redo\n");
    // Ratio 200 doubles the line's extent from its start, so (150, 120) becomes (100 + 2 * 50, 100
    // + 2 * 20) = (200, 140). Redo restored both the record and the dot there.
    EXPECT_EQ(page->Registry().Entry(0)[5], 200);
    EXPECT_EQ(page->Cell(200, 140), kDotM);
}

TEST_F(VixoDrawTools, GraphWarningsNameTheReason) {
    std::string err;
    Run("interval 6\n"
        "dot 5 5\n"
        "hyperbola 300 400 400 400\n"
        "hyperbola 300 400 300 500\n"
        "parabola 300 200 300 100\n"
        "sqrt 300 600 250 600\n"
        "sin 100 100 110 200\n",
        &err);
    // Each degenerate graph is skipped with a warning that gives the file, its line and why
    // nothing was drawn. The single dot keeps the page from being empty.
    for (const char* warning : {
             "tools.vxs:3: warning: Hyperbola: the point lies on the origin's row: nothing drawn",
             "tools.vxs:4: warning: Hyperbola: the point lies on the origin's column: nothing "
             "drawn",
             "tools.vxs:5: warning: Parabola: the point lies in the vertex's column: nothing "
             "drawn",
             "tools.vxs:6: warning: Graph of Irrational function: the point lies in the vertex's "
             "row: nothing drawn",
             "tools.vxs:7: warning: Graph of Sin too small for interval 6: nothing drawn",
         }) {
        EXPECT_NE(err.find(warning), std::string::npos) << warning << "\n" << err;
    }
}

TEST_F(VixoDrawTools, PaintWaysOneSnapshotEachAndNoRecord) {
    const std::string out = PathOf("paint.svxo");
    const auto run = Draw(Write("paint.vxs",
                                "pattern 0\n"
                                "paint rect 20 10 10 20\n"
                                "kind S\n"
                                "pattern 15\n"
                                "paint polygon 300 300 340 300 300 340\n"
                                "brush 100 400\n"
                                "unbrush 100 404\n"),
                          out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The four paint lines make four undo steps and register no figure.
    EXPECT_NE(run.err.find("0 figures registered, 4 undo steps"), std::string::npos) << run.err;
    DotPage page;
    ASSERT_TRUE(LoadDocument(page, out));
    // Pattern 0 with M dots: multiples of 6 in 10..19.
    for (int x = 8; x <= 20; ++x) {
        for (int y = 8; y <= 20; ++y) {
            const bool dot = (x == 12 || x == 18) && (y == 12 || y == 18);
            EXPECT_EQ(page.Cell(x, y), dot ? kDotM : kNoDot) << x << "," << y;
        }
    }
    // (310, 310) is inside the triangle because 310 + 310 = 620 does not pass the 640 of its
    // slanted edge; (330, 330) gives 660 and lies outside.
    EXPECT_EQ(page.Cell(310, 310), kDotS);
    EXPECT_EQ(page.Cell(330, 330), kNoDot);
    // The brush square 93..107 around (100, 400), minus the erased one around (100, 404).
    EXPECT_EQ(page.Cell(100, 394), kDotS);
    EXPECT_EQ(page.Cell(100, 400), kNoDot);
    EXPECT_EQ(page.Cell(100, 412), kNoDot);
}

TEST_F(VixoDrawTools, AutoFillStaysInsideAClosedFigureUnlessItsDotsAreHidden) {
    const std::string rectangle =
        "interval 5\n"
        "rectangle 100 100 200 200\n"
        "kind S\n"
        "pattern 15\n";
    // The rectangle is drawn with M dots and bounds the fill, so the point outside it stays empty.
    auto page = Run(rectangle + "autofill 150 150\n");
    EXPECT_EQ(page->Cell(150, 150), kDotS);
    EXPECT_EQ(page->Cell(50, 50), kNoDot);

    // When the rectangle's dots are hidden, the fill passes its edge and reaches (50, 50), unless
    // hidden-is-boundary makes hidden dots stop it.
    page = Run("kind hidden\n" + rectangle + "autofill 150 150\n");
    EXPECT_EQ(page->Cell(50, 50), kDotS);

    page = Run("kind hidden\n" + rectangle + "autofill 150 150 hidden-is-boundary\n");
    EXPECT_EQ(page->Cell(150, 150), kDotS);
    EXPECT_EQ(page->Cell(50, 50), kNoDot);
}

TEST_F(VixoDrawTools, FigureEditingRewritesTheRecordAndTheDots) {
    const std::string out = PathOf("edit.svxo");
    const auto run = Draw(Write("edit.vxs",
                                "line 100 100 150 120\n"
                                "table 300 300 400 360 2 3\n"
                                "pick-figure 125 110\n"
                                "figure-ratio 150\n"
                                "figure-ratio 200\n"
                                "figure-style L 5 3\n"
                                "figure-apply\n"
                                "pick-figure 350 330\n"
                                "figure-move right 4\n"
                                "figure-apply\n"
                                "pick-figure 150 120\n"
                                "figure-erase\n"),
                          out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    DotPage page;
    ASSERT_TRUE(LoadDocument(page, out));
    // The two ratios do not compound: 200 applies to the original line, giving the end (200, 140)
    // rather than a further 1.5 times. figure-style sets kind L, interval 5 and slot 9 to 3.
    EXPECT_EQ(page.Registry().Entry(0),
              (RegisteredFigure{101, kDotL, 5, 100, 100, 200, 140, 0, 0, 3, 0}));
    // figure-move right 4 in the default view adds 4 to both table x values. Slots 7 and 8 keep
    // the script's 3 columns and 2 rows.
    EXPECT_EQ(page.Registry().Entry(1),
              (RegisteredFigure{108, kDotM, 7, 304, 300, 404, 360, 3, 2, 0, 0}));
    // The erased line left no dot; the moved table left none at its old left edge.
    for (int x = 95; x <= 205; ++x) {
        for (int y = 95; y <= 145; ++y) EXPECT_EQ(page.Cell(x, y), kNoDot) << x << "," << y;
    }
    EXPECT_EQ(page.Cell(300, 330), kNoDot);
    EXPECT_EQ(page.Cell(304, 330), kDotM);
}

TEST_F(VixoDrawTools, BadLinesStopWithTheirNumber) {
    // pick-figure searches only within 1000 dots of its point.
    ExpectStopsAt("line 100 100 150 120\npick-figure 5000 5000\n", 2,
                  "no registered figure lies within 1000 dots of (5000, 5000)");
    ExpectStopsAt("line 100 100 150 120\nfigure-ratio 150\n", 2, "no figure is chosen");
    ExpectStopsAt("line 100 100 150 120\npick-figure 1 1\nline 1 1 5 5\nfigure-apply\n", 4,
                  "no figure is chosen");
    ExpectStopsAt("line 100 100 150 120\npick-figure 1 1\nfigure-ratio 201\n", 3,
                  "ratio 201 is outside 50..200");
    // Move steps must be powers of two from 1 to 32.
    ExpectStopsAt("line 100 100 150 120\npick-figure 1 1\nfigure-move left 3\n", 3,
                  "step 3 is not 1, 2, 4, 8, 16 or 32");
    ExpectStopsAt("line 100 100 150 120\npick-figure 1 1\nfigure-move back 4\n", 3,
                  "unknown direction 'back'");
    ExpectStopsAt("line 100 100 150 120\npick-figure 1 1\nfigure-style XL 5 0\n", 3,
                  "unknown dot kind 'XL'");
    ExpectStopsAt("pattern 16\n", 1, "pattern 16 is outside 0..15");
    ExpectStopsAt("paint circle 1 2 3 4\n", 1, "'paint' takes rect or polygon");
    ExpectStopsAt("paint polygon 1 2 3 4\n", 1, "'paint polygon' takes at least three points");
    // The brush refuses x 700 as lying off the page.
    ExpectStopsAt("brush 700 10\n", 1, "is not on the page");
    ExpectStopsAt("parabola 1 2 3\n", 1, "'parabola' takes 4 numbers");
}

}  // namespace
}  // namespace vixo
