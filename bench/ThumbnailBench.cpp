// The thumbnails of a folder of 200 typical documents (20 000 dots each, every kind): listing
// the folder and reading every file into its picture, as the browser does between events.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DocumentFile.h"
#include "FullPage.h"
#include "view/Thumbnails.h"

namespace {

using namespace vixo;

const QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    static bool written = [] {
        const DotPage page = bench::TypicalPage();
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
