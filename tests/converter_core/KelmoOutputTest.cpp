/*
 * Tests the converter's output and picture loading: save names and captions, the text document and
 * clipboard strings built from a dot grid, the files the writers leave on disk, tactile printing
 * of the grid, and the loader and scaler for picture files. Grids are made on the heap, filled
 * with zero and given a few dots, so every expected string follows from those dots alone. Picture
 * tests write real files into a temporary directory and then cut or rewrite their bytes, so each
 * refusal and its message can be checked case by case. Memory is checked in two ways: by measuring
 * peak growth and by lowering Qt's reader allocation limit.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "PeakMemory.h"
#include "RecordingCanvas.h"
#include "TactilePrint.h"
#include "TextFile.h"

namespace vixo {
namespace {

// The extension is added unless the name already ends in it, all lower case or all upper case; a
// mixed spelling such as ".Svxo" counts as no extension and gets a second one.
TEST(KelmoOutput, SaveNameGetsTheExtensionUnlessItHoldsOneOfTwoSpellings) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"/d/map", "/d/map.svxo"},
                 {"/d/map.SVXO", "/d/map.SVXO"},
                 {"/d/map.svxo", "/d/map.svxo"},
                 {"/d/map.Svxo", "/d/map.Svxo.svxo"}};
    for (const auto& c : cases) EXPECT_EQ(SvxoSaveName(c.typed), QString(c.saved)) << c.typed;
}

TEST(KelmoOutput, CaptionsNameThePictureAndTheSavedFile) {
    const QString base = KelmoPictureCaption("cat.bmp");
    // The caption holds two ideographic spaces (U+3000), so the expected text is built with
    // fromUtf8 to compare them exactly.
    EXPECT_EQ(base, QString::fromUtf8(" Kelmo NQ  ver.1.00\u3000\u3000   [ cat.bmp ]"));
    // The saved caption is appended to the picture caption, so it must be built from that
    // caption's result.
    EXPECT_EQ(KelmoSavedCaption(base, "cat.svxo"), base + "   -->   [ cat.svxo ]");
}

TEST(KelmoOutput, DocumentAndClipboardOfAGrid) {
    auto grid = std::make_unique<ConverterGrid>();
    // Each column is zeroed, so only the four dots set next exist in the grid.
    for (auto& column : *grid) column.fill(0);
    (*grid)[27][0] = kDotM;
    (*grid)[28][0] = kDotM;
    (*grid)[1][2] = kDotL;
    (*grid)[0][3] = kDotM;
    KelmoSettings settings;
    // The last number in the header follows the dots: it is 3 here, where the lowest dot is in row
    // 3, and 899 for the empty grid below. Rows are joined by \r\n, with none after the last row.
    EXPECT_EQ(ConverterDocument(*grid, settings), "VIXOA4,0,3\r\n2AA@@AB@@\r\n3@A@B\r\n2@@@C");
    settings.b5 = true;
    EXPECT_EQ(ConverterDocument(*grid, settings).substr(0, 11), "VIXOB5,0,3\r");
    // With a width of 30, the dots in columns 27 and 28 of row 0 lie inside the area. With 10,
    // they fall outside, and only the dots at (1, 2) and (0, 3) remain.
    EXPECT_EQ(ConverterClipboard(*grid, '3', KelmoSettings{}, 30, 5), "3AA@@AB@@@A@B@@@C");
    // The clipboard only walks the converted area.
    EXPECT_EQ(ConverterClipboard(*grid, '2', KelmoSettings{}, 10, 5), "2@A@B@@@C");

    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/out.svxo";
    // The writers tell how many dots they wrote: the clipboard only those of the area.
    EXPECT_EQ(SaveConverterDocument(path, *grid, KelmoSettings{}), 4);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    // The file must equal the returned string, so the \r\n separators reach the disk unchanged.
    EXPECT_EQ(text, ConverterDocument(*grid, KelmoSettings{}));
    // A path in a directory that does not exist makes the writer return zero.
    EXPECT_FALSE(SaveConverterDocument(dir.path().toStdString() + "/missing/out.svxo", *grid,
                                       KelmoSettings{}));
    const std::string clip = dir.path().toStdString() + "/clip.tmp";
    EXPECT_EQ(WriteConverterClipboard(clip, *grid, '2', KelmoSettings{}, 10, 5), 2);
    ASSERT_TRUE(ReadWholeFile(clip, text));
    EXPECT_EQ(text, "2@A@B@@@C");
    EXPECT_FALSE(WriteConverterClipboard(dir.path().toStdString() + "/missing/clip.tmp", *grid, '2',
                                         KelmoSettings{}, 10, 5));
}

TEST(KelmoOutput, EmptyGridIsTheHeaderOnly) {
    auto grid = std::make_unique<ConverterGrid>();
    for (auto& column : *grid) column.fill(0);
    // An empty grid gives the header alone, with no line break after it.
    EXPECT_EQ(ConverterDocument(*grid, KelmoSettings{}), "VIXOA4,0,899");
}

TEST(TactilePrint, ConverterPrintsItsWholeGridOncePerCopy) {
    auto grid = std::make_unique<ConverterGrid>();
    for (auto& column : *grid) column.fill(0);
    (*grid)[0][0] = kDotS;
    (*grid)[599][899] = kDotM;
    (*grid)[10][10] = kDotHidden;
    test::RecordingCanvas canvas;
    TactileSheets sheets(canvas, 600);
    // Two copies are printed. The recording canvas keeps each sheet's discs, so two equal sheets
    // with one page break between them are expected.
    PrintConverterGrid(*grid, 2, sheets);
    // The last cell of the grid prints whatever the paper; hidden dots never do.
    const std::vector<TactileDisc> sheet{{552, 581, 568, 597},
                                         TactileDiscAt(599, 899, kDotM, 600).value()};
    EXPECT_EQ(canvas.pageBreaks, 1);
    EXPECT_EQ(canvas.sheets, (std::vector<std::vector<TactileDisc>>{sheet, sheet}));
}

class PictureFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) { return dir.path() + "/" + name; }
    QTemporaryDir dir;
};

// The content tells the format, whatever the name says; what is no picture is refused with
// its name in the message and a reason for the command line.
TEST_F(PictureFiles, ContentDecidesTheLoader) {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    // The names mislead on purpose: a suffix in odd case, a double suffix, a bitmap named as a
    // JPEG, and no suffix at all. Only the content can tell the loader the format.
    ASSERT_TRUE(image.save(Path("a.Bmp"), "BMP"));
    ASSERT_TRUE(image.save(Path("b.JPG"), "JPEG"));
    ASSERT_TRUE(image.save(Path("c.png"), "PNG"));
    ASSERT_TRUE(image.save(Path("d.bmp.txt"), "BMP"));
    ASSERT_TRUE(image.save(Path("e.jpeg"), "BMP"));  // a bitmap named as a JPEG
    ASSERT_TRUE(image.save(Path("f"), "PNG"));        // no suffix at all
    // This file has a bitmap name but holds plain text, so only a check of its content can refuse
    // it.
    QFile text(Path("g.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("root:x:0:0:root:/root:/bin/bash\n");
    text.close();

    const struct {
        const char* name;
        bool loads;
        const char* reason;
    } cases[] = {{"a.Bmp", true, ""},
                 {"b.JPG", true, ""},
                 {"c.png", true, ""},
                 {"d.bmp.txt", true, ""},
                 {"e.jpeg", true, ""},
                 {"f", true, ""},
                 {"g.bmp", false, "not a picture in a format the converter reads"},
                 {"missing.bmp", false, "No such file or directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture;
        QString error;
        QString reason;
        EXPECT_EQ(LoadConverterPicture(Path(c.name), picture, error, &reason), c.loads);
        if (c.loads) {
            EXPECT_EQ(picture.size(), QSize(7, 5));
            // Every loaded picture comes back as Format_RGB32.
            EXPECT_EQ(picture.format(), QImage::Format_RGB32);
            // JPEG is lossy; the others keep the colour.
            if (QString(c.name) != "b.JPG") EXPECT_EQ(picture.pixel(3, 2), qRgb(10, 20, 30));
        } else {
            EXPECT_TRUE(picture.isNull());
            // A refused load leaves the picture null and names the file in the message. The
            // separate reason is the shorter text meant for the command line.
            EXPECT_TRUE(error.contains(QString(c.name))) << error.toStdString();
            EXPECT_EQ(reason.toStdString(), c.reason);
        }
    }
}

TEST_F(PictureFiles, DamagedAndEmptyFilesAreRefused) {
    QImage keep(3, 3, QImage::Format_RGB32);
    keep.fill(Qt::red);
    for (const char* name : {"empty.jpg", "empty.bmp", "junk.jpeg", "junk.bmp"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QString(name).startsWith("junk"))
            file.write("\xFF\xD8 this is not a picture at all", 31);
        file.close();
        // The picture starts as the red 3 x 3 one, so the check below proves that a refusal leaves
        // the caller's picture untouched.
        QImage picture = keep;
        QString error;
        EXPECT_FALSE(LoadConverterPicture(Path(name), picture, error)) << name;
        EXPECT_EQ(picture, keep);
        EXPECT_FALSE(error.isEmpty());
    }
}

// Damage the decoders read past with only a warning: a JPEG cut short, a bitmap whose data
// offset or length lies. Each gets the damaged-file message and no picture.
TEST_F(PictureFiles, DamageTheDecoderReadsPastIsRefused) {
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y) {
        // Each pixel differs, so the saved files hold real image data to cut or falsify.
        for (int x = 0; x < 300; ++x) image.setPixel(x, y, qRgb(x, y, x ^ y));
    }
    ASSERT_TRUE(image.save(Path("whole.jpg"), "JPEG"));
    ASSERT_TRUE(image.save(Path("whole.bmp"), "BMP"));
    const auto bytes = [this](const char* name) {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const auto write = [this](const char* name, const QByteArray& data) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    const QByteArray jpeg = bytes("whole.jpg");
    const QByteArray bmp = bytes("whole.bmp");
    const auto withOffset = [&bmp](quint32 offset) {
        QByteArray lying = bmp;
        // This overwrites the 32-bit little-endian pixel-data offset at byte 10 of the bitmap file
        // header.
        qToLittleEndian(offset, lying.data() + 10);
        return lying;
    };
    write("half.jpg", jpeg.left(jpeg.size() / 2));
    // The offsets point past the end of the file, past where the data really starts (54 bytes of
    // headers plus 4000), or into the headers themselves. The short file loses only its last byte.
    write("beyond.bmp", withOffset(quint32(bmp.size()) + 1000));
    write("late.bmp", withOffset(54 + 4000));
    write("intoheader.bmp", withOffset(20));
    write("short.bmp", bmp.left(bmp.size() - 1));

    for (const char* name : {"half.jpg", "beyond.bmp", "late.bmp", "intoheader.bmp", "short.bmp"}) {
        SCOPED_TRACE(name);
        QImage picture;
        QString error;
        EXPECT_FALSE(LoadConverterPicture(Path(name), picture, error));
        EXPECT_TRUE(picture.isNull());
        // Every kind of damage gives the same message, which names the file.
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("Can not read the graphics file '%1'.").arg(name).toStdString());
    }
    // The undamaged originals must still load, so the refusals above come from the damage alone.
    for (const char* name : {"whole.jpg", "whole.bmp"}) {
        QImage picture;
        QString error;
        EXPECT_TRUE(LoadConverterPicture(Path(name), picture, error)) << name;
    }
}

// A picture (or a header that claims one) too large for the reader's memory limit is refused
// before its pixels are read, saying so.
TEST_F(PictureFiles, TooLargePicturesAreRefusedInLittleMemory) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(Path("small.jpg"), "JPEG"));
    ASSERT_TRUE(image.save(Path("small.bmp"), "BMP"));
    const auto claim = [this](const char* from, const char* to, int width, int height) {
        QFile in(Path(from));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray data = in.readAll();
        if (data.startsWith("BM")) {
            // The bitmap info header stores the width at byte 18 and the height at byte 22, each
            // as signed 32-bit little-endian.
            qToLittleEndian(qint32(width), data.data() + 18);
            qToLittleEndian(qint32(height), data.data() + 22);
        } else {
            // The frame header (baseline or progressive): height, then width, big-endian.
            qsizetype sof = data.indexOf("\xFF\xC0");
            if (sof < 0) sof = data.indexOf("\xFF\xC2");
            EXPECT_GT(sof, 0);
            // After the two-byte marker come a two-byte length and a one-byte precision. That puts
            // the height at offset 5 and the width at offset 7, each 16 bits big-endian.
            qToBigEndian(quint16(height), data.data() + sof + 5);
            qToBigEndian(quint16(width), data.data() + sof + 7);
        }
        QFile out(Path(to));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
    };
    // Only the claimed size changes; the pixel data stays that of the 16 x 16 picture.
    claim("small.jpg", "big.jpg", 20000, 20000);
    claim("small.jpg", "huge.jpg", 60000, 60000);
    claim("small.bmp", "huge.bmp", 60000, 60000);
    for (const auto& [name, size] : {std::pair{"big.jpg", "20000 x 20000"},
                                     {"huge.jpg", "60000 x 60000"},
                                     {"huge.bmp", "60000 x 60000"}}) {
        SCOPED_TRACE(name);
        QImage picture;
        QString error;
        const long growth = test::PeakGrowthKiB(
            [&] { EXPECT_FALSE(LoadConverterPicture(Path(name), picture, error)); });
        // The growth is in KiB, so the bound is 16 MiB. That is far below the memory the claimed
        // pixels would need, which shows the refusal happens before any pixels are read.
        EXPECT_LT(growth, 16 * 1024);
        EXPECT_EQ(error.toStdString(), QStringLiteral("The graphics file '%1' holds a picture too "
                                                      "large to convert (%2 pixels).")
                                           .arg(name, size)
                                           .toStdString());
    }
}

TEST(PictureScale, RatioScalesByIntegerDivision) {
    QImage picture(101, 33, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_EQ(ScalePicture(picture, 100).size(), QSize(101, 33));
    // Each side is multiplied by the ratio and divided by 100, rounding down: 33 * 30 / 100 = 9,
    // 101 * 250 / 100 = 252 and 33 * 250 / 100 = 82.
    EXPECT_EQ(ScalePicture(picture, 30).size(), QSize(30, 9));
    EXPECT_EQ(ScalePicture(picture, 250).size(), QSize(252, 82));
    // At 30 % a 2 x 2 picture becomes 0 x 0, which gives a null image.
    EXPECT_TRUE(ScalePicture(QImage(2, 2, QImage::Format_RGB32), 30).isNull());
}

// The scaled picture counts against the loading limit: at 1 MB, 262 144 pixels.
TEST(PictureScale, RatioPastThePictureLimitIsRefusedNamingTheSize) {
    // The allocation limit applies to the whole process, so it is saved here and restored after
    // the cases.
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const struct {
        int ratio;
        QSize size;  // empty: refused
        const char* error;
    } cases[] = {
        {100, {400, 400}, ""},
        {128, {512, 512}, ""},  // exactly at the limit
        {129, {}, "At 129 % the picture would be 516 x 516 pixels, too large to convert."},
        {300, {}, "At 300 % the picture would be 1200 x 1200 pixels, too large to convert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        QString error;
        const QImage scaled = ScalePicture(picture, c.ratio, &error);
        if (c.size.isEmpty()) {
            EXPECT_TRUE(scaled.isNull());
            // Only the start of the message is compared, so any text after it is free.
            EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
        } else {
            EXPECT_EQ(scaled.size(), c.size);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        }
    }
    QImageReader::setAllocationLimit(previous);
}

}  // namespace
}  // namespace vixo
