// The thumbnails of a folder of 200 typical documents (20 000 dots each, every kind): listing
// the folder and reading every file into its picture, as the browser does between events.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DocumentFile.h"
#include "view/Thumbnails.h"

namespace {

using namespace vixo;

const QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    static bool written = [] {
        DotPage page;
        const int kinds[] = {kDotS, kDotM, kDotL, kDotHidden, kDotLL};
        unsigned state = 12345;
        int placed = 0;
        while (placed < 20000) {
            state = state * 1103515245u + 12345u;
            const int x = int((state >> 8) % kPageColumns);
            state = state * 1103515245u + 12345u;
            const int y = int((state >> 8) % kPageRows);
            if (page.Cell(x, y) != kNoDot) continue;
            page.SetCellRaw(x, y, kinds[placed % 5]);
            ++placed;
        }
        for (int i = 0; i < 200; ++i) {
            const std::string name =
                dir.path().toStdString() + "/doc" + std::to_string(i) + ".svxo";
            SaveDocument(page, name, false);
        }
        return true;
    }();
    (void)written;
    return dir;
}

void BM_ThumbnailsOf200Documents(benchmark::State& state) {
    const std::string folder = Folder().path().toStdString();
    for (auto _ : state) {
        int drawn = 0;
        for (const std::string& name : ListDocumentNames(folder)) {
            const Thumbnail thumbnail = ReadThumbnail(folder + "/" + name);
            drawn += thumbnail.readable;
        }
        benchmark::DoNotOptimize(drawn);
    }
}

BENCHMARK(BM_ThumbnailsOf200Documents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
