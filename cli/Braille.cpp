#include "Braille.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFile.h"
#include "InputFiles.h"
#include "TextFile.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleInput.h"
#include "braille/TranslateText.h"

namespace vixo::cli {

int RunBraille(int argc, char** argv) {
    bool dots = false;
    BrailleNotation notation = BrailleNotation::Standard;
    bool optionsEnded = false;
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) {
        if (!optionsEnded && std::strcmp(argv[i], "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded && std::strcmp(argv[i], "--dots") == 0) {
            dots = true;
        } else if (!optionsEnded && std::strcmp(argv[i], "--literal") == 0) {
            notation = BrailleNotation::Literal;
        } else if (!optionsEnded && IsOption(argv[i])) {
            std::fprintf(stderr, "vixo braille: unknown option '%s'\n", argv[i]);
            return 2;
        } else {
            words.push_back(argv[i]);
        }
    }
    if (words.empty()) {
        std::fprintf(stderr, "usage: vixo braille [--dots] [--literal] TEXT\n");
        return 2;
    }
    // Several words given without quotes are one text with single spaces between them.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? " " : "") + words[i];
    const BrailleCells cells = TranslateText(BrailleInputBytesFromUtf8(text), notation);
    const std::string line = dots ? CellsAsDotNumbers(cells) : CellsAsBraillePatterns(cells);
    std::printf("%s\n", line.c_str());
    return 0;
}

int RunDecode(int argc, char** argv) {
    bool landscape = false;
    std::string path;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--landscape") == 0) {
            landscape = true;
        } else if (IsOption(argv[i])) {
            std::fprintf(stderr, "vixo decode: unknown option '%s'\n", argv[i]);
            return 2;
        } else if (path.empty()) {
            path = argv[i];
        } else {
            std::fprintf(stderr, "vixo decode: only one file can be decoded at a time\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: vixo decode [--landscape] FILE\n");
        return 2;
    }
    auto page = LoadInputDocument("decode", path);
    if (!page) return 1;
    for (const BrailleLine& line : EntirePageDecodeLines(*page, landscape)) {
        const std::string text = DecodedText(DecodeLine(*page, line, landscape));
        if (!text.empty()) std::printf("%s\n", text.c_str());
    }
    return 0;
}

}  // namespace vixo::cli
