#include "Braille.h"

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
    for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? " " : "") + words[i];
    const BrailleCells cells = TranslateText(BrailleInputBytesFromUtf8(text), notation);
    const std::string printed =
        commandLine.IsSet("dots") ? CellsAsDotNumbers(cells) : CellsAsBraillePatterns(cells);
    std::printf("%s\n", printed.c_str());
    return 0;
}

int RunDecode(int argc, char** argv) {
    CommandLine commandLine(
        {"decode", "[--landscape] FILE", "FILE", false,
         "Prints the braille of a document read back as text, one line of text for\n"
         "each braille line that shows characters."},
        {{"landscape", "read the page in the landscape view"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string& path = commandLine.Arguments()[0];
    const bool landscape = commandLine.IsSet("landscape");
    auto page = LoadInputDocument("decode", path);
    if (!page) return kExitFailure;
    for (const BrailleLine& line : EntirePageDecodeLines(*page, landscape)) {
        const std::string text = DecodedText(DecodeLine(*page, line, landscape));
        if (!text.empty()) std::printf("%s\n", text.c_str());
    }
    return 0;
}

}  // namespace vixo::cli
