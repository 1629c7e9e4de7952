#include "RecentFiles.h"

#include "Settings.h"

namespace vixo {

bool RecentFiles::Add(const std::string& path) {
    if (!SettingsCanKeepString(path)) return false;
    int found = -1;
    for (int i = 0; i < kCount; ++i) {
        // The two leading characters of a stored entry are not part of its path.
        if (entries_[i].size() == path.size() + 2 &&
            entries_[i].compare(2, std::string::npos, path) == 0) {
            found = i;
            break;
        }
    }
    if (found == 0) return false;
    // The found entry (or a new one, dropping the oldest) goes to the top.
    const int from = found > 0 ? found : kCount - 1;
    const std::string top = found > 0 ? entries_[found] : "--" + path;
    for (int i = from; i > 0; --i) entries_[i] = entries_[i - 1];
    entries_[0] = top;
    return true;
}

void RecentFiles::Remove(int index) {
    if (index < 0 || index >= kCount) return;
    for (int i = index; i < kCount - 1; ++i) entries_[i] = entries_[i + 1];
    entries_[kCount - 1] = "--";
}

std::string RecentFiles::PathOf(int index) const {
    return IsUsed(index) ? entries_[index].substr(2) : std::string();
}

}  // namespace vixo
