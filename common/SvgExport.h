// The page as an SVG drawing of the whole sheet at its physical size: every printable dot a
// <circle> where the tactile print puts its disc, with the disc's radius, grouped by kind in
// <g> elements with the ids S, M, L and LL so that other software can map kinds to its own dot
// heights. Lengths are millimetres (the viewBox is the sheet in millimetres).
#pragma once

#include <string>
#include <vector>

#include "SheetExport.h"

namespace vixo {

// Text placed on the page that reads as something (a braille label): it goes into the SVG as
// the accessible name of a group at its place.
struct SvgLabel {
    std::string text;  // UTF-8
    int x = 0;         // the cell of its first dot
    int y = 0;
};

struct SvgExportOptions {
    bool hiddenDots = false;    // hidden dots as outlined S discs in a group "hidden"
    std::string title;          // the drawing's <title>; none when empty
    std::vector<SvgLabel> labels;
};

// Group ids of the kinds, as the export writes them: "S", "M", "L", "LL", "hidden".
const char* SvgGroupId(int kind);

std::string SvgDocumentText(const ExportPage& page, const SvgExportOptions& options);

// Markup-safe text: & < > " escaped, control characters other than tab and line ends dropped.
std::string XmlEscaped(const std::string& text);

}  // namespace vixo
