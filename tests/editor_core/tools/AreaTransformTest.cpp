// The targets of the area transforms, the place step, the kind change and the page clear.
#include <gtest/gtest.h>

#include "tools/AreaTransforms.h"

namespace vixo {
namespace {

using Id = ToolModeId;

// An area from (100, 200) to (120, 240): centre (110, 220).
const AreaBox kBox = AreaBox::From(100, 200, 120, 240);

TEST(AreaTransform, TargetsOfEachModeInBothViews) {
    struct Case {
        Id mode;
        PagePoint pointer;
        bool landscape;
        PagePoint source, target;
    };
    const Case cases[] = {
        // Translation by pointer - centre.
        {Id::Copy, {150, 300}, false, {100, 200}, {140, 280}},
        {Id::Move, {150, 300}, true, {100, 200}, {140, 280}},
        // Point symmetry about the pointer.
        {Id::PointSymmetricCopy, {110, 220}, false, {100, 200}, {120, 240}},
        {Id::PointSymmetricMove, {0, 0}, true, {100, 200}, {-100, -200}},
        // Mirror: the larger offset picks the screen axis, turned in landscape.
        {Id::LineSymmetricCopy, {150, 225}, false, {100, 200}, {200, 200}},
        {Id::LineSymmetricCopy, {150, 225}, true, {100, 200}, {100, 250}},
        {Id::LineSymmetricMove, {112, 260}, false, {100, 200}, {100, 320}},
        {Id::LineSymmetricMove, {112, 260}, true, {100, 200}, {124, 200}},
        // Rotation in place by the pointer's direction: a quarter turn.
        {Id::RotateCopy, {110, 300}, false, {120, 220}, {110, 230}},
        {Id::Rotate, {200, 220}, false, {120, 220}, {120, 220}},
        // Expand/contract about the centre: a corner pointer scales by 1.5.
        {Id::ExpandKeepKind, {120, 240}, false, {101, 201}, {96, 191}},
    };
    for (const Case& c : cases) {
        const AreaTransform t = AreaTransform::For(Code(c.mode), kBox, c.pointer, c.landscape);
        ASSERT_TRUE(t.Valid()) << Code(c.mode);
        EXPECT_EQ(t.Target(c.source.x, c.source.y), c.target)
            << "mode " << Code(c.mode) << (c.landscape ? " landscape" : " portrait");
    }
}

TEST(AreaTransform, RotationAroundAChosenCentreAndTheCasesWithoutAnAngle) {
    // Centre (110, 300) straight below the area centre; pointer to its right: the area turns a
    // quarter turn counter-clockwise on the page.
    const AreaTransform t =
        AreaTransform::For(Code(Id::RotateFree), kBox, {200, 300}, false, {110, 300});
    ASSERT_TRUE(t.Valid());
    EXPECT_EQ(t.Target(110, 220), (PagePoint{190, 300}));
    // The pointer on the chosen centre, or the centre on the real area centre: no angle.
    EXPECT_FALSE(AreaTransform::For(Code(Id::RotateFree), kBox, {50, 50}, false, {50, 50}).Valid());
    EXPECT_FALSE(
        AreaTransform::For(Code(Id::RotateCopyFree), kBox, {50, 50}, false, {110, 220}).Valid());
    // Rotation in place with the pointer on the area centre.
    EXPECT_FALSE(AreaTransform::For(Code(Id::RotateCopy), kBox, {110, 220}, false).Valid());
}

TEST(AreaTransform, AngleAndCentreTexts) {
    // Straight above the centre on a portrait page: -90 degrees, shown as 270.0 by the
    // panel's own turn constant.
    const AreaTransform up = AreaTransform::For(Code(Id::Rotate), kBox, {110, 100}, false);
    EXPECT_EQ(TransformStatusText(Code(Id::Rotate), kBox, up, {110, 100}, false),
              " Angle of rotation=270.0\u00b0");
    const AreaTransform copy = AreaTransform::For(Code(Id::Copy), kBox, {5, 6}, false);
    EXPECT_EQ(TransformStatusText(Code(Id::Copy), kBox, copy, {5, 6}, false),
              " Center of the area : ( 110 , 220 ) --> (   5 ,   6 )");
    const AreaTransform point =
        AreaTransform::For(Code(Id::PointSymmetricMove), kBox, {115, 220}, false);
    EXPECT_EQ(TransformStatusText(Code(Id::PointSymmetricMove), kBox, point, {115, 220}, false),
              " Center of the area : ( 110 , 220 ) --> ( 120 , 220 )");
}

TEST(AreaTransform, ScaleFactors) {
    const double diagonal = std::hypot(20.0, 40.0);
    struct Case {
        PagePoint pointer;
        bool separate;
        double fx, fy;
    };
    const Case cases[] = {
        // On the centre: the reach is raised to 1, everything collapses.
        {{110, 220}, false, 1 / diagonal, 1 / diagonal},
        // On a corner: three half-diagonals over the diagonal.
        {{120, 240},
         false,
         3 * std::hypot(10.0, 20.0) / diagonal,
         3 * std::hypot(10.0, 20.0) / diagonal},
        // Separate scale on the centre's row: the height collapses.
        {{130, 220}, true, 60.0 / 20, 1.0 / 40},
    };
    for (const Case& c : cases) {
        const AreaTransform t =
            AreaTransform::For(Code(Id::ExpandToHidden), kBox, c.pointer, false, {}, c.separate);
        EXPECT_DOUBLE_EQ(t.FactorX(), c.fx);
        EXPECT_DOUBLE_EQ(t.FactorY(), c.fy);
        EXPECT_EQ(t.PutKind(kDotL), kDotHidden);
    }
    EXPECT_NEAR(AreaTransform::For(Code(Id::ExpandKeepKind), kBox, {120, 240}, false).FactorX(),
                1.5, 0.01);
    const AreaTransform separate =
        AreaTransform::For(Code(Id::ExpandKeepKind), kBox, {130, 220}, false, {}, true);
    EXPECT_EQ(TransformStatusText(Code(Id::ExpandKeepKind), kBox, separate, {130, 220}, true),
              " W= x0.03  H= x3.00");
}

class PlaceTest : public ::testing::Test {
protected:
    CommitContext Context() {
        return CommitContext{page, [this] { ++snapshots; }, 1, {}};
    }
    int Count(int kind) const {
        int n = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) n += page.Cell(x, y) == kind;
        }
        return n;
    }
    DotPage page;
    int snapshots = 0;
};

