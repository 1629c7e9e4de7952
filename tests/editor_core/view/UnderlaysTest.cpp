/*
 * Tests the background picture and the character underlay that a page view draws under its dots. A
 * BackgroundPicture takes a source image with SetSource, then ApplyTone cuts its area, tones each
 * colour component and builds upright and turned images for the view orientation it was made in.
 * Compose then lays these on a page of the given width and height, giving a page image for each
 * orientation and the rectangle of page cells covered. A PageView holding an Underlays draws the
 * picture and the character into its back buffer with RedrawBackground, and ComposePage then puts
 * the dots over them. The settings tests store picture values, write and read a settings file, and
 * restore them with out-of-range values brought back into range.
 */
#include "view/Underlays.h"

#include <gtest/gtest.h>

#include "GuiApplication.h"
#include "TempHome.h"
#include "view/PageView.h"

namespace vixo {
namespace {

// The page colour passed to every Compose call in these tests.
constexpr QRgb kBackground = qRgb(0, 0, 128);

// Forces alpha to opaque, so a pixel compares equal to a qRgb value (whose alpha is 255) whatever
// the image format holds there.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// A 4 x 3 picture whose every pixel has its own colour.
QImage SmallPicture() {
    QImage image(4, 3, QImage::Format_RGB32);
    for (int a = 0; a < 4; ++a) {
        // Red steps by column (10, 50, 90, 130), green by row (20, 80, 140), and blue is 90
        // throughout. Pixel (2, 1), for example, is (90, 80, 90).
        for (int b = 0; b < 3; ++b) image.setPixel(a, b, qRgb(40 * a + 10, 60 * b + 20, 90));
    }
    return image;
}

// The cases show the tone index rules: index 5 leaves a component as it is, 0 gives 0, and 10
// gives 255. Other indices fall in between, for example 100 becomes 80 at index 4 and 131 at index
// 6.
TEST(BackgroundTone, ComponentSteps) {
    struct Case {
        int component, index, expected;
    } const cases[] = {
        {200, 0, 0},   {0, 10, 255},  {200, 10, 255}, {100, 4, 80},  {100, 5, 100},
        {100, 6, 131}, {200, 7, 222}, {255, 1, 51},   {7, 3, 4},     {255, 9, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToneComponent(c.component, c.index), c.expected)
            << c.component << " at " << c.index;
    }
}

TEST(BackgroundTone, ToneAppliesToEachComponentOfTheArea) {
    BackgroundPicture picture;
    picture.SetSource(SmallPicture(), false);
    picture.red = 0, picture.green = 10, picture.blue = 4;
    // The area runs from corner (1, 1) to corner (3, 3) with the far edges excluded: columns 1 to
    // 2 and rows 1 to 2, so 2 x 2 pixels.
    picture.area = {1, 1, 3, 3};
    picture.ApplyTone(false);
    ASSERT_EQ(picture.Upright().size(), QSize(2, 2));
    ASSERT_EQ(picture.Turned().size(), QSize(2, 2));
    // Area pixel (1, 0) is picture pixel (2, 1).
    EXPECT_EQ(Pixel(picture.Upright(), 1, 0), qRgb(0, 255, 72));
}

TEST(BackgroundTone, AreaDraggedEitherWayGivesTheSameImages) {
    BackgroundPicture forward;
    forward.SetSource(SmallPicture(), false);
    forward.area = {1, 0, 3, 2};
    forward.ApplyTone(false);
    BackgroundPicture backward;
    backward.SetSource(SmallPicture(), false);
    // The same rectangle given with its corners swapped; ApplyTone puts them back in order before
    // cutting.
    backward.area = {3, 2, 1, 0};
    backward.ApplyTone(false);
    EXPECT_EQ(backward.area, (PictureArea{1, 0, 3, 2}));
    EXPECT_EQ(backward.Upright(), forward.Upright());
    EXPECT_EQ(backward.Turned(), forward.Turned());
}

TEST(BackgroundTone, AreaWithoutPixelsKeepsOne) {
    BackgroundPicture picture;
    picture.SetSource(SmallPicture(), false);
    // A zero-size area at the picture's right edge (x 4 is one past the last column). It becomes
    // the single pixel at column 3, row 2.
    picture.area = {4, 2, 4, 2};
    picture.ApplyTone(false);
    EXPECT_EQ(picture.area, (PictureArea{3, 2, 4, 3}));
    EXPECT_EQ(picture.Upright().size(), QSize(1, 1));
}

TEST(BackgroundTone, KeptAreaOnlyWhenInsideTheNewPicture) {
    BackgroundPicture picture;
    // Right edge 4 equals the picture width, so this area fits the 4 x 3 source and is kept when
    // the second argument asks to keep it.
    picture.area = {1, 1, 4, 3};
    picture.SetSource(SmallPicture(), true);
    EXPECT_EQ(picture.area, (PictureArea{1, 1, 4, 3}));
    // Right edge 5 lies beyond the picture, so SetSource replaces this area with the whole
    // picture.
    picture.area = {1, 1, 5, 3};
    picture.SetSource(SmallPicture(), true);
    EXPECT_EQ(picture.area, (PictureArea{0, 0, 4, 3}));
}

// Where picture pixel (a, b) must lie on the page, by the view it was made in.
QPoint ExpectedCell(bool composedLandscape, int x, int y, int a, int b) {
    // In a picture composed in the landscape view, picture columns run up the page from y and rows
    // run right from x. In portrait they map straight onto the page.
    return composedLandscape ? QPoint(x + b, y - a) : QPoint(x + a, y + b);
}

TEST(BackgroundPlacement, EveryPixelOnTheSameCellInBothViews) {
    const int w = 600;
    const int h = 910;
    for (bool composedLandscape : {false, true}) {
        BackgroundPicture picture;
        picture.SetSource(SmallPicture(), false);
        picture.x = 20, picture.y = 300;
        picture.ApplyTone(composedLandscape);
        picture.Compose(w, h, kBackground);
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 3; ++b) {
                const QRgb colour = Pixel(SmallPicture(), a, b);
                const QPoint cell = ExpectedCell(composedLandscape, 20, 300, a, b);
                // Portrait page images put page cell (cx, cy) at pixel (cx + 10, cy + 10).
                // Landscape images put it at (h - 1 - cy + 10, cx + 10), turned a quarter.
                EXPECT_EQ(Pixel(picture.PageImage(false), cell.x() + 10, cell.y() + 10), colour)
                    << composedLandscape << " portrait " << a << "," << b;
                EXPECT_EQ(Pixel(picture.PageImage(true), h - 1 - cell.y() + 10, cell.x() + 10),
                          colour)
                    << composedLandscape << " landscape " << a << "," << b;
                // PageCells is the covered rectangle, so it must hold every cell checked.
                EXPECT_TRUE(picture.PageCells().contains(cell));
            }
        }
        // Nothing beyond the picture.
        EXPECT_EQ(picture.PageCells().size(),
                  composedLandscape ? QSize(3, 4) : QSize(4, 3));
    }
}

