/*
 * Converts mark sets between the flat sTZK number text and the in-memory MarkSet, and moves marks
 * between a set and a DotPage. Reading and writing walk the set in the same nesting (mark, then x,
 * then y), so a text that is written reads back cell for cell. The file functions only wrap the
 * text ones with ScanFile and WriteFileAtomically. LoadMark turns SummariseMark's bounds into the
 * paste box, and MarkSetFromPage rebuilds a whole set from a page laid out like the palette.
 */
#include "marks/Marks.h"

#include "TextFile.h"

namespace vixo {

MarkReading ReadMarkText(TextScanner& scanner, MarkSet& set) {
    MarkReading reading;
    // This becomes false once any value lies outside kNoDot..kDotLL. The cell still gets kNoDot,
    // so one bad number spoils only completeness and not the cells after it.
    bool kinds = true;
    for (auto& mark : set) {
        for (auto& column : mark) {
            for (int& cell : column) {
                // "%d": a word that is no number ends the reading; huge values saturate.
                int value = 0;
                // An early stop leaves complete false, with reading.cells holding the number of
                // cells stored so far.
                if (!scanner.ReadInt(value)) return reading;
                const bool kind = value >= kNoDot && value <= kDotLL;
                kinds = kinds && kind;
                cell = kind ? value : kNoDot;
                ++reading.cells;
            }
        }
    }
    scanner.SkipWhitespace();
    // Complete needs every value valid and only blanks after the last cell, so a text with one
    // extra number is incomplete even though the whole set was read.
    reading.complete = kinds && scanner.AtEnd();
    return reading;
}

MarkReading ReadMarkText(std::string_view text, MarkSet& set) {
    TextScanner scanner(text);
    return ReadMarkText(scanner, set);
}

std::string MarkText(const MarkSet& set) {
    std::string text;
    // This allows about two characters per cell: one digit and its blank.
    text.reserve(std::size_t(kMarkCount) * kMarkSize * kMarkSize * 2);
    for (const auto& mark : set) {
        for (const auto& column : mark) {
            for (int cell : column) {
                text += std::to_string(cell);
                text += ' ';
            }
        }
    }
    return text;
}

bool ReadMarkFile(const std::string& path, MarkSet& set, MarkReading* reading) {
    MarkReading read;
    // read is assigned only inside the callback, so if ScanFile never calls it the caller sees
    // zero cells and complete false.
    const bool ok = ScanFile(path, [&](TextScanner& scanner) { read = ReadMarkText(scanner, set); });
    if (reading) *reading = read;
    return ok;
}

bool WriteMarkFile(const std::string& path, const MarkSet& set) {
    return WriteFileAtomically(path, MarkText(set));
}

bool MarkIsEmpty(const MarkSet& set, int mark) {
    // mark must be in 0..kMarkCount-1, because the index is not checked.
    for (const auto& column : set[std::size_t(mark)]) {
        for (int cell : column) {
            if (cell != kNoDot) return false;
        }
    }
    return true;
}

bool MarkSetIsEmpty(const MarkSet& set) {
    for (int mark = 0; mark < kMarkCount; ++mark) {
        if (!MarkIsEmpty(set, mark)) return false;
    }
    return true;
}

bool LoadMark(DotPage& page, const MarkSet& set, int mark, AreaBox& box) {
    // Passes the list's saved pick kind and filter back in, so loading a mark keeps the list's
    // target settings.
    page.ResetDrawnDotList(page.DrawnDots().savedPickKind, page.DrawnDots().savedPickFilter);
    const MarkSummary summary = SummariseMark(set, mark);
    for (int x = 0; x < kMarkSize; ++x) {
        for (int y = 0; y < kMarkSize; ++y) {
            const int kind = set[std::size_t(mark)][std::size_t(x)][std::size_t(y)];
            if (kind != kNoDot) page.DrawnDots().Append(kind, x, y);
        }
    }
    // An empty mark still leaves the list cleared, but box is not touched.
    if (summary.Total() == 0) return false;
    // The centre is the integer mean of the bounds: dots spanning x 3..8 give cx 5.
    box = AreaBox::From(summary.box.xMin, summary.box.yMin, summary.box.xMax, summary.box.yMax);
    return true;
}

MarkSummary SummariseMark(const MarkSet& set, int mark) {
    // The box starts inverted (min kMarkSize, max -1) so the first dot sets all four sides. An
    // empty mark returns it unchanged with Total 0.
    MarkSummary summary;
    for (int x = 0; x < kMarkSize; ++x) {
        for (int y = 0; y < kMarkSize; ++y) {
            const int kind = set[std::size_t(mark)][std::size_t(x)][std::size_t(y)];
            if (kind < kDotS || kind > kDotLL) continue;
            ++summary.dots[std::size_t(kind)];
            summary.box.xMin = std::min(summary.box.xMin, x);
            summary.box.yMin = std::min(summary.box.yMin, y);
            summary.box.xMax = std::max(summary.box.xMax, x);
            summary.box.yMax = std::max(summary.box.yMax, y);
        }
    }
    return summary;
}

bool MarkSetFromPage(const DotPage& page, MarkSet& set, PagePoint& stray) {
    // The set is cleared first, so cells the page does not set are no dot. On a stray, the set
    // holds only the dots met before it in x-major order.
    set = MarkSet{};
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const int kind = page.Cell(x, y);
            if (kind == 0) continue;
            const int column = x / kMarkPagePitch;
            const int row = y / kMarkPagePitch;
            const int mx = x % kMarkPagePitch;
            const int my = y % kMarkPagePitch;
            // With pitch 60, x 125 falls in column 2 at mx 5, but x 55 lies in the gap at mx 55. A
            // row of 2 or more means y is 120 or more.
            if (column >= 10 || row >= 2 || mx >= kMarkSize || my >= kMarkSize) {
                stray = {x, y};
                return false;
            }
            // There are ten marks to a row, so column 2 of row 1 is mark 12.
            set[std::size_t(10 * row + column)][std::size_t(mx)][std::size_t(my)] = kind;
        }
    }
    return true;
}

}  // namespace vixo
