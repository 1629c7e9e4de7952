// The page as G-code for the open-hardware braille embosser's firmware, laid out as the
// machine's own desktop software writes it: home both axes, set acceleration and speed, move to
// the origin, then for each dot a move and one emboss (M3 S1 / M3 S0), then eject the sheet and
// switch the motors off. Every line ends with ";" and CR LF.
//
// Positions are millimetres from the machine's origin: the dot's place on the sheet as the
// tactile print puts it, less the origin's place on the sheet (the offset). Dots go row by row,
// each row in the direction opposite to the one before, so the head never runs back idle.
// Every printable kind is one embossed dot; hidden dots are skipped.
#pragma once

#include <optional>
#include <string>

#include "SheetExport.h"

namespace vixo {

struct GCodeOptions {
    double offsetX = 0.0;  // the machine's origin on the sheet, mm from its top-left corner
    double offsetY = 0.0;
    int speed = 6000;          // feed rate, mm/min
    int acceleration = 1500;   // mm/s^2
    double usableWidth = 190.0;  // the area the head reaches from its origin, mm
    double usableHeight = 250.0;
};

// The speed and eject distance the firmware's own software uses.
inline constexpr int kGCodeDefaultSpeed = 6000;
inline constexpr int kGCodeEjectDistance = 20;

// A dot the machine cannot reach.
struct GCodeOutsideDot {
    int x = 0;  // cell
    int y = 0;
    double machineX = 0.0;  // where it would lie, mm from the machine's origin
    double machineY = 0.0;
};

struct GCodeResult {
    std::string text;                        // empty when a dot was outside
    std::optional<GCodeOutsideDot> outside;  // the first such dot in row order
    int dots = 0;
};

GCodeResult GCodeDocumentText(const ExportPage& page, const GCodeOptions& options);

}  // namespace vixo
