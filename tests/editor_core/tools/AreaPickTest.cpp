// Area picks: the target filter, rectangles in any corner order, the polygon outline and its
// interior rule.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tools/AreaPick.h"

namespace vixo {
namespace {

std::set<std::tuple<int, int, int>> Listed(const DotPage& page) {
    std::set<std::tuple<int, int, int>> dots;
    const DrawnDotList& list = page.DrawnDots();
    for (int i = 0; i < list.Count(); ++i) {
        dots.insert({DrawnDotList::KindOf(list[i]), DrawnDotList::XOf(list[i]),
                     DrawnDotList::YOf(list[i])});
    }
    return dots;
}

class RectanglePick : public ::testing::Test {
protected:
    RectanglePick() {
        // One dot of each kind in a row, corners of the area included.
        page.SetCellRaw(10, 20, kDotS);
        page.SetCellRaw(11, 20, kDotM);
        page.SetCellRaw(12, 20, kDotL);
        page.SetCellRaw(13, 20, kDotHidden);
        page.SetCellRaw(14, 24, kDotLL);
        page.SetCellRaw(15, 20, kDotM);  // outside
    }
    DotPage page;
};

TEST_F(RectanglePick, FiltersPickTheirKindsInAnyCornerOrder) {
    struct Case {
        int kind, filter;
        std::set<std::tuple<int, int, int>> expected;
    };
    const Case cases[] = {
        {kDotM, kTargetSelected, {{kDotM, 11, 20}}},
        {kDotHidden, kTargetSelected, {{kDotHidden, 13, 20}}},
        {kDotLL, kTargetSelected, {{kDotLL, 14, 24}}},
        {kDotM,
         kTargetAll,
         {{kDotS, 10, 20},
          {kDotM, 11, 20},
          {kDotL, 12, 20},
          {kDotHidden, 13, 20},
          {kDotLL, 14, 24}}},
        {kDotM,
         kTargetExcept,
         {{kDotS, 10, 20}, {kDotL, 12, 20}, {kDotHidden, 13, 20}, {kDotLL, 14, 24}}},
    };
    const int corners[4][4] = {
        {10, 20, 14, 24}, {14, 24, 10, 20}, {10, 24, 14, 20}, {14, 20, 10, 24}};
    for (const Case& c : cases) {
        for (const auto& k : corners) {
            const int count = PickRectangle(page, k[0], k[1], k[2], k[3], c.kind, c.filter);
            EXPECT_EQ(Listed(page), c.expected) << "kind " << c.kind << " filter " << c.filter;
            EXPECT_EQ(count, int(c.expected.size()));
            EXPECT_EQ(page.DrawnDots().savedPickKind, c.kind);
            EXPECT_EQ(page.DrawnDots().savedPickFilter, c.filter);
        }
    }
}

TEST_F(RectanglePick, ExceptOverAnAreaOfTheSelectedKindPicksNothingAndTheListIsXMajor) {
    EXPECT_EQ(PickRectangle(page, 11, 20, 11, 20, kDotM, kTargetExcept), 0);
    // Clamped to the page; x-major order.
    page.SetCellRaw(0, 909, kDotS);
    page.SetCellRaw(599, 0, kDotS);
    ASSERT_EQ(PickRectangle(page, -50, -50, 700, 1000, kDotS, kTargetSelected), 3);
    EXPECT_EQ(page.DrawnDots()[0], DrawnDotList::Code(kDotS, 0, 909));
    EXPECT_EQ(page.DrawnDots()[1], DrawnDotList::Code(kDotS, 10, 20));
    EXPECT_EQ(page.DrawnDots()[2], DrawnDotList::Code(kDotS, 599, 0));
}

// Builds a polygon by clicks and closes it as the closing click does.
PolygonArea Polygon(std::initializer_list<PagePoint> vertices) {
    PolygonArea polygon;
    for (PagePoint v : vertices) polygon.Click(v);
    polygon.Close();
    return polygon;
}

void Fill(DotPage& page, int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) page.SetCellRaw(x, y, kDotM);
    }
}

