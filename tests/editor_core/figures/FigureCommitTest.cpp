/*
 * Checks committing figures onto a DotPage and rendering the figures it has registered.
 * CommitFigure walks a figure, puts its dots, stores an eleven-slot record in the page's registry,
 * replaces the drawn-dot list, and calls the snapshot callback once. It does none of this when the
 * walk draws nothing. Previews report only free cells on the page and never write.
 * RenderRegisteredFigure rebuilds a walk from a record alone to highlight, erase or redraw it, in
 * either view for graphs, and damaged records render nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "WalkRecorder.h"
#include "figures/FigureCommit.h"
#include "figures/Graphs.h"

namespace vixo {
namespace {

class FigureCommitTest : public ::testing::Test {
protected:
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    int snapshots = 0;
    // The snapshot lambda only counts calls, so each check can tell whether a commit took its undo
    // snapshot. The 2 reappears as the drawn-dot list's savedPickFilter.
    CommitContext context{*page, [this] { ++snapshots; }, 2, CentreDots{}};
    // The defaults are dot kind L, interval 7 and line kind 0.
    DrawingParameters parameters{kDotL, 7, 0};

    std::vector<PagePoint> DotsOnPage() const {
        std::vector<PagePoint> dots;
        // Scanning x outermost gives dots ordered by x and then y, the same order as the sort used
        // on the highlighted positions.
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                if (page->Cell(x, y) != kNoDot) dots.push_back({x, y});
            }
        }
        return dots;
    }
};

// This drops only neighbouring repeats, so its input must already be sorted.
std::vector<PagePoint> Unique(const std::vector<PagePoint>& sorted) {
    std::vector<PagePoint> out;
    for (PagePoint p : sorted) {
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    }
    return out;
}

struct RecordCase {
    const char* name;
    Figure figure;
    RegisteredFigure record;
};

TEST_F(FigureCommitTest, EachFigureRegistersItsCodeAndSlotsAndPutsItsWalk) {
    // In the records below, slot 0 is the figure code, 1 the dot kind, 2 the interval, 3 to 8 up
    // to three points (a table keeps its divisions in 7 and 8), 9 the line kind and 10 the view.
    parameters = {kDotL, 7, 3};
    const RecordCase cases[] = {
        {"line", LineFigure({10, 20}, {200, 90}), {101, 3, 7, 10, 20, 200, 90, 0, 0, 3, 0}},
        {"h/v line stores the corner used",
         HVLineFigure({10, 20}, {200, 90}),
         {101, 3, 7, 10, 20, 200, 20, 0, 0, 3, 0}},
        {"rectangle",
         RectangleFigure({30, 40}, {130, 100}),
         {103, 3, 7, 30, 40, 130, 100, 0, 0, 3, 0}},
        {"lattice stores no line kind",
         LatticeFigure({30, 40}, {130, 100}),
         {104, 3, 7, 30, 40, 130, 100, 0, 0, 0, 0}},
        {"table stores its divisions",
         TableFigure({30, 40}, {130, 100}, {4, 2}),
         {108, 3, 7, 30, 40, 130, 100, 4, 2, 3, 0}},
        {"triangle",
         TriangleFigure({50, 50}, {150, 60}, {90, 140}),
         {115, 3, 7, 50, 50, 150, 60, 90, 140, 3, 0}},
        {"circle",
         CircleFigure({200, 200}, {240, 230}),
         {105, 3, 7, 200, 200, 240, 230, 0, 0, 3, 0}},
        {"ellipse",
         EllipseFigure({200, 200}, {120, 150}),
         {106, 3, 7, 200, 200, 120, 150, 0, 0, 3, 0}},
        {"arc",
         ArcFigure({100, 300}, {200, 300}, {150, 260}),
         {102, 3, 7, 100, 300, 200, 300, 150, 260, 3, 0}},
        {"pie",
         PieFigure({300, 300}, {360, 300}, {300, 200}),
         {107, 3, 7, 300, 300, 360, 300, 300, 200, 3, 0}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the page before each case means entry 0 and NextIndex 1 refer to this figure
        // alone.
        page->ClearPage();
        snapshots = 0;
        ASSERT_TRUE(CommitFigure(context, parameters, c.figure));
        EXPECT_EQ(page->Registry().Entry(0), c.record);
        EXPECT_EQ(page->Registry().NextIndex(), 1);
        EXPECT_EQ(snapshots, 1);

        // The page holds exactly the commit walk, in the figure's kind.
        WalkRecorder walk;
        WalkFigure(c.figure, parameters.Style(), WalkPurpose::Commit, walk);
        ASSERT_FALSE(walk.points.empty());
        // Repeated positions in the walk become one dot, hence the deduplication before comparing.
        EXPECT_EQ(DotsOnPage(), Unique(walk.Sorted()));
        for (PagePoint p : walk.points) EXPECT_EQ(page->Cell(p.x, p.y), kDotL);

        // The record walks the same positions again (the figure editor's renderings).
        WalkRecorder again;
        // Only the record is passed here, so every slot the walk needs must survive in it.
        WalkRegisteredFigure(page->Registry().Entry(0), again);
        EXPECT_EQ(again.points, walk.points);
    }
}

TEST_F(FigureCommitTest, DrawnDotListHoldsTheFigureButATriangleEmptiesIt) {
    page->DrawnDots().Append(kDotS, 1, 1);
    // 28 dots at interval 7 give 4 steps, so five dots at x = 10, 17, 24, 31 and 38. The earlier S
    // entry at (1,1) is gone, because the list is replaced rather than appended to.
    ASSERT_TRUE(CommitFigure(context, parameters, LineFigure({10, 10}, {38, 10})));
    ASSERT_EQ(page->DrawnDots().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->DrawnDots()[i], DrawnDotList::Code(kDotL, 10 + 7 * i, 10));
    }
    EXPECT_EQ(page->DrawnDots().savedPickKind, kDotL);
    EXPECT_EQ(page->DrawnDots().savedPickFilter, 2);

    // The triangle's dots are still put on the page, but it leaves the drawn-dot list empty.
    ASSERT_TRUE(CommitFigure(context, parameters, TriangleFigure({50, 50}, {150, 60}, {90, 140})));
    EXPECT_EQ(page->DrawnDots().Count(), 0);
    EXPECT_EQ(page->Cell(50, 50), kDotL);
}

TEST_F(FigureCommitTest, FigureThatDrawsNothingChangesNothing) {
    page->DrawnDots().Append(kDotS, 1, 1);
    const Figure nothing[] = {
        CircleFigure({100, 100}, {102, 100}),           // diameter below the interval
        EllipseFigure({100, 100}, {102, 150}),          // narrower than half the interval
        ArcFigure({100, 100}, {110, 100}, {105, 90}),   // chord below two intervals
        PieFigure({100, 100}, {150, 100}, {100, 100}),  // end at the centre
        PieFigure({100, 100}, {103, 100}, {100, 150}),  // radius below the interval
        TableFigure({0, 0}, {100, 100}, {0, 3}),        // no divisions
    };
    for (const Figure& figure : nothing) {
        // Each of these returns false, and the checks below confirm nothing was changed: no
        // record, no snapshot, no dots, no modified flag, and the old drawn-dot entry kept.
        EXPECT_FALSE(CommitFigure(context, parameters, figure)) << FigureName(figure.code);
    }
    EXPECT_EQ(page->Registry().UsedCount(), 0);
    EXPECT_EQ(page->Registry().NextIndex(), 0);
    EXPECT_EQ(snapshots, 0);
    EXPECT_TRUE(page->IsEmpty());
    EXPECT_FALSE(page->Modified());
    EXPECT_EQ(page->DrawnDots().Count(), 1);
}

TEST_F(FigureCommitTest, HiddenCentreDotFollowsTheDrawingSettings) {
    // The three flags cover circle, ellipse and pie in that order, so only the ellipse gets no
    // hidden centre dot.
    context.centreDots = {true, false, true};
    CommitFigure(context, parameters, CircleFigure({100, 100}, {150, 100}));
    CommitFigure(context, parameters, EllipseFigure({300, 100}, {350, 130}));
    CommitFigure(context, parameters, PieFigure({100, 300}, {150, 300}, {100, 400}));
    EXPECT_EQ(page->Cell(100, 100), kDotHidden);
    EXPECT_EQ(page->Cell(300, 100), kNoDot);
    EXPECT_EQ(page->Cell(100, 300), kDotHidden);
    // Put in plain mode: not among the pie's recorded dots.
    for (int i = 0; i < page->DrawnDots().Count(); ++i) {
        EXPECT_NE(DrawnDotList::KindOf(page->DrawnDots()[i]), kDotHidden);
    }

    // A hidden dot never replaces an M dot already at the centre.
    page->PutDot(400, 400, kPutPlain, kDotM);
    CommitFigure(context, parameters, CircleFigure({400, 400}, {450, 400}));
    EXPECT_EQ(page->Cell(400, 400), kDotM);

    Settings settings;
    settings.drawing.ellipseCentreDot = 1;
    // Only ellipseCentreDot is set in these settings, so only the ellipse flag comes out true;
    // non-curved codes are false.
    const CentreDots fromSettings = CentreDotsFromSettings(settings);
    EXPECT_FALSE(fromSettings.For(kFigureCircle));
    EXPECT_TRUE(fromSettings.For(kFigureEllipse));
    EXPECT_FALSE(fromSettings.For(kFigureLine));
}

TEST_F(FigureCommitTest, UnclosedEllipseGetsNoCentreDot) {
    context.centreDots = {true, true, true};
    // Interval 1 with a zero semi-axis gives an unclosed walk, which still commits and registers
    // the figure.
    parameters.interval = 1;
    ASSERT_TRUE(CommitFigure(context, parameters, EllipseFigure({100, 100}, {100, 105})));
    EXPECT_EQ(page->Cell(100, 100), kDotL);  // the walk's own first dot, no hidden dot
    EXPECT_EQ(page->Registry().Entry(0)[0], kFigureEllipse);
    EXPECT_EQ(snapshots, 1);
}

TEST_F(FigureCommitTest, DotsOffThePageAreSkippedButTheFigureIsRegistered) {
    page->SetPaperSize(0);  // B5: 480 x 684
    // The circle reaches x = 520 past the 480-wide page; only the in-page part is drawn, yet one
    // record is stored.
    ASSERT_TRUE(CommitFigure(context, parameters, CircleFigure({470, 100}, {470, 150})));
    for (PagePoint p : DotsOnPage()) EXPECT_LT(p.x, 480);
    EXPECT_FALSE(DotsOnPage().empty());
    EXPECT_EQ(page->Registry().UsedCount(), 1);
}

TEST_F(FigureCommitTest, SplineIsRecordedButNotRegistered) {
    const RelayPoint relays[] = {{50, 50}, {150, 120}, {250, 60}};
    // A spline puts its dots and fills the drawn-dot list with one entry per walk position, but
    // adds no registry record.
    ASSERT_TRUE(CommitSpline(context, parameters, relays, 3, false));
    EXPECT_EQ(page->Registry().UsedCount(), 0);
    EXPECT_EQ(snapshots, 1);
    WalkRecorder walk;
    WalkSpline(relays, 3, false, parameters.Style(), walk);
    EXPECT_EQ(page->DrawnDots().Count(), int(walk.points.size()));
    EXPECT_EQ(DotsOnPage(), Unique(walk.Sorted()));

    // One relay point is refused, and no snapshot is taken.
    EXPECT_FALSE(CommitSpline(context, parameters, relays, 1, false));
    EXPECT_EQ(snapshots, 1);
}

TEST_F(FigureCommitTest, SingleDotIsPlainWithOneSnapshot) {
    // A single dot is put plain, so it is not added to the drawn-dot list.
    EXPECT_TRUE(CommitSingleDot(context, parameters, {30, 40}));
    EXPECT_EQ(page->Cell(30, 40), kDotL);
    EXPECT_EQ(page->DrawnDots().Count(), 0);
    EXPECT_EQ(snapshots, 1);
    // This refused dot takes no snapshot.
    EXPECT_FALSE(CommitSingleDot(context, parameters, {600, 40}));
    EXPECT_EQ(snapshots, 1);
}

TEST_F(FigureCommitTest, PreviewShowsOnlyEmptyCellsOnThePage) {
    page->SetPaperSize(0);
    page->PutDot(100, 50, kPutPlain, kDotS);
    std::vector<PagePoint> shown;
    const Figure line = LineFigure({50, 50}, {520, 50});
    // The callback receives walk positions in walk order, minus those off the 480-wide page and
    // the cell already holding the S dot.
    PreviewFigure(*page, parameters, line, [&](int x, int y) { shown.push_back({x, y}); });
    WalkRecorder walk;
    WalkFigure(line, parameters.Style(), WalkPurpose::Preview, walk);
    std::vector<PagePoint> expected;
    for (PagePoint p : walk.points) {
        if (p.x < 480 && !(p == PagePoint{100, 50})) expected.push_back(p);
    }
    EXPECT_EQ(shown, expected);
    // At least two positions must have been filtered out, so the filtering really ran.
    EXPECT_LT(shown.size(), walk.points.size() - 1);
    EXPECT_EQ(page->Cell(57, 50), kNoDot);  // a preview never writes the page

    std::vector<PagePoint> splineShown;
    const RelayPoint relays[] = {{50, 50}, {150, 50}};
    PreviewSpline(*page, parameters, relays, 2, false, [&](int x, int y) {
        splineShown.push_back({x, y});
    });
    // The spline preview also skips the occupied cell at (100,50).
    for (PagePoint p : splineShown) EXPECT_NE(p, (PagePoint{100, 50}));
    EXPECT_FALSE(splineShown.empty());
}

TEST_F(FigureCommitTest, RegisteredFigureIsErasedAndRedrawnOverTheSameWalk) {
    // S dots let a larger L dot be placed over one of them below.
    parameters.dotKind = kDotS;
    ASSERT_TRUE(CommitFigure(context, parameters, CircleFigure({200, 200}, {250, 200})));
    const RegisteredFigure record = page->Registry().Entry(0);
    const std::vector<PagePoint> drawn = DotsOnPage();
    // A larger dot painted over one of the circle's dots.
    const PagePoint covered = drawn.front();
    page->PutDot(covered.x, covered.y, kPutPlain, kDotL);

    std::vector<PagePoint> highlighted;
    // Highlight reports every walk position, including the one now covered by the L dot.
    RenderRegisteredFigure(*page, RenderMode::Highlight, record, [&](int x, int y) {
        highlighted.push_back({x, y});
    });
    std::sort(highlighted.begin(), highlighted.end(),
              [](PagePoint a, PagePoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(Unique(highlighted), drawn);  // covers the L dot too

    // Erase removes the figure's S dots but leaves the covering L dot, the only dot left on the
    // page.
    RenderRegisteredFigure(*page, RenderMode::Erase, record);
    EXPECT_EQ(DotsOnPage(), (std::vector<PagePoint>{covered}));
    EXPECT_EQ(page->Cell(covered.x, covered.y), kDotL);

    // The list is reset to kind S with filter 1 before redrawing, so only cells that actually
    // change are recorded.
    page->ResetDrawnDotList(kDotS, 1);
    RenderRegisteredFigure(*page, RenderMode::Draw, record);
    EXPECT_EQ(DotsOnPage(), drawn);
    // The covered cell keeps its L dot and is not counted, hence one fewer entry than the figure's
    // dots.
    EXPECT_EQ(page->DrawnDots().Count(), int(drawn.size()) - 1);  // S does not replace L
}

// A graph keeps the view it was drawn in: picked in the other view it is erased and drawn
// again exactly, and a record of an earlier version (view 0) takes its view from the dots.
TEST_F(FigureCommitTest, GraphsReRenderAsDrawnInEitherView) {
    struct Case {
        int code;
        PagePoint first, second;
    };
    const Case graphs[] = {
        {kFigureParabola, {300, 200}, {240, 100}}, {kFigureIrrational, {300, 600}, {250, 640}},
        {kFigureSin, {100, 400}, {300, 360}},      {kFigureCos, {100, 700}, {300, 660}},
        {kFigureTan, {400, 500}, {450, 470}},      {kFigureHyperbola, {300, 400}, {400, 420}},
    };
    for (const Case& g : graphs) {
        for (const bool drawnLandscape : {false, true}) {
            for (const bool earlierFile : {false, true}) {
                SCOPED_TRACE(std::string(FigureName(g.code)) +
                             (drawnLandscape ? " drawn in landscape" : " drawn in portrait") +
                             (earlierFile ? ", record without its view" : ""));
                page->ClearPage();
                ASSERT_TRUE(CommitFigure(context, parameters,
                                         GraphFigure(g.code, g.first, g.second, drawnLandscape)));
                const std::vector<PagePoint> drawn = DotsOnPage();
                RegisteredFigure record = page->Registry().Entry(0);
                // Slot 10 records the view the graph was drawn in.
                EXPECT_EQ(record[10], drawnLandscape ? kRecordLandscape : kRecordPortrait);
                if (earlierFile) {
                    // Replacing the view with kRecordViewUnknown imitates an earlier record.
                    // SettleGraphViews then fills it in again from the dots on the page.
                    record[10] = kRecordViewUnknown;
                    page->Registry().SetEntry(0, record);
                    SettleGraphViews(*page);
                    record = page->Registry().Entry(0);
                    // The hyperbola is the same in both views: nothing tells them apart.
                    if (g.code != kFigureHyperbola) {
                        EXPECT_EQ(record[10], drawnLandscape ? kRecordLandscape : kRecordPortrait);
                    }
                }
                const bool shown = !drawnLandscape;  // picked in the other view
                // Rendering in the view opposite to the drawing one must still erase every dot and
                // then restore exactly the same set.
                RenderRegisteredFigure(*page, RenderMode::Erase, record, {}, shown);
                EXPECT_TRUE(DotsOnPage().empty()) << DotsOnPage().size() << " dots left";
                RenderRegisteredFigure(*page, RenderMode::Draw, record, {}, shown);
                EXPECT_EQ(DotsOnPage(), drawn);
            }
        }
    }
}

TEST_F(FigureCommitTest, DamagedRecordsRenderNothing) {
    page->PutDot(5, 5, kPutPlain, kDotM);
    const RegisteredFigure damaged[] = {
        {101, 2, 0, 0, 0, 100, 0, 0, 0, 0, 0},          // interval 0
        {101, 2, 25, 0, 0, 100, 0, 0, 0, 0, 0},         // interval beyond the buttons
        {101, 9, 7, 0, 0, 100, 0, 0, 0, 0, 0},          // no dot kind
        {101, 2, 1, 0, 0, 2000000000, 0, 0, 0, 0, 0},   // a line of two billion steps
        {108, 2, 7, 0, 0, 100, 100, 0, 5, 0, 0},        // table without columns
        {108, 2, 7, 0, 0, 100, 100, 1000000, 5, 0, 0},  // table of a million columns
        {112, 2, 7, 0, 0, 100, 20000, 0, 0, 0, 0},      // a graph beyond any page
        {0, 2, 7, 0, 0, 100, 100, 0, 0, 0, 0},          // empty entry
        {102, 2, 7, 0, 100, 100, 100, 50, 100, 0, 0},   // arc with its width point on the chord
    };
    for (const RegisteredFigure& record : damaged) {
        // Each damaged record returns Nothing, and the page still holds only the M dot at (5,5).
        EXPECT_EQ(RenderRegisteredFigure(*page, RenderMode::Draw, record), WalkResult::Nothing)
            << record[0] << " " << record[2];
    }
    EXPECT_EQ(DotsOnPage(), (std::vector<PagePoint>{{5, 5}}));
}

TEST(FigureNames, CodesNamesAndTools) {
    EXPECT_STREQ(FigureName(kFigureLine), "Line");
    EXPECT_STREQ(FigureName(kFigureIrrational), "Graph of Irrational function");
    EXPECT_STREQ(FigureName(kFigureTriangle), "Triangle");
    // Codes without a figure give an empty name and tool mode 0.
    EXPECT_STREQ(FigureName(100), "");
    EXPECT_EQ(ToolModeOfFigure(kFigureLine), 2);
    EXPECT_EQ(ToolModeOfFigure(kFigurePie), 11);
    EXPECT_EQ(ToolModeOfFigure(kFigureTable), 12);
    EXPECT_EQ(ToolModeOfFigure(kFigureTriangle), 20);
    EXPECT_EQ(ToolModeOfFigure(116), 0);
}

TEST(FigureWalk, LatticeIgnoresTheLineKindAndRecordsRoundTrip) {
    WalkRecorder plain;
    WalkRecorder dashed;
    WalkFigure(LatticeFigure({0, 0}, {40, 40}), {5, 0}, WalkPurpose::Commit, plain);
    WalkFigure(LatticeFigure({0, 0}, {40, 40}), {5, 12}, WalkPurpose::Commit, dashed);
    EXPECT_EQ(plain.points, dashed.points);
    // 81 matches nine positions per axis, 0 to 40 at interval 5, squared. Line kind 12 leaves the
    // lattice unchanged.
    EXPECT_EQ(plain.points.size(), 81u);

    const Figure table = TableFigure({1, 2}, {3, 4}, {5, 6});
    // A table's record keeps its divisions and second point, so converting back restores them.
    const Figure back = FigureFromRecord(RecordOf(table, {kDotM, 7, 0}));
    EXPECT_EQ(back.code, kFigureTable);
    EXPECT_EQ(back.divisions.alongX, 5);
    EXPECT_EQ(back.divisions.alongY, 6);
    EXPECT_EQ(back.p1, (PagePoint{3, 4}));
}

}  // namespace
}  // namespace vixo
