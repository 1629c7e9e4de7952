// Feeds arbitrary bytes to the braille label store as a document's label file. What it reads
// must write and read back to the same labels, and the page must read them as text, lay them
// out again, find and show them and erase them in both views, whatever their positions and
// texts; the page holds only dot kinds afterwards.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DotPage.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleLabelLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    static auto* page = new DotPage;
    page->ClearPage();
    BrailleLabelStore& store = page->BrailleLabels();
    if (!store.ReadFileText(std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (store.Count() != 0) std::abort();  // a damaged file leaves no labels behind
        return 0;
    }
    const std::string written = store.FileText();
    if (store.Count() == 0) {
        // No labels write no file (saving removes an old one).
        if (!written.empty()) std::abort();
        return 0;
    }
    BrailleLabelStore again;
    if (!again.ReadFileText(written) || again.Labels() != store.Labels() ||
        again.FileText() != written) {
        std::abort();
    }
    for (const bool landscape : {false, true}) {
        for (const BrailleReading reading : {BrailleReading::Japanese, BrailleReading::Alphabet}) {
            DocumentBrailleText(*page, landscape, reading);
        }
    }
    // The first labels written out again as dots in place, found and shown, then erased.
    BrailleLineLists lines;
    const SnapshotWriter none = [](const DotPage&, BraillePosition) {};
    const int count = std::min(store.Count(), 4);
    for (int i = 0; i < count; ++i) {
        const std::string text = store[i].text;
        RewriteBrailleLabel(*page, i, text, lines, none);
    }
    RegisterLabelLines(*page, lines);
    for (const bool landscape : {false, true}) {
        BuildLabelOverlay(*page, landscape);
        FindBrailleLabel(*page, 3, 3, landscape);
    }
    for (int i = count - 1; i >= 0; --i) {
        if (i < store.Count()) RewriteBrailleLabel(*page, i, {}, lines, none);
    }
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            if (page->Cell(x, y) > kDotLL) std::abort();
        }
    }
    return 0;
}
