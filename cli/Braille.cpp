/*
 * Runs the two braille subcommands on top of CommandLine: each builds its option table, lets Parse
 * end the run on help or a usage fault, then reads its flags with IsSet. "braille" joins its words
 * into one UTF-8 text, turns it into braille input bytes, translates them into cells under the
 * chosen notation and prints one line. "decode" loads a document and warns when its braille label
 * file cannot be read. It then collects the braille text lines of the whole page or of an area and
 * prints them as plain lines or as one line of JSON.
 */
#include "Braille.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "InputFiles.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleInput.h"
#include "braille/TranslateText.h"

namespace vixo::cli {

// The result is the status Parse gives when it ends the run (0 after help, 2 on a usage fault),
// otherwise 0 after printing.
int RunBraille(int argc, char** argv) {
    CommandLine commandLine(
        {"braille", "[--dots] [--literal] [--] TEXT", "TEXT", true,
         "Prints the braille cells of TEXT (several words are one text with single\n"
         "spaces between them) as braille patterns. A TEXT that starts with '-'\n"
         "follows '--'."},
        {{"dots", "the dot numbers of each cell instead of the patterns"},
         {"literal", "the translation tables without the notation rules"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::vector<std::string>& words = commandLine.Arguments();
    const BrailleNotation notation =
        commandLine.IsSet("literal") ? BrailleNotation::Literal : BrailleNotation::Standard;
    // Several words given without quotes are one text with single spaces between them.
    std::string text;
    // The separator goes before every word but the first, so {"ab", "cd"} gives "ab cd" and a
    // single word is kept as it is.
    for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? " " : "") + words[i];
    const BrailleCells cells = TranslateText(BrailleInputBytesFromUtf8(text), notation);
    // With --dots each cell is printed as its dot numbers, otherwise as braille pattern
    // characters; either way the whole text is one output line.
    const std::string printed =
        commandLine.IsSet("dots") ? CellsAsDotNumbers(cells) : CellsAsBraillePatterns(cells);
    std::printf("%s\n", printed.c_str());
    return 0;
}

int RunDecode(int argc, char** argv) {
    CommandLine commandLine(
        {"decode", "[--landscape] [--alphabet] [--json] [--area X0 Y0 X1 Y1] FILE", "FILE", true,
         "Prints the braille of a document read back as text. The braille texts written\n"
         "into the document are printed one a line, as typed while their cells are on\n"
         "the page as written, else read back; a document without them has each\n"
         "standard braille line that shows characters read back. With --area the lines\n"
         "found inside the area (corners X0 Y0 and X1 Y1, the first one near dot 1 of\n"
         "the first cell) are read, as the area decode of the editor does."},
        {{"landscape", "read the page in the landscape view"},
         {"alphabet", "read cells as letters and digits only (the Japanese reading by default)"},
         {"json", "one line of JSON: each line's position, view and text"},
         {"area", "read the braille lines inside an area given by four numbers before FILE"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::vector<std::string>& arguments = commandLine.Arguments();
    const bool area = commandLine.IsSet("area");
    // The syntax allows many arguments, so their count is checked here: with --area four corner
    // numbers and then FILE, five in all; without it Parse has already refused zero, so only more
    // than one is left to refuse.
    if (area && arguments.size() != 5) {
        return commandLine.UsageError("--area takes X0 Y0 X1 Y1 before FILE");
    }
    if (!area && arguments.size() > 1) {
        return commandLine.UsageError("one FILE at a time, not " +
                                      std::to_string(arguments.size()));
    }
    // Stays zero unless --area is set, and is only passed on in that case.
    int corners[4] = {};
    if (area) {
        for (std::size_t i = 0; i < 4; ++i) {
            // Each corner must be a whole number from -1000 to 2000; "12x" or "3000" ends the
            // command with a usage error naming that word.
            if (!ParseNumberIn(arguments[i], -1000, 2000, corners[i])) {
                return commandLine.UsageError("--area: '" + Printable(arguments[i]) +
                                              "' is not a dot position");
            }
        }
    }
    // FILE is the last argument both with and without --area.
    const std::string& path = arguments.back();
    const bool landscape = commandLine.IsSet("landscape");
    const BrailleReading reading =
        commandLine.IsSet("alphabet") ? BrailleReading::Alphabet : BrailleReading::Japanese;
    auto page = LoadInputDocument("decode", path);
    // LoadInputDocument prints its own message, so only the failure status is returned here.
    if (!page) return kExitFailure;
    // An unreadable label file does not stop the command: a warning names that file and the cells
    // are read back instead.
    if (page->BrailleLabels().UnreadFile()) {
        std::fprintf(
            stderr,
            "vixo decode: %s: the braille label file cannot be read; the cells are read back\n",
            Printable(BrailleLabelFilePath(path)).c_str());
    }
    const std::vector<BrailleTextLine> lines =
        area ? AreaBrailleText(*page, corners[0], corners[1], corners[2], corners[3], landscape,
                               reading)
             : DocumentBrailleText(*page, landscape, reading);
    // One object with a "lines" array, each entry carrying position, view name, label, asTyped and
    // text; Compact keeps the whole document on one output line.
    if (commandLine.IsSet("json")) {
        QJsonArray array;
        for (const BrailleTextLine& line : lines) {
            array.append(QJsonObject{
                {"x", line.x},
                {"y", line.y},
                {"view", line.landscape ? "landscape" : "portrait"},
                {"label", line.label},
                {"asTyped", line.asTyped},
                {"text", QString::fromStdString(line.text)},
            });
        }
        const QByteArray json =
            QJsonDocument(QJsonObject{{"lines", array}}).toJson(QJsonDocument::Compact);
        std::printf("%s\n", json.constData());
        return 0;
    }
    for (const BrailleTextLine& line : lines) {
        std::string text = line.text;
        // One line of output for each text, whatever it holds.
        for (char& c : text) {
            // Each CR or LF becomes a space, so "a\nb" prints as "a b"; every other byte passes
            // unchanged.
            if (c == '\n' || c == '\r') c = ' ';
        }
        std::printf("%s\n", text.c_str());
    }
    return 0;
}

}  // namespace vixo::cli
