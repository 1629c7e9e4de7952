/*
 * Checks the binary-image clean-up operations on images written as rows of text. One removes
 * isolated specks, one peels a pixel off every black region, and one grows a pixel back, and each
 * is shown on small known shapes. Pixels on the outermost rows and columns are checked to stay as
 * they are under contraction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryImage.h"

namespace vixo {
namespace {

// Rows of '#' (black) and '.' (white).
BinaryImage FromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be at least that long.
    BinaryImage image(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.SetBlack(x, y, rows[std::size_t(y)][std::size_t(x)] == '#');
    }
    return image;
}

// The 3 x 3 block, with no other black near it, goes entirely, while the 4 x 4 block is kept as it
// stands.
TEST(TreatOperations, DetachedSpeckGoesWhileAFourPixelBlobStays) {
    BinaryImage image = FromRows({
        "............",
        "............",
        "..###.......",
        "..###..####.",
        "..###..####.",
        ".......####.",
        ".......####.",
        "............",
        "............",
    });
    GetOffDetachedPoints(image);
    EXPECT_EQ(image, FromRows({
                         "............",
                         "............",
                         "............",
                         ".......####.",
                         ".......####.",
                         ".......####.",
                         ".......####.",
                         "............",
                         "............",
                     }));
}

// The single pixel touches the block only at a corner, and nothing is removed.
TEST(TreatOperations, SpeckTouchingAnotherFigureStays) {
    BinaryImage image = FromRows({
        "........",
        ".###....",
        ".###....",
        ".###....",
        "....#...",
        "........",
        "........",
    });
    const BinaryImage before = image;
    GetOffDetachedPoints(image);
    EXPECT_EQ(image, before);
}

// Contraction strips the square's one-pixel rim, from 5 x 5 to 3 x 3, and fattening restores
// exactly the original.
TEST(TreatOperations, ContractAndFattenWorkOnTheInnerPixels) {
    const BinaryImage square = FromRows({
        ".......",
        ".#####.",
        ".#####.",
        ".#####.",
        ".#####.",
        ".#####.",
        ".......",
    });
    BinaryImage contracted = square;
    ContractWidth(contracted);
    EXPECT_EQ(contracted, FromRows({
                              ".......",
                              ".......",
                              "..###..",
                              "..###..",
                              "..###..",
                              ".......",
                              ".......",
                          }));
    BinaryImage fattened = contracted;
    FattenWidth(fattened);
    EXPECT_EQ(fattened, square);

    // Border pixels never change.
    BinaryImage edge = FromRows({"#....", ".....", "....."});
    BinaryImage edgeBefore = edge;
    ContractWidth(edge);
    EXPECT_EQ(edge, edgeBefore);
    FattenWidth(edge);
    EXPECT_EQ(edge, FromRows({"#....", ".#...", "....."}));
}

}  // namespace
}  // namespace vixo
