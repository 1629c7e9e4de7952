// The decoding display of the view: decoded characters in boxes over registered braille lines.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "braille/BrailleDecoder.h"
#include "braille/BrailleGeometry.h"
#include "braille/BrailleWriter.h"
#include "view/PageView.h"

namespace vixo {
namespace {

QGuiApplication* EnsureGuiApplication() {
    // The characters are text: fonts need a GUI application.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = qGuiApp ? nullptr : new QGuiApplication(argc, argv);
    return app;
}

class PageViewDecoding : public ::testing::TestWithParam<bool> {
protected:
    PageViewDecoding() : view(page, 10, GetParam()) {
        view.brailleLines = &lines;
        view.flags.centreLineHidden = true;
        // "ab" then a blank then "c": three shown characters.
        const CellOrigin start = Landscape() ? CellOrigin{42, 900} : CellOrigin{19, 42};
        WriteCells(page, start, {1, 3, 0, 9}, Landscape(), lines, {});
        first = start;
    }
    bool Landscape() const { return GetParam(); }
    QRgb At(int x, int y) const {
        return view.PageImage().pixel(view.ScreenX(x, y), view.ScreenY(x, y)) | 0xFF000000u;
    }
    // Pixels of the decoding box colour inside the box of the cell.
    int BoxPixels(CellOrigin cell) const {
        const PageRect r = DecodedCharacterBox(cell, Landscape());
        int count = 0;
        for (int x = r.x1; x <= r.x2; ++x) {
            for (int y = r.y1; y <= r.y2; ++y) {
                if (At(x, y) == (view.colours.decoding | 0xFF000000u)) ++count;
            }
        }
        return count;
    }
    int TextPixels(CellOrigin cell) const {
        const PageRect r = DecodedCharacterBox(cell, Landscape());
        const QRgb box = view.colours.decoding;
        const QRgb inverse = qRgb(255 - qRed(box), 255 - qGreen(box), 255 - qBlue(box));
        int count = 0;
        for (int x = r.x1; x <= r.x2; ++x) {
            for (int y = r.y1; y <= r.y2; ++y) {
                const QRgb p = At(x, y);
                // Antialiased glyph edges blend; count the pixels nearer the text colour.
                if (std::abs(qRed(p) - qRed(inverse)) < 48 &&
                    std::abs(qGreen(p) - qGreen(inverse)) < 48 &&
                    std::abs(qBlue(p) - qBlue(inverse)) < 48) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The application first: the view is made with it, as in the program.
    QGuiApplication* application = EnsureGuiApplication();
    DotPage page;
    BrailleLineLists lines;
    PageView view;
    CellOrigin first;
};

TEST_P(PageViewDecoding, ShownOnlyWhileTheDisplayIsOn) {
    const CellOrigin second = NextCell(first, Landscape());
    const CellOrigin blank = NextCell(second, Landscape());
    ASSERT_EQ(lines.For(Landscape()).Count(), 1);

    view.RedrawBackground();
    view.ComposePage();
    EXPECT_EQ(BoxPixels(first), 0);
    EXPECT_EQ(At(first.x, first.y), view.colours.dotM | 0xFF000000u);

    view.flags.decodeBraille = true;
    view.ComposePage();
    // The box covers the 14 x 22 dots around the cell, the character sits on it.
    EXPECT_GT(BoxPixels(first), 14 * 22 / 2);
    EXPECT_GT(TextPixels(first), 3);
    EXPECT_GT(BoxPixels(second), 14 * 22 / 2);
    EXPECT_EQ(BoxPixels(blank), 0);

    view.flags.decodeBraille = false;
    view.ComposePage();
    EXPECT_EQ(BoxPixels(first), 0);
}

// Dots changed while the display is on: a cell that stops reading loses its whole box, a cell
// that reads another character gets it, exactly as a fresh composition shows them.
TEST_P(PageViewDecoding, ChangedCellsShowWhatTheyReadAtOnce) {
    const CellOrigin second = NextCell(first, Landscape());
    view.flags.decodeBraille = true;
    view.RedrawBackground();
    view.ComposePage();
    page.SetObserver(&view);
    ASSERT_GT(BoxPixels(first), 14 * 22 / 2);
    // "a" is dot 1 alone: without it the first cell is blank. "b" gains a dot.
    page.RemoveDot(first.x, first.y, kDotM);
    const CellOrigin dot4 = DotOffset(4, Landscape());
    page.PutDot(second.x + dot4.x, second.y + dot4.y, kPutPlain, kDotM);
    page.SetObserver(nullptr);
    EXPECT_EQ(BoxPixels(first), 0);

    PageView fresh(page, 10, Landscape());
    fresh.brailleLines = &lines;
    fresh.flags = view.flags;
    fresh.RedrawBackground();
    fresh.ComposePage();
    EXPECT_TRUE(fresh.PageImage() == view.PageImage());
}

TEST_P(PageViewDecoding, LinesOfTheOtherOrientationAreNotShown) {
    lines.For(Landscape()).Clear();
    lines.For(!Landscape()).RegisterBrailleLine(first.x, first.y, 0);
    view.flags.decodeBraille = true;
    view.ComposePage();
    EXPECT_EQ(BoxPixels(first), 0);
    // An area decode draws its line at once, whatever the lists hold.
    view.DrawDecodedLine({first.x, first.y, 0});
    EXPECT_GT(BoxPixels(first), 14 * 22 / 2);
}

TEST_P(PageViewDecoding, HeadlessViewsWithoutLinesDrawNoBoxes) {
    view.brailleLines = nullptr;
    view.flags.decodeBraille = true;
    view.ComposePage();
    EXPECT_EQ(BoxPixels(first), 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PageViewDecoding, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace vixo
