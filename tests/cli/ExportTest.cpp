// "vixo export" run end to end: the SVG rendered by a standard SVG renderer shows every dot
// where the tactile print puts it, and the G-code refusals leave nothing behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "DotFile.h"
#include "RunVixo.h"
#include "TactilePrint.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoExport : public ::testing::Test {
protected:
    // Writes text into the fixture's temporary folder and returns the full path. A failed write is
    // only an EXPECT failure, so the test goes on with a path that may not exist.
    QString File(const QString& name, const std::string& text) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path.toStdString(), text));
        return path;
    }
    // Created fresh for each test and removed with its contents when the fixture is destroyed, so
    // one test's outputs never reach another.
    QTemporaryDir dir;
};

// One 4-connected dark region: cx and cy first hold sums of pixel centres and become their means
// once the region is filled, and pixels is its area.
struct Blob {
    double cx = 0;
    double cy = 0;
    int pixels = 0;
};

// The dark blobs of a picture (4-connected), with their centres in pixels.
std::vector<Blob> DarkBlobs(const QImage& picture) {
    // Converting to 8-bit grey gives one byte per pixel, so constScanLine(y)[x] reads pixel x
    // directly. A pixel counts as dark below 128.
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    // seen marks each pixel once across the whole scan, so every dark pixel joins exactly one
    // blob.
    std::vector<char> seen(std::size_t(image.width()) * image.height(), 0);
    std::vector<Blob> blobs;
    const auto dark = [&](int x, int y) { return image.constScanLine(y)[x] < 128; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[std::size_t(y) * image.width() + x] || !dark(x, y)) continue;
            Blob blob;
            // An explicit stack keeps large blobs from deepening the call stack. A pixel is marked
            // when pushed, not when popped, so it is never pushed twice.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[std::size_t(y) * image.width() + x] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                // Adding 0.5 takes the pixel's centre. For example, a 2 x 2 blob at x 10 and 11
                // gives cx = (10.5 + 11.5 + 10.5 + 11.5) / 4 = 11.0.
                blob.cx += px + 0.5;
                blob.cy += py + 0.5;
                ++blob.pixels;
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                             std::pair{px, py + 1}, std::pair{px, py - 1}}) {
                    // Neighbours off the image are skipped, so a blob touching the edge, as a dot
                    // at cell (0, 0) may, stays in bounds.
                    if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
                    char& mark = seen[std::size_t(ny) * image.width() + nx];
                    if (!mark && dark(nx, ny)) {
                        mark = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            // pixels is at least 1 here because the seed pixel was dark, so the division is
            // defined.
            blob.cx /= blob.pixels;
            blob.cy /= blob.pixels;
            blobs.push_back(blob);
        }
    }
    return blobs;
}

