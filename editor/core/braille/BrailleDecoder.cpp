/*
 * Reads braille lines on a page back as text. A BrailleLineReader walks a line cell by cell from
 * its start to an end bounded by EffectiveLineEnd and reads each cell's dots. It passes all the
 * codes to the braille reader together, and a label overlay built when the reader is made replaces
 * the reading at the label's cells. The line-finding functions produce line starts for an area or
 * for the whole page. The text functions feed those lines through one shared reader, or list the
 * page's labels in reading order when it has any.
 */
#include "BrailleDecoder.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace vixo {

namespace {

// In portrait, cells advance in x up to end, and the line's y may be at most Height() - 19. In
// landscape, cells advance toward smaller y down to end, and x may be at most Width() - 19.
bool InsideLine(const DotPage& page, CellOrigin c, int end, bool landscape) {
    if (landscape) return c.y >= end && c.y <= page.Height() && c.x <= page.Width() - 19;
    return c.x <= end && c.y <= page.Height() - 19;
}

}  // namespace

int EffectiveLineEnd(const DotPage& page, int end, bool landscape) {
    // In landscape, 0 means 6 and other values are raised to at least 6. In portrait, 0 means
    // Width() - 7 and other values are capped there; e.g. on a page 600 wide, both 0 and 700
    // become 593.
    if (landscape) return end == 0 ? 6 : std::max(end, 6);
    return end == 0 ? page.Width() - 7 : std::min(end, page.Width() - 7);
}

BrailleLineReader::BrailleLineReader(const DotPage& page, bool landscape, BrailleReading reading)
    : page_(page),
      landscape_(landscape),
      reading_(reading),
      labels_(BuildLabelOverlay(page, landscape)) {}

std::vector<DecodedCell> BrailleLineReader::Decode(BrailleLine line) const {
    const int end = EffectiveLineEnd(page_, line.end, landscape_);
    std::vector<DecodedCell> cells;
    BrailleCells codes;
    for (CellOrigin c{line.x, line.y}; InsideLine(page_, c, end, landscape_);
         c = NextCell(c, landscape_)) {
        DecodedCell cell;
        cell.cell = c;
        cell.code = ReadCell(page_, c, landscape_);
        cells.push_back(cell);
        codes.push_back(cell.code);
    }
    // All codes go to the reader in one call. read is indexed in step with cells, so one reading
    // per code is expected.
    const std::vector<CellReading> read = ReadBrailleCells(codes, reading_);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto label = labels_.find({cells[i].cell.x, cells[i].cell.y});
        // A label laid out at this cell's origin takes precedence over the reader's result.
        const CellReading& shown = label != labels_.end() ? label->second : read[i];
        cells[i].kind = shown.kind;
        cells[i].text = shown.text;
    }
    return cells;
}

std::vector<DecodedCell> DecodeLine(const DotPage& page, BrailleLine line, bool landscape,
                                    BrailleReading reading) {
    return BrailleLineReader(page, landscape, reading).Decode(line);
}

PageRect DecodedCharacterBox(CellOrigin c, bool landscape) {
    // E.g. portrait cell (100, 200) gives {97, 197, 110, 218}; in landscape the box is turned the
    // same way as the cell.
    if (landscape) return {c.x - 3, c.y - 10, c.x + 18, c.y + 3};
    return {c.x - 3, c.y - 3, c.x + 10, c.y + 18};
}

std::string DecodedText(const std::vector<DecodedCell>& cells, BrailleReading reading) {
    std::vector<CellReading> read;
    read.reserve(cells.size());
    for (const DecodedCell& cell : cells) read.push_back({cell.kind, cell.text});
    return ReadCellsText(read, reading);
}

