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

}  // namespace vixo::bench
