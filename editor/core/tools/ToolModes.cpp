/*
 * Maps raw mode codes to the mode panel's names and picks out the modes entered only from menus;
 * both take the int code, so callers may pass any stored mode.
 */
#include "tools/ToolModes.h"

#include <iterator>

namespace vixo {

const char* ToolModeName(int mode) {
    // Indexed directly by mode code, so entry n must stay the name of code n. Codes without a
    // name, including 28 (Marks) and the unused 29, 34, 42 and 48, hold an empty string, and the
    // pairs 38/39, 44/45 and 50/51 share a name.
    static const char* const kNames[] = {
        "",                                          // 0
        "Freehand",                                  // 1
        "Line",                                      // 2
        "H/V line",                                  // 3
        "Polyline",                                  // 4
        "Arc",                                       // 5
        "Polyarc",                                   // 6
        "Rectangle",                                 // 7
        "Lattice",                                   // 8
        "Circle",                                    // 9
        "Ellipse",                                   // 10
        "Pie",                                       // 11
        "Table",                                     // 12
        "Expand/Contract (to hidden dot)",           // 13
        "Expand/Contract (Dot kind changeless)",     // 14
        "Copy to the clipboard",                     // 15
        "Cut and move to the clipboard",             // 16
        "Paste from the clipboard",                  // 17
        "Specify an area and decode Braille in it",  // 18
        "Spline curve",                              // 19
        "Triangle",                                  // 20
        "Parabola",                                  // 21
        "Hyperbola",                                 // 22
        "Irrational fuction",                        // 23
        "Sin",                                       // 24
        "Cos",                                       // 25
        "Tan",                                       // 26
        "Paint",                                     // 27
        "",                                          // 28
        "",                                          // 29
        "Specify an area to erase",                  // 30
        "NON",                                       // 31
        "Write Braille",                             // 32
        "Lay a character design under the screen",   // 33
        "",                                          // 34
        "Save a part of the data as a component",    // 35
        "Paste a component data",                    // 36
        "Refer a sVXO-file",                         // 37
        "Change the kind of dot",                    // 38
        "Change the kind of dot",                    // 39
        "Copy",                                      // 40
        "Line symmetric copy",                       // 41
        "",                                          // 42
        "Point symmetric copy",                      // 43
        "Rotate and copy",                           // 44
        "Rotate and copy",                           // 45
        "Move",                                      // 46
        "Line symmetric move",                       // 47
        "",                                          // 48
        "Point symmetric move",                      // 49
        "Rotate",                                    // 50
        "Rotate",                                    // 51
    };
    // Negative codes and codes past 51, the figure edit modes from 100 among them, have no name
    // and give an empty string.
    if (mode >= 0 && mode < int(std::size(kNames))) return kNames[mode];
    return "";
}

// Checks the code against six modes: clipboard copy, cut and paste, the character underlay, and
// saving or pasting a component.
bool IsMenuOnlyMode(int mode) {
    using enum ToolModeId;
    for (ToolModeId menuOnly : {CopyToClipboard, CutToClipboard, PasteFromClipboard,
                                CharacterUnderlay, SaveComponent, PasteComponent}) {
        if (mode == Code(menuOnly)) return true;
    }
    return false;
}

}  // namespace vixo
