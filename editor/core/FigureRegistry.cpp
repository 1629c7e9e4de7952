/*
 * Holds the last figures committed, as fixed-size parameter records in a ring of 100 entries, and
 * moves them to and from the figure file text. RegisterFigure writes at the next index and wraps,
 * so the hundred-and-first figure replaces the first. FileText writes only the used entries, and
 * Load reads them back in order into entries from 0. Records whose geometry lies outside the page
 * limits are dropped on reading.
 */
#include "FigureRegistry.h"

#include <algorithm>

#include "DotFile.h"
#include "TextFile.h"
#include "TextScanner.h"
#include "figures/Figure.h"

namespace vixo {

bool FigureFitsThePage(const RegisteredFigure& figure) {
    if (figure[0] == 0) return true;
    // A table keeps its division counts in [7] and [8].
    const bool table = figure[0] == kFigureTable;
    // A table's slots 3..6 are checked as coordinates and 7..8 as division counts from 1 to 20;
    // every other figure has coordinates in 3..8.
    const int lastPoint = table ? 6 : 8;
    for (int slot = 3; slot <= lastPoint; ++slot) {
        if (figure[slot] < kFigureCoordinateMin || figure[slot] > kFigureCoordinateMax)
            return false;
    }
    if (table) {
        for (int slot = 7; slot <= 8; ++slot) {
            if (figure[slot] < 1 || figure[slot] > kTableDivisionsMax) return false;
        }
    }
    return true;
}

void FigureRegistry::RegisterFigure(int code, int dotKind, int interval, int g3, int g4, int g5,
                                    int g6, int g7, int g8, int lineKind) {
    // Slot 10, a graph's view, always starts as 0 here.
    entries_[next_] = {code, dotKind, interval, g3, g4, g5, g6, g7, g8, lineKind, 0};
    next_ = (next_ + 1) % kRegistrySize;
}

void FigureRegistry::Clear() {
    for (auto& entry : entries_) entry.fill(0);
    next_ = 0;
    picked.fill(0);
    pickedIndex = 0;
}

void FigureRegistry::RemoveByKind(int filter, int kind) {
    for (auto& entry : entries_) {
        // Any filter other than 1, 2 or 3 removes nothing. The next-entry index is left as it was,
        // so the emptied entries are filled again only when the ring comes round to them.
        bool remove = (filter == 1 && entry[1] == kind) || filter == 2 ||
                      (filter == 3 && entry[1] != kind);
        if (remove) entry.fill(0);
    }
}

int FigureRegistry::UsedCount() const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [](const RegisteredFigure& entry) { return entry[0] != 0; }));
}

std::string FigureRegistry::FileText() const {
    int used = UsedCount();
    if (used == 0) return {};
    std::string out = std::to_string(used) + kLineEnd;
    for (const auto& entry : entries_) {
        if (entry[0] == 0) continue;
        for (int value : entry) {
            out += std::to_string(value);
            out.push_back(' ');
        }
        out += kLineEnd;
    }
    return out;
}

void FigureRegistry::LoadText(const std::string& text) {
    TextScanner scanner(text);
    Load(scanner);
}

void FigureRegistry::Load(TextScanner& scanner) {
    int count = 0;
    // A missing count or one below 1 leaves the registry exactly as it was.
    if (!scanner.ReadInt(count) || count < 1) return;
    const int records = std::min(count, kRegistrySize);
    int kept = 0;
    int skipped = 0;
    for (int i = 0; i < records; ++i) {
        // Starting from the entry's current values means a record cut short keeps that entry's old
        // values in its unread slots.
        RegisteredFigure record = entries_[kept];
        bool complete = true;
        for (int slot = 0; slot < kFigureSlots && complete; ++slot) {
            complete = scanner.ReadInt(record[slot]);
        }
        if (!FigureFitsThePage(record)) {
            ++skipped;
            // A skipped record that was also cut short ends the read: nothing after it can be
            // read.
            if (!complete) break;
            continue;
        }
        // A file that ends early leaves the remaining slots as they were.
        entries_[kept++] = record;
        if (!complete) break;
    }
    // For example, a count of 5 with 2 records skipped gives next index 3, just past the 3 records
    // kept. A count of 150 reads 100, and with none skipped the index wraps to 0.
    next_ = (records - skipped) % kRegistrySize;
}

bool FigureRegistry::LoadForDocument(const std::string& documentPath) {
    const std::string path = FigureFilePath(documentPath);
    SettleFilePair(documentPath, path);
    return ScanFile(path, [this](TextScanner& scanner) { Load(scanner); });
}

}  // namespace vixo
