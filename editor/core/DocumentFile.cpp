/*
 * Moves dot records between the text format and the page, the drawn-dot list or a reference page,
 * and saves documents with their companion files. Every reader goes through ForEachDotRecord on a
 * TextScanner, over either a string or a streamed FileSource, and each string entry point just
 * wraps the scanner one. DocumentText builds the document text that SaveDocument writes. The area
 * writers build records through DotRecordWriter and hand them to WriteFileAtomically. LoadDocument
 * clears the page before reading because ReadDocument sets only the cells named in the file.
 */
#include "DocumentFile.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "DotFile.h"
#include "TextFile.h"
#include "TextScanner.h"
#include "figures/Graphs.h"

namespace vixo {

void DotBounds::Extend(int x, int y) {
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
}

void ReadDocumentText(DotPage& page, std::string_view text) {
    TextScanner scanner(text);
    ReadDocument(page, scanner);
}

void ReadDocument(DotPage& page, TextScanner& scanner) {
    // The header's A4 flag becomes paper flag 1. SetPaperSize also resets the modified state
    // before any dot goes in.
    page.SetPaperSize(ReadHeader(scanner).a4 ? 1 : 0);
    // A whole document is shown with one recomposition, not painted dot by dot.
    PageObserver* observer = page.Observer();
    // With no observer during the read, PutDot sends no PaintDot per dot. Restoring the observer
    // before Recompose lets the view draw the whole page once. A page without an observer gets no
    // Recompose.
    page.SetObserver(nullptr);
    ForEachDotRecord(scanner, [&page](int kind, int x, int y) { page.PutDot(x, y, kPutLoad, kind); });
    page.SetObserver(observer);
    if (observer) observer->Recompose();
}

void ReadDotsToList(std::string_view text, bool hasHeader, DrawnDotList& list, DotBounds& bounds) {
    TextScanner scanner(text);
    ReadDotsToList(scanner, hasHeader, list, bounds);
}

void ReadDotsToList(TextScanner& scanner, bool hasHeader, DrawnDotList& list, DotBounds& bounds) {
    if (hasHeader) ReadHeader(scanner);
    ForEachDotRecord(scanner, [&](int kind, int x, int y) {
        bounds.Extend(x, y);
        list.Append(kind, x, y);
    });
}

bool ReadDotFileToList(const std::string& path, bool hasHeader, DrawnDotList& list,
                       DotBounds& bounds, std::string* reason) {
    // Reads into a copy, so the caller's bounds are overwritten only when the whole file was read.
    // On failure the list is also emptied, so no partial figure is left.
    DotBounds read = bounds;
    if (!ScanFile(
            path, [&](TextScanner& scanner) { ReadDotsToList(scanner, hasHeader, list, read); },
            kDotFileMaxBytes, reason)) {
        list.Clear();
        return false;
    }
    bounds = read;
    return true;
}

bool ReadReferenceText(DotPage& reference, std::string_view text) {
    TextScanner scanner(text);
    return ReadReferenceText(reference, scanner);
}

bool ReadReferenceText(DotPage& reference, TextScanner& scanner) {
    bool a4 = ReadHeader(scanner).a4;
    ForEachDotRecord(scanner, [&reference](int kind, int x, int y) {
        // Records outside the storage are dropped. The others go through SetCellRaw rather than
        // PutDot, so PutDot's rule that keeps larger sizes does not apply.
        if (DotPage::IsInsideStorage(x, y)) reference.SetCellRaw(x, y, kind);
    });
    return a4;
}

bool ReadReferenceFile(DotPage& reference, const std::string& path, bool& a4, std::string* reason) {
    FileSource source(path, kDotFileMaxBytes);
    if (source.IsOpen()) {
        // Cleared only after the file has opened, so a file that cannot be opened leaves the old
        // reference and a4 as they were.
        reference.ClearCellsRaw();
        TextScanner scanner(source);
        a4 = ReadReferenceText(reference, scanner);
        // A file that could not be read to its end shows nothing rather than a part.
        if (source.Failed()) reference.ClearCellsRaw();
    }
    // reason is taken from the source in every case, including success and a failed open.
    if (reason) *reason = source.Reason();
    return !source.Failed();
}

bool LoadDocument(DotPage& page, const std::string& path, std::string* reason) {
    FileSource source(path, kDotFileMaxBytes);
    if (!source.IsOpen()) {
        if (reason) *reason = source.Reason();
        return false;
    }
    // The page is cleared only once the file is known to open. A file that then fails midway still
    // leaves the dots read so far on the page.
    page.ClearPage();
    TextScanner scanner(source);
    ReadDocument(page, scanner);
    if (reason) *reason = source.Reason();
    // The registry, the graph views and then the labels follow the dots. Their outcome does not
    // enter the return value, which reflects only the read of the dot file.
    page.Registry().LoadForDocument(path);
    SettleGraphViews(page);
    LoadBrailleLabels(page, path);
    return !source.Failed();
}

bool LoadBrailleLabels(DotPage& page, const std::string& documentPath) {
    // Settling the document and label file pair first is what sets this apart from
    // ReadBrailleLabels, which changes nothing on disk.
    SettleFilePair(documentPath, BrailleLabelFilePath(documentPath));
    return ReadBrailleLabels(page, documentPath);
}

bool ReadBrailleLabels(DotPage& page, const std::string& documentPath) {
    const std::string path = BrailleLabelFilePath(documentPath);
    BrailleLabelStore& labels = page.BrailleLabels();
    labels.Clear();
    // With no label file, this returns true with an empty store before SetUnreadFile is reached.
    if (!FileExists(path)) return true;
    std::string text;
    // The size is checked before reading, so an oversized file is never read into memory.
    // Short-circuiting also keeps a failed read from being parsed.
    const bool read =
        QFileInfo(QString::fromStdString(path)).size() <= qint64(kBrailleLabelFileLimit) &&
        ReadWholeFile(path, text) && labels.ReadFileText(text);
    // This mark lets SaveDocument keep a label file that this page could not read, instead of
    // replacing it with an empty one.
    labels.SetUnreadFile(!read);
    return read;
}

bool DotRowRange(const DotPage& page, int& first, int& last) {
    const std::uint8_t* cells = page.Cells();
    int lo = kPageRows;
    int hi = -1;
    // Column-major storage: scan each column once instead of row by row, only where a dot
    // would still move the range.
    for (int x = 0; x < kPageColumns; ++x) {
        // Column x holds kPageRows consecutive cells, so y indexes within it.
        const std::uint8_t* column = cells + std::size_t(x) * kPageRows;
        // Only rows above the current lo can lower it, so the top search stops at column + lo. It
        // returns that end when the span holds no dot.
        const std::uint8_t* top = FirstDotCell(column, column + lo);
        if (top != column + lo) lo = int(top - column);
        // Likewise, only rows below hi can raise it, and LastDotCell returns column + kPageRows
        // when none is found. Example: after a column with dots at rows 5 and 12, the next column
        // searches rows 0 to 4 and rows 13 onward.
        const std::uint8_t* bottom = LastDotCell(column + hi + 1, column + kPageRows);
        if (bottom != column + kPageRows) hi = int(bottom - column);
    }
    // hi stays -1 only when no column held a dot.
    if (hi < 0) return false;
    first = lo;
    last = hi;
    return true;
}

std::string DocumentText(const DotPage& page) {
    int first = 0;
    int last = 0;
    if (!DotRowRange(page, first, last)) return {};
    std::string out = HeaderText(page.GetPaper() == Paper::A4, first, last);
    // The records go row by row across the column-major storage: the dots are sorted by row
    // (a counting sort, columns in order within a row) rather than every cell visited.
    const std::uint8_t* cells = page.Cells();
    // rowStart[y + 1] first counts the dots of row y. The prefix sum then turns rowStart[y] into
    // the index of row y's first dot in columns, with rowStart[kPageRows] as the total.
    std::vector<int> rowStart(kPageRows + 1, 0);
    ForEachDotCell(cells, [&rowStart](int, int y) { ++rowStart[y + 1]; });
    for (int y = 0; y < kPageRows; ++y) rowStart[y + 1] += rowStart[y];
    const std::size_t dots = std::size_t(rowStart[kPageRows]);
    std::vector<std::uint16_t> columns(dots);
    // next holds each row's write position and advances as the second pass drops each column
    // number into its row's slice. Example: rows with 2 and 3 dots start at 0 and 2.
    std::vector<int> next(rowStart.begin(), rowStart.end() - 1);
    ForEachDotCell(cells,
                   [&](int x, int y) { columns[std::size_t(next[y]++)] = std::uint16_t(x); });

    // Worst case: every dot opens a line (2 + 1 + 4 bytes).
    const std::size_t head = out.size();
    // The buffer is sized once for the worst case, written through a raw pointer, and cut back to
    // the bytes used afterwards.
    out.resize(head + dots * 7);
    char* p = out.data() + head;
    // lastKind starts at kNoDot, so the first dot always opens a line with its kind. After that, a
    // new line starts only when the kind changes, so a run of one kind shares a line even across
    // rows.
    int lastKind = kNoDot;
    // Rows outside first to last hold no dot, so looping over only these rows skips nothing.
    for (int y = first; y <= last; ++y) {
        // Each coordinate is written as two characters: its quotient and remainder by 26, each
        // offset by 64. Example: 30 gives 1 and 4, which are the characters 'A' and 'D'.
        const char yHigh = static_cast<char>(y / 26 + 64);
        const char yLow = static_cast<char>(y % 26 + 64);
        for (int i = rowStart[y]; i < rowStart[y + 1]; ++i) {
            const int x = columns[std::size_t(i)];
            const int kind = cells[std::size_t(x) * kPageRows + std::size_t(y)];
            if (kind != lastKind) {
                *p++ = '\r';
                *p++ = '\n';
                *p++ = static_cast<char>('0' + kind);
                lastKind = kind;
            }
            *p++ = static_cast<char>(x / 26 + 64);
            *p++ = static_cast<char>(x % 26 + 64);
            *p++ = yHigh;
            *p++ = yLow;
        }
    }
    out.resize(std::size_t(p - out.data()));
    return out;
}

std::string BackupPath(const std::string& documentPath) {
    return ReplaceExtension(documentPath, ".bak");
}

namespace {
bool IsOldDocumentPath(const std::string& path) {
    std::string ext = Extension(path);
    // The extension is compared without regard to case, so '.VXO' also counts as the old form.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "vxo";
}
}  // namespace

std::string DocumentWritePath(const std::string& path) {
    return IsOldDocumentPath(path) ? ReplaceExtension(path, ".svxo") : path;
}

SaveResult SaveDocument(const DotPage& page, const std::string& path, bool makeBackup) {
    SaveResult result;
    result.path = path;
    std::string text = DocumentText(page);
    // Only a page with dots is renamed. An empty page keeps path, so the file under its own name
    // is the one removed.
    if (!text.empty()) result.path = DocumentWritePath(path);
    // Nothing is written when any file the save would replace or remove is read-only, so a
    // document never ends up beside the figure file of another save.
    for (const std::string& touched :
         {path, result.path, FigureFilePath(result.path), BrailleLabelFilePath(result.path)}) {
        // All four paths are checked before anything is touched. This includes the old name when
        // it differs from the written one, since that file is removed after the write.
        if (!MayReplaceFile(touched)) {
            result.failure = {touched, "Permission denied"};
            return result;
        }
    }
    // The backup keeps the document being replaced, whichever of the two names it has.
    const std::string replaced = FileExists(path) ? path : result.path;
    // The backup path is always derived from path, not result.path, so both names share one
    // backup.
    std::string backup = makeBackup ? BackupPath(path) : std::string();
    if (text.empty()) {
        // An empty page has no file: the old one goes (to the backup first, when asked).
        if (!backup.empty() && FileExists(path)) BackUpFile(path, backup);
        bool removed = RemoveFile(path);
        RemoveFile(FigureFilePath(path));
        RemoveFile(BrailleLabelFilePath(path));
        // Only the removal of the document itself decides the outcome; the results of the
        // companion removals are not checked.
        result.outcome = removed ? SaveOutcome::RemovedEmptyPage : SaveOutcome::Failed;
        if (!removed) result.failure = {path, "the file of the empty page could not be removed"};
        return result;
    }
    std::vector<CompanionFile> companions = {
        {FigureFilePath(result.path), page.Registry().FileText()},
        {BrailleLabelFilePath(result.path), page.BrailleLabels().FileText()}};
    // A label file that could not be read stays as it is until labels are written again.
    const bool keepLabelFile = page.BrailleLabels().UnreadFile() &&
                               page.BrailleLabels().Count() == 0 && result.path == path;
    if (keepLabelFile) companions.pop_back();
    // On failure, result.outcome stays Failed and result.failure holds what WriteFileSet reported.
    if (!WriteFileSet(result.path, text, companions, backup, replaced, &result.failure)) {
        return result;
    }
    // The old-name file is removed only after the new set is written, so a failed save leaves it
    // in place.
    if (result.path != path) RemoveFile(path);
    result.outcome = SaveOutcome::Written;
    return result;
}

namespace {
bool PassesFilter(int cell, int filter, int kind) {
    if (cell == kNoDot) return false;
    // Filter 1 keeps only cells of kind, 2 keeps any dot, and 3 keeps any dot but kind. Any other
    // filter value passes nothing, and empty cells never pass.
    return (filter == 1 && cell == kind) || filter == 2 || (filter == 3 && cell != kind);
}
}  // namespace

std::string RectangleRecords(const DotPage& page, AreaRectangle area, int filter, int kind,
                             bool landscape, int* extent) {
    // Corners are ordered and clipped to the page area. A rectangle wholly off the page gives left
    // > right or top > bottom, and therefore no records.
    int left = std::max(std::min(area.x1, area.x2), 0);
    int right = std::min(std::max(area.x1, area.x2), page.Width() - 1);
    int top = std::max(std::min(area.y1, area.y2), 0);
    int bottom = std::min(std::max(area.y1, area.y2), page.Height() - 1);
    // In landscape, the area's width becomes its height after the turn, hence right - left.
    if (extent) *extent = landscape ? right - left : bottom - top;
    std::string out;
    DotRecordWriter writer(out);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int cell = page.Cell(x, y);
            if (!PassesFilter(cell, filter, kind)) continue;
            // Landscape turns the area a quarter turn: the new x counts up from the bottom row and
            // the new y is the column. Example: with left 10 and bottom 29, cell (12, 25) becomes
            // (4, 2).
            if (landscape) {
                writer.Add(cell, bottom - y, x - left);
            } else {
                writer.Add(cell, x - left, y - top);
            }
        }
    }
    return out;
}

