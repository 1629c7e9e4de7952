// The editor's tactile print: the page area of a document in copies, and the continuous
// print of several document files in the order given, each in the same number of copies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DotPage.h"
#include "TactilePrint.h"

namespace vixo {

// Cells outside the page area (kept from an A4 layout on a B5 page) are not printed.
void PrintDocumentPage(const DotPage& page, int copies, TactileSheets& sheets);

struct ContinuousPrintResult {
    int printedFiles = 0;
    std::vector<std::string> skipped;  // files that could not be read
};

// The files that can be opened for reading, in order; the others are added to unreadable.
// Checked before a job starts, so that a job with nothing to print is never begun.
std::vector<std::string> ReadableDocuments(const std::vector<std::string>& paths,
                                           std::vector<std::string>& unreadable);

// Reads each file into a page of its own (the open document is never touched) and hands it
// to `each`; files that cannot be read are listed as skipped.
ContinuousPrintResult ForEachDocumentFile(
    const std::vector<std::string>& paths,
    const std::function<void(const std::string&, const DotPage&)>& each);

// Reads each file into a page of its own (the open document is never touched) and prints
// it; beforeFile(path, page) runs before the sheets of each file that could be read.
ContinuousPrintResult PrintDocumentFiles(
    const std::vector<std::string>& paths, int copies, TactileSheets& sheets,
    const std::function<void(const std::string&, const DotPage&)>& beforeFile = {});

}  // namespace vixo
