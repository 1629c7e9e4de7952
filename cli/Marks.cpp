/*
 * Lists the twenty marks of a mark set, or with -o makes a mark set from a page. The listing reads
 * the file through ScanInputFile into a MarkSet, refuses it unless the reading is complete, and
 * prints a summary per mark as text or as one JSON line. The -o path loads the page as a document,
 * maps its dots into the mark boxes, and writes MarkText of the set.
 */
#include "Marks.h"

#include <cstdio>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "InputFiles.h"
#include "marks/Marks.h"

namespace vixo::cli {

namespace {

// The mark set of a page drawn in the palette's layout, written as a sTZK-file.
int WriteMarksOfPage(const CommandLine& commandLine, const std::string& pagePath,
                     const std::string& out) {
    const std::unique_ptr<DotPage> page = LoadInputDocument("marks", pagePath);
    if (!page) return kExitFailure;
    MarkSet set{};
    PagePoint stray{};
    // On failure stray holds a dot that fell outside every box, and it is named in the message.
    if (!MarkSetFromPage(*page, set, stray)) {
        return commandLine.FileError(pagePath, "the dot at (" + std::to_string(stray.x) + ", " +
                                                   std::to_string(stray.y) +
                                                   ") lies outside the twenty mark boxes");
    }
    return WriteOutputFile("marks", out, MarkText(set)) ? 0 : kExitFailure;
}

}  // namespace

int RunMarks(int argc, char** argv) {
    CommandLine commandLine(
        {"marks", "[--json] FILE.stzk | PAGE.svxo -o OUT.stzk", "FILE", false,
         "Lists the twenty marks of a mark set (a sTZK-file of the mark editor): for each, its\n"
         "dots per kind and their bounding box in the mark's 50 x 50 positions.\n"
         "With -o, makes a mark set of a page instead: mark N (0..19) is the box of 50 x 50\n"
         "positions whose top-left corner is (60 * (N mod 10), 60 * (N div 10)), the palette's\n"
         "order; a dot outside the boxes is refused."},
        {{"json", "one line of JSON instead of the text"},
         {"o", "the mark set to write from the page", "OUT.stzk"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    if (commandLine.IsSet("o")) {
        // Listing and writing are separate modes, so --json together with -o is a usage error.
        if (commandLine.IsSet("json")) return commandLine.UsageError("--json lists; -o writes");
        return WriteMarksOfPage(commandLine, commandLine.Arguments()[0], commandLine.Value("o"));
    }
    const std::string& path = commandLine.Arguments()[0];
    MarkSet set{};
    MarkReading reading;
    if (!ScanInputFile("marks", path,
                       [&](TextScanner& scanner) { reading = ReadMarkText(scanner, set); })) {
        return kExitFailure;
    }
    // An incomplete reading means fewer cells than a mark set holds, and the count read is
    // reported.
    if (!reading.complete) {
        return commandLine.FileError(path, "not a mark set: " + std::to_string(reading.cells) +
                                               " dot kinds read where a sTZK-file holds 50000 "
                                               "(0..5)");
    }
    const bool json = commandLine.IsSet("json");
    if (json) std::printf("{\"marks\":[");
    // Indexed by dot kind; slot 0 is never printed, since the loops run over kinds 1 to 5.
    static const char* const kNames[] = {"", "S", "M", "L", "hidden", "LL"};
    for (int mark = 0; mark < kMarkCount; ++mark) {
        const MarkSummary s = SummariseMark(set, mark);
        if (json) {
            // A comma goes before every mark but the first, keeping the JSON array valid.
            std::printf("%s{\"number\":%d,\"dots\":{", mark ? "," : "", mark);
            for (int kind = 1; kind <= 5; ++kind) {
                std::printf("%s\"%s\":%d", kind > 1 ? "," : "", kNames[kind],
                            s.dots[std::size_t(kind)]);
            }
            // An empty mark has no bounding box, so it gets null rather than meaningless numbers.
            if (s.Total() > 0) {
                std::printf("},\"box\":[%d,%d,%d,%d]}", s.box.xMin, s.box.yMin, s.box.xMax,
                            s.box.yMax);
            } else {
                std::printf("},\"box\":null}");
            }
            continue;
        }
        // The text form prints only the kinds that occur, so a mark with just 3 S dots reads "mark
        // 0: S 3" followed by its box.
        std::printf("mark %2d:", mark);
        if (s.Total() == 0) {
            std::printf(" empty\n");
            continue;
        }
        for (int kind = 1; kind <= 5; ++kind) {
            if (s.dots[std::size_t(kind)] > 0) {
                std::printf(" %s %d", kNames[kind], s.dots[std::size_t(kind)]);
            }
        }
        std::printf("  (%d,%d)-(%d,%d)\n", s.box.xMin, s.box.yMin, s.box.xMax, s.box.yMax);
    }
    if (json) std::printf("]}\n");
    return 0;
}

}  // namespace vixo::cli
