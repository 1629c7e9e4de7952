// The conventions of the shell that every subcommand keeps: "-" for standard input and output,
// the spellings of the output option, what is not a document refused with the reason, new
// files under the umask, picture formats by suffix (out) and by content (in).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;
using test::RunVixoWithInput;

// Each test gets a fresh temporary folder holding one input of each kind: a dot document, a draw
// script, a text file that is no document, a mark set, a PNG picture and an SVG drawing. The tests
// run the vixo executable on them and compare what comes out.
class ShellConventions : public ::testing::Test {
protected:
    void SetUp() override {
        // Every path below is built inside dir, so without it nothing else can work.
        ASSERT_TRUE(dir.isValid());
        document = Write("doc.svxo", "VIXOA4,10,60\r\n2AKOYALOY\r\n3AAbY\r\n4JJJJ");
        script = Write("dots.vxs", "line 10 10 200 40\nbraille 0 100 ab\n");
        passwords = Write("passwd", "root:x:0:0:root:/root:/bin/bash\n");
        std::string marks;
        // 50000 space-separated values, all 0 except the one at index 1234, which is 2.
        for (int i = 0; i < 50000; ++i) marks += i == 1234 ? "2 " : "0 ";
        markSet = Write("set.stzk", marks);
        // A white picture with a black rectangle, so converting it gives some dots rather than an
        // empty page.
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(20, 20, 60, 40, Qt::black);
        painter.end();
        this->picture = Path("picture.png");
        ASSERT_TRUE(picture.save(this->picture, "PNG"));
        // The drawing starts with a UTF-8 byte order mark, an XML declaration and a comment, so
        // detecting SVG by content has to see past them.
        drawing = Write("drawing.svg",
                        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a square -->\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" "
                        "height=\"100mm\" viewBox=\"0 0 100 100\"><rect x=\"10\" y=\"10\" "
                        "width=\"50\" height=\"50\" fill=\"none\" stroke=\"black\"/></svg>\n");
    }

    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // A failed write is recorded, but the path is still returned so the test can go on.
    QString Write(const QString& name, const std::string& text) {
        EXPECT_TRUE(WriteFileAtomically(Path(name).toStdString(), text));
        return Path(name);
    }
    // An unreadable or missing file gives an empty array, so two missing files compare equal.
    // Comparisons guard against that with an emptiness check.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Only the permission bits are kept; file type and setuid bits are masked off. A failed stat
    // gives 0, which matches none of the expected modes.
    static unsigned Mode(const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    QTemporaryDir dir;
    QString document, script, passwords, markSet, picture, drawing;
};

// Each command given "-" reads standard input and does what it does with the file.
TEST_F(ShellConventions, DashReadsStandardInput) {
    // Each case runs once fed from standard input and once from the file itself. Standard output
    // must match, and so must any written file, each run writing to its own name.
    const struct {
        QStringList fromInput;  // with "-" and, where it writes one, the output last
        QStringList fromFile;   // the same with the file and another output
        QString input;          // the file whose bytes go to standard input
    } cases[] = {
        {{"info", "--json", "-"}, {"info", "--json", document}, document},
        {{"decode", "-"}, {"decode", document}, document},
        {{"compare", document, "-"}, {"compare", document, document}, document},
        {{"marks", "-"}, {"marks", markSet}, markSet},
        {{"render", "-", "-o", Path("in.png")},
         {"render", document, "-o", Path("file.png")},
         document},
        {{"convert", "-", "-o", Path("in.out")},
         {"convert", picture, "-o", Path("file.out")},
         picture},
        // An SVG drawing on standard input is told from a picture by its content.
        {{"convert", "-", "-o", Path("in-svg.out")},
         {"convert", drawing, "-o", Path("file-svg.out")},
         drawing},
        {{"draw", "-", "-o", Path("in.out")}, {"draw", script, "-o", Path("file.out")}, script},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromInput.join(' ').toStdString());
        const auto fromInput = RunVixoWithInput(c.fromInput, Bytes(c.input));
        const auto fromFile = RunVixo(c.fromFile);
        // If the file run fails, comparing it with the standard-input run proves nothing, so the
        // case stops here.
        ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
        EXPECT_EQ(fromInput.out, fromFile.out);
        // By the layout of the cases, the output path is the last argument.
        if (c.fromInput.contains("-o")) {
            const QString fromInputOut = c.fromInput.last();
            const QString fromFileOut = c.fromFile.last();
            // Without this check, two runs that both wrote nothing would count as equal.
            EXPECT_FALSE(Bytes(fromFileOut).isEmpty());
            EXPECT_EQ(Bytes(fromInputOut), Bytes(fromFileOut));
            // Later cases reuse the names in.out and file.out, so each pair is removed before the
            // next case runs.
            QFile::remove(fromInputOut);
            QFile::remove(fromFileOut);
        }
    }
    // print reads its document from standard input among the files.
    const auto printed =
        RunVixoWithInput({"print", document, "-", "-o", Path("out.pdf")}, Bytes(document));
    // print gets two documents, the second from standard input. The trailing newline in "/Type
    // /Page\n" keeps "/Type /Pages" out of the count, so 2 means two pages.
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(Bytes(Path("out.pdf")).count("/Type /Page\n"), 2);
}

