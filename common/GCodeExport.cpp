/*
 * Builds the G-code text for a page by walking every paper cell row by row and writing a move and
 * an emboss for each dot TactileDotAt gives. Positions are converted to millimetres less the
 * offset and checked against the usable area. A dot outside that area stops the walk after its row
 * and empties the text.
 */
#include "GCodeExport.h"

#include <algorithm>

#include "DotFile.h"
#include "TactilePrint.h"

namespace vixo {

namespace {

constexpr char kEnd[] = ";\r\n";

void AppendMove(std::string& out, double x, double y) {
    out += "G1 X";
    AppendFixed(out, x, 2);
    out += " Y";
    AppendFixed(out, y, 2);
    out += kEnd;
}

void AppendSpeed(std::string& out, int speed) {
    out += "G1 F";
    AppendNumber(out, speed);
    out += kEnd;
}

}  // namespace

GCodeResult GCodeDocumentText(const ExportPage& page, const GCodeOptions& options) {
    const int columns = PaperWidth(page.paper);
    const int rows = PaperHeight(page.paper);
    GCodeResult result;
    std::string& out = result.text;
    out.reserve(1 << 16);
    out += "G28 X;\r\nG28 Y;\r\n";
    out += "M204 T";
    AppendNumber(out, options.acceleration);
    out += kEnd;
    AppendSpeed(out, options.speed);
    AppendMove(out, 0, 0);

    // Tolerance for a dot right on the edge of the area after rounding to the written 0.01 mm.
    constexpr double kEdge = 0.005;
    // The direction flips only after a row that held a dot, so empty rows do not change which way
    // the head runs next.
    bool leftToRight = true;
    for (int y = 0; y < rows; ++y) {
        bool rowHasDots = false;
        for (int i = 0; i < columns; ++i) {
            const int x = leftToRight ? i : columns - 1 - i;
            const auto dot = TactileDotAt(x, y, page.kindAt(x, y));
            if (!dot) continue;
            rowHasDots = true;
            const double machineX = TactileUnitsToMm(dot->cx) - options.offsetX;
            const double machineY = TactileUnitsToMm(dot->cy) - options.offsetY;
            if (machineX < -kEdge || machineY < -kEdge || machineX > options.usableWidth + kEdge ||
                machineY > options.usableHeight + kEdge) {
                // Row order finds the topmost such dot; report the leftmost one of its row.
                GCodeOutsideDot outside{x, y, machineX, machineY};
                // The first row holding an outside dot wins, and within it the smallest x is kept,
                // so a right-to-left row meeting x 500 and then x 20 reports 20.
                if (!result.outside || (result.outside->y == y && x < result.outside->x)) {
                    result.outside = outside;
                }
                continue;
            }
            AppendMove(out, machineX, machineY);
            out += "M3 S1;\r\nM3 S0;\r\n";
            ++result.dots;
        }
        // The rest of the row is still walked, so its leftmost outside dot is found before the
        // walk stops.
        if (result.outside) break;
        if (rowHasDots) leftToRight = !leftToRight;
    }
    if (result.outside) {
        result.text.clear();
        return result;
    }
    // The sheet leaves at no more than the usual speed.
    AppendSpeed(out, std::min(options.speed, kGCodeDefaultSpeed));
    // The final move runs kGCodeEjectDistance, 20 mm, past the sheet's bottom edge.
    AppendMove(out, 0, SheetSizeOf(page.paper).heightMm + kGCodeEjectDistance);
    out += "M84;\r\n";
    return result;
}

}  // namespace vixo
