// The tactile print of a full A4 page, every one of its 546 000 cells a printed dot: the
// geometry alone, and the whole job written to a PDF file at 1200 dpi; the ink print of the
// same page to a PDF file at 1200 dpi.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "DocumentPrint.h"
#include "FullPage.h"
#include "InkPrint.h"
#include "PrintJob.h"

namespace {

using namespace vixo;

// Every cell a printed dot.
const DotPage& FullPage() {
    static const DotPage page = bench::FullPage({kDotS, kDotM, kDotL, kDotLL});
    return page;
}

class CountingCanvas : public PrintCanvas {
public:
    void Disc(const TactileDisc& box) override { sum += box.right - box.left; }
    void NewPage() override {}
    long long sum = 0;
};

void BM_GeometryOfAFullPage(benchmark::State& state) {
    for (auto _ : state) {
        CountingCanvas canvas;
        TactileSheets sheets(canvas, 1200);
        PrintDocumentPage(FullPage(), 1, sheets);
        benchmark::DoNotOptimize(canvas.sum);
    }
}
BENCHMARK(BM_GeometryOfAFullPage)->Unit(benchmark::kMillisecond);

void BM_FullPageToPdfAt1200Dpi(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/page.pdf";
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const PrintJobResult job = RunTactilePrintJob(
            writer, [](TactileSheets& sheets) { PrintDocumentPage(FullPage(), 1, sheets); });
        if (!job.Ok()) state.SkipWithError("the job failed");
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_FullPageToPdfAt1200Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InkFullPageToPdfAt1200Dpi(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/ink.pdf";
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        InkOptions options;
        options.title = false;  // text needs a GUI application
        const PrintJobResult job = RunInkPrintJob(writer, options, [&options](InkSheets& sheets) {
            sheets.PrintCopies(FullPage(), {}, options, 1);
        });
        if (!job.Ok()) state.SkipWithError("the job failed");
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_InkFullPageToPdfAt1200Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