TEST_F(PlaceTest, AMoveOfTenThousandDotsOverlappingItsSourceLosesNone) {
    // 100 x 100 M dots moved by 10 dots: the source is erased before the targets are put.
    for (int x = 100; x < 200; ++x) {
        for (int y = 100; y < 200; ++y) page.SetCellRaw(x, y, kDotM);
    }
    const AreaBox box = AreaBox::From(100, 100, 199, 199);
    ASSERT_EQ(PickRectangle(page, 100, 100, 199, 199, kDotM, kTargetSelected), 10000);
    CommitContext context = Context();
    ASSERT_TRUE(PlaceTransform(
        context, AreaTransform::For(Code(Id::Move), box, {box.cx + 10, box.cy}, false), true));
    EXPECT_EQ(Count(kDotM), 10000);
    EXPECT_EQ(page.Cell(105, 150), kNoDot);
    EXPECT_EQ(page.Cell(209, 150), kDotM);
    EXPECT_EQ(snapshots, 1);
    EXPECT_TRUE(page.Modified());
}

TEST_F(PlaceTest, CopiesKeepLargerDotsAndTargetsOffThePageAreDropped) {
    page.SetCellRaw(10, 10, kDotHidden);
    page.SetCellRaw(11, 10, kDotS);
    page.SetCellRaw(50, 10, kDotL);  // under the hidden dot's copy
    page.SetCellRaw(51, 10, kDotL);  // under the S dot's copy
    const AreaBox box = AreaBox::From(10, 10, 11, 10);
    PickRectangle(page, 10, 10, 11, 10, kDotM, kTargetAll);
    CommitContext context = Context();
    PlaceTransform(context, AreaTransform::For(Code(Id::Copy), box, {box.cx + 40, 10}, false),
                   false);
    EXPECT_EQ(page.Cell(50, 10), kDotL);
    EXPECT_EQ(page.Cell(51, 10), kDotL);
    EXPECT_EQ(page.Cell(10, 10), kDotHidden) << "a copy keeps its source";
    // Every target kept its larger dot: the copy changed nothing and is no undo step.
    EXPECT_EQ(snapshots, 0);
    EXPECT_FALSE(page.Modified());
    // A move off the page: the dots are gone.
    PickRectangle(page, 10, 10, 11, 10, kDotM, kTargetAll);
    PlaceTransform(context, AreaTransform::For(Code(Id::Move), box, {-100, 10}, false), true);
    EXPECT_EQ(page.Cell(10, 10), kNoDot);
    EXPECT_EQ(page.Cell(11, 10), kNoDot);
    EXPECT_EQ(snapshots, 1);
    EXPECT_TRUE(page.Modified());
}

