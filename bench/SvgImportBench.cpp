// The SVG import of a drawing of 1 000 paths (curves and polylines, half of them filled) onto
// an A4 page, as "vixo convert drawing.svg" does it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "exchange/SvgImport.h"

namespace {

using namespace vixo;

QByteArray ThousandPaths() {
    // The viewBox spans the same 200 by 280 as the millimetre size, so one drawing unit is one
    // millimetre.
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200mm\" height=\"280mm\" "
        "viewBox=\"0 0 200 280\">\n";
    for (int i = 0; i < 1000; ++i) {
        // Positions stay within 5..184 and 5..264; for i = 1, x = 42 and y = 58.
        const int x = (i * 37) % 180 + 5;
        const int y = (i * 53) % 260 + 5;
        // Even indices give filled closed curves and odd ones unfilled three-point polylines, so
        // half the shapes are filled.
        if (i % 2 == 0) {
            svg += "<path d=\"M " + std::to_string(x) + " " + std::to_string(y) + " c 5 -8 12 8 " +
                   "18 0 s 6 9 -4 12 z\" fill=\"#888\" stroke=\"black\"/>\n";
        } else {
            svg += "<polyline points=\"" + std::to_string(x) + "," + std::to_string(y) + " " +
                   std::to_string(x + 10) + "," + std::to_string(y + 4) + " " +
                   std::to_string(x + 3) + "," + std::to_string(y + 12) +
                   "\" fill=\"none\" stroke=\"black\"/>\n";
        }
    }
    svg += "</svg>\n";
    return QByteArray::fromStdString(svg);
}

void BM_ImportThousandPaths(benchmark::State& state) {
    const QByteArray drawing = ThousandPaths();
    for (auto _ : state) {
        // A fresh page each iteration, so no import sees the dots of the one before.
        auto page = std::make_unique<DotPage>();
        const SvgImportResult result = ImportSvg(drawing, *page, {});
        // Stops at the first failed or short import, reporting the error text and the shape count.
        if (!result.ok || result.shapes < 1000) {
            state.SkipWithError((result.error + " shapes " + std::to_string(result.shapes)).c_str());
            break;
        }
    }
}
BENCHMARK(BM_ImportThousandPaths)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt gets its own argument list asking for the offscreen platform, so no display is needed and
    // the benchmark flags in argv reach benchmark::Initialize untouched; the list lives until main
    // returns, as the application requires.
    int appArgc = 3;
    char name[] = "SvgImportBench";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* appArgv[] = {name, platform, offscreen, nullptr};
    QGuiApplication app(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
