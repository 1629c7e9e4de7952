// The converter on a full A4 area (600 x 900) of a photograph-like picture, from decoded
// pixels to a filled grid, once per conversion type; and, for scale, ImageMagick doing only
// a grey conversion and a threshold of the same picture.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KelmoAnalysis.h"

namespace {

// Smooth gradients, a few solid and outlined shapes, lines and pixel noise; the same picture
// on every run.
QImage PhotoLikePicture() {
    // Each pixel's colour comes from sines and cosines of its position; at x = 0, y = 0 the shade
    // is 128, so red and green are 128 and blue is 128 - 25 = 103.
    QImage picture(600, 900, QImage::Format_RGB32);
    for (int y = 0; y < 900; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < 600; ++x) {
            const double shade = 128 + 90 * std::sin(x / 70.0) * std::cos(y / 110.0);
            const int r = int(shade + 30 * std::sin((x + y) / 40.0));
            const int g = int(shade);
            const int b = int(shade - 25 * std::cos(y / 55.0));
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    // The shapes go over the gradient in order: two dark filled shapes, then a light disc, then,
    // with no brush, only outlines, a diagonal line and forty thin strokes.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 30, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(60, 80, 200, 160);
    painter.drawRect(350, 500, 180, 220);
    painter.setBrush(QColor(235, 230, 220));
    painter.drawEllipse(380, 120, 150, 150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), 3));
    painter.drawRect(40, 420, 250, 300);
    painter.drawLine(0, 850, 600, 760);
    painter.drawEllipse(100, 560, 120, 90);
    painter.setPen(QPen(QColor(50, 50, 60), 1));
    for (int i = 0; i < 40; ++i) painter.drawLine(20 + i * 14, 300, 40 + i * 12, 380);
    // Painting ends here, so the noise pass below writes the finished pixels directly through
    // scanLine.
    painter.end();
    std::uint32_t seed = 12345;
    for (int y = 0; y < 900; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < 600; ++x) {
            // The noise comes from the top five bits of the advanced seed and shifts all three
            // channels of a pixel by the same amount; the fixed starting seed makes the same noise
            // on every run.
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 27) - 16;  // -16..15
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return picture;
}

const QImage& Picture() {
    // Built on the first call and shared by both benchmarks, so building the picture stays out of
    // the timings.
    static const QImage picture = PhotoLikePicture();
    return picture;
}

void BM_ConvertFullA4(benchmark::State& state) {
    const QImage& picture = Picture();
    vixo::KelmoSettings settings;
    // The argument from the registration below, 0, 1 or 2, selects the conversion type.
    settings.type = int(state.range(0));
    vixo::KelmoAnalysis analysis;
    for (auto _ : state) {
        analysis.PictureConversion(picture, {0, 0, 600, 900}, settings);
        benchmark::DoNotOptimize(analysis.Grid()[0][0]);
    }
    // Read once after the loop, so it reports the last conversion.
    state.counters["dots"] = analysis.PlacedDots();
}
BENCHMARK(BM_ConvertFullA4)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ImageMagickGreyThreshold(benchmark::State& state) {
    // The shell's command -v looks for convert on the path; without it the benchmark is skipped.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) {
        state.SkipWithError("ImageMagick 'convert' is not installed; skipped");
        return;
    }
    QTemporaryDir dir;
    const QString in = dir.path() + "/in.ppm";
    Picture().save(in, "PPM");
    const std::string command = "convert '" + in.toStdString() +
                                "' -colorspace Gray -threshold 50% '" + dir.path().toStdString() +
                                "/out.pbm'";
    // Each iteration starts a shell and convert, so process start-up is part of the time;
    // UseRealTime below measures wall time because the work runs in child processes.
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("convert failed");
            return;
        }
    }
}
BENCHMARK(BM_ImageMagickGreyThreshold)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
