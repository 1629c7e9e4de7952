// The editor's side of the dot file: reading into the page, the drawn-dot list or a reference
// page, and writing documents, clipboard files and components. Every writer replaces its file
// in one step (temporary file, then rename), so a failed write never leaves a broken file.
#pragma once

#include <string>
#include <string_view>

#include "DotPage.h"
#include "TextFile.h"
#include "TextScanner.h"

namespace vixo {

// Bounding box of dots read into the drawn-dot list; starts as 910, 0, 910, 0.
struct DotBounds {
    int xMin = 910;
    int xMax = 0;
    int yMin = 910;
    int yMax = 0;
    void Extend(int x, int y);
};

// Reader mode 0: header sets the paper, the dots go in through PutDot in load mode; the page's
// observer sees one recomposition at the end rather than every dot. The figure file is not
// touched here (see LoadDocument).
void ReadDocumentText(DotPage& page, std::string_view text);
void ReadDocument(DotPage& page, TextScanner& scanner);
// Reader modes 2 (header read and ignored) and 3 (no header): the dots go to the drawn-dot
// list (up to its capacity) and all of them extend the bounds.
void ReadDotsToList(std::string_view text, bool hasHeader, DrawnDotList& list, DotBounds& bounds);
void ReadDotsToList(TextScanner& scanner, bool hasHeader, DrawnDotList& list, DotBounds& bounds);
// The same from a dot file, streamed (see FileSource): false, with the list emptied, the
// bounds as they were and reason (when given) saying why, when the file cannot be read whole.
bool ReadDotFileToList(const std::string& path, bool hasHeader, DrawnDotList& list,
                       DotBounds& bounds, std::string* reason = nullptr);
// Reader mode 4: cells of the reference page are set directly; returns the header's A4 flag.
bool ReadReferenceText(DotPage& reference, std::string_view text);
bool ReadReferenceText(DotPage& reference, TextScanner& scanner);
// The same from a dot file, streamed: false (reason set) when the file cannot be read whole;
// the reference is untouched when the file cannot be opened, and empty when a read broke off.
// a4 receives the header's flag.
bool ReadReferenceFile(DotPage& reference, const std::string& path, bool& a4,
                       std::string* reason = nullptr);

// Open a document: clears the page (registry and labels), reads the file in load mode, then
// its figure file and its braille labels. False, with the page untouched, when the file cannot
// be opened (or is no regular file, or larger than a dot file can be); a read that fails midway
// leaves the dots read so far and gives false. reason (when given) says why.
bool LoadDocument(DotPage& page, const std::string& path, std::string* reason = nullptr);
// The braille labels of the document at documentPath into the page's store (emptied first).
// No label file is no labels; false when the file is there but cannot be read or is damaged
// (the store stays empty).
bool LoadBrailleLabels(DotPage& page, const std::string& documentPath);
// The same without finishing a save that was cut short (nothing on the disk changes).
bool ReadBrailleLabels(DotPage& page, const std::string& documentPath);

// Smallest and largest y holding a dot anywhere in the storage; false for an empty page.
bool DotRowRange(const DotPage& page, int& first, int& last);
// The document file text (header and records); empty for an empty page.
std::string DocumentText(const DotPage& page);

enum class SaveOutcome { Written, RemovedEmptyPage, Failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    std::string path;  // the path written (".vxo" becomes ".svxo")
    WriteFailure failure;  // of a failed save: the file that could not be written, and why
};
// Writes the document with its figure file and its braille label file (see WriteFileSet): a
// companion that cannot be written fails the save, and no reader ever sees the new dots with
// an old companion. An empty page removes the document and its companions instead. A ".vxo" path is
// written as
// ".svxo" and the ".vxo" file removed once the new one is in place. With makeBackup an existing
// file is first copied to the ".bak" path.
SaveResult SaveDocument(const DotPage& page, const std::string& path, bool makeBackup);
// The path SaveDocument writes a page with dots to: a ".vxo" name becomes ".svxo".
std::string DocumentWritePath(const std::string& path);
std::string BackupPath(const std::string& documentPath);

// A rectangle of the page for the area writers; corners in any order.
struct AreaRectangle {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// Records of the cells of the rectangle (clipped to the page) that pass the filter, relative
// to the clipped rectangle in the given view. extent receives the header's second number.
std::string RectangleRecords(const DotPage& page, AreaRectangle area, int filter, int kind,
                             bool landscape, int* extent = nullptr);
// Records of the drawn-dot list relative to its bounding box, in list order.
std::string ListRecords(const DotPage& page, bool landscape, int* extent = nullptr);

// Clipboard writers (no header). False when the file could not be written.
bool WriteClipboardFromRectangle(const DotPage& page, AreaRectangle area, int filter, int kind,
                                 bool landscape, const std::string& path);
bool WriteClipboardFromList(const DotPage& page, bool landscape, const std::string& path);
// Component writers (header). False when the file could not be written.
bool WriteComponentFromRectangle(const DotPage& page, AreaRectangle area, int filter, int kind,
                                 bool landscape, const std::string& path);
bool WriteComponentFromList(const DotPage& page, bool landscape, const std::string& path);

}  // namespace vixo
