// The exports of a full A4 page, every one of its 546 000 cells a printed dot: to an SVG file
// and to a G-code file, each written as "vixo export" writes it (flushed to the disk before it
// replaces an older file), and the text alone, without the disk.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DocumentExport.h"
#include "FullPage.h"
#include "TextFile.h"

namespace {

using namespace vixo;

const DotPage& FullPage() {
    static const DotPage page = bench::FullPage({kDotS, kDotM, kDotL, kDotLL});
    return page;
}

void BM_SvgOfAFullPage(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.svg").toStdString();
    for (auto _ : state) {
        if (!WriteSvgExport(FullPage(), path, {})) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_SvgOfAFullPage)->Unit(benchmark::kMillisecond);

void BM_GCodeOfAFullPage(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.gcode").toStdString();
    GCodeOptions options;
    options.offsetY = 22;  // the whole sheet within the machine's reach
    for (auto _ : state) {
        const GCodeResult result = GCodeDocumentText(ExportPageOf(FullPage()), options);
        if (result.dots != kPageCells || !WriteFileAtomically(path, result.text))
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_GCodeOfAFullPage)->Unit(benchmark::kMillisecond);

void BM_SvgTextOfAFullPage(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = SvgDocumentText(ExportPageOf(FullPage()), {});
        benchmark::DoNotOptimize(text.data());
        state.counters["MB"] = double(text.size()) / 1e6;
    }
}
BENCHMARK(BM_SvgTextOfAFullPage)->Unit(benchmark::kMillisecond);

void BM_GCodeTextOfAFullPage(benchmark::State& state) {
    GCodeOptions options;
    options.offsetY = 22;
    for (auto _ : state) {
        const GCodeResult result = GCodeDocumentText(ExportPageOf(FullPage()), options);
        benchmark::DoNotOptimize(result.text.data());
        state.counters["MB"] = double(result.text.size()) / 1e6;
    }
}
BENCHMARK(BM_GCodeTextOfAFullPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