// Wrapped positions in the cases: x 600 on a 600-column page starts over at 0. Landscape y 100
// with a 4-pixel column gives top row 100 - 3 = 97. Landscape y 0 becomes 909, so the rows are 906
// to 909. At 200 % and y -40 the picture is 8 rows tall: 902 to 909.
TEST(BackgroundPlacement, ScaleAndOffPagePositions) {
    struct Case {
        bool landscape;
        int x, y, scale;
        QRect cells;  // the page cells the picture covers after composition
    } const cases[] = {
        {false, 10, 20, 100, QRect(10, 20, 4, 3)},
        {false, 10, 20, 200, QRect(10, 20, 8, 6)},
        {false, 10, 20, 50, QRect(10, 20, 2, 1)},
        // Beyond the page's last column or row the picture starts over at the edge.
        {false, 600, 910, 100, QRect(0, 0, 4, 3)},
        {true, 600, 100, 100, QRect(0, 97, 3, 4)},
        // In the landscape view a position at or above the top edge takes the last row.
        {true, 5, 0, 100, QRect(5, 906, 3, 4)},
        {true, 5, -40, 200, QRect(5, 902, 6, 8)},
    };
    for (const Case& c : cases) {
        BackgroundPicture picture;
        picture.SetSource(SmallPicture(), false);
        picture.x = c.x, picture.y = c.y, picture.scale = c.scale;
        picture.ApplyTone(c.landscape);
        picture.Compose(600, 910, kBackground);
        EXPECT_EQ(picture.PageCells(), c.cells) << c.landscape << " " << c.x << " " << c.scale;
    }
}

