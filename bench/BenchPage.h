// A page with the view attached for the benchmarks: the view repaints every changed dot, as
// in the window, and the page goes back to its starting dots between iterations.
#pragma once

#include <cstdint>
#include <vector>

#include "DotPage.h"
#include "view/PageView.h"

namespace vixo {

struct BenchPage {
    DotPage page;
    PageView view{page, ZoomIndexOfPercent(100)};
    std::vector<std::uint8_t> start;

    BenchPage() {
        page.SetPaperSize(1);
        page.SetObserver(&view);
    }
    // The dots set so far are the starting dots; the view shows them.
    void Ready() {
        start.assign(page.Cells(), page.Cells() + kPageCells);
        view.RedrawBackground();
        view.ComposePage();
    }
    void Restore() {
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                page.SetCellRaw(x, y, start[std::size_t(x) * kPageRows + y]);
            }
        }
        view.ComposePage();
    }
};

}  // namespace vixo
