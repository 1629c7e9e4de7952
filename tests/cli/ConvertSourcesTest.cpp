// vixo convert on the converter's own sources: a typed text as a character design (with the
// font fallback) and a picture taken as a drawing, each written as the window would convert it.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "CharacterDesign.h"
#include "GuiApplication.h"
#include "KelmoAnalysis.h"
#include "KelmoOutput.h"
#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

// Each test gets a fresh temporary folder, since the `QTemporaryDir` member is created with the
// fixture and removed with it. Before each test, `test::NeedGuiApplication` is called because the
// text rendering and font lookups below use Qt's GUI classes.
class VixoConvertSources : public ::testing::Test {
protected:
    void SetUp() override { test::NeedGuiApplication(); }
    // Joins the name onto the folder with "/", so `name` must be a bare file name. Repeated calls
    // with one name give one path, and a later run overwrites the earlier file.
    QString Out(const char* name) const { return dir.path() + "/" + name; }
    static std::string Read(const QString& path) {
        std::string text;
        // A failed read is recorded with the path, but the test goes on. The text is returned as
        // the read left it, so the comparison that follows fails as well instead of stopping the
        // test.
        EXPECT_TRUE(ReadWholeFile(path.toStdString(), text)) << path.toStdString();
        return text;
    }
    // What the character dialog and Execute would write for this text.
    static std::string CharacterDocument(const QString& text, const QString& family, int size,
                                         int frame, const KelmoSettings& settings) {
        // The expected document is built in this process with the same rendering, analysis and
        // output functions. The command-line output must therefore match it byte for byte.
        const QImage rendering = RenderCharacterDesign(text, family, size, frame);
        // The area is the whole rendering, cut to the paper and inclusive of its right and bottom
        // edges. For example, a rendering 700 wide on a paper 600 wide gives a right edge of
        // min(699, 599) = 599.
        const KelmoArea area{0, 0, std::min(rendering.width() - 1, settings.PaperWidth() - 1),
                             std::min(rendering.height() - 1, settings.PaperHeight() - 1)};
        KelmoAnalysis analysis;
        EXPECT_TRUE(analysis.CharacterConversion(rendering, area, settings));
        return ConverterDocument(analysis.Grid(), settings);
    }

    QTemporaryDir dir;
};

TEST_F(VixoConvertSources, TextIsConvertedAsTheCharacterDialogWouldAndAMissingFontFallsBack) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic")))
        GTEST_SKIP() << "IPAGothic is not installed (the set-up installs fonts-ipafont-gothic)";
    // Only the type differs from the defaults. This matches "--type 0" in the second case.
    KelmoSettings lineShape;
    lineShape.type = 0;
    // Each case gives the arguments added to the command, the family, size, frame and settings the
    // command should end up using, and whether the missing-font warning is expected. The first
    // case therefore shows the defaults: the default gothic family, size 200 and the middle frame.
    // The last case shows that an unknown font falls back to that family while its size of 100 is
    // still used.
    const struct {
        QStringList args;
        QString family;
        int size;
        int frame;
        KelmoSettings settings;
        bool warned;
    } cases[] = {
        {{}, DefaultGothicFamily(), 200, kFrameMiddle, KelmoSettings{}, false},
        {{"--font", "IPAGothic", "--size", "320", "--frame", "large", "--type", "0"},
         "IPAGothic",
         320,
         kFrameLarge,
         lineShape,
         false},
        {{"--font", "No Such Font 12345", "--size", "100"},
         DefaultGothicFamily(),
         100,
         kFrameMiddle,
         KelmoSettings{},
         true},
    };
    for (const auto& c : cases) {
        // Every case writes the same output path, so each run overwrites the previous document
        // before it is compared.
        auto run = RunVixo(
            QStringList{"convert", "--quiet", "--text", QString::fromUtf8("山"), "-o",
                        Out("yama.svxo")} +
            c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Read(Out("yama.svxo")),
                  CharacterDocument(QString::fromUtf8("山"), c.family, c.size, c.frame, c.settings))
            << c.args.join(' ').toStdString();
        // The warning must appear exactly when the case expects it. It must not be missing for the
        // unknown font, and it must not appear for the installed ones.
        EXPECT_EQ(run.err.find("warning: the font 'No Such Font 12345' is not installed") !=
                      std::string::npos,
                  c.warned)
            << run.err;
        // With --quiet, a run that uses an installed font must leave stderr completely empty.
        if (!c.warned) {
            EXPECT_EQ(run.err, "");
        }
    }
}

