/*
 * Turns the documents named on the command line into one PDF, either as the tactile print or, with
 * --ink, as the ink proof. RunPrint checks every option and its range, refuses ink-only options
 * without --ink, and hands WritePdf a callback that runs the chosen print job over the file list.
 * WritePdf first filters the arguments through PrintableDocuments, which copies a standard-input
 * document into a scratch directory so the job can read it by name. It then sets the writer's
 * resolution, margins, orientation and first sheet size from the first file. During the job
 * NextSheetFor changes the sheet size for each later document, and the exit status is 1 whenever
 * any file was skipped.
 */
#include "Print.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DocumentPrint.h"
#include "GuiPlatform.h"
#include "InkPrint.h"
#include "InputFiles.h"
#include "PrintJob.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {

// The sheet a document of this paper is printed on.
QPageSize SheetOf(Paper paper) {
    // Any paper other than A4 is printed on a JIS B5 sheet, which is the sheet Paper::B5 uses.
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::JisB5);
}

// Reads only the header, within kDotFileMaxBytes, to learn the paper; a header with no "A4", or a
// scan that never reaches the callback, leaves a4 false and gives B5.
Paper PaperOfFile(const std::string& path) {
    bool a4 = false;
    ScanFile(
        path, [&a4](TextScanner& scanner) { a4 = ReadHeader(scanner).a4; }, kDotFileMaxBytes);
    return a4 ? Paper::A4 : Paper::B5;
}

// A number option within its range, or a usage error.
std::optional<int> NumberOption(const CommandLine& commandLine, const char* name, int low, int high,
                                int& value, const char* what) {
    // An option not given leaves value at its default. A nullopt result means carry on, while a
    // returned status means the command stops with it; for example --title-size 50 against 6..40
    // gives "title size must be 6 to 40, not '50'".
    if (!commandLine.IsSet(name)) return std::nullopt;
    const std::string text = commandLine.Value(name);
    if (ParseNumberIn(text, low, high, value)) return std::nullopt;
    return commandLine.UsageError(std::string(what) + " must be " + std::to_string(low) + " to " +
                                  std::to_string(high) + ", not '" + text + "'");
}

// The sheet of the document about to print. Takes effect at the next sheet; the first one was
// set before the job began.
void NextSheetFor(QPdfWriter& writer, int sheetsSoFar, const DotPage& page) {
    // With sheetsSoFar 0 nothing is changed, because setUp in WritePdf already gave the first
    // sheet the first file's size; for files A4 then B5, the B5 size applies only once a sheet
    // exists.
    if (sheetsSoFar > 0) writer.setPageSize(SheetOf(page.GetPaper()));
}

using PrintFiles = std::function<PrintJobResult(QPdfWriter&, const std::vector<std::string>&,
                                                ContinuousPrintResult&)>;

// The documents of the command line that can be printed, in order; the others are named on
// stderr as skipped. A document on standard input is copied into scratch first, as
// "stdin.svxo", since the print reads each document by its name.
std::vector<std::string> PrintableDocuments(const CommandLine& commandLine,
                                            const QTemporaryDir& scratch, int& skipped) {
    std::vector<std::string> files;
    for (const std::string& path : commandLine.Arguments()) {
        // A problem found here or in the checks below is reported once, by the message at the end
        // of the loop.
        std::string problem = InputDocumentProblem(path);
        std::string file = path;
        if (problem.empty() && IsStandardStream(path)) {
            file = scratch.filePath(QStringLiteral("stdin.svxo")).toStdString();
            std::string text;
            constexpr std::size_t kDocumentLimit = 64u * 1024 * 1024;
            // Every standard-input document maps to the same scratch name, so a second "-" finds
            // that name already listed.
            if (std::find(files.begin(), files.end(), file) != files.end()) {
                problem = "standard input was read already";
            } else if (!ReadInputBytes("print", path, kDocumentLimit, text)) {
                ++skipped;
                continue;
            } else if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos ||
                       text.compare(text.find_first_not_of(" \t\r\n\v\f"), 4, "VIXO") != 0) {
                // Reached when the text is blank or its first non-blank characters are not VIXO;
                // the npos test before compare keeps compare from being given an npos position.
                problem = "not a dot document (no VIXOA4 or VIXOB5 header)";
            } else if (!WriteFileAtomically(file, text)) {
                // The copy is written whole before printing, because the job reads each document
                // by its path.
                problem = "cannot be kept for printing";
            }
        }
        if (!problem.empty()) {
            std::fprintf(stderr, "vixo print: %s: %s; skipped\n", Printable(path).c_str(),
                         problem.c_str());
            ++skipped;
            continue;
        }
        files.push_back(file);
    }
    return files;
}

