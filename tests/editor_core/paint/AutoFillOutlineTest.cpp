// AutoFill inside the outlines the figure tools draw: a click inside any closed outline, at any
// interval, in either view, fills that outline and nothing beyond it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DotPage.h"
#include "figures/FigureCommit.h"
#include "paint/AutoFill.h"
#include "paint/PaintPattern.h"

namespace vixo {
namespace {

struct Box {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    int Narrowest() const { return std::min(x1 - x0, y1 - y0); }
};

Box BoxOf(PagePoint a, PagePoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// What one closed tool drew: where a user clicks to fill it, and the box the fill must stay in.
struct Drawn {
    PagePoint click;
    Box box;
};

constexpr PagePoint kCentre{300, 450};

// The page point a click at screen offset (dx, dy) from the centre lands on: the landscape view
// turns the screen a quarter, so the same gesture gives the corners in another order.
PagePoint At(bool landscape, double dx, double dy) {
    if (landscape) return {kCentre.x + int(dy), kCentre.y - int(dx)};
    return {kCentre.x + int(dx), kCentre.y + int(dy)};
}

class AutoFillOutlines : public ::testing::Test {
public:
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    AutoFill fill;

    void Commit(const DrawingParameters& parameters, const Figure& figure) {
        CommitContext context{*page, {}, 1, {}};
        ASSERT_TRUE(CommitFigure(context, parameters, figure));
    }
    void CommitLines(const DrawingParameters& parameters, const std::vector<PagePoint>& points,
                     bool closed) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            Commit(parameters, LineFigure(points[i - 1], points[i]));
        }
        if (closed) Commit(parameters, LineFigure(points.back(), points.front()));
    }
    Box DotsBox() const {
        Box box{kPageColumns, kPageRows, -1, -1};
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                if (page->Cell(x, y) == kNoDot) continue;
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                       std::max(box.y1, y)};
            }
        }
        return box;
    }
    // The first filled grid cell outside the box, as "x,y"; empty when the fill stayed inside.
    std::string FilledOutside(const Box& box) const {
        for (int x = -OutlineGrid::kMargin; x < kPageColumns + OutlineGrid::kMargin; ++x) {
            for (int y = -OutlineGrid::kMargin; y < kPageRows + OutlineGrid::kMargin; ++y) {
                if (fill.Grid().At(x, y) == AutoFill::kFilled && !box.Holds(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return {};
    }
};

using DrawOutline =
    std::function<Drawn(AutoFillOutlines&, const DrawingParameters&, int size, bool landscape)>;

struct OutlineTool {
    const char* name;
    DrawOutline draw;
};

Drawn WholeFigure(AutoFillOutlines& t, PagePoint click, Box (AutoFillOutlines::*box)() const) {
    return {click, (t.*box)()};
}

const OutlineTool kClosedTools[] = {
    {"rectangle",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         t.Commit(p, RectangleFigure(At(l, -s, -s * 0.8), At(l, s, s * 0.8)));
         return WholeFigure(t, kCentre, &AutoFillOutlines::DotsBox);
     }},
    {"triangle",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         t.Commit(p, TriangleFigure(At(l, 0, -s), At(l, -s, s * 0.7), At(l, s * 0.9, s * 0.6)));
         return WholeFigure(t, At(l, 0, s * 0.2), &AutoFillOutlines::DotsBox);
     }},
    {"closed polyline",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         t.CommitLines(p,
                       {At(l, -s, -s * 0.5), At(l, -s * 0.2, -s), At(l, s, -s * 0.6),
                        At(l, s * 0.7, s), At(l, -s * 0.8, s * 0.9)},
                       true);
         return WholeFigure(t, kCentre, &AutoFillOutlines::DotsBox);
     }},
    {"closed spline",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         std::vector<RelayPoint> relays;
         for (PagePoint q : {At(l, -s, 0), At(l, 0, -s * 0.7), At(l, s * 0.8, 0),
                             At(l, s * 0.1, s * 0.9), At(l, -s, 0)}) {
             relays.push_back({double(q.x), double(q.y)});
         }
         CommitContext context{*t.page, {}, 1, {}};
         EXPECT_TRUE(CommitSpline(context, p, relays.data(), int(relays.size()), true));
         return WholeFigure(t, kCentre, &AutoFillOutlines::DotsBox);
     }},
    {"circle",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         t.Commit(p, CircleFigure(kCentre, At(l, s * 0.6, s * 0.8)));
         return WholeFigure(t, kCentre, &AutoFillOutlines::DotsBox);
     }},
    {"ellipse",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         t.Commit(p, EllipseFigure(kCentre, At(l, s, s * 0.6)));
         return WholeFigure(t, kCentre, &AutoFillOutlines::DotsBox);
     }},
    {"table cell",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         // Three columns and two rows on the screen; the click goes into the first cell.
         const PagePoint c0 = At(l, -s, -s * 0.6);
         const PagePoint c1 = At(l, s, s * 0.6);
         t.Commit(p, TableFigure(c0, c1, DivisionsForView(TableSettings{}, l)));
         const PagePoint far = At(l, -s + 2 * s / 3.0 + 1, 1);
         return Drawn{At(l, -s * 2 / 3.0, -s * 0.3), BoxOf(c0, far)};
     }},
    {"lattice cell",
     [](AutoFillOutlines& t, const DrawingParameters& p, int s, bool l) {
         const PagePoint c0 = At(l, -s, -s);
         const PagePoint c1 = At(l, s, s);
         t.Commit(p, LatticeFigure(c0, c1));
         // The crossings nearest the first corner: the lattice steps about one interval.
         const int n = std::max(1, int(2.0 * s / p.interval + 0.5));
         const double step = 2.0 * s / n;
         const PagePoint far = At(l, -s + step + 1, -s + step + 1);
         return Drawn{At(l, -s + step / 2, -s + step / 2), BoxOf(c0, far)};
     }},
};