// -o - writes the one output file to standard output, and nothing else goes there; the status
// lines stay on stderr.
TEST_F(ShellConventions, DashOutputWritesOnlyTheDataToStandardOutput) {
    // Each command runs once writing to a file and once to "-". Standard output must hold exactly
    // the file's bytes.
    const struct {
        QStringList toOutput;
        QStringList toFile;
    } cases[] = {
        {{"render", document, "-o", "-"}, {"render", document, "-o", Path("file.png")}},
        {{"convert", picture, "-o", "-"}, {"convert", picture, "-o", Path("file.svxo")}},
        {{"draw", script, "-o", "-"}, {"draw", script, "-o", Path("file.svxo")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toOutput.join(' ').toStdString());
        const auto toFile = RunVixo(c.toFile);
        ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
        // A run that writes to a file leaves standard output empty, so nothing else can mix into
        // the data when it goes to "-".
        EXPECT_EQ(toFile.out, "");
        const auto toOutput = RunVixo(c.toOutput);
        EXPECT_EQ(toOutput.exitCode, 0) << toOutput.err;
        EXPECT_EQ(QByteArray::fromStdString(toOutput.out), Bytes(c.toFile.last()));
        // "-" must never be taken as a file name in the working folder.
        EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
    }
    const auto pdf = RunVixo({"print", document, "-o", "-"});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err;
    // rfind from position 0 tests for a prefix: the output must start as a PDF and contain its end
    // marker.
    EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.out.find("%%EOF"), std::string::npos);
    // --quiet leaves standard error to the faults.
    const auto quiet = RunVixo({"draw", "--quiet", script, "-o", Path("quiet.svxo")});
    // --quiet may come between the subcommand and its arguments.
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(ShellConventions, EverySpellingOfTheOutputOptionWrites) {
    const QString out = Path("out.png");
    ASSERT_EQ(RunVixo({"render", document, "-o", Path("reference.png")}).exitCode, 0);
    // Separate, attached, long, and long with "=". Each must give bytes equal to the reference,
    // and each file is removed after its check, so a spelling that writes nothing fails against
    // the reference.
    const QStringList spellings[] = {
        {"-o", out}, {"-o" + out}, {"--output", out}, {"--output=" + out}};
    for (const QStringList& spelling : spellings) {
        SCOPED_TRACE(spelling.join(' ').toStdString());
        const auto run = RunVixo(QStringList{"render", document} + spelling);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Bytes(out), Bytes(Path("reference.png")));
        EXPECT_TRUE(QFile::remove(out));
    }
    // After "--", "-ofile" is a file name.
    const auto ended = RunVixo({"render", "-o", out, "--", "-o" + document});
    // After "--", "-o" followed by the document's path is read as a file name, which does not
    // exist, so the run fails with status 1 and names that file.
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.err.find("-o" + document.toStdString() + ": No such file"), std::string::npos)
        << ended.err;
}

// Whatever is not a dot document is refused with the reason, by every reader, from a file or
// from standard input.
TEST_F(ShellConventions, WhatIsNoDocumentIsRefusedWithTheReason) {
    const QString empty = Write("empty.svxo", "");
    // Each input is given to every reader, and each reader must refuse it with this exact reason
    // after the path.
    const struct {
        QString file;
        std::string reason;
    } inputs[] = {
        {passwords, "not a dot document (no VIXOA4 or VIXOB5 header)"},
        {picture, "not a dot document (no VIXOA4 or VIXOB5 header)"},
        {empty, "empty, not a dot document"},
        {dir.path(), "Is a directory"},
        {"/dev/zero", "not a regular file"},
        {Path("none.svxo"), "No such file or directory"},
    };
    for (const auto& input : inputs) {
        // compare already uses status 1 for pages that differ, so its failures use 2.
        const struct {
            QStringList arguments;
            int status;
        } commands[] = {
            {{"info", input.file}, 1},
            {{"render", input.file, "-o", Path("out.png")}, 1},
            {{"decode", input.file}, 1},
            {{"print", input.file, "-o", Path("out.pdf")}, 1},
            {{"draw", script, "--from", input.file, "-o", Path("out.svxo")}, 1},
            // compare gives 1 to pages that differ: trouble is 2.
            {{"compare", document, input.file}, 2},
        };
        for (const auto& c : commands) {
            SCOPED_TRACE(c.arguments.join(' ').toStdString());
            const auto run = RunVixo(c.arguments);
            EXPECT_EQ(run.exitCode, c.status);
            EXPECT_EQ(run.out, "");
            const std::string message = input.file.toStdString() + ": " + input.reason;
            // Each refusal starts with "vixo", the subcommand and a colon, and then carries "path:
            // reason" somewhere in the text.
            EXPECT_EQ(run.err.rfind("vixo " + c.arguments[0].toStdString() + ": ", 0), 0u)
                << run.err;
            EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        }
        // None of the refused commands may leave an output behind.
        EXPECT_FALSE(QFile::exists(Path("out.png")));
        EXPECT_FALSE(QFile::exists(Path("out.pdf")));
        EXPECT_FALSE(QFile::exists(Path("out.svxo")));
    }
    const auto fromInput = RunVixoWithInput({"info", "-"}, Bytes(passwords));
    EXPECT_EQ(fromInput.exitCode, 1);
    // From standard input, the reported name is "-".
    EXPECT_EQ(fromInput.err, "vixo info: -: not a dot document (no VIXOA4 or VIXOB5 header)\n");
}

