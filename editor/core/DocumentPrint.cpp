/*
 * Feeds document pages to the tactile printer. A single page prints through TactileSheets, which
 * asks the page for its cells one by one. A list of files is read one at a time into a private
 * page, and each is handed to a callback. PrintDocumentFiles is that loop with printing as the
 * callback.
 */
#include "DocumentPrint.h"

#include <QFileInfo>
#include <memory>

#include "DocumentFile.h"
#include "TextFile.h"

namespace vixo {

void PrintDocumentPage(const DotPage& page, int copies, TactileSheets& sheets) {
    // Only the page area, Width by Height, is offered to the sheets.
    sheets.PrintCopies(
        page.Width(), page.Height(), [&page](int x, int y) { return page.Cell(x, y); }, copies);
}

std::vector<std::string> ReadableDocuments(const std::vector<std::string>& paths,
                                           std::vector<std::string>& unreadable) {
    std::vector<std::string> readable;
    for (const std::string& path : paths) {
        // A path passes only when QFileInfo reports a regular, readable file. The rest keep their
        // order in unreadable.
        const QFileInfo info(QString::fromStdString(path));
        (info.isFile() && info.isReadable() ? readable : unreadable).push_back(path);
    }
    return readable;
}

ContinuousPrintResult ForEachDocumentFile(
    const std::vector<std::string>& paths,
    const std::function<void(const std::string&, const DotPage&)>& each) {
    ContinuousPrintResult result;
    // One page is reused for every file and cleared before each read, so nothing from one file
    // carries into the next.
    auto page = std::make_unique<DotPage>();
    for (const std::string& path : paths) {
        page->ClearPage();
        // A file that cannot be read whole is skipped and never handed to each. A partial read may
        // still have reached the page, but the next ClearPage removes it.
        if (!ScanFile(
                path, [&page](TextScanner& scanner) { ReadDocument(*page, scanner); },
                kDotFileMaxBytes)) {
            result.skipped.push_back(path);
            continue;
        }
        ReadBrailleLabels(*page, path);  // the ink proof shows them as typed
        each(path, *page);
        ++result.printedFiles;
    }
    return result;
}

ContinuousPrintResult PrintDocumentFiles(
    const std::vector<std::string>& paths, int copies, TactileSheets& sheets,
    const std::function<void(const std::string&, const DotPage&)>& beforeFile) {
    return ForEachDocumentFile(paths, [&](const std::string& path, const DotPage& page) {
        if (beforeFile) beforeFile(path, page);
        PrintDocumentPage(page, copies, sheets);
    });
}

}  // namespace vixo
