// The editor's own clipboard and its components: what copy, cut and "save as a component" write
// of an area, and the paste source read back from either. Both files hold the dots relative to
// the copied area in the orientation of the screen at the time, so a part shows the same way
// on the screen wherever it is pasted.
#pragma once

#include <string>
#include <string_view>

#include "DotPage.h"
#include "figures/FigureCommit.h"
#include "tools/AreaTransforms.h"

namespace vixo {

inline constexpr const char* kClipboardWriteFailed = "Failed to write the clipboard.";
inline constexpr const char* kComponentWriteFailed = "Failed to save the component data.";
inline constexpr const char* kNoComponentData = "Can not find any component data.";

// Writes the area's dots to the clipboard file (header false) or a component file (header
// true): a rectangle's cells that pass the filter, or the dots picked from a polygon. False
// when the file could not be written.
bool WriteArea(const DotPage& page, const PickedArea& area, int filter, int kind, bool landscape,
               bool header, const std::string& path);

enum class CutOutcome { Cut, NothingFound, WriteFailed };
// Copy to the clipboard, then erase what was copied. A clipboard that cannot be written takes
// nothing off the page; otherwise one snapshot is written, also when nothing was found.
CutOutcome CutArea(CommitContext& context, const PickedArea& area, int filter, int kind,
                   bool landscape, const std::string& clipboardPath);

// Reads a clipboard text (header false) or a component text (header true) into the page's
// drawn-dot list; box receives the dots' bounding box and centre. False when no dot was read.
bool LoadPasteSource(DotPage& page, std::string_view text, bool header, AreaBox& box);
// The same from the file at path, streamed. False when no dot was read; reason then says why
// the file could not be read, and stays empty for a readable file without dots or a missing
// file (nothing to paste, nothing to say).
bool LoadPasteSourceFile(DotPage& page, const std::string& path, bool header, AreaBox& box,
                         std::string& reason);

}  // namespace vixo
