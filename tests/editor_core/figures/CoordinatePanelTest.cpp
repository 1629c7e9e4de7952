/*
 * Checks the fixed-width panel text shown while each figure is being placed: every coordinate is
 * right-aligned in three characters, and each figure adds its derived width, height, length,
 * radius or angle. Each expectation is one call with literal points, so a change of padding or
 * spacing shows up here at once.
 */
#include <gtest/gtest.h>

#include "figures/CoordinatePanel.h"

namespace vixo {
namespace {

TEST(CoordinatePanel, StraightFigures) {
    EXPECT_EQ(PointerPanelText({37, 415}), "    ( 37 , 415 )");
    EXPECT_EQ(PointerPrefixText({5, 6}), " ( 5 , 6 )   ");
    // W and H are the absolute coordinate differences (30 and 40), and L is their hypotenuse:
    // sqrt(900 + 1600) = 50.
    EXPECT_EQ(LinePanelText({10, 20}, {40, 60}),
              " (  10 ,  20 ) -> (  40 ,  60 )  W= 30 x H= 40  L= 50");
    EXPECT_EQ(HVLinePanelText({10, 20}, {10, 5}), " (  10 ,  20 ) -> (  10 ,   5 )  L= 15");
    EXPECT_EQ(BoxPanelText({120, 20}, {10, 300}), " ( 120 ,  20 ) -- (  10 , 300 )  W=110 x H=280");
    // Each side length sits between its two corners: 50 from (0,0) to (30,40), then 40 to (30,0),
    // then 30 back to (0,0).
    EXPECT_EQ(TrianglePanelText({0, 0}, {30, 40}, {30, 0}),
              "(   0 ,   0 )-  50 -(  30 ,  40 )-  40 -(  30 ,   0 )-  30 -(   0 ,   0 )");
}

TEST(CoordinatePanel, PolylineAngleOnlyOnceDefined) {
    PolylineChain chain;
    chain.Start({100, 100});
    EXPECT_EQ(PolylinePanelText(chain, {100, 200}),
              " ( 100 , 100 ) -> ( 100 , 200 )   Angle=90.0-degree  L=100");
    EXPECT_EQ(PolylinePanelText(chain, {101, 100}), "");  // one dot away is not more than one
}

TEST(CoordinatePanel, CurvedFigures) {
    // Radius is the distance to the second point: (3,4) away gives 5.
    EXPECT_EQ(CirclePanelText({100, 100}, {103, 104}), " Center=( 100 , 100 )  Radius=  5");
    // W and H are full sizes, twice the offsets from the centre: 2·40 = 80 and 2·30 = 60.
    EXPECT_EQ(EllipsePanelText({100, 100}, {60, 130}), " Center= ( 100 , 100 ) W= 80 x H= 60");
    EXPECT_EQ(ArcWidthPanelText({0, 100}, {100, 100}, {50, 60}),
              " (   0 , 100 ) -> ( 100 , 100 )   L=100   W= 40");
    // W is the width point's distance from the chord's line; along the chord direction (0.6, 0.8),
    // the point (40,−30) is |40·0.8 + 30·0.6| = 50 away.
    EXPECT_EQ(ArcWidthPanelText({0, 0}, {30, 40}, {40, -30}),
              " (   0 ,   0 ) -> (  30 ,  40 )   L= 50   W= 50");
    // (130,140) is (30,40) from the centre, so the radius is 50.
    EXPECT_EQ(PieRadiusPanelText({130, 140}, {100, 100}),
              " ( 130 , 140 )  Center=( 100 , 100 )  Radius= 50");
    // The start points along +x and the end along +y, giving a 90.0° sweep; the radius is taken
    // from the start point.
    EXPECT_EQ(PieSweepPanelText({100, 100}, {150, 100}, {100, 180}),
              " Center=( 100 , 100 )  Radius= 50  Center angle=90.0\u00B0");
}

}  // namespace
}  // namespace vixo