TEST_F(ShellConventions, NewFilesHonourTheUmaskAndReplacedFilesKeepTheirMode) {
    // A new file gets 0666 with the umask's bits cleared: 077 gives 0600, 022 gives 0644, 002
    // gives 0664.
    const struct {
        int umask;
        unsigned mode;
    } cases[] = {{077, 0600}, {022, 0644}, {002, 0664}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        // The folder is recreated for each umask, so every output is new rather than a
        // replacement.
        QDir(Path("new")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Path("new")));
        const QString png = Path("new/page.png");
        const QString drawn = Path("new/drawn.svxo");
        const QString converted = Path("new/converted.svxo");
        const QStringList runs[] = {{"render", document, "-o", png},
                                    {"draw", script, "-o", drawn},
                                    {"convert", picture, "-o", converted}};
        for (const QStringList& arguments : runs) {
            const auto run = RunVixoWithInput(arguments, {}, c.umask);
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        // chopped(4) drops "svxo" from drawn.svxo, giving drawn.sezi. The second file that draw
        // writes beside its output must follow the umask too.
        for (const QString& file : {png, drawn, drawn.chopped(4) + "sezi", converted}) {
            EXPECT_EQ(Mode(file), c.mode) << file.toStdString();
        }
    }
    // A file that is replaced keeps the mode it had, whatever the umask.
    const QString kept = Path("kept.png");
    ASSERT_EQ(RunVixo({"render", document, "-o", kept}).exitCode, 0);
    // 0646 gives others write access but not the group, which no umask on 0666 can produce.
    // Keeping it can only mean the old mode was carried over.
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther |
                                                QFile::WriteOther));
    // Under umask 077 a new file would get 0600, so 0646 afterwards shows the file kept its old
    // mode.
    const auto replaced =
        RunVixoWithInput({"render", document, "-o", kept, "--zoom", "50"}, {}, 077);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(Mode(kept), 0646u);
}

// The output picture's format follows its suffix; the converter then reads each of them by
// its content.
TEST_F(ShellConventions, PictureFormatsBySuffixOutAndByContentIn) {
    // The expected prefixes are the PNG, JPEG and BMP file signatures. The suffix is matched
    // without regard to case (JPG), and a name with no suffix gets PNG.
    const struct {
        const char* name;
        QByteArray magic;
    } cases[] = {
        {"page.png", "\x89PNG"}, {"page.JPG", "\xFF\xD8\xFF"}, {"page.jpeg", "\xFF\xD8\xFF"},
        {"page.bmp", "BM"},      {"page", "\x89PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = RunVixo({"render", document, "-o", Path(c.name), "--zoom", "50"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(Bytes(Path(c.name)).startsWith(c.magic));
        // Named as something else, read by what it holds.
        ASSERT_TRUE(QFile::rename(Path(c.name), Path("picture.dat")));
        const auto converted = RunVixo({"convert", Path("picture.dat"), "-o", Path("dots.svxo")});
        EXPECT_EQ(converted.exitCode, 0) << converted.err;
        EXPECT_TRUE(QFile::remove(Path("picture.dat")));
    }
    // An unknown suffix is a usage error, status 2, and no file is written.
    const auto unknown = RunVixo({"render", document, "-o", Path("page.xyz")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("no picture format for the suffix"), std::string::npos)
        << unknown.err;
    EXPECT_FALSE(QFile::exists(Path("page.xyz")));
    // --size scales the page down to fit, as a thumbnail.
    const auto small = RunVixo({"render", document, "-o", Path("small.png"), "--size", "128"});
    // --size 128 scales the page so that its longer side is 128 pixels.
    ASSERT_EQ(small.exitCode, 0) << small.err;
    const QImage thumbnail(Path("small.png"));
    EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 128);
}

}  // namespace
}  // namespace vixo
