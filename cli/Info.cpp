/*
 * Reports what a document or component file holds. RunInfo scans the input with ScanInputDocument,
 * and its Summarize callback reads the header and then every dot record into one FileSummary,
 * counting dots per kind, dots off the paper and the bounding box. Figures are counted afterwards
 * from the figure registry, only for a named file. The summary is then printed as text or as one
 * JSON line.
 */
#include "Info.h"

#include <cstdio>

#include "CommandLine.h"
#include "DotFile.h"
#include "DotKinds.h"
#include "FigureRegistry.h"
#include "InputFiles.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {

// Tallies of one file; the bounding box fields mean something only when anyDot is true.
struct FileSummary {
    DotFileHeader header;
    // Indexed directly by the dot kind from each record, so the six slots cover kinds 0 to 5; slot
    // 0 is counted but never printed.
    int perKind[6] = {0, 0, 0, 0, 0, 0};
    int outside = 0;
    bool anyDot = false;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int figures = 0;
};

// The header must be read first: its A4 flag decides the paper size against which dots count as
// outside, and anything not A4 is taken as B5.
void Summarize(TextScanner& scanner, FileSummary& summary) {
    summary.header = ReadHeader(scanner);
    const int width = PaperWidth(summary.header.a4 ? Paper::A4 : Paper::B5);
    const int height = PaperHeight(summary.header.a4 ? Paper::A4 : Paper::B5);
    ForEachDotRecord(scanner, [&](int kind, int x, int y) {
        ++summary.perKind[kind];
        // A dot off the paper is counted here but still widens the bounding box below.
        if (x < 0 || x >= width || y < 0 || y >= height) ++summary.outside;
        // The first dot seeds all four bounds, so the box does not start from 0: a single dot at
        // (30, 40) gives x 30..30, y 40..40 rather than 0..30, 0..40.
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
}

// The header's two numbers joined by separator, or none when the header carries no numbers.
std::string HeaderNumbers(const DotFileHeader& header, const char* separator, const char* none) {
    if (!header.hasNumbers) return none;
    return std::to_string(header.first) + separator + std::to_string(header.second);
}

void PrintJson(const FileSummary& s) {
    // JSON null stands for the box of a file without dots.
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
    CommandLine commandLine(
        {"info", "[--json] FILE", "FILE", false,
         "Tells what a document or component file holds: paper, header, dots per kind,\n"
         "dots outside the page, bounding box, registered figures. FILE - reads standard\n"
         "input (without a figure file)."},
        {{"json", "one line of JSON instead of the text"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string& path = commandLine.Arguments()[0];
    FileSummary summary;
    if (!ScanInputDocument("info", path,
                           [&summary](TextScanner& scanner) { Summarize(scanner, summary); })) {
        return kExitFailure;
    }
    // A document on standard input comes without its figure file.
    if (!IsStandardStream(path)) {
        FigureRegistry registry;
        registry.LoadForDocument(path);
        summary.figures = registry.UsedCount();
    }
    if (commandLine.IsSet("json")) {
        PrintJson(summary);
    } else {
        PrintText(summary, path);
    }
    return 0;
}

}  // namespace vixo::cli
