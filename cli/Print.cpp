#include "Print.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DocumentPrint.h"
#include "PrintJob.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {

// The sheet a document of this paper is printed on.
QPageSize SheetOf(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::JisB5);
}

Paper PaperOfFile(const std::string& path) {
    std::string text;
    ReadWholeFile(path, text);
    TextScanner scanner(text);
    return ReadHeader(scanner).a4 ? Paper::A4 : Paper::B5;
}

}  // namespace

int RunPrint(int argc, char** argv) {
    CommandLine commandLine(
        {"print", "FILE... -o OUT.pdf [--copies N] [--resolution DPI]", "FILE", true,
         "Writes the tactile print of the documents to a PDF file, as the editor prints them:\n"
         "every S, M, L and LL dot of the page a black disc of its size, measured from the\n"
         "sheet's top-left corner; hidden dots are not printed. Several files are printed one\n"
         "after another in the order given (a continuous print), each in the number of copies,\n"
         "one sheet per copy, each on a sheet of its paper (A4, or JIS B5). A file that cannot\n"
         "be read is skipped with a warning."},
        {{"o", "the PDF file to write", "OUT.pdf"},
         {"copies", "sheets of each document, 1 to 999 (default 1)", "N"},
         {"resolution",
          "the device resolution the discs are converted at, 72 to 4800 "
          "(default 1200, the PDF device's)",
          "DPI"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string out = commandLine.Value("o");
    if (out.empty()) return commandLine.UsageError("no -o OUT.pdf given");
    int copies = 1;
    if (commandLine.IsSet("copies")) {
        const std::string text = commandLine.Value("copies");
        if (!ParseNumberIn(text, 1, 999, copies)) {
            return commandLine.UsageError("copies must be 1 to 999, not '" + text + "'");
        }
    }
    int dpi = 1200;
    if (commandLine.IsSet("resolution")) {
        const std::string text = commandLine.Value("resolution");
        if (!ParseNumberIn(text, 72, 4800, dpi)) {
            return commandLine.UsageError("resolution must be 72 to 4800 dpi, not '" + text + "'");
        }
    }

    std::vector<std::string> skipped;
    const std::vector<std::string> files = ReadableDocuments(commandLine.Arguments(), skipped);
    auto warn = [](const std::string& path) {
        std::fprintf(stderr, "vixo print: cannot read '%s'; skipped\n", path.c_str());
    };
    for (const std::string& path : skipped) warn(path);
    if (files.empty()) return commandLine.Fail("no file could be read; nothing was written");

    // Written whole or not at all: an older file of that name stays when anything fails.
    QSaveFile file(QString::fromStdString(out));
    if (!file.open(QIODevice::WriteOnly)) return commandLine.Fail("cannot write '" + out + "'");
    QPdfWriter writer(&file);
    writer.setResolution(dpi);
    writer.setPageSize(SheetOf(PaperOfFile(files.front())));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    ContinuousPrintResult printed;
    const PrintJobResult job = RunTactilePrintJob(writer, [&](TactileSheets& sheets) {
        printed = PrintDocumentFiles(files, copies, sheets,
                                     [&writer, &sheets](const std::string&, const DotPage& page) {
                                         // Takes effect at the next sheet; the first one was
                                         // set before the job began.
                                         if (sheets.Sheets() > 0) {
                                             writer.setPageSize(SheetOf(page.GetPaper()));
                                         }
                                     });
    });
    for (const std::string& path : printed.skipped) warn(path);
    if (!job.Ok()) return commandLine.Fail(job.error.toStdString());
    if (printed.printedFiles == 0)
        return commandLine.Fail("no file could be read; nothing was written");
    if (!file.commit()) return commandLine.Fail("cannot write '" + out + "'");
    return 0;
}

}  // namespace vixo::cli
