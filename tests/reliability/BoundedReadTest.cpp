// Inputs that are no files of ours: a device that never ends, a pipe that nobody writes to,
// a file far larger than any the programs write. Every reader refuses them at once with a
// reason, and reads what it does read in chunks, never whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DocumentFile.h"
#include "DocumentPrint.h"
#include "FigureRegistry.h"
#include "KelmoPicture.h"
#include "PeakMemory.h"
#include "RunVixo.h"
#include "Settings.h"
#include "TextFile.h"
#include "marks/Marks.h"
#include "tools/ClipboardTools.h"
#include "view/Thumbnails.h"

namespace vixo::test {
namespace {

struct Reader {
    const char* what;
    const char* extension;  // the name the reader expects
    // Reads the file at path; true when it took the file as read.
    std::function<bool(const std::string& path, std::string& reason)> read;
};

std::vector<Reader> Readers() {
    // The pages are large: they live on the heap, one for all readers.
    static const std::shared_ptr<DotPage> page = std::make_shared<DotPage>();
    return {
        {"document", ".svxo",
         [](const std::string& path, std::string& reason) {
             return LoadDocument(*page, path, &reason);
         }},
        {"component paste", ".svxo",
         [](const std::string& path, std::string& reason) {
             AreaBox box;
             return LoadPasteSourceFile(*page, path, true, box, reason) || reason.empty();
         }},
        {"clipboard paste", ".tmp",
         [](const std::string& path, std::string& reason) {
             AreaBox box;
             return LoadPasteSourceFile(*page, path, false, box, reason) || reason.empty();
         }},
        {"reference", ".svxo",
         [](const std::string& path, std::string& reason) {
             bool a4 = false;
             return ReadReferenceFile(*page, path, a4, &reason);
         }},
        {"thumbnail", ".svxo",
         [](const std::string& path, std::string& reason) {
             reason = FileSource(path, kDotFileMaxBytes).Reason();
             return ReadThumbnail(path).readable;
         }},
        {"continuous print", ".svxo",
         [](const std::string& path, std::string& reason) {
             reason = FileSource(path, kDotFileMaxBytes).Reason();
             return ForEachDocumentFile({path}, [](const std::string&, const DotPage&) {
                    }).printedFiles == 1;
         }},
        {"settings", ".ini",
         [](const std::string& path, std::string& reason) {
             Settings settings = DefaultSettings("/home/user/");
             reason = FileSource(path).Reason();
             return ReadSettingsFile(settings, path);
         }},
        {"mark set", ".stzk",
         [](const std::string& path, std::string& reason) {
             MarkSet set{};
             reason = FileSource(path).Reason();
             return ReadMarkFile(path, set);
         }},
        {"converter picture", ".jpg",
         [](const std::string& path, std::string& reason) {
             QImage picture;
             QString error;
             const bool read = LoadConverterPicture(QString::fromStdString(path), picture, error);
             reason = error.toStdString();
             return read;
         }},
    };
}

class BoundedReads : public ::testing::Test {
public:
    std::string Path(const std::string& name) { return dir.path().toStdString() + "/" + name; }
    // A sparse file: as large as asked, without using the disk.
    std::string Large(const std::string& name, qint64 size) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return Path(name);
    }

protected:
    QTemporaryDir dir;
};

TEST_F(BoundedReads, DevicesPipesAndHugeFilesAreRefusedWithAReason) {
    struct Input {
        const char* what;
        std::function<std::string(BoundedReads&, const std::string& name)> make;
        const char* reason;
    } inputs[] = {
        {"/dev/zero",
         [](BoundedReads& t, const std::string& name) {
             QFile::link(QStringLiteral("/dev/zero"), QString::fromStdString(t.Path(name)));
             return t.Path(name);
         },
         "not a regular file"},
        {"a pipe without a writer",
         [](BoundedReads& t, const std::string& name) {
             EXPECT_EQ(::mkfifo(t.Path(name).c_str(), 0600), 0);
             return t.Path(name);
         },
         "not a regular file"},
        {"100 MB of garbage",
         [](BoundedReads& t, const std::string& name) { return t.Large(name, 100 << 20); },
         "larger than 8 MB"},
    };
    int n = 0;
    for (const Input& input : inputs) {
        for (const Reader& reader : Readers()) {
            SCOPED_TRACE(std::string(reader.what) + " of " + input.what);
            // Settings, mark sets and pictures are no dot files: only what is not a file is
            // refused for them; the others stop at the largest dot file.
            const bool dotFile = std::string(reader.extension) != ".ini" &&
                                 std::string(reader.extension) != ".stzk" &&
                                 std::string(reader.extension) != ".jpg";
            if (!dotFile && std::string(input.reason) != "not a regular file") continue;
            const std::string path =
                input.make(*this, "in" + std::to_string(n++) + reader.extension);
            std::string reason;
            bool read = true;
            const long peak = PeakGrowthKiB([&] { read = reader.read(path, reason); });
            EXPECT_FALSE(read);
            EXPECT_NE(reason.find(input.reason), std::string::npos) << reason;
            EXPECT_LT(peak, 4096) << "KiB taken for a refused file";
        }
    }
}

// A dot file just inside the largest size is read in chunks: reading it takes far less
// memory than the file's size. AddressSanitizer keeps every freed chunk a while (its
// quarantine) and pads each allocation, so its builds are allowed twice as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kStreamedPeakKiB = 4096;
#else
constexpr long kStreamedPeakKiB = 2048;
#endif
TEST_F(BoundedReads, LargeDotFilesAreStreamed) {
    // Zero bytes read as records of kind none: a file the readers walk to its end.
    const std::string path = Large("large.svxo", qint64(kDotFileMaxBytes) - 1);
    for (const Reader& reader : Readers()) {
        if (std::string(reader.extension) != ".svxo" && std::string(reader.extension) != ".tmp") {
            continue;
        }
        SCOPED_TRACE(reader.what);
        std::string reason;
        const long peak = PeakGrowthKiB([&] { EXPECT_TRUE(reader.read(path, reason)) << reason; });
        EXPECT_LT(peak, kStreamedPeakKiB) << "KiB taken to read an 8 MB file";
    }
}

// The command-line tool names the file and the reason, and fails.
TEST_F(BoundedReads, CommandsRefuseWhatIsNoFile) {
    const std::string zero = Path("zero.svxo");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QString::fromStdString(zero)));
    const std::string script = Path("paste.vxs");
    {
        QFile file(QString::fromStdString(script));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString("paste-component " + zero + " 100 100\n"));
    }
    const QString z = QString::fromStdString(zero);
    const QString out = QString::fromStdString(Path("out"));
    struct Case {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"info", {"info", z}},
        {"render", {"render", z, "-o", out + ".png"}},
        {"compare", {"compare", z, z}},
        {"print", {"print", z, "-o", out + ".pdf"}},
        {"draw paste-component", {"draw", QString::fromStdString(script), "-o", out + ".svxo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VixoRun run = RunVixo(c.arguments, dir.path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(zero), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.find("not a regular file") != std::string::npos ||
                    run.err.find("cannot read") != std::string::npos)
            << run.err;
    }
}

}  // namespace
}  // namespace vixo::test