// Prints the printable files of the command line into the PDF file (or standard output),
// each on a sheet of its paper; the file is written whole or not at all. A file skipped makes
// the status 1, after the others were printed.
int WritePdf(const CommandLine& commandLine, const std::string& out, int dpi, bool landscape,
             const PrintFiles& print) {
    // The scratch directory lives until WritePdf returns, so the standard-input copy stays
    // readable through the whole job.
    const QTemporaryDir scratch;
    int skipped = 0;
    const std::vector<std::string> files = PrintableDocuments(commandLine, scratch, skipped);
    // When every argument was skipped, no PDF is written at all, not even an empty one.
    if (files.empty()) return commandLine.Fail("no file could be read; nothing was written");

    const bool toStandardOutput = IsStandardStream(out);
    ContinuousPrintResult printed;
    const auto setUp = [&](QPdfWriter& writer) {
        writer.setResolution(dpi);
        // The first sheet's size has to be set before the job starts; each later document changes
        // it through NextSheetFor.
        writer.setPageSize(SheetOf(PaperOfFile(files.front())));
        writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Zero margins make the page's origin the sheet's own top-left corner.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    const auto job = [&](QPdfWriter& writer) {
        PrintJobResult result = print(writer, files, printed);
        // Files can pass PrintableDocuments yet fail when the job reads them; if every one fails,
        // the job is turned into an error so that no empty PDF is kept.
        if (result.Ok() && printed.printedFiles == 0) {
            result.error = QStringLiteral("no file could be read; nothing was written");
        }
        return result;
    };
    PrintJobResult result;
    QByteArray pdf;
    if (toStandardOutput) {
        // For standard output the PDF is built in memory and sent only after every check below
        // passes, so a failed job writes nothing there.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUp(writer);
        result = job(writer);
    } else {
        // An older file of that name stays when anything fails, a full disk included.
        result = RunPdfFileJob(out, setUp, job);
    }
    // These passed PrintableDocuments but could not be read by the job; they count toward the
    // status like the earlier skips.
    for (const std::string& path : printed.skipped) {
        std::fprintf(stderr, "vixo print: %s: cannot be read; skipped\n", Printable(path).c_str());
        ++skipped;
    }
    // A file error names the output path and is checked before the job's own error.
    if (!result.fileError.empty()) return commandLine.FileError(out, result.fileError);
    if (!result.Ok()) return commandLine.Fail(result.error.toStdString());
    if (toStandardOutput &&
        !WriteOutputFile("print", out, std::string(pdf.constData(), std::size_t(pdf.size())))) {
        return kExitFailure;
    }
    // The PDF has been written; the status is still 1 when anything was skipped, e.g. three files
    // with one unreadable give two printed documents and status 1.
    return skipped > 0 ? kExitFailure : 0;
}

}  // namespace

