// Feeds arbitrary bytes to the braille translator (as the single-byte input and as UTF-8
// typed text), to the decoder in both readings (the cells written, and dots placed by the
// input) and to the braille label file reader (whose labels must come back from its writer).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "DotPage.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleInput.h"
#include "braille/BrailleWriter.h"
#include "braille/TranslateText.h"

namespace {
void DecodeEveryLine(const vixo::DotPage& page, bool landscape) {
    for (vixo::BrailleReading reading :
         {vixo::BrailleReading::Japanese, vixo::BrailleReading::Alphabet}) {
        const vixo::BrailleLineReader reader(page, landscape, reading);
        for (const vixo::BrailleLine& line : vixo::EntirePageDecodeLines(page, landscape)) {
            vixo::DecodedText(reader.Decode(line), reading);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    if (size == 0) return 0;
    // One page for every input: clearing it is cheaper than making it.
    static DotPage& page = *new DotPage;
    page.ClearCellsRaw();
    page.BrailleLabels().Clear();
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool landscape = data[0] & 1;
    switch (data[0] >> 1 & 3) {
        case 0:
            for (BrailleNotation notation : {BrailleNotation::Literal, BrailleNotation::Standard}) {
                TranslateText(rest, notation);
            }
            break;
        case 1: {
            // Typed text at the first writing position, then read back.
            const WriteResult result =
                WriteBrailleText(page, 0, 0, rest, BrailleNotation::Standard, landscape);
            if (result.cellsWritten < 0) std::abort();
            DecodeEveryLine(page, landscape);
            break;
        }
        case 2: {
            // A label file: what it holds is written back as it was read.
            BrailleLabelStore& labels = page.BrailleLabels();
            if (!labels.ReadFileText(rest)) break;
            const std::vector<BrailleLabel> read = labels.Labels();
            if (!labels.ReadFileText(labels.FileText()) || labels.Labels() != read) std::abort();
            DecodeEveryLine(page, landscape);
            break;
        }
        default:
            // Three bytes place a dot: x and y near the page's start, kind.
            for (std::size_t i = 0; i + 3 <= rest.size(); i += 3) {
                const int x = static_cast<unsigned char>(rest[i]);
                const int y = static_cast<unsigned char>(rest[i + 1]);
                page.SetCellRaw(x, y, static_cast<unsigned char>(rest[i + 2]) % 6);
            }
            DecodeEveryLine(page, landscape);
            break;
    }
    return 0;
}