// The view's background layer: the picture under the frame, the grid and the dots, at the
// cells it was placed on, in both orientations and at any zoom; hidden, it is not drawn.
TEST(BackgroundPlacement, DrawnUnderTheDotsOfTheView) {
    DotPage page;
    page.SetPaperSize(1);
    const QImage source = SmallPicture();
    Underlays underlays;
    BackgroundPicture& picture = underlays.picture;
    picture.SetSource(source, false);
    picture.x = 100, picture.y = 200, picture.scale = 200;
    picture.ApplyTone(false);
    picture.Compose(page.Width(), page.Height(), kBackground);
    // This dot lies on picture pixel (0, 0), which covers cells 100 to 101 and 200 to 201 at 200
    // %.
    page.SetCellRaw(101, 201, kDotM);
    for (int zoom : {0, 10, 17, 30}) {
        for (bool landscape : {false, true}) {
            PageView view(page, zoom, landscape);
            view.underlays = &underlays;
            view.flags.gridFunction = kGridOff;
            // The state is read when the background is redrawn, so it must be set before
            // RedrawBackground. ComposePage then lays the dots over that background.
            picture.state = kBackgroundShown;
            view.RedrawBackground();
            view.ComposePage();
            // Picture pixel (3, 2) covers cells (106..107, 204..205) at 200 %. Below 100 %
            // cells share pixels, so only the picture's presence is certain there.
            const int px = view.ScreenX(106, 204);
            const int py = view.ScreenY(106, 204);
            if (zoom >= 10) {
                EXPECT_EQ(Pixel(view.PageImage(), px, py), Pixel(source, 3, 2))
                    << zoom << " " << landscape;
            } else {
                EXPECT_NE(Pixel(view.PageImage(), px, py), view.colours.background);
            }
            // The dot lies over the picture.
            EXPECT_EQ(Pixel(view.PageImage(), view.ScreenX(101, 201), view.ScreenY(101, 201)),
                      view.colours.dotM)
                << zoom << " " << landscape;
            // Hidden: the cell under picture pixel (3, 2) shows the view's plain background colour
            // again.
            picture.state = kBackgroundHidden;
            view.RedrawBackground();
            view.ComposePage();
            EXPECT_EQ(Pixel(view.PageImage(), px, py), view.colours.background);
        }
    }
}