int RunPrint(int argc, char** argv) {
    CommandLine commandLine(
        {"print",
         "FILE... -o OUT.pdf [--copies N] [--resolution DPI]\n"
         "       vixo print --ink FILE... -o OUT.pdf [--zoom 30..300] [--landscape] [--copies N]\n"
         "         [--title TEXT | --no-title] [--title-size 6..40] [--no-frame] [--hidden]\n"
         "         [--letters SIZE] [--resolution DPI]",
         "FILE", true,
         "Writes the tactile print of the documents to a PDF file, as the editor prints them:\n"
         "every S, M, L and LL dot of the page a black disc of its size, measured from the\n"
         "sheet's top-left corner; hidden dots are not printed. Several files are printed one\n"
         "after another in the order given (a continuous print), each in the number of copies,\n"
         "one sheet per copy, each on a sheet of its paper (A4, or JIS B5). A file that cannot\n"
         "be read is skipped with a warning, and the status is 1 after the others were printed.\n"
         "FILE - reads a document from standard input; -o - writes the PDF to standard output.\n"
         "With --ink, the ink proof instead, as the editor prints it on an ordinary printer:\n"
         "each dot a black disc of its size, titled with the file's name (or TEXT) and framed,\n"
         "measured from the sheet's top-left corner at the magnification given."},
        {{"o", "the PDF file to write", "OUT.pdf"},
         {"ink", "the ink proof instead of the tactile print"},
         {"zoom", "ink: the magnification in percent, 30 to 300 (default 100)", "PERCENT"},
         {"landscape", "ink: the page turned a quarter, on a landscape sheet"},
         {"title", "ink: the title of every sheet (default: each file's name)", "TEXT"},
         {"no-title", "ink: no title"},
         {"title-size", "ink: the title's font size in points, 6 to 40 (default 13)", "SIZE"},
         {"no-frame", "ink: no frame around the page"},
         {"hidden", "ink: hidden dots as small crosses"},
         {"letters",
          "ink: braille on the page's standard lines replaced by letters of this size in "
          "points, 6 to 25",
          "SIZE"},
         {"copies", "sheets of each document, 1 to 999 (default 1)", "N"},
         {"resolution",
          "the device resolution the discs are converted at, 72 to 4800 "
          "(default 1200, the PDF device's)",
          "DPI"}});
    // Parse returns a status when the command has to end here, such as on a usage error.
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string out = commandLine.Value("o");
    // -o is required; there is no default output name.
    if (out.empty()) return commandLine.UsageError("no -o OUT.pdf given");
    int copies = 1;
    if (commandLine.IsSet("copies")) {
        const std::string text = commandLine.Value("copies");
        // A count outside 1..999, such as --copies 1000, stops the command with a usage error.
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
    // Without --ink, each ink-only option is refused rather than ignored, and the first one set,
    // in this list's order, is named.
    if (!commandLine.IsSet("ink")) {
        for (const char* inkOnly : {"zoom", "landscape", "title", "no-title", "title-size",
                                    "no-frame", "hidden", "letters"}) {
            if (commandLine.IsSet(inkOnly)) {
                return commandLine.UsageError(std::string("--") + inkOnly + " needs --ink");
            }
        }
    }

    if (commandLine.IsSet("ink")) {
        InkOptions options;
        options.landscape = commandLine.IsSet("landscape");
        options.title = !commandLine.IsSet("no-title");
        options.titleText = QString::fromStdString(commandLine.Value("title"));
        options.frame = !commandLine.IsSet("no-frame");
        options.hiddenDots = commandLine.IsSet("hidden");
        // Giving both is a usage error, since options.title is false exactly when --no-title is
        // set.
        if (commandLine.IsSet("title") && !options.title) {
            return commandLine.UsageError("--title and --no-title exclude each other");
        }
        if (auto status =
                NumberOption(commandLine, "zoom", kInkMinZoom, kInkMaxZoom, options.zoom, "zoom")) {
            return *status;
        }
        if (auto status =
                NumberOption(commandLine, "title-size", 6, 40, options.titleSize, "title size")) {
            return *status;
        }
        // The letters flag is on whenever --letters is given; its size is then checked against
        // 6..25 and stored in letterSize.
        options.letters = commandLine.IsSet("letters");
        if (auto status =
                NumberOption(commandLine, "letters", 6, 25, options.letterSize, "letters size")) {
            return *status;
        }
        // The title and the letters need fonts.
        const auto app = StartGuiPlatform();
        return WritePdf(commandLine, out, dpi, options.landscape,
                        [&](QPdfWriter& writer, const std::vector<std::string>& files,
                            ContinuousPrintResult& printed) {
                            // What PrintInkFiles reports is stored in printed, which WritePdf
                            // reads for its skip warnings and for the no-file check.
                            return RunInkPrintJob(writer, options, [&](InkSheets& sheets) {
                                printed = PrintInkFiles(
                                    files, options, copies, sheets,
                                    [&writer, &sheets](const std::string&, const DotPage& page) {
                                        // sheets.Sheets() is the number of sheets so far, which
                                        // NextSheetFor needs to leave the first sheet's size
                                        // alone.
                                        NextSheetFor(writer, sheets.Sheets(), page);
                                    });
                            });
                        });
    }
    // The tactile print never turns the sheet, so landscape is always false here.
    return WritePdf(commandLine, out, dpi, false,
                    [&](QPdfWriter& writer, const std::vector<std::string>& files,
                        ContinuousPrintResult& printed) {
                        return RunTactilePrintJob(writer, [&](TactileSheets& sheets) {
                            printed = PrintDocumentFiles(
                                files, copies, sheets,
                                [&writer, &sheets](const std::string&, const DotPage& page) {
                                    NextSheetFor(writer, sheets.Sheets(), page);
                                });
                        });
                    });
}

}  // namespace vixo::cli