TEST_F(AutoFillOutlines, EveryClosedToolHoldsTheFillAtEveryIntervalInBothViews) {
    for (const OutlineTool& tool : kClosedTools) {
        for (const int size : {40, 150}) {
            for (const bool landscape : {false, true}) {
                for (int d = 1; d <= 19; ++d) {
                    page->ClearPage();
                    const Drawn drawn = tool.draw(*this, {kDotM, d, 0}, size, landscape);
                    const int filled = fill.Click(*page, PaintPattern(0, kDotM, landscape),
                                                  kDotHidden, AutoFillReach(d), drawn.click);
                    const std::string where =
                        std::string(tool.name) + " size " + std::to_string(size) +
                        (landscape ? " landscape" : " portrait") + " interval " + std::to_string(d);
                    // A region narrower than the bridges' reach may be all wall (a lattice or
                    // table cell at a large interval): then nothing is filled, nothing leaks.
                    if (drawn.box.Narrowest() > AutoFillReach(d) + 4) {
                        EXPECT_GT(filled, 0) << where;
                    }
                    EXPECT_EQ(FilledOutside(drawn.box), "") << where;
                }
            }
        }
    }
}

TEST_F(AutoFillOutlines, AnOutlineWithARealOpeningLetsTheFillOut) {
    struct Case {
        const char* name;
        int interval;
        std::vector<PagePoint> points;
        bool closed;
    };
    // A square whose top side stops short of the corner by more than two intervals.
    const Case cases[] = {
        {"open polyline, interval 7",
         7,
         {{260, 400}, {200, 400}, {200, 500}, {300, 500}, {300, 400}},
         false},
        {"open polyline, interval 19",
         19,
         {{240, 350}, {200, 350}, {200, 550}, {400, 550}, {400, 350}, {300, 350}},
         false},
        {"the same outline closed holds",
         7,
         {{260, 400}, {200, 400}, {200, 500}, {300, 500}, {300, 400}},
         true},
    };
    for (const Case& c : cases) {
        page->ClearPage();
        CommitLines({kDotM, c.interval, 0}, c.points, c.closed);
        const Box box = DotsBox();
        const int filled = fill.Click(*page, PaintPattern(0, kDotM, false), kDotHidden,
                                      AutoFillReach(c.interval), {box.x0 + 30, box.y0 + 50});
        EXPECT_GT(filled, 0) << c.name;
        EXPECT_EQ(FilledOutside(box).empty(), c.closed) << c.name;
    }
}

}  // namespace
}  // namespace vixo
