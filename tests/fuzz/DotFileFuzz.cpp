// Feeds arbitrary bytes to every reader of dot files, figure files and undo snapshots. Besides
// not crashing, a page read from any input must save and load back to the same cells.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DocumentFile.h"
#include "UndoStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    const std::string text(reinterpret_cast<const char*>(data), size);

    DotPage page;
    ReadDocumentText(page, text);
    DotPage again;
    ReadDocumentText(again, DocumentText(page));
    if (!page.IsEmpty() &&
        !std::equal(page.Cells(), page.Cells() + kPageCells, again.Cells())) {
        std::abort();
    }

    for (bool header : {true, false}) {
        DrawnDotList list;
        DotBounds bounds;
        ReadDotsToList(text, header, list, bounds);
        if (list.Count() > kDrawnDotCapacity) std::abort();
    }
    DotPage reference;
    ReadReferenceText(reference, text);

    FigureRegistry registry;
    registry.LoadText(text);
    if (registry.NextIndex() < 0 || registry.NextIndex() >= kRegistrySize) std::abort();

    BraillePosition position;
    ReadSnapshotText(page, text, position);
    for (int i = 0; i < kPageCells; ++i) {
        if (page.Cells()[i] > kDotLL) std::abort();
    }
    return 0;
}
