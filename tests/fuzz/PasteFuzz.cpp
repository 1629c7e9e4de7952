// Feeds arbitrary bytes to the pastes: as a clipboard file, as a component file and as the
// cells of a mark set, each placed on the page at a few points taken from the input, in both views,
// the way a click of the paste and mark tools puts them. Whatever the bytes, every dot put lies on
// the page and holds a dot kind.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DocumentFile.h"
#include "marks/Marks.h"
#include "tools/AreaTransforms.h"
#include "tools/ClipboardTools.h"
#include "tools/ToolModes.h"

namespace {

using namespace vixo;

// Two bytes a coordinate, from the end of the input: anywhere on or a little off the page.
PagePoint PointAt(std::string_view text, std::size_t index) {
    auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[text.size() - 1 - i]) : 0u;
    };
    const int x = int((byte(4 * index) << 8 | byte(4 * index + 1)) % 800) - 100;
    const int y = int((byte(4 * index + 2) << 8 | byte(4 * index + 3)) % 1110) - 100;
    return {x, y};
}

void CheckPage(const DotPage& page) {
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const int kind = page.Cell(x, y);
            if (kind < kNoDot || kind > kDotLL) std::abort();
        }
    }
}

void PlaceAt(DotPage& page, int mode, const AreaBox& box, std::string_view text) {
    int snapshots = 0;
    CommitContext context{page, [&snapshots] { ++snapshots; }};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool landscape = i % 2 == 1;
        PlaceTransform(context, AreaTransform::For(mode, box, PointAt(text, i), landscape), false);
    }
    if (snapshots > 3) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DotPage& page = *new DotPage;
    static MarkSet& marks = *new MarkSet{};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    page.ClearPage();

    for (const bool header : {false, true}) {
        AreaBox box;
        if (LoadPasteSource(page, text, header, box)) {
            if (page.DrawnDots().Count() > kDrawnDotCapacity) std::abort();
            PlaceAt(page,
                    Code(header ? ToolModeId::PasteComponent : ToolModeId::PasteFromClipboard), box,
                    text);
        }
    }

    for (auto& mark : marks) {
        for (auto& column : mark) column.fill(0);
    }
    // The cells read so far (a set within the fuzzer's input length is never complete): the
    // first mark, or any of a complete set.
    const MarkReading reading = ReadMarkText(text, marks);
    const int mark = reading.complete && size > 0 ? data[0] % kMarkCount : 0;
    AreaBox box;
    if (LoadMark(page, marks, mark, box)) PlaceAt(page, Code(ToolModeId::Marks), box, text);
    CheckPage(page);
    return 0;
}
