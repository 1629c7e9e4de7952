#include <gtest/gtest.h>

#include <utility>

#include <QGuiApplication>

#include "view/PageView.h"

namespace vixo {
namespace {

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

struct ScreenCase {
    int zoomIndex;
    bool landscape;
    int x, y;
    int expectX, expectY;
};

TEST(PageViewMapping, ScreenPositionsInBothOrientations) {
    const ScreenCase cases[] = {
        {10, false, 0, 0, 15, 15},
        {10, false, 599, 909, 614, 924},
        {20, false, 10, 20, 37, 52},  // s = 1.5
        {30, false, 10, 20, 50, 70},
        {0, false, 1, 1, 8, 8},  // trunc(0.5 * 16)
        {0, false, 2, 0, 8, 7},  // trunc(0.5 * 17) and trunc(0.5 * 15)
        // Landscape: cell (0, 0) at (trunc(924 s), trunc(15 s)), (599, 909) at (trunc(15 s),
        // trunc(614 s)).
        {10, true, 0, 0, 924, 15},
        {10, true, 599, 909, 15, 614},
        {30, true, 0, 0, 1848, 30},
        {30, true, 599, 909, 30, 1228},
        {0, true, 0, 0, 462, 7},
        {0, true, 599, 909, 7, 307},
        {16, true, 0, 0, 1201, 19},  // s = 1.3
    };
    DotPage page;
    for (const auto& c : cases) {
        PageView view(page, c.zoomIndex, c.landscape);
        EXPECT_EQ(view.ScreenX(c.x, c.y), c.expectX) << c.zoomIndex << " " << c.landscape;
        EXPECT_EQ(view.ScreenY(c.x, c.y), c.expectY) << c.zoomIndex << " " << c.landscape;
    }
}

TEST(PageViewMapping, PointerPositionMapsBackToTheCell) {
    DotPage page;
    for (bool landscape : {false, true}) {
        // From 100 % up every cell has pixels of its own: an exact inverse at every zoom,
        // 150 % and the other fractional ones included.
        for (int zoom = kDefaultZoomIndex; zoom < kZoomItemCount; ++zoom) {
            PageView view(page, zoom, landscape);
            for (auto [x, y] :
                 {std::pair{0, 0}, {599, 909}, {123, 456}, {300, 1}, {1, 2}, {57, 83}}) {
                int cx = -1;
                int cy = -1;
                view.CellAt(view.ScreenX(x, y), view.ScreenY(x, y), cx, cy);
                EXPECT_EQ(cx, x) << zoom << " " << landscape;
                // In landscape too: the tools click on the dot they see.
                EXPECT_EQ(cy, y) << zoom << " " << landscape;
            }
        }
        // Below 100 % cells share pixels: a pixel maps to a cell drawn there.
        for (int zoom = 0; zoom < kDefaultZoomIndex; ++zoom) {
            PageView view(page, zoom, landscape);
            for (auto [x, y] : {std::pair{0, 0}, {123, 456}, {57, 83}}) {
                int cx = -1;
                int cy = -1;
                view.CellAt(view.ScreenX(x, y), view.ScreenY(x, y), cx, cy);
                EXPECT_EQ(view.ScreenX(cx, cy), view.ScreenX(x, y)) << zoom << " " << landscape;
                EXPECT_EQ(view.ScreenY(cx, cy), view.ScreenY(x, y)) << zoom << " " << landscape;
            }
        }
    }
}

TEST(PageViewMapping, ImageSizeFollowsPaperScaleAndOrientation) {
    DotPage page;
    page.SetPaperSize(0);
    PageView view(page, 30, false);
    EXPECT_EQ(view.PageImage().size(), QSize(1020, 1428));
    view.SetLandscape(true);
    EXPECT_EQ(view.PageImage().size(), QSize(1428, 1020));
    page.SetPaperSize(1);
    view.PaperChanged();
    view.SetZoomIndex(0);
    EXPECT_EQ(view.PageImage().size(), QSize(470, 315));
}

TEST(ZoomItems, PercentToItem) {
    EXPECT_EQ(ZoomIndexOfPercent(50), 0);
    EXPECT_EQ(ZoomIndexOfPercent(100), 10);
    EXPECT_EQ(ZoomIndexOfPercent(200), 30);
    EXPECT_EQ(ZoomIndexOfPercent(45), -1);
    EXPECT_EQ(ZoomIndexOfPercent(205), -1);
    EXPECT_EQ(ZoomIndexOfPercent(102), -1);
    EXPECT_FLOAT_EQ(ScreenScaleOfZoomIndex(30), 2.0f);
}

// Pixels of a stamp as (dx, dy) pairs.
std::vector<std::pair<int, int>> PixelsOf(const DotStamp& stamp) {
    std::vector<std::pair<int, int>> pixels;
    for (const auto& span : stamp.Spans()) {
        for (int x = span.x0; x <= span.x1; ++x) pixels.emplace_back(x, span.dy);
    }
    return pixels;
}

TEST(DotShapes, SmallDotAtHalfZoomIsOnePixelEllipsePlusCentre) {
    DotStamp stamp;
    stamp.Build(kDotS, 0.5f, true);
    EXPECT_EQ(PixelsOf(stamp), (std::vector<std::pair<int, int>>{{-1, -1}, {0, 0}}));
}

TEST(DotShapes, BoxesOfEveryKindAtEveryZoom) {
    // Extent of the ellipse box: floor(k * s) on each side, right and bottom exclusive.
    for (int zoom = 0; zoom < kZoomItemCount; ++zoom) {
        const float s = ScreenScaleOfZoomIndex(zoom);
        for (int code :
             std::initializer_list<int>{kDotS, kDotM, kDotL, kDotLL, kPreviewDot, kPreviewErase}) {
            DotShape shape;
            ASSERT_TRUE(ShapeOfCode(code, shape));
            DotStamp stamp;
            stamp.Build(code, s, false);
            const int left = int(std::floor(shape.left * s));
            const int right = int(std::floor(shape.right * s));
            ASSERT_FALSE(stamp.Spans().empty()) << code << " " << s;
            EXPECT_EQ(stamp.Bounds().left(), left) << code << " " << s;
            EXPECT_EQ(stamp.Bounds().right(), right - 1) << code << " " << s;
            EXPECT_EQ(stamp.Bounds().top(), left) << code << " " << s;
            EXPECT_EQ(stamp.Bounds().bottom(), right - 1) << code << " " << s;
        }
    }
    DotStamp ll;
    ll.Build(kDotLL, 2.0f, false);
    EXPECT_EQ(ll.Bounds().width(), 24);
    EXPECT_EQ(ll.Bounds().height(), 24);
}

TEST(DotShapes, HiddenDotIsADiagonalCross) {
    DotStamp stamp;
    stamp.Build(kDotHidden, 1.0f, false);
    auto pixels = PixelsOf(stamp);
    for (auto p : {std::pair{-2, -2}, {0, 0}, {2, 2}, {-2, 2}, {2, -2}}) {
        EXPECT_NE(std::find(pixels.begin(), pixels.end(), p), pixels.end())
            << p.first << "," << p.second;
    }
    // End pixels of the lines are not drawn; nothing off the diagonals.
    for (auto p : {std::pair{3, 3}, {3, -3}, {0, 1}, {1, 0}}) {
        EXPECT_EQ(std::find(pixels.begin(), pixels.end(), p), pixels.end())
            << p.first << "," << p.second;
    }
}

class PageViewDrawing : public ::testing::Test {
protected:
    PageViewDrawing() : view(page) {
        page.SetObserver(&view);
        page.SetPaperSize(1);
        view.flags.gridFunction = kGridOff;
    }
    QRgb At(int x, int y) const {
        return Pixel(view.PageImage(), view.ScreenX(x, y), view.ScreenY(x, y));
    }
    QRgb Background() const { return view.colours.background | 0xFF000000u; }
    DotPage page;
    PageView view;
};

TEST_F(PageViewDrawing, ComposeShowsEveryKindInItsColourInBothOrientations) {
    const int kinds[] = {kDotS, kDotM, kDotL, kDotHidden, kDotLL};
    for (int i = 0; i < 5; ++i) page.SetCellRaw(100 + 40 * i, 200, kinds[i]);
    for (bool landscape : {false, true}) {
        for (int zoom : {0, 10, 30}) {
            view.SetLandscape(landscape);
            view.SetZoomIndex(zoom);
            view.RedrawBackground();
            view.ComposePage();
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(At(100 + 40 * i, 200), view.colours.OfCode(kinds[i]) | 0xFF000000u)
                    << "kind " << kinds[i] << " zoom " << zoom << " landscape " << landscape;
            }
            EXPECT_EQ(At(120, 200), Background());
        }
    }
}

TEST_F(PageViewDrawing, HiddenDotsFollowTheDisplayFlag) {
    page.SetCellRaw(50, 50, kDotHidden);
    view.RedrawBackground();
    view.flags.showHidden = false;
    view.ComposePage();
    EXPECT_EQ(At(50, 50), Background());
    view.flags.showHidden = true;
    view.ComposePage();
    EXPECT_EQ(At(50, 50), view.colours.hidden | 0xFF000000u);
}

TEST_F(PageViewDrawing, LaterRowsCoverEarlierOnes) {
    // Row by row, x inside a row: the LL dot of row 10 is covered by the S dot of row 11, and
    // covers the S dot left of it in its own row.
    page.SetCellRaw(20, 10, kDotS);
    page.SetCellRaw(22, 10, kDotLL);
    page.SetCellRaw(23, 11, kDotS);
    view.RedrawBackground();
    view.ComposePage();
    EXPECT_EQ(At(20, 10), view.colours.dotLL | 0xFF000000u);
    EXPECT_EQ(At(23, 11), view.colours.dotS | 0xFF000000u);
}

TEST_F(PageViewDrawing, PutAndRemoveDotPaintThroughTheObserver) {
    view.RedrawBackground();
    view.ComposePage();
    page.PutDot(300, 400, kPutPlain, kDotL);
    EXPECT_EQ(At(300, 400), view.colours.dotL | 0xFF000000u);
    // An LL replaced by a smaller dot leaves no rim of the larger shape.
    page.PutDot(310, 400, kPutPlain, kDotLL);
    page.PutDot(310, 400, kPutPlain, kDotS);
    EXPECT_EQ(Pixel(view.PageImage(), view.ScreenX(310, 400) + 5, view.ScreenY(310, 400)),
              Background());
    page.RemoveDot(300, 400, kDotL);
    // The layer under the dot comes back: here the centre line of the A4 page.
    EXPECT_EQ(At(300, 400), view.colours.centreLine | 0xFF000000u);
    EXPECT_EQ(At(302, 400), Background());
}

// A page with nothing over its background keeps one picture's memory: the page picture is
// the back buffer's until a dot is drawn, and stays right through background changes.
TEST_F(PageViewDrawing, AnEmptyPageSharesTheBackgroundUntilADotIsDrawn) {
    const auto shared = [this] {
        return view.PageImage().constBits() == view.BackBuffer().constBits();
    };
    view.RedrawBackground();
    view.ComposePage();
    EXPECT_TRUE(shared());
    // A new background (the grid) shows at once and is still shared.
    view.flags.gridFunction = kGridOn;
    view.RedrawBackground();
    EXPECT_TRUE(shared());
    EXPECT_EQ(std::as_const(view).PageImage(), view.BackBuffer());
    view.ComposePage();
    EXPECT_TRUE(shared());
    // A dot gives the page its own pixels; the back buffer keeps the background.
    const QImage background = view.BackBuffer().copy();
    page.PutDot(300, 400, kPutPlain, kDotL);
    EXPECT_FALSE(shared());
    EXPECT_EQ(At(300, 400), view.colours.dotL | 0xFF000000u);
    EXPECT_EQ(view.BackBuffer(), background);
    // Once its own, the page's pixels are kept and reused, also when it is empty again.
    page.RemoveDot(300, 400, kDotL);
    const uchar* own = view.PageImage().constBits();
    view.ComposePage();
    EXPECT_EQ(view.PageImage().constBits(), own);
    EXPECT_EQ(std::as_const(view).PageImage(), view.BackBuffer());
    // A new size starts shared again.
    view.SetZoomIndex(20);
    view.RedrawBackground();
    view.ComposePage();
    EXPECT_TRUE(shared());
}

TEST_F(PageViewDrawing, PreviewCodesUsePreviewAndBackgroundColours) {
    view.RedrawBackground();
    view.ComposePage();
    view.PaintDot(40, 40, kPreviewDot);
    EXPECT_EQ(At(40, 40), view.colours.preDrawn | 0xFF000000u);
    view.PaintDot(40, 40, kPreviewErase);
    EXPECT_EQ(At(40, 40), Background());
}

TEST_F(PageViewDrawing, GridCrossesEveryFifthPoint) {
    view.flags.gridFunction = kGridOn;
    view.flags.gridInterval = 31;
    view.flags.centreLineHidden = true;
    view.RedrawBackground();
    view.ComposePage();
    const QRgb grid = view.colours.grid | 0xFF000000u;
    EXPECT_EQ(At(31, 62), grid);
    EXPECT_EQ(At(32, 62), Background());  // a plain point
    EXPECT_EQ(At(155, 310), grid);
    EXPECT_EQ(At(154, 310), grid);  // a cross at multiples of 155
    EXPECT_EQ(At(156, 310), grid);
    EXPECT_EQ(At(155, 309), grid);
    EXPECT_EQ(At(155, 311), grid);
    EXPECT_EQ(At(0, 1), grid);  // the cross at the origin
    view.flags.gridFunction = kGridOff;
    view.RedrawBackground();
    view.ComposePage();
    EXPECT_EQ(At(155, 310), Background());
}

TEST_F(PageViewDrawing, FrameAndCentreCross) {
    view.RedrawBackground();
    view.ComposePage();
    const QRgb centre = view.colours.centreLine | 0xFF000000u;
    EXPECT_EQ(At(300, 100), centre);
    EXPECT_EQ(At(100, 455), centre);
    EXPECT_EQ(At(-3, 100), view.colours.frame | 0xFF000000u);
    EXPECT_EQ(At(602, 100), view.colours.frame | 0xFF000000u);
    view.flags.centreLineHidden = true;
    view.RedrawBackground();
    view.ComposePage();
    EXPECT_EQ(At(300, 100), Background());
}

TEST_F(PageViewDrawing, BrailleGuideMarksStandardCells) {
    // The cell numbers are text: fonts need a GUI application.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = qGuiApp ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    view.flags.brailleGuide = true;
    view.flags.brailleStandardPosition = true;
    view.flags.centreLineHidden = true;
    view.RedrawBackground();
    view.ComposePage();
    const QRgb grid = view.colours.grid | 0xFF000000u;
    EXPECT_EQ(At(19, 42), grid);
    EXPECT_EQ(At(26, 58), grid);         // second dot column, third row
    EXPECT_EQ(At(19 * 4 + 2, 0), grid);  // the fifth cell's marks are three dots long
    EXPECT_EQ(At(19 * 3 + 2, 0), Background());
}

// The page takes the whole inside of the window one way and keeps its ratio the other.
TEST(WholePage, LayoutKeepsThePaperRatio) {
    WholePageLayout portrait = ComputeWholePageLayout(258, 386, 600, 910, false);
    EXPECT_EQ(portrait.width, 254);  // trunc(386 * 600 / 910)
    EXPECT_EQ(portrait.height, 386);
    EXPECT_FLOAT_EQ(portrait.f, 254.0f / 610.0f);
    WholePageLayout wide = ComputeWholePageLayout(258, 1000, 600, 910, false);
    EXPECT_EQ(wide.width, 258);
    EXPECT_EQ(wide.height, 391);  // trunc(258 / (600 / 910))
    WholePageLayout landscape = ComputeWholePageLayout(386, 258, 600, 910, true);
    EXPECT_EQ(landscape.width, 386);
    EXPECT_EQ(landscape.height, 254);  // trunc(386 * 600 / 910)
    EXPECT_FLOAT_EQ(landscape.f, 386.0f / 920.0f);
    WholePageLayout flat = ComputeWholePageLayout(500, 200, 600, 910, true);
    EXPECT_EQ(flat.height, 200);
    EXPECT_EQ(flat.width, 303);  // trunc(200 / (600 / 910))
}

TEST(WholePage, ClickPositionMapsToCell) {
    WholePageLayout layout{240, 364, 0.5f};
    int x = 0;
    int y = 0;
    WholePageCell(layout, 910, false, 60, 110, x, y);
    EXPECT_EQ(x, 115);
    EXPECT_EQ(y, 215);
    WholePageCell(layout, 910, true, 60, 110, x, y);
    EXPECT_EQ(x, 215);
    EXPECT_EQ(y, 794);  // trunc(909 - 120 + 5)
}

TEST_F(PageViewDrawing, WholePagePictureGetsEveryDot) {
    QImage whole(1000, 1000, QImage::Format_RGB32);
    WholePageLayout layout = ComputeWholePageLayout(258, 386, 600, 910, false);
    view.SetWholePage(&whole, layout);
    page.SetCellRaw(100, 100, kDotM);
    view.RedrawBackground();
    view.ComposePage();
    auto centre = [&](int x, int y) {
        return Pixel(whole, int(float(x + 5) * layout.f), int(float(y + 5) * layout.f));
    };
    EXPECT_EQ(centre(100, 100), view.colours.dotM | 0xFF000000u);
    // Beside the page: its background, no strip of another colour.
    EXPECT_EQ(Pixel(whole, 500, 500), Background());
    page.PutDot(200, 300, kPutPlain, kDotL);
    EXPECT_EQ(centre(200, 300), view.colours.dotL | 0xFF000000u);
    page.RemoveDot(200, 300, kDotL);
    EXPECT_EQ(centre(200, 300), view.colours.background | 0xFF000000u);
    view.ClearWholePage();
    page.PutDot(250, 300, kPutPlain, kDotL);
    EXPECT_EQ(centre(250, 300), view.colours.background | 0xFF000000u);
}

}  // namespace
}  // namespace vixo
