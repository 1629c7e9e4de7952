// Exports of the open document for other software and machines: the SVG drawing of its sheet
// and the G-code for the open-hardware embosser. The File menu and "vixo export" both call
// these.
#pragma once

#include <string>

#include "DotPage.h"
#include "GCodeExport.h"
#include "SvgExport.h"
#include "braille/BrailleReader.h"

namespace vixo {

// The page area of the document as the exports read it.
ExportPage ExportPageOf(const DotPage& page);

// The page's braille labels as the SVG names them, in reading order: each as typed while the
// page still holds its cells as written, else as its cells read back.
std::vector<SvgLabel> SvgLabelsOf(const DotPage& page, BrailleReading reading);

// Writes the SVG file whole or not at all; false when it cannot be written.
bool WriteSvgExport(const DotPage& page, const std::string& path, const SvgExportOptions& options);

// "the dot at cell (x, y) lies at X, Y mm from the machine's origin, outside its usable area
// of W x H mm"
std::string OutsideAreaMessage(const GCodeOutsideDot& dot, const GCodeOptions& options);

}  // namespace vixo
