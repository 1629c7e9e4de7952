// Names as long as the file system allows (255 bytes) save with every writer: the temporary
// and pending files beside them have short names of their own. A name past the limit fails
// with the name of the file that could not be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DocumentFile.h"
#include "DocumentPrint.h"
#include "KelmoOutput.h"
#include "PrintJob.h"
#include "RunVixo.h"
#include "TextFile.h"
#include "marks/Marks.h"

namespace vixo::test {
namespace {

// A name of exactly `bytes` bytes ending in extension.
std::string NameOf(std::size_t bytes, const std::string& extension) {
    return std::string(bytes - extension.size(), 'n') + extension;
}

struct Writer {
    const char* what;
    const char* extension;
    // Writes path; true when the writer reported success. failure receives the file named in
    // the failure and the reason, where the writer tells them.
    std::function<bool(const std::string& path, WriteFailure& failure)> write;
    // Files the write leaves for path besides path itself.
    std::function<std::vector<std::string>(const std::string& path)> besides;
};

class LongNames : public ::testing::Test {
protected:
    void SetUp() override {
        page->SetPaperSize(1);
        page->PutDot(10, 10, kPutPlain, kDotM);
        page->PutDot(20, 30, kPutPlain, kDotL);
        page->Registry().RegisterFigure(101, 2, 7, 10, 10, 20, 30, 0, 0, 0);
        document = dir.path().toStdString() + "/doc.svxo";
        ASSERT_EQ(SaveDocument(*page, document, false).outcome, SaveOutcome::Written);
        for (auto& column : *grid) column.fill(0);
        (*grid)[3][4] = 2;
    }
    std::vector<Writer> Writers() {
        auto none = [](const std::string&) { return std::vector<std::string>{}; };
        auto vixo = [this](QStringList arguments, const std::string& path, WriteFailure& failure) {
            arguments << "-o" << QString::fromStdString(path);
            const VixoRun run = RunVixo(arguments);
            failure.reason = run.err;
            return run.exitCode == 0;
        };
        const QString doc = QString::fromStdString(document);
        return {
            {"document with its figure file", ".svxo",
             [this](const std::string& path, WriteFailure& failure) {
                 const SaveResult result = SaveDocument(*page, path, true);
                 failure = result.failure;
                 return result.outcome == SaveOutcome::Written;
             },
             [](const std::string& path) {
                 return std::vector<std::string>{FigureFilePath(path)};
             }},
            {"component", ".svxo",
             [this](const std::string& path, WriteFailure&) {
                 return WriteComponentFromRectangle(*page, {0, 0, 50, 50}, 2, kDotM, false, path);
             },
             none},
            {"mark set", ".stzk",
             [](const std::string& path, WriteFailure&) { return WriteMarkFile(path, MarkSet{}); },
             none},
            {"converter document", ".svxo",
             [this](const std::string& path, WriteFailure&) {
                 return SaveConverterDocument(path, *grid, KelmoSettings{}).has_value();
             },
             none},
            {"print to PDF", ".pdf",
             [this](const std::string& path, WriteFailure& failure) {
                 const PrintJobResult job = RunPdfFileJob(
                     path, [](QPdfWriter& w) { w.setPageSize(QPageSize(QPageSize::A4)); },
                     [this](QPdfWriter& writer) {
                         return RunTactilePrintJob(writer, [this](TactileSheets& sheets) {
                             PrintDocumentPage(*page, 1, sheets);
                         });
                     });
                 failure.reason = job.fileError;
                 return job.Ok();
             },
             none},
            {"vixo print", ".pdf",
             [=](const std::string& path, WriteFailure& failure) {
                 return vixo({"print", doc}, path, failure);
             },
             none},
            {"vixo render", ".png",
             [=](const std::string& path, WriteFailure& failure) {
                 return vixo({"render", doc}, path, failure);
             },
             none},
            {"vixo draw", ".svxo",
             [=](const std::string& path, WriteFailure& failure) {
                 return vixo({"draw", "--from", doc, QString::fromStdString(Script())}, path,
                             failure);
             },
             [](const std::string& path) {
                 return std::vector<std::string>{FigureFilePath(path)};
             }},
        };
    }
    std::string Script() {
        const std::string path = dir.path().toStdString() + "/line.vxs";
        WriteFileAtomically(path, "line 10 10 40 10\n");
        return path;
    }
    // The files in the output folder.
    QStringList Names() {
        QStringList names = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    QTemporaryDir out;
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    std::unique_ptr<ConverterGrid> grid = std::make_unique<ConverterGrid>();
    std::string document;
};

TEST_F(LongNames, EveryLegalNameSavesAndTooLongANameIsNamed) {
    for (const Writer& writer : Writers()) {
        for (const std::size_t bytes : {std::size_t(250), std::size_t(255)}) {
            SCOPED_TRACE(std::string(writer.what) + ", " + std::to_string(bytes) + " bytes");
            const std::string path =
                out.path().toStdString() + "/" + NameOf(bytes, writer.extension);
            WriteFailure failure;
            // Twice: a new file, then one that replaces it (with a backup where one is made).
            EXPECT_TRUE(writer.write(path, failure)) << failure.path << ": " << failure.reason;
            EXPECT_TRUE(writer.write(path, failure)) << failure.path << ": " << failure.reason;
            EXPECT_TRUE(FileExists(path));
            QStringList expected = {QString::fromStdString(NameOf(bytes, writer.extension))};
            for (const std::string& other : writer.besides(path)) {
                EXPECT_TRUE(FileExists(other)) << other;
                expected << QFileInfo(QString::fromStdString(other)).fileName();
            }
            // A ".bak" backup of the document where one is made; nothing else.
            QStringList names = Names();
            names.removeIf([](const QString& name) { return name.endsWith(".bak"); });
            expected.sort();
            EXPECT_EQ(names, expected);
            for (const QString& name : Names()) QFile::remove(out.filePath(name));
        }
    }
}

TEST_F(LongNames, NamePastTheLimitFailsNamingTheFile) {
    // 256 bytes: the document itself cannot be named so.
    const std::string tooLong = out.path().toStdString() + "/" + NameOf(256, ".svxo");
    const SaveResult result = SaveDocument(*page, tooLong, false);
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    EXPECT_EQ(result.failure.path, tooLong) << "the document, not its figure file";
    EXPECT_NE(result.failure.reason.find("File name too long"), std::string::npos)
        << result.failure.reason;
    EXPECT_TRUE(Names().isEmpty());

    const VixoRun run =
        RunVixo({"print", QString::fromStdString(document), "-o",
                 QString::fromStdString(out.path().toStdString() + "/" + NameOf(256, ".pdf"))});
    EXPECT_EQ(run.exitCode, 1);
    // The message names the file (shortened as every long name in a message) and the reason.
    EXPECT_EQ(run.err.rfind("vixo print: " + out.path().toStdString() + "/nnn", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(": File name too long"), std::string::npos) << run.err;
    EXPECT_TRUE(Names().isEmpty());
}

}  // namespace
}  // namespace vixo::test