std::string ListRecords(const DotPage& page, bool landscape, int* extent) {
    const DrawnDotList& list = page.DrawnDots();
    DotBounds bounds;
    for (int i = 0; i < list.Count(); ++i) {
        bounds.Extend(DrawnDotList::XOf(list[i]), DrawnDotList::YOf(list[i]));
    }
    // An empty list leaves the bounds at their start values, so extent is set to 0 instead of
    // being taken from them.
    if (extent) *extent = list.Count() == 0 ? 0 : landscape ? bounds.xMax - bounds.xMin
                                                             : bounds.yMax - bounds.yMin;
    std::string out;
    DotRecordWriter writer(out);
    for (int i = 0; i < list.Count(); ++i) {
        int kind = DrawnDotList::KindOf(list[i]);
        int x = DrawnDotList::XOf(list[i]);
        int y = DrawnDotList::YOf(list[i]);
        if (landscape) {
            // The same turn as in RectangleRecords, with the list's bounding box in place of the
            // rectangle.
            writer.Add(kind, bounds.yMax - y, x - bounds.xMin);
        } else {
            writer.Add(kind, x - bounds.xMin, y - bounds.yMin);
        }
    }
    return out;
}

bool WriteClipboardFromRectangle(const DotPage& page, AreaRectangle area, int filter, int kind,
                                 bool landscape, const std::string& path) {
    return WriteFileAtomically(path, RectangleRecords(page, area, filter, kind, landscape));
}

bool WriteClipboardFromList(const DotPage& page, bool landscape, const std::string& path) {
    return WriteFileAtomically(path, ListRecords(page, landscape));
}

bool WriteComponentFromRectangle(const DotPage& page, AreaRectangle area, int filter, int kind,
                                 bool landscape, const std::string& path) {
    int extent = 0;
    std::string records = RectangleRecords(page, area, filter, kind, landscape, &extent);
    // The header spans rows 0 to extent, which is the height of the records as written, after any
    // landscape turn.
    return WriteFileAtomically(path, HeaderText(page.GetPaper() == Paper::A4, 0, extent) + records);
}

bool WriteComponentFromList(const DotPage& page, bool landscape, const std::string& path) {
    int extent = 0;
    std::string records = ListRecords(page, landscape, &extent);
    return WriteFileAtomically(path, HeaderText(true, 0, extent) + records);
}

}  // namespace vixo
