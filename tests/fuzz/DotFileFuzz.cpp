// Feeds arbitrary bytes to every reader of dot files, figure files and undo snapshots. Besides
// not crashing, a page read from any input must save and load back to the same cells. The
// pages live across inputs and the checks look at what an input can change, so that a run
// reaches many inputs a second.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DocumentFile.h"
#include "UndoStore.h"

namespace {
struct Pages {
    vixo::DotPage page;
    vixo::DotPage again;
    vixo::DotPage reference;
    vixo::DrawnDotList list;
};

// True when a cell holds more than the largest dot kind: eight cells at a time. Kept out of
// line: the fuzz build leaves it uninstrumented.
[[gnu::noinline]] bool AnyCellAboveLL(const std::uint8_t* cells) {
    constexpr std::uint64_t kOnes = ~std::uint64_t(0) / 255;
    for (int i = 0; i < vixo::kPageCells; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells + i, 8);
        if (((word + kOnes * (127 - vixo::kDotLL)) | word) & kOnes * 128) return true;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    static_assert(kPageCells % 8 == 0);
    static Pages& pages = *new Pages;
    const std::string text(reinterpret_cast<const char*>(data), size);

    DotPage& page = pages.page;
    page.ClearPage();
    ReadDocumentText(page, text);
    const std::string written = DocumentText(page);
    if (!written.empty()) {
        pages.again.ClearPage();
        ReadDocumentText(pages.again, written);
        if (std::memcmp(page.Cells(), pages.again.Cells(), kPageCells) != 0) std::abort();
    }

    for (bool header : {true, false}) {
        pages.list.Clear();
        DotBounds bounds;
        ReadDotsToList(text, header, pages.list, bounds);
        if (pages.list.Count() > kDrawnDotCapacity) std::abort();
    }
    pages.reference.ClearCellsRaw();
    ReadReferenceText(pages.reference, text);

    FigureRegistry& registry = page.Registry();
    registry.Clear();
    registry.LoadText(text);
    if (registry.NextIndex() < 0 || registry.NextIndex() >= kRegistrySize) std::abort();

    BraillePosition position;
    ReadSnapshotText(page, text, position);
    if (AnyCellAboveLL(page.Cells())) std::abort();
    return 0;
}
