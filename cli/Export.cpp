/*
 * Turns a dot document into an SVG drawing of its sheet or into G-code for the embosser, depending
 * on --gcode. RunExport checks every option against the chosen mode and parses the machine numbers
 * into a GCodeOptions before the document is loaded, so a wrong command line fails with a usage
 * error without reading any file. The document is then loaded once, and ExportPageOf of it feeds
 * either GCodeDocumentText or SvgDocumentText, whose text goes through WriteOutputFile.
 * ParseDecimal and ParsePair read the decimal option values; the whole-number options go through
 * ParseNumberIn.
 */
#include "Export.h"

#include <QFileInfo>
#include <charconv>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "DocumentExport.h"
#include "InputFiles.h"

namespace vixo::cli {

namespace {

// True only when the whole text is one decimal number within [low, high]; value is left untouched
// on failure. std::from_chars takes no leading whitespace or '+', so " 5" and "+5" are refused,
// and "12mm" fails because end stops short of the text's end.
bool ParseDecimal(std::string_view text, double low, double high, double& value) {
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Written as a negated range test so that a parsed "nan", for which every comparison is false,
    // is refused as well; "inf" falls outside any finite range.
    if (!(parsed >= low && parsed <= high)) return false;
    value = parsed;
    return true;
}

// "A,B", two decimal numbers within [low, high].
bool ParsePair(std::string_view text, double low, double high, double& a, double& b) {
    // Splits at the first comma only: "1,2,3" gives "2,3" as the second number, which ParseDecimal
    // refuses because parsing stops at the second comma.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    double first = 0.0;
    double second = 0.0;
    if (!ParseDecimal(text.substr(0, comma), low, high, first) ||
        !ParseDecimal(text.substr(comma + 1), low, high, second)) {
        return false;
    }
    // Both outputs are set only after both numbers parsed, so a refused pair leaves the caller's
    // defaults whole.
    a = first;
    b = second;
    return true;
}

}  // namespace

int RunExport(int argc, char** argv) {
    CommandLine commandLine(
        {"export",
         "DOCUMENT -o OUT.svg [--hidden] [--title TEXT]\n"
         "       vixo export DOCUMENT --gcode -o OUT.gcode [--offset X,Y] [--usable W,H]\n"
         "         [--speed N] [--acceleration N]",
         "DOCUMENT", false,
         "Writes the page of a document for other software and machines.\n"
         "As SVG: the whole sheet at its size in millimetres (A4 210 x 297, JIS B5 182 x 257),\n"
         "every printable dot a circle where the tactile print puts it, with its disc's radius,\n"
         "in the groups S, M, L and LL; hidden dots are left out unless --hidden is given.\n"
         "With --gcode: the G-code of the open-hardware braille embosser (BrailleRAP): every\n"
         "printable dot one embossed dot, row by row, in millimetres from the machine's origin.\n"
         "A dot that the machine cannot reach is refused: nothing is written.\n"
         "DOCUMENT - reads standard input; -o - writes standard output."},
        {{"o", "the file to write", "OUT"},
         {"hidden", "svg: hidden dots as outlined circles in a group 'hidden'"},
         {"title", "svg: the drawing's title (default: the document's name)", "TEXT"},
         {"gcode", "G-code for the embosser instead of SVG"},
         {"offset",
          "gcode: where the machine's origin lies on the sheet, in mm from its\n"
          "top-left corner (default 0,0)",
          "X,Y"},
         {"usable", "gcode: the area the machine reaches from its origin in mm (default 190,250)",
          "W,H"},
         {"speed", "gcode: the feed rate in mm/min, 100 to 100000 (default 6000)", "N"},
         {"acceleration", "gcode: the acceleration in mm/s², 10 to 100000 (default 1500)",
          "N"}});
    // A status from Parse means the command stops here with it (help shown or a usage error
    // given).
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    // Relies on a successful Parse having left the document argument in place.
    const std::string& path = commandLine.Arguments()[0];
    const std::string out = commandLine.Value("o");
    if (out.empty()) return commandLine.UsageError("no -o OUT given");
    const bool gcode = commandLine.IsSet("gcode");
    // SVG-only options are refused with --gcode, and the next loop refuses the G-code options
    // without it, so no option is silently ignored.
    for (const char* option : {"hidden", "title"}) {
        if (gcode && commandLine.IsSet(option))
            return commandLine.UsageError(std::string("--") + option + " is for SVG, not --gcode");
    }
    for (const char* option : {"offset", "usable", "speed", "acceleration"}) {
        if (!gcode && commandLine.IsSet(option))
            return commandLine.UsageError(std::string("--") + option + " needs --gcode");
    }
    // Starts from GCodeOptions' defaults; each option below overrides them only when it is given.
    GCodeOptions machine;
    // Negative offsets are allowed: the machine's origin may lie left of or above the sheet's
    // corner.
    if (commandLine.IsSet("offset") &&
        !ParsePair(commandLine.Value("offset"), -1000, 1000, machine.offsetX, machine.offsetY)) {
        return commandLine.UsageError("--offset must be X,Y in mm (-1000 to 1000), not '" +
                                      Printable(commandLine.Value("offset")) + "'");
    }
    // The lower bound of 1 keeps a zero-sized reach out.
    if (commandLine.IsSet("usable") && !ParsePair(commandLine.Value("usable"), 1, 2000,
                                                  machine.usableWidth, machine.usableHeight)) {
        return commandLine.UsageError("--usable must be W,H in mm (1 to 2000), not '" +
                                      Printable(commandLine.Value("usable")) + "'");
    }
    if (commandLine.IsSet("speed") &&
        !ParseNumberIn(commandLine.Value("speed"), 100, 100000, machine.speed)) {
        return commandLine.UsageError("--speed must be 100 to 100000, not '" +
                                      Printable(commandLine.Value("speed")) + "'");
    }
    if (commandLine.IsSet("acceleration") &&
        !ParseNumberIn(commandLine.Value("acceleration"), 10, 100000, machine.acceleration)) {
        return commandLine.UsageError("--acceleration must be 10 to 100000, not '" +
                                      Printable(commandLine.Value("acceleration")) + "'");
    }

    // LoadInputDocument has already printed its message when it returns no page.
    auto page = LoadInputDocument("export", path);
    if (!page) return kExitFailure;
    if (gcode) {
        const GCodeResult result = GCodeDocumentText(ExportPageOf(*page), machine);
        // One dot out of the machine's reach refuses the whole export, and nothing is written to
        // OUT.
        if (result.outside) {
            return commandLine.Fail(Printable(path) + ": " +
                                    OutsideAreaMessage(*result.outside, machine) +
                                    "; give its place with --offset X,Y or its size with "
                                    "--usable W,H");
        }
        return WriteOutputFile("export", out, result.text) ? 0 : kExitFailure;
    }
    SvgExportOptions options;
    options.hiddenDots = commandLine.IsSet("hidden");
    // Without --title the file name of the path is used, so "dir/page.svxo" gives "page.svxo" and
    // standard input gives "-".
    options.title = commandLine.IsSet("title") ? commandLine.Value("title")
                                                : QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    // The labels are read as Japanese braille whatever the document holds.
    options.labels = SvgLabelsOf(*page, BrailleReading::Japanese);
    return WriteOutputFile("export", out, SvgDocumentText(ExportPageOf(*page), options))
               ? 0
               : kExitFailure;
}

}  // namespace vixo::cli
