#include "Info.h"

#include <cstdio>
#include <cstring>

#include "DotFile.h"
#include "DotKinds.h"
#include "FigureRegistry.h"
#include "InputFiles.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {

struct FileSummary {
    DotFileHeader header;
    int perKind[6] = {0, 0, 0, 0, 0, 0};
    int outside = 0;
    bool anyDot = false;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int figures = 0;
};

FileSummary Summarize(const std::string& text, const std::string& path) {
    FileSummary summary;
    TextScanner scanner(text);
    summary.header = ReadHeader(scanner);
    const int width = PaperWidth(summary.header.a4 ? Paper::A4 : Paper::B5);
    const int height = PaperHeight(summary.header.a4 ? Paper::A4 : Paper::B5);
    ForEachDotRecord(scanner, [&](int kind, int x, int y) {
        ++summary.perKind[kind];
        if (x < 0 || x >= width || y < 0 || y >= height) ++summary.outside;
        if (!summary.anyDot) {
            summary.xMin = summary.xMax = x;
            summary.yMin = summary.yMax = y;
            summary.anyDot = true;
        }
        summary.xMin = std::min(summary.xMin, x);
        summary.xMax = std::max(summary.xMax, x);
        summary.yMin = std::min(summary.yMin, y);
        summary.yMax = std::max(summary.yMax, y);
    });
    FigureRegistry registry;
    registry.Load(FigureFilePath(path));
    summary.figures = registry.UsedCount();
    return summary;
}

std::string HeaderNumbers(const DotFileHeader& header, const char* separator, const char* none) {
    if (!header.hasNumbers) return none;
    return std::to_string(header.first) + separator + std::to_string(header.second);
}

void PrintJson(const FileSummary& s) {
    std::string bbox = s.anyDot
                           ? "[" + std::to_string(s.xMin) + ", " + std::to_string(s.yMin) + ", " +
                                 std::to_string(s.xMax) + ", " + std::to_string(s.yMax) + "]"
                           : "null";
    std::printf(
        "{\"paper\": \"%s\", \"header\": %s, \"dots\": {\"S\": %d, \"M\": %d, \"L\": %d, "
        "\"hidden\": %d, \"LL\": %d}, \"outside\": %d, \"bbox\": %s, \"figures\": %d}\n",
        s.header.a4 ? "A4" : "B5",
        s.header.hasNumbers ? ("[" + HeaderNumbers(s.header, ", ", "") + "]").c_str() : "null",
        s.perKind[kDotS], s.perKind[kDotM], s.perKind[kDotL], s.perKind[kDotHidden],
        s.perKind[kDotLL], s.outside, bbox.c_str(), s.figures);
}

void PrintText(const FileSummary& s, const std::string& path) {
    std::printf("file:     %s\n", path.c_str());
    std::printf("paper:    %s\n", s.header.a4 ? "A4" : "B5");
    std::printf("header:   %s\n", HeaderNumbers(s.header, ", ", "(none)").c_str());
    std::printf("dots:     S %d, M %d, L %d, hidden %d, LL %d (total %d)\n", s.perKind[kDotS],
                s.perKind[kDotM], s.perKind[kDotL], s.perKind[kDotHidden], s.perKind[kDotLL],
                s.perKind[1] + s.perKind[2] + s.perKind[3] + s.perKind[4] + s.perKind[5]);
    std::printf("outside:  %d\n", s.outside);
    if (s.anyDot) {
        std::printf("bbox:     x %d..%d, y %d..%d\n", s.xMin, s.xMax, s.yMin, s.yMax);
    } else {
        std::printf("bbox:     (no dots)\n");
    }
    std::printf("figures:  %d\n", s.figures);
}

}  // namespace

int RunInfo(int argc, char** argv) {
    bool json = false;
    std::string path;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0) {
            json = true;
        } else if (IsOption(argv[i])) {
            std::fprintf(stderr, "vixo info: unknown option '%s'\n", argv[i]);
            return 2;
        } else if (path.empty()) {
            path = argv[i];
        } else {
            std::fprintf(stderr, "vixo info: only one file can be inspected at a time\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: vixo info [--json] FILE\n");
        return 2;
    }
    std::string text;
    if (!ReadInputFile("info", path, text)) return 1;
    FileSummary summary = Summarize(text, path);
    if (json) {
        PrintJson(summary);
    } else {
        PrintText(summary, path);
    }
    return 0;
}

}  // namespace vixo::cli
