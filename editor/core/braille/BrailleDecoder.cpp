#include "BrailleDecoder.h"

#include <algorithm>
#include <array>

namespace vixo {

namespace {

// The decoder's letters by cell code (0 = no letter).
constexpr std::array<char, 64> MakeLetterTable() {
    std::array<char, 64> table{};
    constexpr int kDots[26] = {1,   12,   14,  145,  15,   124,  1245,  125,   24,
                               245, 13,   123, 134,  1345, 135,  1234,  12345, 1235,
                               234, 2345, 136, 1236, 2456, 1346, 13456, 1356};
    for (int i = 0; i < 26; ++i) table[CellFromDotNumbers(kDots[i])] = char('a' + i);
    return table;
}
constexpr std::array<char, 64> kLetters = MakeLetterTable();

// Digits in number mode: the letters a..j.
char DigitOf(BrailleCell code) {
    const char letter = kLetters[code];
    if (letter >= 'a' && letter <= 'i') return char('1' + (letter - 'a'));
    if (letter == 'j') return '0';
    return 0;
}

constexpr BrailleCell kDot3 = CellFromDotNumbers(3);           // 4
constexpr BrailleCell kDot6 = CellFromDotNumbers(6);           // 32
constexpr BrailleCell kDots56 = CellFromDotNumbers(56);        // 48
constexpr BrailleCell kNumberSign = CellFromDotNumbers(3456);  // 60
constexpr BrailleCell kDots36 = CellFromDotNumbers(36);        // 36
constexpr BrailleCell kDots2356 = CellFromDotNumbers(2356);    // 54

bool InsideLine(const DotPage& page, CellOrigin c, int end, bool landscape) {
    if (landscape) return c.y >= end && c.y <= page.Height() && c.x <= page.Width() - 19;
    return c.x <= end && c.y <= page.Height() - 19;
}

bool NextIsDigit(const DotPage& page, CellOrigin c, int end, bool landscape) {
    const CellOrigin next = NextCell(c, landscape);
    return InsideLine(page, next, end, landscape) && DigitOf(ReadCell(page, next, landscape)) != 0;
}

}  // namespace

int EffectiveLineEnd(const DotPage& page, int end, bool landscape) {
    if (landscape) return end == 0 ? 6 : std::max(end, 6);
    return end == 0 ? page.Width() - 7 : std::min(end, page.Width() - 7);
}

std::vector<DecodedCell> DecodeLine(const DotPage& page, BrailleLine line, bool landscape) {
    const int end = EffectiveLineEnd(page, line.end, landscape);
    std::vector<DecodedCell> cells;
    bool numberMode = false;
    bool capital = false;
    bool capitalLock = false;
    int capitalCount = 0;
    bool previousWasDot6 = false;
    for (CellOrigin c{line.x, line.y}; InsideLine(page, c, end, landscape);
         c = NextCell(c, landscape)) {
        DecodedCell out;
        out.cell = c;
        out.code = ReadCell(page, c, landscape);
        const BrailleCell code = out.code;
        if (numberMode && code == kDots36) {
            // The connector after a number: the number ends, the word goes on.
            numberMode = false;
            previousWasDot6 = false;
            capitalCount = 0;
            cells.push_back(out);
            continue;
        }
        if (numberMode && code == kDot3 && NextIsDigit(page, c, end, landscape)) {
            // The thousands point: the number goes on after it.
            previousWasDot6 = false;
            capitalCount = 0;
            out.kind = DecodedKind::Shown;
            out.character = ',';
            cells.push_back(out);
            continue;
        }
        if (code == kBlankCell || code == kDots36 || code == kDots2356) {
            numberMode = capital = capitalLock = false;
            previousWasDot6 = false;
            out.kind = DecodedKind::Separator;
            cells.push_back(out);
            continue;
        }
        if (code == kDot6) {
            if (!capitalLock && previousWasDot6) {
                capitalLock = true;
                capital = false;
            } else {
                capital = true;
            }
        } else if (code == kDots56) {
            numberMode = capital = capitalLock = false;
        } else if (code == kNumberSign) {
            numberMode = true;
        }
        previousWasDot6 = code == kDot6;
        const char letter = kLetters[code];
        if (letter == 0) {
            capitalCount = 0;
            cells.push_back(out);
            continue;
        }
        if (capital && capitalCount >= 1) capital = false;
        char shown = (capital || capitalLock) ? char(letter - 'a' + 'A') : letter;
        if (capital) ++capitalCount;
        if (numberMode) {
            if (const char digit = DigitOf(code)) {
                shown = digit;
            } else {
                numberMode = false;
            }
        }
        out.kind = DecodedKind::Shown;
        out.character = shown;
        cells.push_back(out);
    }
    return cells;
}

PageRect DecodedCharacterBox(CellOrigin c, bool landscape) {
    if (landscape) return {c.x - 3, c.y - 10, c.x + 18, c.y + 3};
    return {c.x - 3, c.y - 3, c.x + 10, c.y + 18};
}

std::string DecodedText(const std::vector<DecodedCell>& cells) {
    std::string text;
    bool separatorPending = false;
    for (const DecodedCell& cell : cells) {
        if (cell.kind == DecodedKind::Separator) {
            separatorPending = !text.empty();
        } else if (cell.kind == DecodedKind::Shown) {
            if (separatorPending) text += ' ';
            separatorPending = false;
            text += cell.character;
        }
    }
    return text;
}

std::optional<CellOrigin> FindFirstCell(const DotPage& page, int x0, int y0, bool landscape) {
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
            lines.push_back({x, page.Height() - 1, end});
        }
    } else {
        for (int y = 0; y < page.Height(); y += kLinePitch) lines.push_back({0, y, end});
    }
    return lines;
}

}  // namespace vixo
