// The page image after single-dot changes against a fresh composition of the same page: a
// smaller dot replacing a larger one, an erased dot and a new dot beside others leave the
// neighbours, the grid and the whole-page picture exactly as a recomposition draws them.
#include <gtest/gtest.h>

#include <functional>

#include "paint/AutoFill.h"
#include "paint/PaintPattern.h"
#include "tools/AreaTransforms.h"
#include "view/PageView.h"

namespace vixo {
namespace {

// The settings both views of a comparison share.
void Configure(PageView& view, const DotPage* reference) {
    view.flags.gridFunction = kGridOn;
    view.flags.gridInterval = 6;
    view.differenceReference = reference;
}

// A fresh view of the page with the same zoom, orientation and flags, composed from scratch.
struct Fresh {
    Fresh(const DotPage& page, const PageView& like, const WholePageLayout* layout)
        : view(page, like.ZoomIndex(), like.Landscape()), whole(1000, 1000, QImage::Format_RGB32) {
        view.flags = like.flags;
        view.differenceReference = like.differenceReference;
        if (layout) view.SetWholePage(&whole, *layout);
        view.RedrawBackground();
        view.ComposePage();
    }
    PageView view;
    QImage whole;
};

// Where two images first differ, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "none";
}

// Dense L dots two apart over (100..140, 200..230), LL dots four apart beside them, an S row
// between and hidden dots: every shape overlaps its neighbours at every zoom.
void FillDensely(DotPage& page) {
    for (int x = 100; x <= 140; x += 2) {
        for (int y = 200; y <= 230; y += 2) page.SetCellRaw(x, y, kDotL);
    }
    for (int x = 150; x <= 190; x += 4) {
        for (int y = 200; y <= 230; y += 4) page.SetCellRaw(x, y, kDotLL);
    }
    for (int x = 150; x <= 190; ++x) page.SetCellRaw(x, 215, kDotS);
    page.SetCellRaw(145, 210, kDotHidden);
    page.SetCellRaw(146, 212, kDotM);
}

struct Change {
    const char* name;
    std::function<void(DotPage&)> apply;
};

const Change kChanges[] = {
    {"kind change L to S over an area",
     [](DotPage& page) { ChangeKindInRectangle(page, 100, 200, 140, 230, kDotL, kDotS); }},
    {"S dots put onto LL dots",
     [](DotPage& page) {
         for (int x = 150; x <= 190; x += 4) {
             for (int y = 200; y <= 230; y += 4) page.PutDot(x, y, kPutPlain, kDotS);
         }
     }},
    {"LL dots put beside others",
     [](DotPage& page) {
         for (int x = 101; x <= 139; x += 6) page.PutDot(x, 221, kPutPlain, kDotLL);
     }},
    {"dots erased one by one",
     [](DotPage& page) {
         for (int x = 150; x <= 190; x += 4) page.RemoveDot(x, 212, kDotLL);
         page.RemoveDot(145, 210, kDotHidden);
     }},
    {"current kind erased in a square",
     [](DotPage& page) { page.EraseRectangleOfCurrentKind(104, 204, 120, 226, kDotL); }},
    // The fills repaint the box they changed once, after their last dot.
    {"pattern painted over an area",
     [](DotPage& page) {
         PaintRectangle(page, PaintPattern(15, kDotS, false), {96, 196}, {196, 236});
     }},
    {"brush square put and taken off",
     [](DotPage& page) {
         const PaintPattern pattern(0, kDotM, false);
         BrushSquare(page, pattern, BrushAction::Put, 120, 205, 160, 225);
         BrushSquare(page, pattern, BrushAction::Remove, 130, 210, 150, 220);
     }},
    {"AutoFill inside an outline",
     [](DotPage& page) {
         for (int x = 94; x <= 198; x += 2) {
             page.PutDot(x, 194, kPutPlain, kDotM);
             page.PutDot(x, 238, kPutPlain, kDotM);
         }
         for (int y = 194; y <= 238; y += 2) {
             page.PutDot(94, y, kPutPlain, kDotM);
             page.PutDot(198, y, kPutPlain, kDotM);
         }
         AutoFill fill;
         EXPECT_GT(fill.Click(page, PaintPattern(0, kDotS, false), kDotHidden, AutoFillReach(3),
                              {144, 204}),
                   0);
     }},
};

class PageViewRepaint : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(PageViewRepaint, EveryChangeLooksLikeAFreshComposition) {
    const auto [zoom, landscape] = GetParam();
    for (const bool withDifference : {false, true}) {
        for (const Change& change : kChanges) {
            DotPage page;
            page.SetPaperSize(1);
            FillDensely(page);
            DotPage reference;
            reference.SetPaperSize(1);
            reference.SetCellRaw(120, 220, kDotL);
            PageView view(page, zoom, landscape);
            Configure(view, withDifference ? &reference : nullptr);
            QImage whole(1000, 1000, QImage::Format_RGB32);
            const WholePageLayout layout =
                ComputeWholePageLayout(landscape ? 400 : 260, landscape ? 260 : 400, page.Width(),
                                       page.Height(), landscape);
            view.SetWholePage(&whole, layout);
            page.SetObserver(&view);
            view.RedrawBackground();
            view.ComposePage();

            change.apply(page);

            const Fresh fresh(page, view, &layout);
            EXPECT_TRUE(view.PageImage() == fresh.view.PageImage())
                << change.name << " zoom " << zoom << " landscape " << landscape << " difference "
                << withDifference << ": "
                << FirstDifference(view.PageImage(), fresh.view.PageImage());
            EXPECT_TRUE(whole == fresh.whole)
                << change.name << " (whole page) zoom " << zoom << " landscape " << landscape
                << ": " << FirstDifference(whole, fresh.whole);
            page.SetObserver(nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndViews, PageViewRepaint,
                         ::testing::Combine(::testing::Values(0, 7, 10, 17, 30),
                                            ::testing::Bool()));

// A hidden dot put while hidden dots are not shown stays off the screen, as a recomposition
// leaves it.
TEST(PageViewRepaintHidden, HiddenDotsFollowTheDisplayFlagWhenPut) {
    DotPage page;
    page.SetPaperSize(1);
    PageView view(page);
    view.flags.showHidden = false;
    page.SetObserver(&view);
    view.RedrawBackground();
    view.ComposePage();
    page.PutDot(300, 300, kPutPlain, kDotHidden);
    const Fresh fresh(page, view, nullptr);
    EXPECT_TRUE(view.PageImage() == fresh.view.PageImage());
    page.SetObserver(nullptr);
}

}  // namespace
}  // namespace vixo
