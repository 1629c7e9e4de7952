// The File menu's history of recent documents over the settings' eight entries: each entry is
// "--" followed by a path, or just "--" when empty; entry 0 is the most recent.
#pragma once

#include <array>
#include <string>

namespace vixo {

class RecentFiles {
public:
    static constexpr int kCount = 8;
    using Entries = std::array<std::string, kCount>;

    explicit RecentFiles(Entries& entries) : entries_(entries) {}

    // Puts path at the top. An entry already holding it (compared after its two leading
    // characters) moves up as it is; otherwise the oldest entry drops out. A path the settings
    // file could not read back is left out. False when nothing changed.
    bool Add(const std::string& path);
    // Takes entry index out; the later ones move up and the last becomes empty.
    void Remove(int index);
    bool IsUsed(int index) const { return entries_[index].size() > 2; }
    // The path of entry index ("" when it is empty).
    std::string PathOf(int index) const;

private:
    Entries& entries_;
};

}  // namespace vixo