TEST_F(PlaceTest, AMoveWithoutAnAngleLeavesTheSourceAndWritesNoStep) {
    page.SetCellRaw(10, 10, kDotM);
    const AreaBox box = AreaBox::From(10, 10, 10, 10);
    PickRectangle(page, 10, 10, 10, 10, kDotM, kTargetAll);
    CommitContext context = Context();
    EXPECT_FALSE(
        PlaceTransform(context, AreaTransform::For(Code(Id::Rotate), box, {10, 10}, false), true));
    EXPECT_EQ(page.Cell(10, 10), kDotM);
    EXPECT_EQ(snapshots, 0);
    EXPECT_FALSE(page.Modified());
}

TEST_F(PlaceTest, KindChangeInARectangle) {
    page.SetCellRaw(5, 5, kDotS);
    page.SetCellRaw(6, 5, kDotM);
    page.SetCellRaw(7, 5, kDotS);  // outside
    EXPECT_EQ(ChangeKindInRectangle(page, 6, 6, 0, 0, kDotS, kDotL), 1);
    EXPECT_EQ(page.Cell(5, 5), kDotL);
    EXPECT_EQ(page.Cell(6, 5), kDotM);
    EXPECT_EQ(page.Cell(7, 5), kDotS);
    EXPECT_EQ(page.DrawnDots()[0], DrawnDotList::Code(kDotS, 5, 5)) << "the old dot is kept";
    // Without the put-dot rule: L may become S.
    EXPECT_EQ(ChangeKindInRectangle(page, 0, 0, 6, 6, kDotL, kDotS), 1);
    EXPECT_EQ(page.Cell(5, 5), kDotS);
    EXPECT_EQ(ChangeKindInRectangle(page, 0, 0, 6, 6, kDotM, kDotM), 0);
}

TEST_F(PlaceTest, ClearingThePageByRuleAndItsUndo) {
    struct Case {
        int kind, rule;
        int left[6];  // count of each kind 0..5 left, kinds 1..5
    };
    const Case cases[] = {
        {kDotM, 1, {0, 1, 0, 1, 1, 1}},
        {kDotM, 2, {0, 0, 0, 0, 0, 0}},
        {kDotHidden, 3, {0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        page.ClearPage();
        for (int kind = 1; kind <= 5; ++kind) page.SetCellRaw(kind * 10, 10, kind);
        page.Registry().RegisterFigure(101, kDotHidden, 5, 0, 0, 10, 10, 0, 0, 0);
        page.Registry().RegisterFigure(101, kDotM, 5, 0, 0, 10, 10, 0, 0, 0);
        const int cleared = ClearPageByKind(page, c.kind, c.rule);
        int left = 0;
        for (int kind = 1; kind <= 5; ++kind) {
            EXPECT_EQ(Count(kind), c.left[kind]) << "kind " << kind << " rule " << c.rule;
            left += c.left[kind];
        }
        EXPECT_EQ(cleared, 5 - left);
        // "Except Hidden dot" keeps the figure drawn with hidden dots.
        const bool hiddenFigureKept = c.rule == 3 && c.kind == kDotHidden;
        EXPECT_EQ(page.Registry().UsedCount(), hiddenFigureKept ? 1 : (c.rule == 1 ? 1 : 0));
        RestoreListedDots(page);
        for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(page.Cell(kind * 10, 10), kind);
    }
}

}  // namespace
}  // namespace vixo
