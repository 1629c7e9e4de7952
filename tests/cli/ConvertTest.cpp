/*
 * Runs "vixo convert" on bitmap pictures and checks the results against the converter functions
 * called in this process. The fixture draws one picture and saves it as BMP. Each option test then
 * rebuilds the expected document through `LoadConverterPicture`, `ScalePicture`,
 * `PictureConversion` and `ConverterDocument`, and compares it with the written file. Other tests
 * cover the clipboard file written under a temporary home, the split between usage errors (status
 * 2) and unusable pictures (status 1) with no file left behind, and ratios that would scale the
 * picture past Qt's image allocation limit.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "KelmoAnalysis.h"
#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "RunVixo.h"
#include "TempHome.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoConvert : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines, a filled shape and a grey band, so that every type and level matters.
        QImage picture(260, 180, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(10, 20, 240, 30);
        painter.drawEllipse(20, 50, 90, 70);
        painter.fillRect(140, 60, 60, 60, Qt::black);
        painter.fillRect(0, 140, 260, 30, QColor(150, 150, 150));
        painter.end();
        picturePath = dir.path() + "/figure.bmp";
        // An assertion failure in `SetUp` stops the test before its body runs, so no test ever
        // runs without the picture.
        ASSERT_TRUE(picture.save(picturePath, "BMP"));
    }
    // Returns a std::string path because the file helpers used below take std::string.
    std::string Out(const char* name) { return dir.path().toStdString() + "/" + name; }

    QTemporaryDir dir;
    QString picturePath;
};

TEST_F(VixoConvert, OptionsReachTheAnalysisAsTheWindowWouldSetThem) {
    const struct {
        QStringList args;
        KelmoSettings settings;
        int ratio;
        // The area is inclusive. The 260 x 180 picture gives {0, 0, 259, 179}, and at ratio 50 it
        // is 130 x 90, giving {0, 0, 129, 89}.
        KelmoArea area;  // left, top, right, bottom
    } cases[] = {
        {{}, KelmoSettings{}, 100, {0, 0, 259, 179}},
        {{"--type", "0", "--kind", "L", "--interval", "8", "--sensitivity", "2"},
         KelmoSettings{0, 1, 8, 2, false, false},
         100,
         {0, 0, 259, 179}},
        {{"--type", "2", "--kind", "hidden", "--paper", "B5", "--landscape", "--ratio", "50"},
         KelmoSettings{2, 3, 6, 4, true, true},
         50,
         {0, 0, 129, 89}},
        {{"--area", "200,150,20,10", "--kind", "LL"},
         KelmoSettings{1, 3, 6, 3, false, false},
         100,
         {20, 10, 200, 150}},
    };
    for (const auto& c : cases) {
        const std::string out = Out("out.svxo");
        QStringList args = {"convert", picturePath, "-o", QString::fromStdString(out)};
        args += c.args;
        auto run = RunVixo(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string written;
        ASSERT_TRUE(ReadWholeFile(out, written));

        QImage picture;
        QString error;
        ASSERT_TRUE(LoadConverterPicture(picturePath, picture, error));
        KelmoAnalysis analysis;
        // Scaling comes before the analysis, and the case's area is taken on the scaled picture.
        ASSERT_TRUE(analysis.PictureConversion(ScalePicture(picture, c.ratio), c.area, c.settings));
        EXPECT_EQ(written, ConverterDocument(analysis.Grid(), c.settings))
            << args.join(' ').toStdString();
        // A document of more than 20 bytes shows the conversion found dots, not only a header.
        EXPECT_GT(written.size(), 20u);
        // Removing the file keeps the next case from passing on a document left by this one.
        RemoveFile(out);
    }
}

TEST_F(VixoConvert, ClipboardGoesToTheSharedFolder) {
    test::TempHome home;
    // The temporary home's path is passed to the run, and the clipboard file is then read from
    // that folder.
    auto run = RunVixo({"convert", picturePath, "--clipboard", "--kind", "L", "--landscape"},
                       QString::fromStdString(home.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string clip;
    ASSERT_TRUE(ReadWholeFile(home.File("Vixo_NQ_Clip.tmp"), clip));
    ASSERT_GT(clip.size(), 5u);
    // The clipboard text is checked only for its shape: it starts with '3', the rest is a multiple
    // of 4 characters long, and it has no line break.
    EXPECT_EQ(clip[0], '3');
    EXPECT_EQ((clip.size() - 1) % 4, 0u);
    EXPECT_EQ(clip.find('\n'), std::string::npos);
}

// Values the command line refuses are usage errors (status 2); pictures that cannot be used
// are failures (status 1) named "vixo convert: FILE: reason".
TEST_F(VixoConvert, RefusesBadOptionsAndPictures) {
    // Three files that cannot be used: text that is not a picture, an empty .jpg, and a .jpeg
    // whose content must be reported as a damaged jpeg.
    QFile notes(dir.path() + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("root:x:0:0:root:/root:/bin/bash\n");
    notes.close();
    QFile empty(dir.path() + "/empty.jpg");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile junk(dir.path() + "/junk.jpeg");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\xFF\xD8\xFF\xE0 damaged");
    junk.close();
    // A JPEG cut short: its decoder would fill the rest with grey and say so only on stderr.
    const QString whole = dir.path() + "/whole.jpg";
    ASSERT_TRUE(QImage(picturePath).save(whole, "JPEG"));
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    QFile half(dir.path() + "/half.jpg");
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    // `chopped` drops the given number of bytes from the end, so the second half is lost. For
    // example, a 10 000 byte JPEG leaves the first 5 000 bytes.
    half.write(wholeFile.readAll().chopped(wholeFile.size() / 2));
    half.close();
    const QString out = QString::fromStdString(Out("bad.svxo"));
    // The folder keeps its trailing "/", so each expected message is the full path followed by the
    // reason.
    const QString folder = dir.path() + "/";
    const std::string named = folder.toStdString();

    const struct {
        QStringList args;
        int status;
        std::string message;
    } cases[] = {
        {{picturePath, "-o", out, "--type", "3"}, 2, "--type"},
        {{picturePath, "-o", out, "--sensitivity", "0"}, 2, "--sensitivity"},
        {{picturePath, "-o", out, "--interval", "13"}, 2, "--interval"},
        {{picturePath, "-o", out, "--interval", "6x"}, 2, "--interval"},
        {{picturePath, "-o", out, "--kind", "XL"}, 2, "--kind"},
        {{picturePath, "-o", out, "--paper", "A3"}, 2, "--paper"},
        {{picturePath, "-o", out, "--ratio", "25"}, 2, "--ratio"},
        {{picturePath, "-o", out, "--area", "1,2,3"}, 2, "--area"},
        {{picturePath}, 2, "give -o OUT.svxo, --clipboard, or both"},
        {{picturePath, "-o", out, "--area", "0,0,260,10"}, 1, "outside the picture"},
        {{picturePath, "-o", out, "--ratio", "300", "--area", "0,0,601,10"},
         1,
         "larger than the paper"},
        {{folder + "notes.txt", "-o", out}, 1, named + "notes.txt: not a picture"},
        {{folder + "empty.jpg", "-o", out}, 1, named + "empty.jpg: not a picture"},
        {{folder + "junk.jpeg", "-o", out}, 1, named + "junk.jpeg: damaged jpeg picture"},
        {{folder + "none.bmp", "-o", out}, 1, named + "none.bmp: No such file or directory"},
        {{folder + "half.jpg", "-o", out}, 1, named + "half.jpg: damaged jpeg picture"},
        {{dir.path(), "-o", out}, 1, ": Is a directory"},
        {{"/dev/zero", "-o", out}, 1, "/dev/zero: not a regular file"},
    };
    for (const auto& c : cases) {
        auto run = RunVixo(QStringList{"convert"} + c.args);
        EXPECT_EQ(run.exitCode, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Every refusal, whether a usage error or a failure, must start with "vixo convert: ".
        EXPECT_EQ(run.err.rfind("vixo convert: ", 0), 0u) << run.err;
        EXPECT_FALSE(FileExists(Out("bad.svxo"))) << c.message;
    }
}

// The picture scaled for the ratio counts against the same limit as loading it: a ratio that
// would pass it is refused, naming the size. The limit is lowered to 1 MB for the run (the
// picture then holds at most 262 144 pixels), so that the test needs no large picture.
TEST_F(VixoConvert, RatioBeyondThePictureLimitIsRefused) {
    const QByteArray previous = qgetenv("QT_IMAGEIO_MAXALLOC");
    // The value is changed in this process's environment for the runs below and put back at the
    // end. Only EXPECTs are used in the loop, so the restore is always reached.
    qputenv("QT_IMAGEIO_MAXALLOC", "1");
    const struct {
        const char* ratio;
        int exitCode;
        const char* message;
    } cases[] = {
        {"200", 0, ""},  // 520 x 360
        {"300", 1, "At 300 % the picture would be 780 x 540 pixels, too large to convert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const std::string out = Out("scaled.svxo");
        // Clearing the path first lets the existence check below tell apart what this run wrote.
        RemoveFile(out);
        auto run = RunVixo(
            {"convert", picturePath, "-o", QString::fromStdString(out), "--ratio", c.ratio});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // For the successful case the message is empty, and finding an empty string always
        // succeeds, so only the status and the file are checked.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(FileExists(out), c.exitCode == 0);
    }
    qputenv("QT_IMAGEIO_MAXALLOC", previous);
}

}  // namespace
}  // namespace vixo
