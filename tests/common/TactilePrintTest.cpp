#include <gtest/gtest.h>

#include "PrintJob.h"
#include "RecordingCanvas.h"
#include "TactilePrint.h"

namespace vixo {
namespace {

TEST(TactilePrint, DiscGeometryAt600Dpi) {
    // trunc(414) * 600 / 450 = 552, trunc(436) * 600 / 450 = 581, and so on.
    EXPECT_EQ(TactileDiscAt(0, 0, kDotS, 600), (TactileDisc{552, 581, 568, 597}));
    // LL at (599, 899): cx = 420 + 2875.2, cy = 442 + 4315.2, radius 30; truncated before the
    // conversion, so 3265.2 gives 3265 at 450 dpi.
    EXPECT_EQ(TactileDiscAt(599, 899, kDotLL, 450), (TactileDisc{3265, 4727, 3325, 4787}));
    // M and L at (1, 2), 1200 dpi: cx = 424.8, cy = 451.6.
    EXPECT_EQ(TactileDiscAt(1, 2, kDotM, 1200), (TactileDisc{1098, 1170, 1162, 1234}));
    EXPECT_EQ(TactileDiscAt(1, 2, kDotL, 1200), (TactileDisc{1077, 1149, 1184, 1256}));
    EXPECT_FALSE(TactileDiscAt(3, 3, kDotHidden, 600));
    EXPECT_FALSE(TactileDiscAt(3, 3, kNoDot, 600));
}

TEST(TactilePrint, SheetsBreakBetweenCopiesAndNeverAfterTheLast) {
    test::RecordingCanvas canvas;
    TactileSheets sheets(canvas, 600);
    auto one = [](int x, int y) { return x == 0 && y == 0 ? int(kDotS) : int(kNoDot); };
    auto none = [](int, int) { return int(kDotHidden); };
    sheets.PrintCopies(3, 3, one, 2);
    sheets.PrintCopies(3, 3, none, 1);
    sheets.PrintCopies(3, 3, one, 0);
    EXPECT_EQ(sheets.Sheets(), 3);
    EXPECT_EQ(canvas.pageBreaks, 2);
    ASSERT_EQ(canvas.sheets.size(), 3u);
    EXPECT_EQ(canvas.sheets[0], canvas.sheets[1]);
    EXPECT_EQ(canvas.sheets[0], (std::vector<TactileDisc>{{552, 581, 568, 597}}));
    EXPECT_TRUE(canvas.sheets[2].empty());
}

TEST(TactilePrint, DiscStampsAreSymmetricDiscsFillingTheirBox) {
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(107, 106), QSize(6, 6)}) {
        const QImage stamp = PainterPrintCanvas::DiscStamp(size.width(), size.height());
        ASSERT_EQ(stamp.size(), size);
        const int w = size.width();
        const int h = size.height();
        int asymmetric = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int at = stamp.pixelIndex(x, y);
                asymmetric += at != stamp.pixelIndex(w - 1 - x, y);
                asymmetric += at != stamp.pixelIndex(x, h - 1 - y);
            }
        }
        EXPECT_EQ(asymmetric, 0) << w;
        // Black at the centre and at the middle of each side, clear in the corners.
        EXPECT_EQ(stamp.pixelIndex(w / 2, h / 2), 1);
        EXPECT_EQ(stamp.pixelIndex(0, h / 2), 1);
        EXPECT_EQ(stamp.pixelIndex(w / 2, 0), 1);
        EXPECT_EQ(stamp.pixelIndex(0, 0), 0);
        EXPECT_EQ(stamp.pixelIndex(w - 1, h - 1), 0);
        // Clear around the disc: a disc printed over another never whitens it.
        EXPECT_EQ(qAlpha(stamp.color(0)), 0);
        EXPECT_EQ(stamp.color(1), qRgb(0, 0, 0));
    }
}

}  // namespace
}  // namespace vixo
