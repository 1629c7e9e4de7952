/*
 * Compares two dot pages: each file, or standard input for one of them, is scanned into its own
 * DotPage by ReadReferenceText, and DifferenceCells lists the cells where they differ. The list is
 * printed as text lines or as one JSON object. The exit status is 0 when the list is empty, 1 when
 * it is not, and 2 for a faulty command line or an unreadable file.
 */
#include "Compare.h"

#include <cstdio>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "DocumentFile.h"
#include "DotKinds.h"
#include "InputFiles.h"
#include "ReferencePage.h"

namespace vixo::cli {

int RunCompare(int argc, char** argv) {
    CommandLine commandLine(
        {"compare", "A.svxo B.svxo [--json]", "FILE", true,
         "Lists the cells where the two pages differ on paper: a dot of either page with no\n"
         "equal dot at the same cell of the other (hidden dots count on both sides). Only the\n"
         "cells of each page's paper count, as the editor's difference display marks them: a\n"
         "dot stored beyond a B5 page's 480 x 684 cells is not on its sheet. Each line gives\n"
         "x, y and the kinds in A and in B. Exit status 0 when the pages are equal, 1 when\n"
         "they differ, 2 when the command line is wrong or a file cannot be read."},
        {{"json", "one line of JSON instead of the text"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    if (commandLine.Arguments().size() != 2) {
        return commandLine.UsageError("two files are compared, not " +
                                      std::to_string(commandLine.Arguments().size()));
    }
    // Standard input can be read only once, so "-" may stand for one side only.
    if (IsStandardStream(commandLine.Arguments()[0]) &&
        IsStandardStream(commandLine.Arguments()[1])) {
        return commandLine.UsageError("only one of the two files can be standard input");
    }
    // Each page lives in its own unique_ptr and is filled in turn, A before B.
    std::unique_ptr<DotPage> pages[2];
    for (int i = 0; i < 2; ++i) {
        pages[i] = std::make_unique<DotPage>();
        DotPage& page = *pages[i];
        if (!ScanInputDocument("compare", commandLine.Arguments()[std::size_t(i)],
                               [&page](TextScanner& text) { ReadReferenceText(page, text); })) {
            // An unreadable file exits with 2 rather than kExitFailure, because 1 already means
            // the pages differ.
            return kExitUsage;
        }
    }
    const std::vector<CellDifference> cells = DifferenceCells(*pages[0], *pages[1]);
    if (commandLine.IsSet("json")) {
        // With no differences this prints {"equal":true,"cells":[]}.
        std::printf("{\"equal\":%s,\"cells\":[", cells.empty() ? "true" : "false");
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellDifference& c = cells[i];
            // A comma goes before each cell object but the first.
            std::printf("%s{\"x\":%d,\"y\":%d,\"a\":\"%s\",\"b\":\"%s\"}", i ? "," : "", c.x, c.y,
                        DotKindName(c.kindA), DotKindName(c.kindB));
        }
        std::printf("]}\n");
    } else {
        for (const CellDifference& c : cells) {
            std::printf("%d %d %s %s\n", c.x, c.y, DotKindName(c.kindA), DotKindName(c.kindB));
        }
    }
    return cells.empty() ? 0 : 1;
}

}  // namespace vixo::cli
