// File > "Export as SVG…": the sheet of the open document as an SVG drawing that embosser
// software and drawing programs open, through the same export as "vixo export".
#pragma once

class TForm1;

namespace vixo {

// Adds the item to the main window's File menu, after the print commands.
void AddExportMenu(TForm1& form);
// Asks for the file and writes the SVG drawing of the open page.
void ExportSvgMClick(TForm1& form);

}  // namespace vixo
