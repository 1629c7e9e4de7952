#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "WalkRecorder.h"
#include "figures/CoordinatePanel.h"
#include "figures/FigureCommit.h"
#include "figures/Graphs.h"

namespace vixo {
namespace {

std::set<std::pair<int, int>> PointSet(const WalkRecorder& walk) {
    std::set<std::pair<int, int>> set;
    for (PagePoint p : walk.points) set.insert({p.x, p.y});
    return set;
}

WalkRecorder Walk(int code, PagePoint a, PagePoint b, DotStyle style, bool landscape = false) {
    WalkRecorder walk;
    WalkFigure(GraphFigure(code, a, b, landscape), style, WalkPurpose::Commit, walk);
    return walk;
}

TEST(Graphs, NothingIsDrawnForDegenerateClicks) {
    struct Case {
        const char* name;
        int code;
        PagePoint a, b;
        int interval;
    };
    const Case cases[] = {
        {"parabola, second click in the vertex's column",
         kFigureParabola,
         {100, 100},
         {100, 40},
         6},
        {"irrational, second click in the vertex's row",
         kFigureIrrational,
         {100, 100},
         {40, 100},
         6},
        {"hyperbola on the origin's row", kFigureHyperbola, {100, 100}, {160, 100}, 6},
        {"hyperbola on the origin's column", kFigureHyperbola, {100, 100}, {100, 160}, 6},
        {"sin narrower than 2d", kFigureSin, {100, 100}, {111, 112}, 6},
        {"sin lower than 2d", kFigureSin, {100, 100}, {112, 111}, 6},
        {"cos lower than 2d upward", kFigureCos, {100, 100}, {160, 89}, 6},
        {"tan narrower than 2d leftward", kFigureTan, {100, 100}, {89, 160}, 6},
    };
    for (const Case& c : cases) {
        WalkRecorder walk;
        EXPECT_EQ(WalkFigure(GraphFigure(c.code, c.a, c.b, false), {c.interval, 0},
                             WalkPurpose::Commit, walk),
                  WalkResult::Nothing)
            << c.name;
        EXPECT_TRUE(walk.points.empty()) << c.name;
    }
    // Just wide and high enough: 12 = 2d.
    EXPECT_FALSE(Walk(kFigureSin, {100, 100}, {112, 112}, {6, 0}).points.empty());
}

TEST(Graphs, ParabolaClickedLeftOfTheVertexIsItsMirrorClick) {
    for (PagePoint right : {PagePoint{160, 40}, PagePoint{103, 180}, PagePoint{180, 97}}) {
        const PagePoint left{200 - right.x, right.y};
        EXPECT_EQ(PointSet(Walk(kFigureParabola, {100, 100}, left, {5, 0})),
                  PointSet(Walk(kFigureParabola, {100, 100}, right, {5, 0})))
            << right;
    }
}

TEST(Graphs, ParabolaDotsLieOnTheCurveSymmetricAndApart) {
    const PagePoint vertex{300, 400};
    const PagePoint point{360, 250};  // opens upward on the screen
    const double k = (400.0 - 250) / (60.0 * 60);
    const WalkRecorder walk = Walk(kFigureParabola, vertex, point, {6, 0});
    ASSERT_GT(walk.points.size(), 20u);
    EXPECT_EQ(walk.points.front(), vertex);
    const auto set = PointSet(walk);
    for (PagePoint p : walk.points) {
        // Every dot has its mirror, and lies within a dot of the curve (columns or rows).
        EXPECT_TRUE(set.count({2 * vertex.x - p.x, p.y})) << p;
        const double dx = std::fabs(p.x - vertex.x);
        const double yOnCurve = vertex.y - k * dx * dx;
        const double xOnCurve = std::sqrt((vertex.y - p.y) / k);
        EXPECT_TRUE(std::fabs(p.y - yOnCurve) <= 1 || std::fabs(dx - xOnCurve) <= 1) << p;
        // The steep part reaches the height of the click and no further.
        EXPECT_GE(p.y, 250);
    }
    // Along one side the dots are more than d apart, and not far more.
    std::vector<PagePoint> rightSide;
    for (std::size_t i = 1; i < walk.points.size(); i += 2) rightSide.push_back(walk.points[i]);
    for (std::size_t i = 1; i < rightSide.size(); ++i) {
        const double d2 = SquareDistance(rightSide[i - 1], rightSide[i]);
        EXPECT_GT(d2, 36) << rightSide[i];
        EXPECT_LT(d2, 64) << rightSide[i];
    }
}

TEST(Graphs, ParabolaCoefficientOfTheCoordinatePanel) {
    struct Case {
        const char* name;
        PagePoint b;
        bool landscape;
        const char* text;
    };
    const Case cases[] = {
        {"one column right, below",
         {101, 130},
         false,
         " Vertex=( 100 , 100 )  Coefficient=-25000.00"},
        {"one column left, above", {99, 70}, false, " Vertex=( 100 , 100 )  Coefficient=25000.00"},
        {"same row counts as above",
         {101, 100},
         false,
         " Vertex=( 100 , 100 )  Coefficient=25000.00"},
        {"ordinary: 25 * 40 / 400", {120, 60}, false, " Vertex=( 100 , 100 )  Coefficient=2.50"},
        {"landscape uses the rows",
         {130, 101},
         true,
         " Vertex=( 100 , 100 )  Coefficient=-25000.00"},
        {"landscape, ordinary", {60, 120}, true, " Vertex=( 100 , 100 )  Coefficient=2.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphPanelText(GraphFigure(kFigureParabola, {100, 100}, c.b, c.landscape)),
                  c.text)
            << c.name;
    }
}

TEST(Graphs, OtherPanels) {
    const PagePoint v{100, 100};
    EXPECT_EQ(GraphPanelText(GraphFigure(kFigureHyperbola, v, {130, 140}, false)),
              " Vertex=( 100 , 100 )  Coefficient=-12");
    // sqrt(1 / (30 / 1600)) / 5
    EXPECT_EQ(GraphPanelText(GraphFigure(kFigureIrrational, v, {130, 140}, false)),
              " Vertex=( 100 , 100 )  Coefficient=1.46");
    EXPECT_EQ(GraphPanelText(GraphFigure(kFigureIrrational, v, {100, 140}, false)), "");
}

// W is the width the graph takes on the page along its axis: one period of Sin and Cos, the
// two halves of Tan; in landscape the axis runs along the page's rows.
TEST(Graphs, TrigonometricPanelsGiveTheDrawnWidth) {
    struct Case {
        int code;
        PagePoint second;
        bool landscape;
        const char* text;
    } const cases[] = {
        {kFigureCos, {180, 140}, false, " Origin=( 100 , 100 )  W= 80 x H= 40"},
        {kFigureSin, {20, 130}, false, " Origin=( 100 , 100 )  W= 80 x H= 30"},
        {kFigureTan, {180, 140}, false, " Origin=( 100 , 100 )  W=160 x H= 40"},
        {kFigureSin, {70, 160}, true, " Origin=( 100 , 100 )  W= 60 x H= 30"},
        {kFigureTan, {70, 140}, true, " Origin=( 100 , 100 )  W= 80 x H= 30"},
    };
    for (const Case& c : cases) {
        const Figure graph = GraphFigure(c.code, {100, 100}, c.second, c.landscape);
        EXPECT_EQ(GraphPanelText(graph), c.text) << c.code << " " << c.landscape;
        // Sin and Cos walk exactly that width.
        if (c.code == kFigureTan) continue;
        const WalkRecorder walk = Walk(c.code, {100, 100}, c.second, {2, 0}, c.landscape);
        int low = 1 << 20, high = -(1 << 20);
        for (PagePoint p : walk.points) {
            const int along = c.landscape ? p.y : p.x;
            low = std::min(low, along);
            high = std::max(high, along);
        }
        const int w = std::abs(c.landscape ? c.second.y - 100 : c.second.x - 100);
        EXPECT_NEAR(high - low, w, 2) << c.code << " " << c.landscape;
    }
}

TEST(Graphs, IrrationalOpensAwayFromTheVertexAndFlipsAboveIt) {
    const PagePoint vertex{200, 300};
    const WalkRecorder down = Walk(kFigureIrrational, vertex, {290, 360}, {5, 0});
    const WalkRecorder up = Walk(kFigureIrrational, vertex, {290, 240}, {5, 0});
    ASSERT_GT(down.points.size(), 10u);
    ASSERT_EQ(down.points.size(), up.points.size());
    for (std::size_t i = 0; i < down.points.size(); ++i) {
        EXPECT_GE(down.points[i].x, vertex.x);
        EXPECT_GE(down.points[i].y, vertex.y);
        EXPECT_EQ(up.points[i], (PagePoint{down.points[i].x, 2 * vertex.y - down.points[i].y}));
    }
    // x grows with the square of the distance from the vertex's row: (x - x0) = (y - y0)^2 / 40.
    for (PagePoint p : down.points) {
        const double x = vertex.x + (p.y - vertex.y) * double(p.y - vertex.y) * 90 / 3600;
        const double y = vertex.y + std::sqrt((p.x - vertex.x) * 3600.0 / 90);
        EXPECT_TRUE(std::fabs(p.x - x) <= 1 || std::fabs(p.y - y) <= 1) << p;
    }
}

TEST(Graphs, HyperbolaBranchWithItsMirrorInTheAxis) {
    const PagePoint origin{300, 300};
    const PagePoint point{420, 330};  // K = -120 * 30: y - y0 = 3600 / (x - x0)
    const WalkRecorder walk = Walk(kFigureHyperbola, origin, point, {6, 0});
    ASSERT_GT(walk.points.size(), 10u);
    const auto set = PointSet(walk);
    const int m = 60;
    EXPECT_EQ(walk.points.front(), (PagePoint{300 + m, 300 + m}));
    for (std::size_t i = 1; i < walk.points.size(); ++i) {
        const PagePoint p = walk.points[i];
        EXPECT_GT(p.x, origin.x);
        EXPECT_GT(p.y, origin.y);
        // On the curve within rounding, and mirrored across x - x0 = y - y0.
        EXPECT_NEAR(double(p.x - origin.x) * (p.y - origin.y), 3600, 3 * (p.x + p.y - 600)) << p;
        EXPECT_TRUE(set.count({origin.x + (p.y - origin.y), origin.y + (p.x - origin.x)})) << p;
    }
    // It reaches as far as the click's column (the wider of the two distances).
    int farthest = 0;
    for (PagePoint p : walk.points) farthest = std::max(farthest, p.x);
    EXPECT_GE(farthest, 414);
    EXPECT_LE(farthest, 420);
    // The hyperbola is computed as clicked in both views.
    EXPECT_EQ(Walk(kFigureHyperbola, origin, point, {6, 0}, true).points, walk.points);
}

TEST(Graphs, SinAndCosRunOnePeriodFromTheOrigin) {
    const PagePoint origin{100, 300};
    const PagePoint point{220, 260};  // W 120, A -40
    const WalkRecorder sin = Walk(kFigureSin, origin, point, {5, 0});
    const WalkRecorder cos = Walk(kFigureCos, origin, point, {5, 0});
    EXPECT_EQ(sin.points.front(), origin);
    EXPECT_EQ(cos.points.front(), (PagePoint{100, 260}));
    for (const WalkRecorder* walk : {&sin, &cos}) {
        ASSERT_GT(walk->points.size(), 30u);
        for (PagePoint p : walk->points) {
            EXPECT_GE(p.x, 100);
            EXPECT_LE(p.x, 220);
            EXPECT_GE(p.y, 260);
            EXPECT_LE(p.y, 340);
        }
    }
    for (PagePoint p : sin.points) {
        // Y follows the rule at the position's own column within the step of a dot.
        const double y = 300 - 40 * std::sin((p.x - 100) * 6.2832 / 120);
        EXPECT_NEAR(p.y, y, 2.5) << p;
    }
    // Leftward clicks run the period to the left.
    const WalkRecorder left = Walk(kFigureSin, origin, {-20, 260}, {5, 0});
    for (PagePoint p : left.points) EXPECT_LE(p.x, 100);
}

TEST(Graphs, TanStaysInItsBandAndIsReflectedThroughTheOrigin) {
    const PagePoint origin{300, 450};
    // The last two reach about 1e9 times their quarter amplitude near the quarter turn.
    for (const PagePoint point :
         {PagePoint{400, 410}, PagePoint{590, 430}, PagePoint{330, 9450}, PagePoint{9300, -9500}}) {
        const int band = std::abs(point.y - origin.y);
        const WalkRecorder walk = Walk(kFigureTan, origin, point, {7, 0});
        ASSERT_FALSE(walk.points.empty()) << point;
        const auto set = PointSet(walk);
        for (PagePoint p : walk.points) {
            EXPECT_LE(std::abs(p.y - origin.y), band) << p;
            EXPECT_TRUE(set.count({2 * origin.x - p.x, 2 * origin.y - p.y})) << p;
        }
    }
    // Near the quarter turn the tangent leaves the band: the last columns draw nothing.
    const WalkRecorder walk = Walk(kFigureTan, origin, {400, 410}, {3, 0});
    int farthest = 0;
    for (PagePoint p : walk.points) farthest = std::max(farthest, p.x);
    EXPECT_LT(farthest, 400);
    EXPECT_GT(farthest, 370);
}

TEST(Graphs, LandscapeViewComputesWithExchangedCoordinates) {
    // In landscape a parabola opens along the page's x axis and is symmetric about the
    // vertex's row, as the portrait one is about its column.
    const PagePoint vertex{300, 400};
    const WalkRecorder walk = Walk(kFigureParabola, vertex, {250, 460}, {6, 0}, true);
    ASSERT_GT(walk.points.size(), 10u);
    const auto set = PointSet(walk);
    for (PagePoint p : walk.points) {
        EXPECT_LE(p.x, vertex.x) << p;
        EXPECT_TRUE(set.count({p.x, 2 * vertex.y - p.y})) << p;
    }
    // The same clicks in portrait give another curve.
    EXPECT_NE(PointSet(Walk(kFigureParabola, vertex, {250, 460}, {6, 0})), set);
}

TEST(Graphs, LineKindsCountTheWalkedPositions) {
    // "2,1" style kinds leave some walked positions out, never the vertex.
    const WalkRecorder solid = Walk(kFigureSin, {100, 300}, {300, 200}, {4, 0});
    const WalkRecorder dashed = Walk(kFigureSin, {100, 300}, {300, 200}, {4, 1});
    EXPECT_EQ(dashed.points.front(), solid.points.front());
    EXPECT_LT(dashed.points.size(), solid.points.size());
    for (std::size_t i = 1; i < dashed.points.size(); ++i) {
        EXPECT_TRUE(LineKindDraws(dashed.indexes[i], 1));
    }
}

class GraphCommitTest : public ::testing::Test {
protected:
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    int snapshots = 0;
    CommitContext context{*page, [this] { ++snapshots; }, 1, CentreDots{}};
    DrawingParameters parameters{kDotM, 6, 0};
};

TEST_F(GraphCommitTest, RegistersTheClicksAsGivenWithOneSnapshot) {
    struct Case {
        int code;
        PagePoint a, b;
        bool landscape;
    };
    const Case cases[] = {
        {kFigureParabola, {300, 400}, {240, 300}, false},  // left of the vertex: kept as clicked
        {kFigureHyperbola, {300, 400}, {360, 450}, true},
        {kFigureIrrational, {300, 400}, {360, 320}, true},
        {kFigureSin, {100, 400}, {300, 350}, false},
        {kFigureCos, {100, 400}, {300, 350}, true},
        {kFigureTan, {300, 400}, {400, 350}, false},
    };
    for (const Case& c : cases) {
        page->ClearPage();
        snapshots = 0;
        const Figure graph = GraphFigure(c.code, c.a, c.b, c.landscape);
        ASSERT_TRUE(CommitFigure(context, parameters, graph)) << c.code;
        EXPECT_EQ(snapshots, 1);
        EXPECT_EQ(page->Registry().Entry(page->Registry().NextIndex() - 1),
                  (RegisteredFigure{c.code, kDotM, 6, c.a.x, c.a.y, c.b.x, c.b.y, 0, 0, 0,
                                    c.landscape ? kRecordLandscape : kRecordPortrait}));
        // Re-rendered in the same view, the record draws what the commit drew.
        std::set<std::pair<int, int>> drawn;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                if (page->Cell(x, y) != kNoDot) drawn.insert({x, y});
            }
        }
        ASSERT_FALSE(drawn.empty());
        std::set<std::pair<int, int>> rendered;
        RenderRegisteredFigure(
            *page, RenderMode::Highlight, page->Registry().Entry(page->Registry().NextIndex() - 1),
            [&](int x, int y) {
                rendered.insert({x, y});
            },
            c.landscape);
        EXPECT_EQ(rendered, drawn) << c.code;
    }
}

TEST_F(GraphCommitTest, NothingDrawnLeavesPageRegistryAndUndoAlone) {
    EXPECT_FALSE(
        CommitFigure(context, parameters, GraphFigure(kFigureSin, {100, 100}, {111, 160}, false)));
    EXPECT_FALSE(CommitFigure(context, parameters,
                              GraphFigure(kFigureHyperbola, {100, 100}, {200, 100}, false)));
    EXPECT_EQ(snapshots, 0);
    EXPECT_EQ(page->Registry().UsedCount(), 0);
    EXPECT_TRUE(page->IsEmpty());
    EXPECT_FALSE(page->Modified());
}

}  // namespace
}  // namespace vixo
