// Drawings from SVG files onto the dot page. Qt's SVG module reads the drawing and renders it
// into a recording device, which hands over each shape with its transforms applied. Strokes
// become dot lines walked with the chosen dot kind, interval and line kind as the editor's own
// figures are (lines and polygons segment by segment, circles and ellipses by the circle and
// ellipse walks, curves along their length); closed filled shapes their outline plus the chosen
// paint pattern; a small filled circle of a dot's size (as the SVG export writes dots) that one
// dot; text braille at its place through the translator.
//
// The drawing is scaled to fit the page keeping its aspect, or taken at its size (1:1) when it
// gives physical units and fits on the sheet. Files are read in bounded memory; external files
// are never read.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "DotPage.h"
#include "braille/TranslateText.h"

namespace vixo {

enum class SvgScale {
    Auto,    // 1:1 when the drawing has physical units and fits on the sheet, else fit
    Fit,     // fit to the page area keeping the aspect
    Actual,  // 1:1 (a drawing without units taken at 96 user units to the inch)
};

struct SvgImportOptions {
    int dotKind = kDotM;
    int interval = 6;
    int lineKind = 0;
    int pattern = 0;  // paint pattern of filled shapes, 0..15; -1 for outlines only
    SvgScale scale = SvgScale::Auto;
    BrailleNotation notation = BrailleNotation::Standard;
};

// Limits of what a drawing may hold.
inline constexpr qint64 kSvgMaxBytes = 32 * 1024 * 1024;  // a full A4 page exported: 25 MB
inline constexpr int kSvgMaxDepth = 64;
inline constexpr int kSvgMaxElements = 600000;  // a full A4 page exported: 546 006

struct SvgImportResult {
    bool ok = false;
    std::string error;                  // why nothing was imported
    std::vector<std::string> warnings;  // what was left out
    bool actualSize = false;            // taken 1:1
    int shapes = 0;                     // shapes walked
    int labels = 0;                     // texts written as braille
};

// Draws the SVG data onto the page (its paper stays). On failure the page is untouched.
SvgImportResult ImportSvg(const QByteArray& data, DotPage& page, const SvgImportOptions& options);
// Reads the file (at most kSvgMaxBytes) and imports it.
SvgImportResult ImportSvgFile(const std::string& path, DotPage& page,
                              const SvgImportOptions& options);

}  // namespace vixo
