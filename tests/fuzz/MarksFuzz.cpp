// Feeds arbitrary bytes to the mark set reader. Whatever it read, every cell holds a dot kind
// a page can hold, and writing the cells it read and reading that back gives the same set.
// Only the cells an input reached are written again, so that a run reaches many inputs a
// second.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "marks/Marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    MarkSet set{};
    const MarkReading reading =
        ReadMarkText(std::string_view(reinterpret_cast<const char*>(data), size), set);
    constexpr int kCells = kMarkCount * kMarkSize * kMarkSize;
    if (reading.cells < 0 || reading.cells > kCells) std::abort();
    std::string written;
    int cell = 0;
    for (const auto& mark : set) {
        for (const auto& column : mark) {
            for (int kind : column) {
                if (kind < kNoDot || kind > kDotLL) std::abort();
                if (cell++ < reading.cells) {
                    written += char('0' + kind);
                    written += ' ';
                } else if (kind != kNoDot) {
                    std::abort();  // a cell the input never reached holds a dot
                }
            }
        }
    }
    MarkSet again{};
    if (ReadMarkText(written, again).cells != reading.cells || again != set) std::abort();
    return 0;
}
