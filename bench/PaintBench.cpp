// Paint with the view attached: an AutoFill click on a typical page (about 19 000 boundary
// dots: a frame and a grid of dotted boxes, the fill running around all of them) and on a
// nearly empty full page, and the paint of a full-page rectangle with each pattern. Each
// includes the view's update of every painted dot.
#include <benchmark/benchmark.h>

#include "BenchPage.h"
#include "paint/AutoFill.h"
#include "paint/PaintPattern.h"

namespace {

using namespace vixo;

struct Fixture : BenchPage {
    int boundary = 0;

    explicit Fixture(bool typical) {
        auto dot = [&](int x, int y) {
            if (page.Cell(x, y) == kNoDot) ++boundary;
            page.SetCellRaw(x, y, kDotM);
        };
        if (typical) {
            // A frame 10 dots inside the page and 8 x 10 boxes, dots 2 apart.
            auto box = [&](int x0, int y0, int x1, int y1) {
                for (int x = x0; x <= x1; x += 2) {
                    dot(x, y0);
                    dot(x, y1);
                }
                for (int y = y0; y <= y1; y += 2) {
                    dot(x0, y);
                    dot(x1, y);
                }
            };
            box(10, 10, 589, 899);
            for (int i = 0; i < 8; ++i) {
                for (int j = 0; j < 10; ++j)
                    box(30 + 70 * i, 30 + 86 * j, 80 + 70 * i, 100 + 86 * j);
            }
            // Rows of braille-like dots in every box.
            for (int i = 0; i < 8; ++i) {
                for (int j = 0; j < 10; ++j) {
                    for (int k = 0; k < 96; ++k) {
                        dot(34 + 70 * i + (k % 8) * 6, 34 + 86 * j + (k / 8) * 5);
                    }
                }
            }
        } else {
            dot(300, 450);
            dot(100, 100);
        }
        Ready();
    }
};

void AutoFillClick(benchmark::State& state, bool typical, PagePoint click) {
    Fixture f(typical);
    AutoFill fill;
    const PaintPattern pattern(0, kDotS, false);
    int filled = 0;
    for (auto _ : state) {
        filled = fill.Click(f.page, pattern, kDotHidden, AutoFillReach(7), click);
        benchmark::DoNotOptimize(f.view.PageImage().constBits());
        state.PauseTiming();
        f.Restore();
        state.ResumeTiming();
    }
    state.counters["boundary"] = f.boundary;
    state.counters["filled"] = filled;
}

// Between the boxes inside the frame.
void BM_AutoFillTypicalPage(benchmark::State& state) { AutoFillClick(state, true, {20, 500}); }
void BM_AutoFillNearlyEmptyPage(benchmark::State& state) {
    AutoFillClick(state, false, {500, 800});
}

void BM_PaintFullPageRectangle(benchmark::State& state) {
    Fixture f(false);
    const PaintPattern pattern(int(state.range(0)), kDotM, false);
    for (auto _ : state) {
        PaintRectangle(f.page, pattern, {0, 0}, {600, 910});
        benchmark::DoNotOptimize(f.view.PageImage().constBits());
        state.PauseTiming();
        f.Restore();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AutoFillTypicalPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoFillNearlyEmptyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFullPageRectangle)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
