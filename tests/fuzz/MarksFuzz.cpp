// Feeds arbitrary bytes to the mark set reader. Whatever it read, every cell holds a dot kind
// a page can hold, and writing the set and reading that back gives the same set: a complete
// set, since the writer writes every cell.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "marks/Marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    MarkSet set{};
    const MarkReading reading =
        ReadMarkText(std::string_view(reinterpret_cast<const char*>(data), size), set);
    if (reading.cells < 0 || reading.cells > kMarkCount * kMarkSize * kMarkSize) std::abort();
    for (const auto& mark : set) {
        for (const auto& column : mark) {
            for (int cell : column) {
                if (cell < kNoDot || cell > kDotLL) std::abort();
            }
        }
    }
    MarkSet again{};
    const MarkReading back = ReadMarkText(MarkText(set), again);
    if (!back.complete || again != set) std::abort();
    return 0;
}