// A paper change in either direction, seen in both views: the picture and the character stay
// on the page cells they were placed on.
TEST(BackgroundPlacement, PictureAndCharacterKeepTheirCellsWhenThePaperChanges) {
    // The character underlay is drawn as text, which needs a Qt GUI application object.
    test::NeedGuiApplication();
    const QImage source = SmallPicture();
    for (const bool composedLandscape : {false, true}) {
        for (const int firstPaper : {1, 0}) {
            DotPage page;
            page.SetPaperSize(firstPaper);
            Underlays underlays;
            BackgroundPicture& picture = underlays.picture;
            picture.SetSource(source, false);
            picture.x = 100, picture.y = 300, picture.scale = 200;
            picture.ApplyTone(composedLandscape);
            picture.Compose(page.Width(), page.Height(), kBackground);
            picture.state = kBackgroundShown;
            CharacterUnderlay& character = underlays.character;
            character.x = 300, character.y = 500, character.size = 200;
            character.text = QStringLiteral("■");
            character.shown = true;
            // Picture pixel (3, 2) at 200 %: two cells a side from this cell on.
            const QPoint cell = ExpectedCell(composedLandscape, 100, 300, 6, 4);
            const QRect before = picture.PageCells();
            PageView view(page, 10, composedLandscape);
            view.underlays = &underlays;
            view.flags.gridFunction = kGridOff;
            view.flags.centreLineHidden = true;
            page.SetObserver(&view);
            view.RedrawBackground();
            view.ComposePage();
            page.SetPaperSize(1 - firstPaper);
            // First the view the picture was composed in, then the other one, all after the paper
            // change.
            for (const bool landscape : {composedLandscape, !composedLandscape}) {
                view.SetLandscape(landscape);
                view.RedrawBackground();
                view.ComposePage();
                const std::string where = std::string(composedLandscape ? "composed L" : "P") +
                                          " paper " + std::to_string(firstPaper) + " view " +
                                          (landscape ? "L" : "P");
                EXPECT_EQ(picture.PageCells(), before) << where;
                EXPECT_EQ(Pixel(view.PageImage(), view.ScreenX(cell.x(), cell.y()),
                                view.ScreenY(cell.x(), cell.y())),
                          Pixel(source, 3, 2))
                    << where;
                // 30 pixels inside the square drawn on cell (300, 500), so the pixel falls within
                // the filled character.
                EXPECT_EQ(Pixel(view.PageImage(), view.ScreenX(300, 500) + 30,
                                view.ScreenY(300, 500) + 30),
                          view.colours.underlay)
                    << where;
            }
            page.SetObserver(nullptr);
        }
    }
}

// The picture is composed in landscape, and DrawPreview draws the page's dots onto its page images
// for that orientation.
TEST(BackgroundPlacement, PreviewShowsTheDotsOnTheCompositionView) {
    DotPage page;
    page.SetPaperSize(1);
    page.SetCellRaw(50, 60, kDotM);
    BackgroundPicture picture;
    picture.SetSource(SmallPicture(), false);
    picture.ApplyTone(true);
    picture.Compose(page.Width(), page.Height(), kBackground);
    ViewColours colours;
    picture.DrawPreview(page, colours, true);
    const QImage& shown = picture.PageImage(true);
    // Dot cell (50, 60) on the turned image: x is H - 1 - 60 + 10 and y is 50 + 10.
    EXPECT_EQ(Pixel(shown, page.Height() - 1 - 60 + 10, 50 + 10), colours.dotM);
    // The page frame on both page images.
    EXPECT_EQ(Pixel(shown, 9, 9), colours.frame);
    EXPECT_EQ(Pixel(picture.PageImage(false), 9, 9), colours.frame);
}

TEST(BackgroundSettings, PictureValuesSurviveTheSettingsFile) {
    test::TempHome home;
    BackgroundPicture picture;
    picture.state = kBackgroundHidden;
    picture.path = "/pictures/map one.jpg";
    picture.red = 0, picture.green = 7, picture.blue = 10;
    picture.x = -40, picture.y = 250, picture.scale = 70;
    picture.savedOrientation = 1;
    picture.area = {3, 4, 120, 90};
    Settings settings = DefaultSettings("/home/reader/");
    StoreBackground(picture, settings.background);
    ASSERT_TRUE(WriteSettingsFile(settings, home.File("s.ini")));
    // A different home directory, so every restored value has to come from the file rather than
    // from the defaults.
    Settings read = DefaultSettings("/elsewhere/");
    ASSERT_TRUE(ReadSettingsFile(read, home.File("s.ini")));
    BackgroundPicture restored;
    RestoreBackground(read.background, restored);
    EXPECT_EQ(restored.state, picture.state);
    EXPECT_EQ(restored.path, picture.path);
    EXPECT_EQ(restored.red, 0);
    EXPECT_EQ(restored.green, 7);
    EXPECT_EQ(restored.blue, 10);
    EXPECT_EQ(restored.x, -40);
    EXPECT_EQ(restored.y, 250);
    EXPECT_EQ(restored.scale, 70);
    EXPECT_EQ(restored.savedOrientation, 1);
    EXPECT_EQ(restored.area, picture.area);
}

