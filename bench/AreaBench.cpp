// Area editing with the view attached: pick, rotate and put back the whole of a full A4 page
// (546 000 dots) and a typical area of 20 000 dots, each as one placement of the rotate tool
// (source erased, targets put, view updated).
#include <benchmark/benchmark.h>

#include "BenchPage.h"
#include "tools/AreaPick.h"
#include "tools/AreaTransforms.h"

namespace {

using namespace vixo;

struct Fixture : BenchPage {
    Fixture(int x0, int y0, int x1, int y1) {
        const int kinds[] = {kDotS, kDotM, kDotL, kDotHidden, kDotLL};
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) page.SetCellRaw(x, y, kinds[(x / 7 + y / 3) % 5]);
        }
        Ready();
    }
};

void RotateArea(benchmark::State& state, int x0, int y0, int x1, int y1) {
    Fixture f(x0, y0, x1, y1);
    const AreaBox box = AreaBox::From(x0, y0, x1, y1);
    CommitContext context{f.page, [] {}, kTargetAll, {}};
    // A pointer 30 degrees below the centre's right.
    const PagePoint pointer{box.cx + 87, box.cy + 50};
    int picked = 0;
    for (auto _ : state) {
        picked = PickRectangle(f.page, x0, y0, x1, y1, kDotM, kTargetAll);
        const AreaTransform rotation =
            AreaTransform::For(Code(ToolModeId::Rotate), box, pointer, false);
        PlaceTransform(context, rotation, true);
        benchmark::DoNotOptimize(f.view.PageImage().constBits());
        state.PauseTiming();
        f.Restore();
        state.ResumeTiming();
    }
    state.counters["dots"] = picked;
}

void BM_RotateFullPage(benchmark::State& state) { RotateArea(state, 0, 0, 599, 909); }
// 200 x 100 cells, every one a dot.
void BM_RotateTypicalArea(benchmark::State& state) { RotateArea(state, 200, 400, 399, 499); }

BENCHMARK(BM_RotateFullPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateTypicalArea)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
