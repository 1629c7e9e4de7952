// A full A4 page for the benchmarks: every one of its 600 x 910 = 546 000 cells holds a dot,
// the kinds taken in turn from `kinds` in small blocks, so that runs of one kind stay short.
#pragma once

#include <initializer_list>
#include <vector>

#include "DotPage.h"

namespace vixo::bench {

inline DotPage FullPage(std::initializer_list<int> kindList) {
    const std::vector<int> kinds(kindList);
    DotPage page;
    page.SetPaperSize(1);
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            page.SetCellRaw(x, y, kinds[std::size_t(x / 7 + y / 3) % kinds.size()]);
        }
    }
    return page;
}

// A typical page: `count` dots spread over the page at fixed pseudo-random cells, every kind
// represented in turn.
inline DotPage TypicalPage(int count = 20000) {
    DotPage page;
    page.SetPaperSize(1);
    const int kinds[] = {kDotS, kDotM, kDotL, kDotHidden, kDotLL};
    unsigned state = 12345;
    int placed = 0;
    while (placed < count) {
        state = state * 1103515245u + 12345u;
        const int x = int((state >> 8) % kPageColumns);
        state = state * 1103515245u + 12345u;
        const int y = int((state >> 8) % kPageRows);
        if (page.Cell(x, y) != kNoDot) continue;
        page.SetCellRaw(x, y, kinds[placed % 5]);
        ++placed;
    }
    return page;
}

}  // namespace vixo::bench