// Each out-of-range value is replaced: state 7 with 2, red -3 with 0, green 11 with 10, scale 5000
// with 200 and orientation 9 with 0.
TEST(BackgroundSettings, ValuesOutOfRangeAreBroughtIntoRange) {
    Settings::Background saved;
    saved.state = 7, saved.red = -3, saved.green = 11, saved.scale = 5000, saved.orientation = 9;
    BackgroundPicture picture;
    RestoreBackground(saved, picture);
    EXPECT_EQ(picture.state, 2);
    EXPECT_EQ(picture.red, 0);
    EXPECT_EQ(picture.green, 10);
    EXPECT_EQ(picture.scale, 200);
    EXPECT_EQ(picture.savedOrientation, 0);
}

TEST(CharacterUnderlay, OriginAndSizeInBothViews) {
    CharacterUnderlay character;
    character.x = 300, character.y = 400, character.size = 200;
    // Centred on the pixel of cell (300, 400): (315, 415) at 100 %.
    EXPECT_EQ(character.TextSquare(1.0f, false, 910), QRect(215, 315, 200, 200));
    // At zoom 2.0 the centre and the side both double.
    EXPECT_EQ(character.TextSquare(2.0f, false, 910), QRect(430, 630, 400, 400));
    // Landscape: the cell's pixel is (H - 1 - y + 15, x + 15).
    EXPECT_EQ(character.TextSquare(1.0f, true, 910), QRect(424, 215, 200, 200));
    // Point size scales with zoom: 130 at 1.0 and half that at 0.5.
    EXPECT_EQ(character.PointSize(1.0f), 130);
    EXPECT_EQ(character.PointSize(0.5f), 65);
}

TEST(CharacterUnderlay, WrittenInTheUnderlayColourUnderTheDots) {
    test::NeedGuiApplication();
    DotPage page;
    page.SetPaperSize(1);
    Underlays underlays;
    CharacterUnderlay& character = underlays.character;
    character.x = 300, character.y = 400, character.size = 300;
    character.text = QStringLiteral("■");
    page.SetCellRaw(300, 400, kDotL);
    for (bool landscape : {false, true}) {
        PageView view(page, 10, landscape);
        view.underlays = &underlays;
        view.flags.gridFunction = kGridOff;
        view.flags.centreLineHidden = true;
        // Counts underlay-coloured pixels in the back buffer right after RedrawBackground, before
        // ComposePage draws any dots.
        auto underlayPixels = [&] {
            view.RedrawBackground();
            int count = 0;
            for (int y = 0; y < view.BackBuffer().height(); ++y) {
                for (int x = 0; x < view.BackBuffer().width(); ++x) {
                    count += Pixel(view.BackBuffer(), x, y) == view.colours.underlay;
                }
            }
            return count;
        };
        character.shown = false;
        EXPECT_EQ(underlayPixels(), 0);
        character.shown = true;
        // A filled square of about 250 pixels a side, centred on the cell.
        EXPECT_GT(underlayPixels(), 100 * 100) << landscape;
        const int px = view.ScreenX(300, 400);
        const int py = view.ScreenY(300, 400);
        // Points 45 pixels out from the cell on each diagonal must still lie inside the filled
        // square.
        for (QPoint offset : {QPoint(-45, -45), QPoint(45, -45), QPoint(-45, 45), QPoint(45, 45)}) {
            EXPECT_EQ(Pixel(view.BackBuffer(), px + offset.x(), py + offset.y()),
                      view.colours.underlay)
                << landscape << " " << offset.x() << "," << offset.y();
        }
        // Only after ComposePage does the L dot on the cell cover the character.
        view.ComposePage();
        EXPECT_EQ(Pixel(view.PageImage(), view.ScreenX(300, 400), view.ScreenY(300, 400)),
                  view.colours.dotL);
    }
}

}  // namespace
}  // namespace vixo
