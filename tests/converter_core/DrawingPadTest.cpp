// The drawing pad: pen dabs, rubber figures and their undo, the paint limit on an explicit
// stack, and a pad drawing through the drawing conversion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "DrawingPad.h"
#include "KelmoAnalysis.h"

namespace vixo {
namespace {

bool IsBlack(const DrawingPad& pad, int x, int y) {
    return (pad.Drawing().pixel(x, y) & 0xFFFFFF) == 0;
}

int BlackCount(const DrawingPad& pad) {
    int n = 0;
    for (int y = 0; y < pad.Height(); ++y) {
        for (int x = 0; x < pad.Width(); ++x) n += IsBlack(pad, x, y) ? 1 : 0;
    }
    return n;
}

QRect BlackBounds(const DrawingPad& pad) {
    QRect bounds;
    for (int y = 0; y < pad.Height(); ++y) {
        for (int x = 0; x < pad.Width(); ++x) {
            if (IsBlack(pad, x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(DrawingPad, FreehandWidthOneSetsPixelsAndWidthThreeDrawsSixPixelDiscs) {
    DrawingPad pad;
    pad.New(60, 40);
    pad.SetPenWidth(1);
    pad.MouseDown(10, 10, true);
    pad.MouseUp();
    EXPECT_EQ(BlackCount(pad), 1);
    EXPECT_TRUE(IsBlack(pad, 10, 10));

    pad.New(60, 40);
    pad.SetPenWidth(3);
    pad.MouseDown(30, 20, true);
    pad.MouseUp();
    // The box X - 3 .. X + 2 across and Y - 3 .. Y + 1 down.
    EXPECT_EQ(BlackBounds(pad), QRect(27, 17, 6, 5));
    // The right button erases with the same dab.
    pad.MouseDown(30, 20, false);
    pad.MouseUp();
    EXPECT_EQ(BlackCount(pad), 0);
}

TEST(DrawingPad, AFastFreehandStrokeHasNoGaps) {
    DrawingPad pad;
    pad.New(100, 40);
    pad.SetPenWidth(1);
    pad.MouseDown(10, 20, true);
    pad.MouseMove(60, 20);
    pad.MouseUp();
    for (int x = 10; x <= 60; ++x) EXPECT_TRUE(IsBlack(pad, x, 20)) << x;
    pad.MouseMove(90, 20);  // released: nothing more is drawn
    EXPECT_FALSE(IsBlack(pad, 61, 20));
}

TEST(DrawingPad, RubberFiguresLeaveNoTraceAndUndoRestoresTheDrawingBeforeTheFigure) {
    const PadMode modes[] = {PadMode::Line, PadMode::Rectangle, PadMode::Ellipse};
    for (PadMode mode : modes) {
        DrawingPad pad;
        pad.New(120, 100);
        pad.SetPenWidth(1);
        pad.MouseDown(5, 5, true);  // a dot drawn before
        pad.MouseUp();
        const QImage before = pad.Drawing();
        pad.SetMode(mode);
        pad.SetPenWidth(2);
        pad.MouseDown(20, 20, true);
        pad.MouseUp();
        pad.MouseMove(70, 50);
        pad.MouseMove(90, 80);  // the rubber figure follows without leaving a trace
        pad.MouseDown(60, 60, true);
        pad.MouseUp();
        // The finished figure spans the two clicks.
        const QRect bounds = BlackBounds(pad);
        EXPECT_TRUE(bounds.contains(QRect(QPoint(21, 21), QPoint(59, 59)))) << int(mode);
        EXPECT_LE(bounds.right(), 62) << int(mode);
        EXPECT_LE(bounds.bottom(), 62) << int(mode);
        EXPECT_FALSE(pad.FigureStarted());
        pad.Undo();
        EXPECT_EQ(pad.Drawing(), before) << int(mode);
    }
}

TEST(DrawingPad, PaintFloodsInsideAClosedCurveAndStopsAtTheLimit) {
    DrawingPad pad;
    pad.New(300, 300);
    pad.SetPenWidth(1);
    pad.SetMode(PadMode::Rectangle);
    pad.MouseDown(50, 50, true);
    pad.MouseDown(100, 90, true);
    const int outline = BlackCount(pad);
    // Inside the closed outline: exactly the 49 x 39 pixels within.
    EXPECT_EQ(pad.Fill(75, 70, 0x000000), 49 * 39);
    EXPECT_EQ(BlackCount(pad), outline + 49 * 39);
    // On black with black: nothing.
    EXPECT_EQ(pad.Fill(75, 70, 0x000000), 0);
    // An open area: 30 001 pixels, then the fill stops (deep, so it must not recurse).
    EXPECT_EQ(pad.Fill(200, 200, 0x000000), DrawingPad::kPaintLimit + 1);
    // White paints back, on a small pad never the outer rows and columns.
    DrawingPad small;
    small.New(20, 20);
    small.SetMode(PadMode::Paint);
    small.MouseDown(10, 10, true);
    EXPECT_EQ(BlackBounds(small), QRect(QPoint(2, 2), QPoint(18, 18)));
    small.MouseDown(10, 10, false);
    EXPECT_EQ(BlackCount(small), 0);
}

TEST(DrawingPad, ARectangleOutlineConvertsToDotsAlongItsSides) {
    DrawingPad pad;
    pad.New(100, 80);
    pad.SetMode(PadMode::Rectangle);
    pad.SetPenWidth(1);
    pad.MouseDown(20, 20, true);
    pad.MouseDown(80, 60, true);
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.type = 0;
    settings.interval = 6;
    ASSERT_TRUE(analysis.DrawingConversion(pad.Drawing(), {0, 0, 100, 80}, settings));
    const auto& dots = analysis.Placements();
    ASSERT_GE(dots.size(), 30u);  // a perimeter of 200 pixels at about 6 apart
    std::set<int> topRow;
    for (const auto& [u, v] : dots) {
        // On a side, give or take the pixel a tracer's step may land beside it.
        const bool onSide = std::abs(u - 20) <= 1 || std::abs(u - 80) <= 1 ||
                            std::abs(v - 20) <= 1 || std::abs(v - 60) <= 1;
        const bool withinFrame = u >= 19 && u <= 81 && v >= 19 && v <= 61;
        EXPECT_TRUE(onSide && withinFrame) << u << "," << v;
        EXPECT_EQ(analysis.Grid()[std::size_t(u)][std::size_t(v)], kDotM);
        if (v == 20) topRow.insert(u);
    }
    // Along the top side the dots stand at the interval.
    ASSERT_GE(topRow.size(), 8u);
    for (auto it = std::next(topRow.begin()); it != topRow.end(); ++it) {
        EXPECT_LE(*it - *std::prev(it), 7);
        EXPECT_GE(*it - *std::prev(it), 5);
    }
}

}  // namespace
}  // namespace vixo
