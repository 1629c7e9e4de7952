/*
 * Adds a written line to one orientation's list, widening an entry on the same row rather than
 * adding a duplicate, and keeps at most 40 entries by shifting out the oldest.
 */
#include "BrailleLineList.h"

#include <algorithm>

#include "BrailleGeometry.h"

namespace vixo {

void BrailleLineList::RegisterBrailleLine(int x, int y, int end) {
    bool merged = false;
    for (int i = 0; i < count_; ++i) {
        BrailleLine& line = lines_[std::size_t(i)];
        if (landscape_) {
            if (line.x != x) continue;
            // An entry on the same row but off the cell pitch ends the scan, although earlier
            // entries may already have merged.
            if ((line.y - y) % kCellPitch != 0) break;
            line.y = std::max(line.y, y);
            line.end = std::min(line.end, end);
        } else {
            if (line.y != y) continue;
            if ((line.x - x) % kCellPitch != 0) break;
            line.x = std::min(line.x, x);
            line.end = std::max(line.end, end);
        }
        merged = true;
    }
    if (merged) return;
    if (count_ == kBrailleLineCapacity) {
        std::move(lines_.begin() + 1, lines_.end(), lines_.begin());
        --count_;
    }
    lines_[std::size_t(count_++)] = {x, y, end};
}

}  // namespace vixo