TEST(PolygonPick, AnLShapePicksItsOutlineAndInsideButNotTheNotch) {
    DotPage page;
    Fill(page, 90, 90, 160, 160);
    // An L: the notch (120..150, 100..150) is outside.
    const PolygonArea l =
        Polygon({{100, 100}, {120, 100}, {120, 130}, {150, 130}, {150, 150}, {100, 150}});
    const int count = PickPolygon(page, l.Outline(), l.Box(), kDotM, kTargetAll);
    const auto dots = Listed(page);
    EXPECT_EQ(count, int(dots.size()));
    struct Case {
        PagePoint p;
        bool picked;
    };
    const Case cases[] = {
        {{110, 110}, true},   // the upright of the L
        {{140, 140}, true},   // the foot
        {{135, 115}, false},  // the notch
        {{145, 105}, false},  // the notch's far corner
        {{95, 120}, false},   // left of the polygon
        {{100, 100}, true},   // a vertex
        {{130, 150}, true},   // the lowest edge row
        {{100, 150}, true},   // the lowest left corner
        {{150, 140}, true},   // the right edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dots.count({kDotM, c.p.x, c.p.y}) == 1, c.picked) << c.p.x << "," << c.p.y;
    }
}

TEST(PolygonPick, FourRaysDecideAndTheUpLeftDiagonalBreaksATie) {
    // Short outline pieces around the cell (10, 10) in the box (0, 0)-(20, 20).
    OutlineGrid grid;
    const Bounds box{0, 0, 20, 20};
    auto piece = [&grid](PagePoint a, PagePoint b) { grid.RasteriseEdge(1, a, b); };
    piece({5, 9}, {5, 11});    // left: one run
    piece({15, 9}, {15, 11});  // right: one run
    piece({9, 5}, {11, 5});    // up: two runs
    piece({9, 2}, {11, 2});
    piece({9, 15}, {11, 15});  // down: two runs
    piece({9, 18}, {11, 18});
    // Two odd, two even: the diagonal (9, 9), (8, 8) ... crosses nothing, even: outside.
    EXPECT_FALSE(grid.IsInsideOutline(10, 10, box));
    // One run on the diagonal: odd, inside.
    piece({7, 7}, {7, 7});
    EXPECT_TRUE(grid.IsInsideOutline(10, 10, box));
    // Three odd rays win without the diagonal; a ray without any run means outside.
    piece({9, 8}, {11, 8});
    EXPECT_TRUE(grid.IsInsideOutline(10, 10, box));
    grid.RasteriseEdge(0, {9, 15}, {11, 15});
    grid.RasteriseEdge(0, {9, 18}, {11, 18});
    EXPECT_FALSE(grid.IsInsideOutline(10, 10, box));
}

TEST(PolygonArea, SevenDotsFromTheFirstVertexCloseEightAddAndFiftyAreTheMost) {
    PolygonArea polygon;
    EXPECT_EQ(polygon.Click({100, 100}), PolygonArea::Step::Started);
    EXPECT_EQ(polygon.Click({200, 100}), PolygonArea::Step::Added);
    EXPECT_EQ(polygon.Click({200, 200}), PolygonArea::Step::Added);
    EXPECT_EQ(polygon.Click({107, 100}), PolygonArea::Step::Closes);  // 7 away
    EXPECT_EQ(polygon.Click({108, 100}), PolygonArea::Step::Added);   // 8 away
    EXPECT_EQ(polygon.Count(), 4);
    while (polygon.Count() < PolygonArea::kMaxVertices) {
        ASSERT_EQ(polygon.Click({300 + polygon.Count() * 3, 400}), PolygonArea::Step::Added);
    }
    const std::vector<PagePoint> before = polygon.Vertices();
    EXPECT_EQ(polygon.Click({500, 500}), PolygonArea::Step::Refused);
    EXPECT_EQ(polygon.Vertices(), before);
    EXPECT_EQ(polygon.Outline().At(500, 500), 0);
    // Closing still works on a full polygon.
    EXPECT_EQ(polygon.Click({101, 101}), PolygonArea::Step::Closes);
}

TEST(PolygonArea, ARemovedEdgeIsNotSeenByALaterPick) {
    DotPage page;
    Fill(page, 0, 0, 300, 300);
    PolygonArea polygon;
    polygon.Click({100, 100});
    polygon.Click({200, 100});
    polygon.Click({200, 200});
    // A stray vertex far down, then taken back.
    polygon.Click({150, 280});
    EXPECT_TRUE(polygon.RemoveLast());
    EXPECT_EQ(polygon.Box(), (Bounds{100, 100, 200, 200}));
    EXPECT_EQ(polygon.Outline().At(175, 240), 0);
    polygon.Click({100, 200});
    polygon.Close();
    PickPolygon(page, polygon.Outline(), polygon.Box(), kDotM, kTargetAll);
    const auto dots = Listed(page);
    EXPECT_EQ(dots.size(), 101u * 101u) << "the square, edges included, nothing more";
    // Only the first vertex left: the area is cancelled.
    PolygonArea single;
    single.Click({5, 5});
    EXPECT_FALSE(single.RemoveLast());
    EXPECT_EQ(single.Count(), 0);
}

}  // namespace
}  // namespace vixo
