// Saving and loading a full A4 page, and writing and reading a full-page undo snapshot,
// against writing and reading the same number of bytes with a plain buffered stream.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "DocumentFile.h"
#include "FullPage.h"
#include "TextFile.h"
#include "UndoStore.h"

namespace {

using namespace vixo;

// 600 x 910 = 546 000 dots, kinds mixed so that the line layout changes often.
const DotPage& FullPage() {
    // Built on first use and shared by every benchmark below.
    static const DotPage page = bench::FullPage({kDotS, kDotM, kDotL, kDotHidden, kDotLL});
    return page;
}

QTemporaryDir& Folder() {
    // One temporary folder serves the whole run and lives until the program exits.
    static QTemporaryDir dir;
    return dir;
}
std::string PathOf(const char* name) { return Folder().path().toStdString() + "/" + name; }

void PlainWrite(const std::string& path, const std::string& bytes) {
    // Opening the stream truncates the file, so each write replaces the previous one in full.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}
std::string PlainRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file into a string through a stream-buffer iterator; an empty or missing
    // file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_SaveDocument(benchmark::State& state) {
    const std::string path = PathOf("full.svxo");
    for (auto _ : state) benchmark::DoNotOptimize(SaveDocument(FullPage(), path, false));
    // The bytes counted are the length of DocumentText for the page, the same string the plain
    // write below writes, so the two rates compare.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(DocumentText(FullPage()).size()));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_PlainWriteDocumentBytes(benchmark::State& state) {
    const std::string bytes = DocumentText(FullPage());
    const std::string path = PathOf("plain.svxo");
    for (auto _ : state) PlainWrite(path, bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PlainWriteDocumentBytes)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state) {
    const std::string path = PathOf("load.svxo");
    // Written once before the loop; each iteration loads that same file into the one reused page.
    SaveDocument(FullPage(), path, false);
    DotPage page;
    for (auto _ : state) benchmark::DoNotOptimize(LoadDocument(page, path));
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

void BM_PlainReadDocumentBytes(benchmark::State& state) {
    const std::string path = PathOf("plainread.svxo");
    PlainWrite(path, DocumentText(FullPage()));
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(path));
}
BENCHMARK(BM_PlainReadDocumentBytes)->Unit(benchmark::kMillisecond);

void BM_WriteSnapshot(benchmark::State& state) {
    UndoFolder folder(PathOf("undo"));
    UndoStore store(folder);
    for (auto _ : state) {
        // Each iteration times a Reset and one snapshot write, so the store starts from the same
        // state every time.
        store.Reset();
        store.WriteSnapshot(FullPage(), {});
    }
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond);

// The snapshot text of a page with a few dots (every page starts so, and a new document's
// first snapshot is written while the editor starts): most cells are empty.
void BM_SnapshotTextOfSparsePage(benchmark::State& state) {
    DotPage page;
    // Steps of 37 across 600 columns give 17 dots, at x = 0, 37, ... 592, each with y equal to x.
    for (int x = 0; x < kPageColumns; x += 37) page.SetCellRaw(x, x % kPageRows, kDotM);
    for (auto _ : state) benchmark::DoNotOptimize(SnapshotText(page, {}));
}
BENCHMARK(BM_SnapshotTextOfSparsePage)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteSnapshotBytes(benchmark::State& state) {
    // The snapshot text is made once, so only its writing is timed.
    const std::string bytes = SnapshotText(FullPage(), {});
    const std::string path = PathOf("plain.bak");
    for (auto _ : state) PlainWrite(path, bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PlainWriteSnapshotBytes)->Unit(benchmark::kMillisecond);

void BM_ReadSnapshot(benchmark::State& state) {
    UndoFolder folder(PathOf("undo-read"));
    UndoStore store(folder);
    // Two snapshots are written so that the loop has a step to undo and then redo.
    store.WriteSnapshot(FullPage(), {});
    store.WriteSnapshot(FullPage(), {});
    DotPage page;
    BraillePosition position;
    for (auto _ : state) {
        store.Undo(page, position);
        store.Redo(page, position);
    }
    // Counts two calls, Undo and Redo, per iteration, reported as a rate per second.
    state.counters["reads"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadSnapshot)->Unit(benchmark::kMillisecond);

void BM_PlainReadSnapshotBytes(benchmark::State& state) {
    const std::string path = PathOf("plainread.bak");
    // The same snapshot bytes as the timed read above, written once with the plain stream.
    PlainWrite(path, SnapshotText(FullPage(), {}));
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(path));
}
BENCHMARK(BM_PlainReadSnapshotBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
