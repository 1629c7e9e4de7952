// A disk that fills up while a file is written: every writer of the programs reports the
// failure, and the file it would have replaced stays as it was, with nothing left beside it.
// The disk is a real one (a small tmpfs), so the failure is the system's own ENOSPC, met in
// the middle of the write.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>
#include <memory>

#include "DocumentFile.h"
#include "DocumentPrint.h"
#include "KelmoOutput.h"
#include "Preferences.h"
#include "PrintJob.h"
#include "RunVixo.h"
#include "Settings.h"
#include "SmallDisk.h"
#include "TextFile.h"
#include "UndoStore.h"
#include "marks/Marks.h"

namespace vixo::test {
namespace {

std::string Read(const std::string& path) {
    std::string text;
    return ReadWholeFile(path, text) ? text : "(missing)";
}

// A page far larger on disk than the room left: ten full rows of dots.
std::unique_ptr<DotPage> CrowdedPage() {
    auto page = std::make_unique<DotPage>();
    page->SetPaperSize(1);
    for (int y = 100; y < 110; ++y) {
        for (int x = 0; x < 600; ++x) page->PutDot(x, y, kPutPlain, 1 + (x + y) % 3);
    }
    page->Registry().RegisterFigure(101, 2, 7, 1, 1, 5, 5, 0, 0, 0);
    return page;
}

struct Writer {
    const char* what;
    const char* file;       // the file it replaces, on the full disk
    const char* companion;  // a second file the write replaces ("" for none)
    // Writes the large content to path; true when the writer reported success.
    std::function<bool(const std::string& path)> write;
};

class FullDisk : public ::testing::Test {
protected:
    // A document to print, on an ordinary disk.
    std::string Document() {
        const std::string path = source.path().toStdString() + "/doc.svxo";
        EXPECT_EQ(SaveDocument(*page, path, false).outcome, SaveOutcome::Written);
        return path;
    }
    // Runs vixo; true when it reported success. A failure must say why, naming the file.
    bool Vixo(const QStringList& arguments, const std::string& out) {
        const VixoRun run = RunVixo(arguments);
        if (run.exitCode == 0) return true;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(out + ": No space left on device"), std::string::npos)
            << run.err;
        return false;
    }

    std::unique_ptr<DotPage> page = CrowdedPage();
    QTemporaryDir source;
};

TEST_F(FullDisk, EveryWriterFailsAndKeepsTheOldFile) {
    auto grid = std::make_unique<ConverterGrid>();
    for (auto& column : *grid) column.fill(0);
    for (int x = 0; x < kConverterColumns; ++x) {
        for (int y = 0; y < 40; ++y) (*grid)[std::size_t(x)][std::size_t(y)] = 2;
    }
    const std::string document = Document();
    const Writer writers[] = {
        {"document and figure file", "doc.svxo", "doc.sezi",
         [&](const std::string& path) {
             return SaveDocument(*page, path, true).outcome == SaveOutcome::Written;
         }},
        {"clipboard", "Vixo_NQ_Clip.tmp", "",
         [&](const std::string& path) {
             return WriteClipboardFromRectangle(*page, {0, 0, 599, 909}, 2, kDotM, false, path);
         }},
        {"component", "part.svxo", "",
         [&](const std::string& path) {
             return WriteComponentFromRectangle(*page, {0, 0, 599, 909}, 2, kDotM, true, path);
         }},
        {"settings", "Vixo_NQ_100_Shokika.ini", "",
         [](const std::string& path) {
             return WriteSettingsFile(DefaultSettings("/home/user/"), path);
         }},
        {"mark set", "marks.stzk", "",
         [](const std::string& path) {
             MarkSet set{};
             for (auto& mark : set) {
                 for (auto& column : mark) column.fill(kDotL);
             }
             return WriteMarkFile(path, set);
         }},
        {"undo snapshot (not synced)", "1.bak", "",
         [&](const std::string& path) {
             return WriteFileAtomically(path, SnapshotText(*page, {}), {}, Durability::Scratch);
         }},
        {"converter document", "converted.svxo", "",
         [&](const std::string& path) {
             return SaveConverterDocument(path, *grid, KelmoSettings{}).has_value();
         }},
        {"converter clipboard", "Vixo_NQ_Clip.tmp", "",
         [&](const std::string& path) {
             return WriteConverterClipboard(path, *grid, '2', KelmoSettings{}, 599, 39).has_value();
         }},
        {"tactile print to PDF", "print.pdf", "",
         [&](const std::string& path) {
             return RunPdfFileJob(
                        path,
                        [](QPdfWriter& writer) {
                            writer.setPageSize(QPageSize(QPageSize::A4));
                            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                        },
                        [&](QPdfWriter& writer) {
                            return RunTactilePrintJob(writer, [&](TactileSheets& sheets) {
                                PrintDocumentPage(*page, 1, sheets);
                            });
                        })
                 .Ok();
         }},
        {"vixo print", "cli.pdf", "",
         [&](const std::string& path) {
             return Vixo(
                 {"print", QString::fromStdString(document), "-o", QString::fromStdString(path)},
                 path);
         }},
        {"vixo print --ink", "ink.pdf", "",
         [&](const std::string& path) {
             return Vixo({"print", "--ink", QString::fromStdString(document), "-o",
                          QString::fromStdString(path)},
                         path);
         }},
        {"vixo render", "page.png", "",
         [&](const std::string& path) {
             // At 200 % with a fine grid: a picture far larger than the room left.
             return Vixo({"render", QString::fromStdString(document), "--zoom", "200", "--grid",
                          "3", "-o", QString::fromStdString(path)},
                         path);
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        SmallDisk disk(1024);
        if (!disk.Mounted()) {
            GTEST_SKIP() << disk.Why();
        }
        const std::string path = disk.File(writer.file);
        const std::string companion = *writer.companion ? disk.File(writer.companion) : "";
        ASSERT_TRUE(WriteFileAtomically(path, "old content"));
        if (!companion.empty()) {
            ASSERT_TRUE(WriteFileAtomically(companion, "old companion"));
        }
        const QStringList before = disk.Names();
        // Less room than any of the contents needs, more than none: the write starts, and
        // the disk fills up in the middle of it.
        ASSERT_TRUE(disk.FillLeaving(8192));

        EXPECT_FALSE(writer.write(path));
        EXPECT_EQ(Read(path), "old content");
        if (!companion.empty()) {
            EXPECT_EQ(Read(companion), "old companion");
        }
        EXPECT_EQ(disk.Names(), before) << "no temporary file, backup or half file is left";
    }
}

// The preferences are laid out by Qt's settings file and written through the same checked
// path: a full disk keeps the old file too.
TEST_F(FullDisk, PreferencesKeepTheOldFile) {
    SmallDisk disk(1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Why();
    }
    const QByteArray previousHome = qgetenv("VIXO_NQ_HOME");
    qputenv("VIXO_NQ_HOME", QByteArray::fromStdString(disk.Path()));
    Preferences old;
    old.brailleNotationRules = false;
    ASSERT_TRUE(WritePreferences(old));
    const std::string before = Read(PreferencesFilePath());
    ASSERT_TRUE(disk.FillLeaving(8192));

    Preferences large;
    large.editorGeometry = QByteArray(8 * 1024, '\x7f');
    EXPECT_FALSE(WritePreferences(large));
    EXPECT_EQ(Read(PreferencesFilePath()), before);
    EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("Vixo_NQ_Preferences.ini")});
    qputenv("VIXO_NQ_HOME", previousHome);
}

}  // namespace
}  // namespace vixo::test