TEST_F(VixoConvertSources, ATextWithoutInkFailsInsteadOfWritingAnEmptyDocument) {
    // Spaces draw no ink. The command must fail with status 1, and no output file may exist
    // afterwards.
    auto run = RunVixo({"convert", "--text", "   ", "-o", Out("blank.svxo")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the text draws nothing"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(Out("blank.svxo").toStdString()));
}

TEST_F(VixoConvertSources, APictureTakenAsADrawingGoesThroughTheDrawingConversion) {
    // A drawing with grey smoothing at its edges, as a drawing saved elsewhere may have.
    QImage drawing(160, 120, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    // Antialiasing gives the rectangle's edges grey pixels. These are the pixels on which the
    // drawing and picture conversions are expected to differ.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(20, 20, 100, 70);
    painter.fillRect(50, 40, 30, 30, Qt::black);
    painter.end();
    const QString path = Out("drawing.bmp");
    // BMP is lossless, so the command reads exactly the pixels the in-process conversion below
    // uses.
    ASSERT_TRUE(drawing.save(path, "BMP"));
    auto run = RunVixo({"convert", "--drawing", path, "-o", Out("drawing.svxo"), "--type", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    KelmoSettings settings;
    settings.type = 2;
    KelmoAnalysis analysis;
    // {0, 0, 159, 119} is the whole 160 x 120 image, with right and bottom inclusive.
    ASSERT_TRUE(analysis.DrawingConversion(drawing, {0, 0, 159, 119}, settings));
    EXPECT_EQ(Read(Out("drawing.svxo")), ConverterDocument(analysis.Grid(), settings));
    // The picture conversion of the same image must give a different document. Otherwise the
    // equality above could hold even if the command used the picture path instead of the drawing
    // path.
    KelmoAnalysis photo;
    ASSERT_TRUE(photo.PictureConversion(drawing, {0, 0, 159, 119}, settings));
    EXPECT_NE(ConverterDocument(photo.Grid(), settings),
              ConverterDocument(analysis.Grid(), settings));
}

TEST_F(VixoConvertSources, TextAndPictureOptionsDoNotMix) {
    const struct {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"--text", "A", "picture.bmp"}, 2, "not both"},
        {{}, 2, "no PICTURE given"},
        {{"--text", "A", "--drawing"}, 2, "--drawing is for pictures"},
        {{"--text", "A", "--ratio", "50"}, 2, "--ratio is for pictures"},
        {{"picture.bmp", "--font", "IPAGothic"}, 2, "--font goes with --text"},
        {{"picture.bmp", "--size", "150"}, 2, "--size goes with --text"},
        {{"--text", "A", "--size", "90"}, 2, "--size must be 100 to 320"},
        {{"--text", "A", "--size", "330"}, 2, "--size must be 100 to 320"},
        {{"--text", "A", "--frame", "small"}, 2, "--frame must be middle or large"},
    };
    for (const auto& c : cases) {
        // Every case writes to the same "-o x.svxo". The case with no further arguments leaves the
        // command with no picture and no text.
        auto run = RunVixo(QStringList{"convert", "-o", Out("x.svxo")} + c.args);
        EXPECT_EQ(run.exitCode, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refused command line must not create the output file, whichever check refused it.
        EXPECT_FALSE(FileExists(Out("x.svxo").toStdString())) << c.message;
    }
}

}  // namespace
}  // namespace vixo
