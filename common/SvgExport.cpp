/*
 * Builds a page's SVG document as one string, with lengths in millimetres. Each printable dot
 * becomes a black filled circle in the group for its kind. Hidden dots can be added as grey
 * outlines in a group of their own. Labels can be added as invisible squares that carry a name for
 * screen readers. Positions and radii come from TactileDotAt in 1/450-inch units, and AppendMm
 * converts them to millimetres with three decimals. A cell for which TactileDotAt gives nothing is
 * left out.
 */
#include "SvgExport.h"

#include "TactilePrint.h"

namespace vixo {

namespace {

// Micrometre precision: far finer than the print's 1/450 inch.
constexpr int kDecimals = 3;

// Each number is converted from tactile units to millimetres and written with kDecimals places, so
// 0.001 mm is the smallest step.
void AppendMm(std::string& out, double units) { AppendFixed(out, TactileUnitsToMm(units), kDecimals); }

// Writes one self-closing circle element with its centre and radius in millimetres; the values are
// numbers only, so they need no escaping.
void AppendCircle(std::string& out, const TactileDot& dot) {
    out += "<circle cx=\"";
    AppendMm(out, dot.cx);
    out += "\" cy=\"";
    AppendMm(out, dot.cy);
    out += "\" r=\"";
    AppendMm(out, dot.r);
    out += "\"/>\n";
}

}  // namespace

const char* SvgGroupId(int kind) {
    switch (kind) {
        case kDotS:
            return "S";
        case kDotM:
            return "M";
        case kDotL:
            return "L";
        case kDotLL:
            return "LL";
        case kDotHidden:
            return "hidden";
        default:
            // Kinds without a group, such as empty cells, give an empty id rather than a null
            // pointer, so callers may append the result directly.
            return "";
    }
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Control bytes below 0x20, other than tab, LF and CR, are dropped. Bytes of 0x80
                // and above pass through, so UTF-8 sequences stay whole. The apostrophe is not
                // escaped because every attribute here is quoted with double quotes.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                    out.push_back(c);
        }
    }
    return out;
}

std::string SvgDocumentText(const ExportPage& page, const SvgExportOptions& options) {
    const SheetSize sheet = SheetSizeOf(page.paper);
    const int columns = PaperWidth(page.paper);
    const int rows = PaperHeight(page.paper);
    std::string out;
    // This is only a capacity hint; a full page grows the string past it.
    out.reserve(1 << 16);
    const std::string width = std::to_string(sheet.widthMm);
    const std::string height = std::to_string(sheet.heightMm);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
           "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    if (!options.title.empty()) out += "<title>" + XmlEscaped(options.title) + "</title>\n";

    // The whole grid is scanned once per kind. Each group therefore holds only its own kind, in
    // row-major order, and the groups always appear in the order S, M, L, LL.
    for (int kind : {kDotS, kDotM, kDotL, kDotLL}) {
        out += "<g id=\"";
        out += SvgGroupId(kind);
        out += "\" fill=\"#000000\" stroke=\"none\">\n";
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (page.kindAt(x, y) != kind) continue;
                if (auto dot = TactileDotAt(x, y, kind)) AppendCircle(out, *dot);
            }
        }
        out += "</g>\n";
    }
    if (options.hiddenDots) {
        // Never printed: outlined, so that nobody takes them for dots to raise.
        out += "<g id=\"hidden\" fill=\"none\" stroke=\"#808080\" stroke-width=\"0.1\">\n";
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (page.kindAt(x, y) != kDotHidden) continue;
                // The outline takes the size of an S disc because the hidden kind has no radius of
                // its own; TactileRadius gives 0 for it.
                if (auto dot = TactileDotAt(x, y, kDotS)) AppendCircle(out, *dot);
            }
        }
        out += "</g>\n";
    }
    if (!options.labels.empty()) {
        out += "<g id=\"labels\">\n";
        for (const SvgLabel& label : options.labels) {
            // A label is anchored to the M-size disc at its first cell. A label whose cell gives
            // no disc is skipped, and the whole group is written only when labels are given at
            // all.
            const auto at = TactileDotAt(label.x, label.y, kDotM);
            if (!at) continue;
            const std::string text = XmlEscaped(label.text);
            // The label's name for screen readers, over an invisible box at its first dot: the
            // braille itself is among the dots, and an importer must not read it twice.
            out += "<g role=\"img\" aria-label=\"" + text + "\"><title>" + text +
                   "</title><rect x=\"";
            // The box is the square around that disc: its corner is at (cx - r, cy - r) and each
            // side is 2r long.
            AppendMm(out, at->cx - at->r);
            out += "\" y=\"";
            AppendMm(out, at->cy - at->r);
            out += "\" width=\"";
            AppendMm(out, 2 * at->r);
            out += "\" height=\"";
            AppendMm(out, 2 * at->r);
            out += "\" fill=\"none\" stroke=\"none\"/></g>\n";
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace vixo
