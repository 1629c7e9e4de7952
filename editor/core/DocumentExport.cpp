/*
 * Adapts the dot page to the export modules: a read-only view of the page for the exporters, the
 * typed braille labels for the SVG, an SVG file writer, and the text naming a dot that falls
 * outside the machine's usable area. None of these functions changes the page.
 */
#include "DocumentExport.h"

#include "TextFile.h"
#include "braille/BrailleDecoder.h"

namespace vixo {

ExportPage ExportPageOf(const DotPage& page) {
    // The lambda captures the page by reference, so the returned ExportPage must not outlive the
    // page.
    return {page.GetPaper(), [&page](int x, int y) { return page.Cell(x, y); }};
}

std::vector<SvgLabel> SvgLabelsOf(const DotPage& page, BrailleReading reading) {
    std::vector<SvgLabel> labels;
    // Only what was written as a label: the dots of figures read as braille would name noise.
    if (page.BrailleLabels().Count() == 0) return labels;
    for (BrailleTextLine& line : DocumentBrailleText(page, false, reading)) {
        // Lines that are not labels, and labels that read back empty, are left out.
        if (line.label && !line.text.empty())
            labels.push_back({std::move(line.text), line.x, line.y});
    }
    return labels;
}

bool WriteSvgExport(const DotPage& page, const std::string& path, const SvgExportOptions& options) {
    return WriteFileAtomically(path, SvgDocumentText(ExportPageOf(page), options));
}

std::string OutsideAreaMessage(const GCodeOutsideDot& dot, const GCodeOptions& options) {
    std::string text =
        "the dot at cell (" + std::to_string(dot.x) + ", " + std::to_string(dot.y) + ") lies at ";
    AppendFixed(text, dot.machineX, 2);
    text += ", ";
    AppendFixed(text, dot.machineY, 2);
    text += " mm from the machine's origin, outside its usable area of ";
    AppendFixed(text, options.usableWidth, 1);
    text += " x ";
    AppendFixed(text, options.usableHeight, 1);
    text += " mm";
    return text;
}

}  // namespace vixo