TEST_F(VixoExport, RenderedSvgShowsEachDotWhereThePrintPutsIt) {
    const QString renderer = QStandardPaths::findExecutable("rsvg-convert");
    // Without the renderer the test fails rather than passing silently.
    ASSERT_FALSE(renderer.isEmpty()) << "rsvg-convert is missing (tools/dev.sh installs it)";
    struct Dot {
        int x, y, kind;
    };
    // One dot of each kind spread over the sheet, and a hidden one that must not show.
    const std::vector<Dot> dots = {
        {0, 0, kDotS}, {300, 450, kDotM}, {599, 20, kDotL}, {40, 909, kDotLL}};
    const QString doc = File("page.svxo",
                             "VIXOA4,0,0\r\n1@@@@\r\n2KNQH\r\n3WA@T\r\n5ANbY\r\n"
                             "4@I@I");
    const QString svg = dir.path() + "/page.svg";
    const auto run = RunVixo({"export", doc, "-o", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // 254 dpi: ten pixels to the millimetre, on white.
    const QString png = dir.path() + "/page.png";
    QProcess render;
    // 254 dpi is 254 / 25.4 = 10 pixels per mm. The white background keeps transparent areas from
    // being read as dark.
    render.start(renderer, {"--dpi-x", "254", "--dpi-y", "254", "-b", "white", svg, "-o", png});
    // Waits at most a minute, so a hung renderer fails the test instead of blocking it.
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage picture(png);
    // At 1:1 the picture is the sheet.
    ASSERT_EQ(picture.size(), QSize(2100, 2970));

    const std::vector<Blob> blobs = DarkBlobs(picture);
    // There must be exactly one blob per listed dot, so any extra dark region, such as a shown
    // hidden dot, changes the count.
    ASSERT_EQ(blobs.size(), dots.size());
    for (const Dot& dot : dots) {
        // Asks for the disc the tactile print places for this dot at 1200 dpi, in device units.
        // The centre of its box is where the blob's centre must be.
        const auto disc = TactileDiscAt(dot.x, dot.y, dot.kind, 1200);
        ASSERT_TRUE(disc);
        // One device unit at 1200 dpi is 25.4 / 1200 mm, and at 10 pixels per mm that is about
        // 0.2117 pixels.
        const double pixelsPerDevice = 10 * 25.4 / 1200;
        const double cx = (disc->left + disc->right) / 2.0 * pixelsPerDevice;
        const double cy = (disc->top + disc->bottom) / 2.0 * pixelsPerDevice;
        // Half the disc's width is its radius, which gives the expected blob area below.
        const double r = (disc->right - disc->left) / 2.0 * pixelsPerDevice;
        const Blob* found = nullptr;
        for (const Blob& blob : blobs) {
            // If several blobs lie within a pixel of the centre, the last one in scan order is
            // kept.
            if (std::hypot(blob.cx - cx, blob.cy - cy) < 1.0) found = &blob;  // 0.1 mm
        }
        ASSERT_TRUE(found) << dot.x << "," << dot.y;
        // Its size tells its kind.
        EXPECT_NEAR(found->pixels, M_PI * r * r, 0.2 * M_PI * r * r) << dot.kind;
    }
}

TEST_F(VixoExport, GCodeRefusalWritesNothingAndSaysWhy) {
    // Export itself accepts this document. Only the G-code limits below decide the outcome.
    const QString doc = File("page.svxo", "VIXOA4,0,0\r\n2AAAA");  // (27, 27)
    const QString gcode = dir.path() + "/page.gcode";
    // A usable area only 20 mm wide is too small for the dot. Export must then fail with status 1,
    // name the file and the cell, and give the area with one decimal.
    const auto refused = RunVixo({"export", doc, "--gcode", "-o", gcode, "--usable", "20,250"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("vixo export: " + doc.toStdString() + ": the dot at cell (27, 27)"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("usable area of 20.0 x 250.0 mm"), std::string::npos);
    // A refused run must not leave even an empty or partial file at the output path.
    EXPECT_FALSE(QFile::exists(gcode));

    // The same document is accepted with an offset and no usable limit. The check fixes the X
    // coordinate of a move and leaves Y open.
    const auto written = RunVixo({"export", doc, "--gcode", "-o", gcode, "--offset", "20,0"});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string text;
    ASSERT_TRUE(ReadWholeFile(gcode.toStdString(), text));
    EXPECT_NE(text.find("G1 X10.99 Y"), std::string::npos) << text;
}

// Braille labels name their place in the SVG as typed, in reading order; a page whose label
// file is gone has only its dots.
TEST_F(VixoExport, BrailleLabelsAreTheAccessibleNames) {
    // The script goes through "vixo draw", whose document, together with its braille label file,
    // is then exported.
    const QString script = File("labels.vxs", "braille 19 42 いえ\nbraille 0 126 ab\n");
    const QString doc = dir.path() + "/labels.svxo";
    const auto drawn = RunVixo({"draw", script, "-o", doc});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const QString svg = dir.path() + "/labels.svg";
    const auto run = RunVixo({"export", doc, "-o", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string text;
    ASSERT_TRUE(ReadWholeFile(svg.toStdString(), text));
    const std::size_t first = text.find("aria-label=\"いえ\"");
    const std::size_t second = text.find("aria-label=\"ab\"");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(second, std::string::npos) << text;
    // The positions found in the SVG text show the order, so the label typed first must appear
    // first.
    EXPECT_LT(first, second);  // in reading order
    EXPECT_NE(text.find("<title>いえ</title>"), std::string::npos);

    // Removing only the label file leaves the dot document in place. The second export must still
    // succeed and draw circles without any labels.
    ASSERT_TRUE(RemoveFile(BrailleLabelFilePath(doc.toStdString())));
    ASSERT_EQ(RunVixo({"export", doc, "-o", svg}).exitCode, 0);
    ASSERT_TRUE(ReadWholeFile(svg.toStdString(), text));
    EXPECT_EQ(text.find("aria-label"), std::string::npos);
    EXPECT_NE(text.find("<circle"), std::string::npos);
}

TEST_F(VixoExport, UsageErrors) {
    // Every case uses a readable document, so status 2 can only come from the arguments.
    const QString doc = File("page.svxo", "VIXOA4,0,0\r\n2AAAA");
    const QString out = dir.path() + "/out";
    // Each case either lacks -o or gives an option export rejects. Examples are --offset without
    // --gcode, --hidden with --gcode, or a single number where a pair is expected.
    const QStringList cases[] = {
        {"export", doc},
        {"export", doc, "-o", out, "--offset", "5,5"},
        {"export", doc, "-o", out, "--gcode", "--hidden"},
        {"export", doc, "-o", out, "--gcode", "--offset", "5"},
        {"export", doc, "-o", out, "--gcode", "--usable", "0,100"},
        {"export", doc, "-o", out, "--gcode", "--speed", "fast"},
        {"export", doc, "-o", out, "--gcode", "--acceleration", "5"},
    };
    for (const QStringList& arguments : cases) {
        const auto run = RunVixo(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // rfind from position 0 can only match at the start, so this checks that stderr begins
        // with the command prefix.
        EXPECT_EQ(run.err.rfind("vixo export: ", 0), 0u) << run.err;
    }
    // None of the rejected runs may create the output file.
    EXPECT_FALSE(QFile::exists(out));
    // A missing input file is a failure, with status 1 rather than the usage status 2, and it
    // writes nothing either.
    const auto missing = RunVixo({"export", dir.path() + "/none.svxo", "-o", out});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace vixo
