/*
 * Runs the vixo executable's render subcommand on a small A4 dot document and checks the picture
 * it writes, pixel by pixel. The fixture writes the document into a fresh temporary folder for
 * each test. Each test renders through Render, which fails the test on a non-zero status and loads
 * the picture. Pixel positions come from the editor's own PageView, so the command-line picture
 * must put every dot where the editor's view would at the same zoom and orientation. Further tests
 * cover the show/hide options, a write that runs out of room, and refused arguments.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "RunVixo.h"
#include "TextFile.h"
#include "view/PageView.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoRender : public ::testing::Test {
protected:
    VixoRender() {
        // A4: M at (37, 415) and (38, 415), L at (27, 909), hidden at (100, 100), S at (300, 20).
        document = dir.path() + "/doc.svxo";
        // Each line is a kind digit followed by pairs of coordinate characters, each worth (code -
        // 64). For example "AKOY" gives x = (65-64)*26 + (75-64) = 37 and y = (79-64)*26 + (89-64)
        // = 415. A failed write is recorded, but the constructor carries on.
        EXPECT_TRUE(WriteFileAtomically(document.toStdString(),
                                        "VIXOA4,20,909\r\n2AKOYALOY\r\n3AAbY\r\n4CVCV\r\n1KN@T"));
        png = dir.path() + "/out.png";
    }
    // Where the editor's view puts cell (x, y) for an A4 page at this zoom and orientation.
    static QPoint Screen(int percent, bool landscape, int x, int y) {
        // An empty page is enough, because the test only asks the view for positions.
        DotPage page;
        PageView view(page, ZoomIndexOfPercent(percent), landscape);
        return {view.ScreenX(x, y), view.ScreenY(x, y)};
    }
    // The given options go after the fixed "render document -o png" arguments. On a non-zero exit
    // the failure and stderr are recorded, and QImage still loads whatever is at png (a null image
    // if nothing was written).
    QImage Render(const QStringList& options) {
        auto run = RunVixo(QStringList{"render", document, "-o", png} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QImage(png);
    }
    QTemporaryDir dir;
    QString document;
    QString png;
    // Default colours, compared with QImage::pixel's ARGB values, so every expectation ORs in an
    // opaque alpha of 0xFF000000.
    ViewColours colours;
};

TEST_F(VixoRender, DotsAppearWhereTheViewPutsThemAtEveryZoomAndOrientation) {
    struct Case {
        int percent;
        bool landscape;
        QSize size;
    };
    // The sizes scale with zoom, and landscape swaps the sides: 630x940 at 100% becomes 945x1410
    // at 150% and then swaps to 1410x945; 50% halves it to 315x470.
    const Case cases[] = {{100, false, {630, 940}},
                          {150, true, {1410, 945}},
                          {50, false, {315, 470}},
                          {200, true, {1880, 1260}}};
    for (const auto& c : cases) {
        QStringList options{"--zoom", QString::number(c.percent)};
        if (c.landscape) options << "--landscape";
        QImage image = Render(options);
        ASSERT_EQ(image.size(), c.size) << c.percent;
        auto at = [&](int x, int y) { return image.pixel(Screen(c.percent, c.landscape, x, y)); };
        // Cells 37 and 38 are neighbours, so both showing M means adjacent dots stay apart at
        // every zoom, even at 50%.
        EXPECT_EQ(at(37, 415), colours.dotM | 0xFF000000u) << c.percent;
        EXPECT_EQ(at(38, 415), colours.dotM | 0xFF000000u) << c.percent;
        EXPECT_EQ(at(27, 909), colours.dotL | 0xFF000000u) << c.percent;
        EXPECT_EQ(at(300, 20), colours.dotS | 0xFF000000u) << c.percent;
        // (100, 100) holds a hidden dot, which is drawn by default; (200, 200) holds nothing and
        // must stay background.
        EXPECT_EQ(at(100, 100), colours.hidden | 0xFF000000u) << c.percent;
        EXPECT_EQ(at(200, 200), colours.background | 0xFF000000u) << c.percent;
    }
}

TEST_F(VixoRender, HiddenDotsCentreLineAndGridFollowTheOptions) {
    // Both defaults are switched off, and no grid is asked for, so all three probe cells must be
    // background.
    QImage plain = Render({"--no-hidden", "--no-centre-line"});
    auto at = [](const QImage& image, int x, int y) {
        return image.pixel(Screen(100, false, x, y));
    };
    EXPECT_EQ(at(plain, 100, 100), colours.background | 0xFF000000u);
    EXPECT_EQ(at(plain, 300, 300), colours.background | 0xFF000000u);
    EXPECT_EQ(at(plain, 10, 20), colours.background | 0xFF000000u);

    // With a grid spacing of 10, (10, 20) lies on a grid line and the next column (11, 20) does
    // not; (300, 300) lies on the centre line.
    QImage shown = Render({"--hidden", "--grid", "10"});
    EXPECT_EQ(at(shown, 100, 100), colours.hidden | 0xFF000000u);
    EXPECT_EQ(at(shown, 300, 300), colours.centreLine | 0xFF000000u);
    EXPECT_EQ(at(shown, 10, 20), colours.grid | 0xFF000000u);
    EXPECT_EQ(at(shown, 11, 20), colours.background | 0xFF000000u);
}

// The options are taken in order, and the last of --hidden and --no-hidden decides. The third case
// shows that an unrelated option between them does not change this.
TEST_F(VixoRender, TheLaterOfHiddenAndNoHiddenCounts) {
    const struct {
        QStringList options;
        bool shown;
    } cases[] = {{{"--no-hidden", "--hidden"}, true},
                 {{"--hidden", "--no-hidden"}, false},
                 {{"--no-hidden", "--landscape", "--hidden", "--no-hidden"}, false}};
    for (const auto& c : cases) {
        // Probing with the same orientation as the render keeps (100, 100) on the hidden dot's
        // pixel.
        const bool landscape = c.options.contains("--landscape");
        const QImage image = Render(c.options);
        EXPECT_EQ(image.pixel(Screen(100, landscape, 100, 100)),
                  (c.shown ? colours.hidden : colours.background) | 0xFF000000u)
            << c.options.join(' ').toStdString();
    }
}

// A picture that cannot be written whole (the disk fills up) is a failure, and the picture
// that was there stays as it was.
TEST_F(VixoRender, FailedWriteKeepsTheOldPictureWithStatusOne) {
    // A reference picture at the default zoom. Its size sets the limit for the failing run.
    Render({});
    std::string before;
    ASSERT_TRUE(ReadWholeFile(png.toStdString(), before));
    test::VixoRun run;
    {
        // The limit lasts only for this scope. At half the old picture's size, a 200% render
        // cannot be written whole.
        test::FileSizeLimit limit(before.size() / 2);
        run = RunVixo({"render", document, "-o", png, "--zoom", "200"});
    }
    EXPECT_EQ(run.exitCode, 1);
    // The reason is the system's text for a write past the file size limit.
    EXPECT_EQ(run.err, "vixo render: " + png.toStdString() + ": File too large\n");
    std::string after;
    ASSERT_TRUE(ReadWholeFile(png.toStdString(), after));
    EXPECT_EQ(after, before);
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"doc.svxo", "out.png"}));
}

TEST_F(VixoRender, BadValuesAreUsageErrorsAndBadFilesFailures) {
    // 45 and 205 lie outside the zoom range. 102 lies inside it but is still refused. Grid
    // spacings 2 and 46 are refused as well.
    const QStringList bad[] = {{"--zoom", "45"},  {"--zoom", "205"}, {"--zoom", "102"},
                               {"--zoom", "abc"}, {"--grid", "2"},   {"--grid", "46"}};
    for (const auto& options : bad) {
        auto run = RunVixo(QStringList{"render", document, "-o", png} + options);
        EXPECT_EQ(run.exitCode, 2) << options.join(' ').toStdString();
        EXPECT_FALSE(run.err.empty());
        // A usage error writes no picture at all.
        EXPECT_FALSE(FileExists(png.toStdString()));
    }
    auto missing = RunVixo({"render", dir.path() + "/none.svxo", "-o", png});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err,
              "vixo render: " + dir.path().toStdString() + "/none.svxo: No such file or directory\n");
    const QString folder = dir.path() + "/no/such/folder/out.png";
    auto unwritable = RunVixo({"render", document, "-o", folder});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err,
              "vixo render: " + folder.toStdString() + ": No such file or directory\n");
    // A render without -o is a usage error, status 2, not a file failure.
    auto noOutput = RunVixo({"render", document});
    EXPECT_EQ(noOutput.exitCode, 2);
}

}  // namespace
}  // namespace vixo
