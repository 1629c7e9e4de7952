/*
 * Connects picked areas and paste sources to the dot file writers and readers. WriteArea picks a
 * writer by the pick's shape and by header (clipboard or component). CutArea writes first and
 * erases only after a successful write. The two loaders refill the page's drawn-dot list, which
 * the paste transforms then read as their source.
 */
#include "tools/ClipboardTools.h"

#include <QFileInfo>

#include "DocumentFile.h"

namespace vixo {

bool WriteArea(const DotPage& page, const PickedArea& area, int filter, int kind, bool landscape,
               bool header, const std::string& path) {
    // A polygon's dots are already in the drawn-dot list, so the list writers need no filter or
    // kind.
    if (area.polygon) {
        return header ? WriteComponentFromList(page, landscape, path)
                      : WriteClipboardFromList(page, landscape, path);
    }
    const AreaRectangle rectangle{area.box.x0, area.box.y0, area.box.x1, area.box.y1};
    return header ? WriteComponentFromRectangle(page, rectangle, filter, kind, landscape, path)
                  : WriteClipboardFromRectangle(page, rectangle, filter, kind, landscape, path);
}

CutOutcome CutArea(CommitContext& context, const PickedArea& area, int filter, int kind,
                   bool landscape, const std::string& clipboardPath) {
    DotPage& page = context.page;
    // A failed write returns before any erase or snapshot.
    if (!WriteArea(page, area, filter, kind, landscape, false, clipboardPath)) {
        return CutOutcome::WriteFailed;
    }
    bool found = true;
    if (area.polygon) {
        page.EraseListedDots();
    } else {
        const AreaBox& b = area.box;
        // The rectangle pick only checks whether anything matches. An empty rectangle erases
        // nothing, but the snapshot below is still written.
        found = PickRectangle(page, b.x0, b.y0, b.x1, b.y1, kind, filter) > 0;
        if (found) page.EraseRectangle(b.x0, b.y0, b.x1, b.y1, filter, kind);
    }
    context.writeSnapshot();
    return found ? CutOutcome::Cut : CutOutcome::NothingFound;
}

bool LoadPasteSource(DotPage& page, std::string_view text, bool header, AreaBox& box) {
    // The list is cleared while keeping its saved pick kind and filter, so the pasted source
    // replaces the old pick.
    page.ResetDrawnDotList(page.DrawnDots().savedPickKind, page.DrawnDots().savedPickFilter);
    DotBounds bounds;
    ReadDotsToList(text, header, page.DrawnDots(), bounds);
    box = AreaBox::From(bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax);
    return page.DrawnDots().Count() > 0;
}

bool LoadPasteSourceFile(DotPage& page, const std::string& path, bool header, AreaBox& box,
                         std::string& reason) {
    page.ResetDrawnDotList(page.DrawnDots().savedPickKind, page.DrawnDots().savedPickFilter);
    DotBounds bounds;
    reason.clear();
    if (!ReadDotFileToList(path, header, page.DrawnDots(), bounds, &reason)) {
        // A missing file gets no reason, so the caller reports nothing.
        if (!QFileInfo::exists(QString::fromStdString(path))) reason.clear();
        return false;
    }
    box = AreaBox::From(bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax);
    return page.DrawnDots().Count() > 0;
}

}  // namespace vixo