std::optional<CellOrigin> FindFirstCell(const DotPage& page, int x0, int y0, bool landscape) {
    // dx is the outer loop, so candidates with the smallest across offset are tried first. In
    // landscape, dy moves toward smaller y, the direction in which cells run.
    for (int dx = -2; dx <= 4; ++dx) {
        for (int dy = -2; dy <= 4; ++dy) {
            const CellOrigin candidate{x0 + dx, landscape ? y0 - dy : y0 + dy};
            if (!CellInsidePage(page, candidate, landscape)) continue;
            if (ReadCell(page, candidate, landscape) != 0) return candidate;
        }
    }
    return std::nullopt;
}

std::vector<BrailleLine> AreaDecodeLines(const DotPage& page, int x0, int y0, int x1, int y1,
                                         bool landscape) {
    std::vector<BrailleLine> lines;
    const std::optional<CellOrigin> first = FindFirstCell(page, x0, y0, landscape);
    if (!first) return lines;
    if (landscape) {
        // Lines step 42 in x for landscape or 42 in y for portrait, keep the first cell's other
        // coordinate, and end at the second corner.
        for (int x = first->x; x < x1; x += kLinePitch) lines.push_back({x, first->y, y1});
    } else {
        for (int y = first->y; y < y1; y += kLinePitch) lines.push_back({first->x, y, x1});
    }
    return lines;
}

std::vector<BrailleLine> EntirePageDecodeLines(const DotPage& page, bool landscape) {
    std::vector<BrailleLine> lines;
    const int end = EffectiveLineEnd(page, 0, landscape);
    if (landscape) {
        for (int x = 0; x < page.Width(); x += kLinePitch) {
            // Landscape lines start at the largest y, because cells advance toward smaller y.
            lines.push_back({x, page.Height() - 1, end});
        }
    } else {
        for (int y = 0; y < page.Height(); y += kLinePitch) lines.push_back({0, y, end});
    }
    return lines;
}

namespace {
std::vector<BrailleTextLine> LinesAsText(const DotPage& page, const std::vector<BrailleLine>& lines,
                                         bool landscape, BrailleReading reading) {
    std::vector<BrailleTextLine> out;
    // One reader serves every line, so the labels are laid out only once.
    const BrailleLineReader reader(page, landscape, reading);
    for (const BrailleLine& line : lines) {
        std::string text = DecodedText(reader.Decode(line), reading);
        if (!text.empty()) out.push_back({line.x, line.y, landscape, std::move(text)});
    }
    return out;
}
}  // namespace

std::vector<BrailleTextLine> DocumentBrailleText(const DotPage& page, bool landscape,
                                                 BrailleReading reading) {
    std::vector<BrailleLabel> labels = page.BrailleLabels().Labels();
    // Without labels, every standard line is read; with labels, only the labels are listed.
    if (labels.empty()) {
        return LinesAsText(page, EntirePageDecodeLines(page, landscape), landscape, reading);
    }
    // Reading order: down the page line by line, along each line.
    const auto order = [](const BrailleLabel& l) {
        // Portrait labels sort first, by y then x; landscape ones sort by x, then by descending y.
        // stable_sort keeps labels with equal keys in their stored order.
        return l.landscape ? std::tuple(1, l.x, -l.y) : std::tuple(0, l.y, l.x);
    };
    std::stable_sort(
        labels.begin(), labels.end(),
        [&order](const BrailleLabel& a, const BrailleLabel& b) { return order(a) < order(b); });
    std::vector<BrailleTextLine> out;
    for (const BrailleLabel& label : labels) {
        const bool asTyped = LabelMatchesPage(page, label);
        out.push_back({label.x, label.y, label.landscape,
                       asTyped ? label.text : LabelText(page, label, reading), true, asTyped});
    }
    return out;
}

std::vector<BrailleTextLine> AreaBrailleText(const DotPage& page, int x0, int y0, int x1, int y1,
                                             bool landscape, BrailleReading reading) {
    return LinesAsText(page, AreaDecodeLines(page, x0, y0, x1, y1, landscape), landscape, reading);
}

}  // namespace vixo
