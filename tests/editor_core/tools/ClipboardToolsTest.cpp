// The editor's clipboard and components: what the writers take of an area, the paste placement
// in both views (a part keeps its look on the screen), pastes of many dots and a cut whose
// clipboard cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "DocumentFile.h"
#include "DotFile.h"
#include "TempHome.h"
#include "TextFile.h"
#include "tools/ClipboardTools.h"
#include "view/PageView.h"

namespace vixo {
namespace {

using Shape = std::set<std::pair<int, int>>;

// The screen pixels of the dots of kind on the page in a view, moved so that the smallest
// pixel row and column are 0: the shape the user sees.
Shape ScreenShape(const DotPage& page, bool landscape, int kind) {
    PageView view(page);
    view.SetLandscape(landscape);
    std::vector<std::pair<int, int>> pixels;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            if (page.Cell(x, y) == kind) pixels.push_back({view.ScreenX(x, y), view.ScreenY(x, y)});
        }
    }
    int left = 1 << 30, top = 1 << 30;
    for (const auto& [sx, sy] : pixels) left = std::min(left, sx), top = std::min(top, sy);
    Shape shape;
    for (const auto& [sx, sy] : pixels) shape.insert({sx - left, sy - top});
    return shape;
}

class ClipboardTest : public ::testing::Test {
protected:
    ClipboardTest() {
        // An L-shaped group of L dots with an M dot inside its box.
        for (int i = 0; i < 5; ++i) source.SetCellRaw(100, 200 + 2 * i, kDotL);
        for (int i = 1; i < 4; ++i) source.SetCellRaw(100 + 2 * i, 208, kDotL);
        source.SetCellRaw(104, 204, kDotM);
    }
    std::string Clip() const { return home.File("clip.tmp"); }
    // Pastes the file text at p in the view into target; returns the snapshots written.
    int Paste(const std::string& text, bool header, PagePoint p, bool landscape, int clicks = 1) {
        AreaBox box;
        EXPECT_TRUE(LoadPasteSource(target, text, header, box));
        int snapshots = 0;
        CommitContext context{target, [&] { ++snapshots; }, 1, {}};
        const int mode = Code(header ? ToolModeId::PasteComponent : ToolModeId::PasteFromClipboard);
        for (int i = 0; i < clicks; ++i) {
            PlaceTransform(context, AreaTransform::For(mode, box, {p.x + 20 * i, p.y}, landscape),
                           false);
        }
        return snapshots;
    }

    test::TempHome home;
    DotPage source;
    DotPage target;
};

TEST_F(ClipboardTest, APartKeepsItsLookOnTheScreenInEitherView) {
    const PickedArea area{AreaBox::From(95, 195, 110, 212), false, false};
    for (bool copiedInLandscape : {false, true}) {
        for (bool pastedInLandscape : {false, true}) {
            for (bool header : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << copiedInLandscape << pastedInLandscape << header);
                ASSERT_TRUE(WriteArea(source, area, kTargetSelected, kDotL, copiedInLandscape,
                                      header, Clip()));
                std::string text;
                ASSERT_TRUE(ReadWholeFile(Clip(), text));
                target.ClearPage();
                EXPECT_EQ(Paste(text, header, {300, 400}, pastedInLandscape), 1);
                EXPECT_EQ(ScreenShape(target, pastedInLandscape, kDotL),
                          ScreenShape(source, copiedInLandscape, kDotL));
                EXPECT_EQ(ScreenShape(target, pastedInLandscape, kDotM), Shape{})
                    << "the filter wrote the L dots only";
            }
        }
    }
}

TEST_F(ClipboardTest, APolygonPickWritesThePickedDotsAndEveryClickPastesAgain) {
    PolygonArea polygon;
    for (PagePoint v : {PagePoint{95, 195}, PagePoint{115, 195}, PagePoint{95, 215}})
        polygon.Click(v);
    polygon.Close();
    ASSERT_GT(PickPolygon(source, polygon.Outline(), polygon.Box(), kDotM, kTargetAll), 0);
    const Bounds& b = polygon.Box();
    const PickedArea area{AreaBox::From(b.xMin, b.yMin, b.xMax, b.yMax), true, false};
    ASSERT_TRUE(WriteArea(source, area, kTargetAll, kDotM, false, false, Clip()));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(Clip(), text));
    EXPECT_EQ(Paste(text, false, {300, 400}, false, 3), 3) << "three clicks, three steps";
    int dots = 0;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) dots += target.Cell(x, y) != kNoDot;
    }
    EXPECT_EQ(dots, 3 * source.DrawnDots().Count());
}

TEST_F(ClipboardTest, SixThousandDotsPasteWhole) {
    std::string text;
    DotRecordWriter writer(text);
    for (int i = 0; i < 6000; ++i) writer.Add(kDotS, i % 100, i / 100);
    target.ClearPage();
    Paste(text, false, {300, 400}, false);
    int dots = 0;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) dots += target.Cell(x, y) == kDotS;
    }
    EXPECT_EQ(dots, 6000);
    // Centred on the box of all of them: (0..99, 0..59) has its centre (49, 29) at (300, 400).
    EXPECT_EQ(target.Cell(251, 371), kDotS);
    EXPECT_EQ(target.Cell(350, 430), kDotS);
}

TEST_F(ClipboardTest, ACutThatCannotWriteTheClipboardTakesNothingOff) {
    const PickedArea area{AreaBox::From(95, 195, 110, 212), false, false};
    int snapshots = 0;
    CommitContext context{source, [&] { ++snapshots; }, 1, {}};
    const std::string unwritable = home.File("no/such/folder/clip.tmp");
    EXPECT_EQ(CutArea(context, area, kTargetAll, kDotM, false, unwritable),
              CutOutcome::WriteFailed);
    EXPECT_EQ(source.Cell(100, 200), kDotL);
    EXPECT_EQ(snapshots, 0);
    // Written: the dots go, one snapshot; an area without matching dots says so and still
    // leaves an empty clipboard.
    EXPECT_EQ(CutArea(context, area, kTargetSelected, kDotL, false, Clip()), CutOutcome::Cut);
    EXPECT_EQ(source.Cell(100, 200), kNoDot);
    EXPECT_EQ(source.Cell(104, 204), kDotM);
    EXPECT_EQ(CutArea(context, area, kTargetSelected, kDotL, false, Clip()),
              CutOutcome::NothingFound);
    EXPECT_EQ(snapshots, 2);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(Clip(), text));
    AreaBox box;
    EXPECT_FALSE(LoadPasteSource(target, text, false, box));
}

}  // namespace
}  // namespace vixo
