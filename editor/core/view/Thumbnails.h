// The documents of a folder as the thumbnail browser and the print list show them: the
// listing, and the small picture of each file, one pixel for every 5 x 5 cells of an A4 page
// (4 x 4 of a B5 page), drawn straight from the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vixo {

// At most this many files are listed (the marks and the path table of the windows).
inline constexpr int kListingLimit = 999;

// The ".svxo" and ".vxo" files of the folder, by name in ascending order (case-sensitive),
// at most kListingLimit of them.
std::vector<std::string> ListDocumentNames(const std::string& folder);

// A thumbnail: the page's pixels, each the dot kind last read there (0 none).
struct Thumbnail {
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 182;
    bool readable = false;
    bool a4 = false;
    std::array<std::uint8_t, kWidth * kHeight> kinds{};

    int At(int x, int y) const { return kinds[std::size_t(y) * kWidth + x]; }
};

// Reads the file; a file that cannot be read gives an unreadable, empty thumbnail. Dots
// outside the file's page (x >= 480 or y >= 684 on B5) are not drawn.
Thumbnail ReadThumbnail(const std::string& path);

// The window's height for n listed files: 250 up to 7, 460 up to 14, else 670.
int BrowserHeightFor(int count);

}  // namespace vixo
