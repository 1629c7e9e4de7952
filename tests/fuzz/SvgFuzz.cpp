// Feeds arbitrary bytes to the SVG import as a drawing. Whatever the bytes, the import either
// refuses them with a reason and leaves the page as it was, or puts only dots a page can hold
// inside the page area; it never reads another file.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "exchange/SvgImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    static int argc = 3;
    static char name[] = "SvgFuzz";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);  // fonts for texts
    (void)app;
    static auto page = std::make_unique<DotPage>();
    page->ClearCellsRaw();
    page->SetPaperSize(size > 0 && (data[0] & 1) ? 0 : 1);
    page->SetCellRaw(3, 3, kDotLL);  // a dot of the document that a refusal must keep
    const SvgImportResult result = ImportSvg(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), *page, {});
    if (result.ok == !result.error.empty()) std::abort();
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const int kind = page->Cell(x, y);
            if (kind < kNoDot || kind > kDotLL) std::abort();
            if (kind != kNoDot && !page->IsInsidePage(x, y) && !(x == 3 && y == 3)) std::abort();
            if (!result.ok && kind != kNoDot && !(x == 3 && y == 3)) std::abort();
        }
    }
    if (!result.ok && page->Cell(3, 3) != kDotLL) std::abort();
    return 0;
}
