// Character designs: the canvas of a size and frame, one kanji in a fixed font through the
// character conversion, the window's black-and-white design, and thinning.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "CharacterDesign.h"
#include "GuiApplication.h"
#include "KelmoAnalysis.h"

namespace vixo {
namespace {

void NeedApplication() { test::NeedGuiApplication(); }

int Black(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return n;
}

TEST(CharacterDesign, CanvasSideBySizeAndFrame) {
    EXPECT_EQ(CharacterCanvasSide(320, kFrameLarge), 533);
    EXPECT_EQ(CharacterCanvasSide(200, kFrameMiddle), 266);
    EXPECT_EQ(CharacterCanvasSide(100, kFrameMiddle), 133);
}

TEST(CharacterDesign, AFontThatIsNotInstalledFallsBackToTheDefaultGothic) {
    NeedApplication();
    const CharacterFont missing = ResolveCharacterFont(QStringLiteral("No Such Font 12345"));
    EXPECT_TRUE(missing.fellBack);
    EXPECT_EQ(missing.family, DefaultGothicFamily());
    const CharacterFont chosen = ResolveCharacterFont(DefaultGothicFamily());
    EXPECT_FALSE(chosen.fellBack);
    EXPECT_FALSE(ResolveCharacterFont(QString()).fellBack);
}

TEST(CharacterDesign, OneKanjiInIpaGothicConvertsAlongItsStrokes) {
    NeedApplication();
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic")))
        GTEST_SKIP() << "IPAGothic is not installed (the set-up installs fonts-ipafont-gothic)";
    // 山: three upright strokes on a base.
    const QImage rendering = RenderCharacterDesign(QString::fromUtf8("山"),
                                                   QStringLiteral("IPAGothic"), 100, kFrameMiddle);
    ASSERT_EQ(rendering.size(), QSize(133, 133));
    const KelmoArea area{0, 0, 132, 132};
    ASSERT_TRUE(HasDesignInk(rendering, area));
    // Without smoothing every pixel is black or white.
    for (int y = 0; y < 133; ++y) {
        for (int x = 0; x < 133; ++x) {
            const QRgb c = rendering.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
        }
    }
    KelmoAnalysis analysis;
    KelmoSettings settings;
    settings.type = 0;
    settings.interval = 6;
    ASSERT_TRUE(analysis.CharacterConversion(rendering, area, settings));
    EXPECT_EQ(analysis.CharacterImage().BlackCount(), Black(rendering));
    ASSERT_GT(analysis.PlacedDots(), 20);
    // Every dot lies on the character's outline, within a pixel of its ink.
    for (const auto& [u, v] : analysis.Placements()) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = u + dx, y = v + dy;
                near = near || (x >= 0 && y >= 0 && x < 132 && y < 132 &&
                                analysis.CharacterImage().IsBlack(x, y));
            }
        }
        EXPECT_TRUE(near) << u << "," << v;
    }
    // The three upright strokes: columns with a long black run each get dots.
    std::vector<int> strokeColumns;
    for (int x = 0; x < 132; ++x) {
        int run = 0, longest = 0;
        for (int y = 0; y < 132; ++y) {
            run = analysis.CharacterImage().IsBlack(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > 40 && (strokeColumns.empty() || x - strokeColumns.back() > 12))
            strokeColumns.push_back(x);
    }
    EXPECT_EQ(strokeColumns.size(), 3u);
    for (int column : strokeColumns) {
        int dots = 0;
        for (const auto& [u, v] : analysis.Placements()) dots += std::abs(u - column) <= 10 ? 1 : 0;
        EXPECT_GE(dots, 4) << "stroke at " << column;
    }
}

TEST(CharacterDesign, BlankTextHasNoInk) {
    NeedApplication();
    const QImage rendering =
        RenderCharacterDesign(QStringLiteral("  "), DefaultGothicFamily(), 100, kFrameMiddle);
    EXPECT_FALSE(HasDesignInk(rendering, {0, 0, 132, 132}));
}

TEST(CharacterDesign, WindowImageWhitensTheEdgesAndBlackensEverythingNotWhite) {
    QImage rendering(10, 8, QImage::Format_RGB32);
    rendering.fill(Qt::white);
    rendering.setPixel(0, 3, qRgb(0, 0, 0));
    rendering.setPixel(4, 4, qRgb(200, 200, 200));
    rendering.setPixel(5, 4, qRgb(255, 0, 0));
    const QImage image = CharacterWindowImage(rendering, {0, 0, 10, 8});
    EXPECT_EQ(image.pixel(0, 3) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(4, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(5, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(Black(image), 2);
}

TEST(Thinning, AThickBarIsPeeledToItsMiddleRow) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 10; y <= 16; ++y) {
        for (int x = 10; x <= 49; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    }
    ThinCharacterDesign(image);
    // Each pass reads what it has changed so far, so the last pass keeps every other pixel of
    // the middle row: one black pixel in each pair of columns along the bar.
    for (int x = 16; x <= 42; ++x) {
        int black = 0;
        for (int column = x; column <= x + 1; ++column) {
            for (int y = 0; y < 30; ++y) {
                if ((image.pixel(column, y) & 0xFFFFFF) != 0) continue;
                ++black;
                EXPECT_EQ(y, 13) << column;
            }
        }
        EXPECT_EQ(black, 1) << "columns " << x << ", " << x + 1;
    }
    // Nothing is left outside the bar.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
                EXPECT_TRUE(x >= 10 && x <= 49 && y >= 10 && y <= 16) << x << "," << y;
            }
        }
    }
}

TEST(Thinning, AnImageWithoutBlackStaysAsItIsAndMarksNearTheEdgeStayRed) {
    QImage empty(30, 20, QImage::Format_RGB32);
    empty.fill(Qt::white);
    const QImage before = empty;
    ThinCharacterDesign(empty);
    EXPECT_EQ(empty, before);

    // A block touching column 1 is marked there and never peeled: it stays red.
    QImage edge(30, 20, QImage::Format_RGB32);
    edge.fill(Qt::white);
    for (int y = 5; y <= 12; ++y) {
        for (int x = 1; x <= 8; ++x) edge.setPixel(x, y, qRgb(0, 0, 0));
    }
    ThinCharacterDesign(edge);
    EXPECT_EQ(edge.pixel(1, 8) & 0xFFFFFF, kThinningMark);
}

}  // namespace
}  // namespace vixo
