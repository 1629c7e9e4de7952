// Recomposing the page view: a full A4 page of M dots at 100 % and 200 %, and a typical page
// of 20 000 dots of mixed kinds at 200 %; both again with the difference display against a
// full reference of mixed kinds. A sparse page (a label's worth of dots) and an empty one
// (what the editor composes as it starts) at 100 %.
#include <benchmark/benchmark.h>

#include "FullPage.h"
#include "view/PageView.h"

namespace {

using namespace vixo;

DotPage& FullPage() {
    static DotPage page = [] {
        DotPage p;
        p.SetPaperSize(1);
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) p.SetCellRaw(x, y, kDotM);
        }
        return p;
    }();
    return page;
}

// 20 000 dots spread over the page, every kind represented.
DotPage& TypicalPage() {
    static DotPage page = bench::TypicalPage();
    return page;
}

// 300 dots in a few rows, as a short label.
DotPage& SparsePage() {
    static DotPage page = [] {
        DotPage p;
        p.SetPaperSize(1);
        for (int i = 0; i < 300; ++i) p.SetCellRaw(40 + (i % 100) * 3, 60 + (i / 100) * 4, kDotM);
        return p;
    }();
    return page;
}

DotPage& EmptyPage() {
    static DotPage page = [] {
        DotPage p;
        p.SetPaperSize(1);
        return p;
    }();
    return page;
}

// Every cell a dot, S, M, L and LL in turn.
const DotPage& FullReference() {
    static const DotPage page = bench::FullPage({kDotS, kDotM, kDotL, kDotLL});
    return page;
}

void Compose(benchmark::State& state, DotPage& page, int percent,
             const DotPage* reference = nullptr) {
    PageView view(page, ZoomIndexOfPercent(percent));
    view.differenceReference = reference;
    view.flags.gridFunction = kGridOn;
    view.flags.gridInterval = 10;
    view.RedrawBackground();
    for (auto _ : state) {
        view.ComposePage();
        benchmark::DoNotOptimize(view.PageImage().constBits());
    }
}

void BM_ComposeFullPage100(benchmark::State& state) { Compose(state, FullPage(), 100); }
void BM_ComposeFullPage200(benchmark::State& state) { Compose(state, FullPage(), 200); }
void BM_ComposeTypicalPage200(benchmark::State& state) { Compose(state, TypicalPage(), 200); }
void BM_ComposeSparsePage100(benchmark::State& state) { Compose(state, SparsePage(), 100); }
void BM_ComposeEmptyPage100(benchmark::State& state) { Compose(state, EmptyPage(), 100); }

void BM_ComposeFullPageWithDifference200(benchmark::State& state) {
    Compose(state, FullPage(), 200, &FullReference());
}
void BM_ComposeTypicalPageWithDifference200(benchmark::State& state) {
    Compose(state, TypicalPage(), 200, &FullReference());
}

BENCHMARK(BM_ComposeFullPage100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeFullPage200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeTypicalPage200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeSparsePage100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeEmptyPage100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFullPageWithDifference200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeTypicalPageWithDifference200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
