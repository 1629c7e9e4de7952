/*
 * Lists a folder's dot documents and builds a small picture of each file by reading its dot
 * records straight into a grid of one byte per block of cells. ReadThumbnail takes the paper from
 * the header, then maps each record's cell to a pixel by integer division. A later dot in the same
 * block overwrites an earlier one.
 */
#include "view/Thumbnails.h"

#include <algorithm>
#include <filesystem>

#include "DotFile.h"
#include "DotKinds.h"
#include "TextFile.h"
#include "TextScanner.h"

namespace vixo {

std::vector<std::string> ListDocumentNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened gives an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        // Only the extension is lowered, so ".VXO" matches while the sort still compares whole
        // names byte by byte.
        std::string lower = extension;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (lower == ".svxo" || lower == ".vxo") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Truncating after the sort keeps the first kListingLimit names in order.
    if (names.size() > std::size_t(kListingLimit)) names.resize(kListingLimit);
    return names;
}

Thumbnail ReadThumbnail(const std::string& path) {
    Thumbnail thumbnail;
    const bool read = ScanFile(
        path,
        [&thumbnail](TextScanner& scanner) {
            thumbnail.a4 = ReadHeader(scanner).a4;
            const int width = thumbnail.a4 ? PaperWidth(Paper::A4) : PaperWidth(Paper::B5);
            const int height = thumbnail.a4 ? PaperHeight(Paper::A4) : PaperHeight(Paper::B5);
            const int d = thumbnail.a4 ? 5 : 4;
            // Example: on A4 (d = 5), cell (12, 7) lands on pixel (2, 1), which is index 1 * 120 +
            // 2 = 122.
            ForEachDotRecord(scanner, [&](int kind, int x, int y) {
                if (x < 0 || y < 0 || x >= width || y >= height) return;
                thumbnail.kinds[std::size_t(y / d) * Thumbnail::kWidth + x / d] =
                    std::uint8_t(kind);
            });
        },
        kDotFileMaxBytes);
    // A file that cannot be read whole shows as unreadable, not as a part of its page.
    if (!read) return Thumbnail();
    thumbnail.readable = true;
    return thumbnail;
}

int BrowserHeightFor(int count) { return count <= 7 ? 250 : count <= 14 ? 460 : 670; }

}  // namespace vixo
