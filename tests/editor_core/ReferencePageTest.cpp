// The reference beside the page: which cells each side marks as different, the list of
// differing cells, where picked reference dots land on the page, and the one-pixel-per-cell
// mapping of the reference view.
#include <gtest/gtest.h>

#include "ReferencePage.h"

namespace vixo {
namespace {

TEST(ReferenceDifference, EachSideMarksItsOwnDotsWithoutAnEqualDot) {
    struct Case {
        int page, reference;
        bool hiddenShown, pageMarked, referenceMarked;
    };
    for (const Case c :
         {Case{kDotM, kDotL, false, true, true}, Case{kDotM, kDotM, true, false, false},
          Case{kDotS, kNoDot, false, true, false}, Case{kNoDot, kDotLL, false, false, true},
          // Hidden page dots only while displayed; hidden reference dots always.
          Case{kDotHidden, kNoDot, false, false, false},
          Case{kDotHidden, kNoDot, true, true, false}, Case{kNoDot, kDotHidden, false, false, true},
          Case{kDotHidden, kDotHidden, true, false, false},
          Case{kNoDot, kNoDot, true, false, false}}) {
        EXPECT_EQ(PageCellDiffers(c.page, c.reference, c.hiddenShown), c.pageMarked)
            << c.page << " vs " << c.reference << " hidden shown " << c.hiddenShown;
        EXPECT_EQ(ReferenceCellDiffers(c.reference, c.page), c.referenceMarked)
            << c.page << " vs " << c.reference;
    }
}

TEST(ReferenceDifference, CellsListEveryDifferenceInColumnOrder) {
    auto a = std::make_unique<DotPage>();
    auto b = std::make_unique<DotPage>();
    EXPECT_TRUE(DifferenceCells(*a, *b).empty());
    a->SetCellRaw(5, 7, kDotM);
    b->SetCellRaw(5, 7, kDotL);
    a->SetCellRaw(3, 900, kDotS);
    b->SetCellRaw(3, 900, kDotS);  // equal: not listed
    b->SetCellRaw(599, 909, kDotHidden);
    a->SetCellRaw(0, 1, kDotLL);
    EXPECT_EQ(DifferenceCells(*a, *b),
              (std::vector<CellDifference>{
                  {0, 1, kDotLL, kNoDot}, {5, 7, kDotM, kDotL}, {599, 909, kNoDot, kDotHidden}}));
}

TEST(ReferenceDifference, OnlyTheCellsOnPaperCount) {
    auto a = std::make_unique<DotPage>();
    auto b = std::make_unique<DotPage>();
    a->SetPaperSize(0);  // B5: 480 x 684
    b->SetPaperSize(0);
    a->SetCellRaw(500, 100, kDotM);  // stored beyond the sheet of both
    b->SetCellRaw(100, 700, kDotL);
    b->SetCellRaw(479, 683, kDotS);  // the last cell on the sheet
    EXPECT_EQ(DifferenceCells(*a, *b), (std::vector<CellDifference>{{479, 683, kNoDot, kDotS}}));

    // On an A4 page the same dot is on paper; the B5 page has none there.
    b->SetPaperSize(1);
    EXPECT_EQ(DifferenceCells(*a, *b),
              (std::vector<CellDifference>{{100, 700, kNoDot, kDotL}, {479, 683, kNoDot, kDotS}}));
    a->SetCellRaw(100, 700, kDotL);
    EXPECT_EQ(DifferenceCells(*a, *b).front(), (CellDifference{100, 700, kNoDot, kDotL}));
}

TEST(ReferencePlacement, TargetsByBothOrientations) {
    // Dot (110, 205) of an area centred on (100, 200), pointer at (300, 400).
    struct Case {
        bool referenceLandscape, mainLandscape;
        PageCell target;
    };
    for (const Case c : {Case{false, false, {310, 405}}, Case{true, true, {310, 405}},
                         Case{false, true, {305, 390}}, Case{true, false, {293, 410}}}) {
        EXPECT_EQ(
            ReferenceTarget(110, 205, 100, 200, 300, 400, c.referenceLandscape, c.mainLandscape),
            c.target)
            << c.referenceLandscape << c.mainLandscape;
    }
    // The centre itself lands on the pointer but for the landscape-to-portrait shift.
    EXPECT_EQ(ReferenceTarget(100, 200, 100, 200, 300, 400, true, false), (PageCell{298, 400}));
}

TEST(ReferenceMapping, PixelsAndCellsRoundTripInBothOrientations) {
    for (const bool landscape : {false, true}) {
        const ReferenceMapping mapping{480, 684, landscape};
        EXPECT_EQ(mapping.ImageWidth(), landscape ? 684 + 19 : 480 + 19);
        EXPECT_EQ(mapping.ImageHeight(), landscape ? 480 + 19 : 684 + 19);
        for (const PageCell cell : {PageCell{0, 0}, PageCell{479, 683}, PageCell{17, 300}}) {
            const PageCell pixel = mapping.PixelOf(cell.x, cell.y);
            EXPECT_EQ(mapping.CellOf(pixel.x, pixel.y), cell);
            EXPECT_TRUE(pixel.x >= 0 && pixel.x < mapping.ImageWidth());
            EXPECT_TRUE(pixel.y >= 0 && pixel.y < mapping.ImageHeight());
        }
        EXPECT_TRUE(mapping.Inside({-8, 691}));
        EXPECT_FALSE(mapping.Inside({-9, 0}));
        EXPECT_FALSE(mapping.Inside({0, 692}));
    }
    // Portrait (x + 9, y + 9); landscape (Hr + 8 - y, x + 9).
    EXPECT_EQ((ReferenceMapping{600, 910, false}.PixelOf(1, 2)), (PageCell{10, 11}));
    EXPECT_EQ((ReferenceMapping{600, 910, true}.PixelOf(1, 2)), (PageCell{916, 10}));
}

}  // namespace
}  // namespace vixo
