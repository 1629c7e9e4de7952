// "vixo export": a document as an SVG drawing of its sheet, or as G-code for the open-hardware
// embosser.
#pragma once

namespace vixo::cli {

int RunExport(int argc, char** argv);

}  // namespace vixo::cli
