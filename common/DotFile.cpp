/*
 * Reads and writes the header token of dot files and builds the converter's document and clipboard
 * texts. ReadHeader streams the first token through the scanner, hands the kept part to
 * ParseHeaderToken, then replaces its paper flag with one found over the whole token.
 * ConverterDocumentText writes a header and then records through DotRecordWriter;
 * ConverterClipboardText writes bare coordinate pairs after a single kind digit.
 */
#include "DotFile.h"

#include <algorithm>
#include <cstdio>

#include "TextFile.h"

namespace vixo {

DotFileHeader ParseHeaderToken(const std::string& token) {
    DotFileHeader header;
    header.token = token;
    header.a4 = token.find("A4") != std::string::npos;
    std::size_t comma = token.find(',');
    if (comma != std::string::npos) {
        TextScanner numbers(std::string_view(token).substr(comma + 1));
        int first = 0;
        int second = 0;
        // Numbers count only when both parse with a comma between them: "VIXOA4,3,880" gives 3 and
        // 880, while "VIXOA4,3" leaves hasNumbers false.
        if (numbers.ReadInt(first) && numbers.Expect(',') && numbers.ReadInt(second)) {
            header.hasNumbers = true;
            header.first = first;
            header.second = second;
        }
    }
    return header;
}

DotFileHeader ReadHeader(TextScanner& scanner) {
    // Only the start of an overlong token is kept, but "A4" counts wherever it stands.
    constexpr std::size_t kKeptBytes = 256;
    std::string token;
    bool a4 = false;
    char previous = 0;
    char c;
    scanner.SkipWhitespace();
    while (scanner.Peek(c) && !IsScanfSpace(c)) {
        scanner.NextChar(c);
        if (token.size() < kKeptBytes) token.push_back(c);
        // Each adjacent pair is checked as it is read, so an "A4" past the first 256 bytes is
        // still found.
        a4 = a4 || (previous == 'A' && c == '4');
        previous = c;
    }
    DotFileHeader header = ParseHeaderToken(token);
    // Replaces the flag ParseHeaderToken took from the kept part alone.
    header.a4 = a4;
    return header;
}

std::string FigureFilePath(const std::string& documentPath) {
    return ReplaceExtension(documentPath, ".sezi");
}

std::string BrailleLabelFilePath(const std::string& documentPath) {
    return ReplaceExtension(documentPath, ".stnj");
}

std::string HeaderText(bool a4, int first, int second) {
    char buffer[48];
    // There is room enough: "VIXOB5," plus two ints of at most 11 characters each and a comma come
    // to 30 bytes.
    std::snprintf(buffer, sizeof buffer, "VIXO%s,%d,%d", a4 ? "A4" : "B5", first, second);
    return buffer;
}

std::string ConverterDocumentText(const ConverterGrid& grid, int width, int height, bool b5) {
    width = std::clamp(width, 0, kConverterColumns);
    height = std::clamp(height, 0, kConverterRows);
    int first = -1;
    int last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only the first nonzero cell of a row is needed to mark that row as used.
            if (grid[x][y] != 0) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    if (first < 0) {
        first = 0;
        last = kConverterRows - 1;
    }
    // The header says A4 unless b5 is set; e.g. dots only on rows 5 and 12 with b5 false give
    // "VIXOA4,5,12".
    std::string out = HeaderText(!b5, first, last);
    DotRecordWriter writer(out);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (grid[x][y] != 0) writer.Add(grid[x][y], x, y);
        }
    }
    return out;
}

std::string ConverterClipboardText(const ConverterGrid& grid, char kindDigit,
                                   const ConverterClipboardArea& area) {
    std::string out(1, kindDigit);
    auto inGrid = [](int x, int y) {
        return x >= 0 && x < kConverterColumns && y >= 0 && y < kConverterRows;
    };
    auto add = [&out](int u, int v) {
        AppendCoordinate(out, u);
        AppendCoordinate(out, v);
    };
    if (!area.landscape) {
        int lastRow = std::min(area.areaHeight, area.paperHeight - 1);
        int lastColumn = std::min(area.areaWidth, area.paperWidth - 1);
        // Both bounds are inclusive, and inGrid skips any cell beyond the 600 x 900 grid.
        for (int y = 0; y <= lastRow; ++y) {
            for (int x = 0; x <= lastColumn; ++x) {
                if (inGrid(x, y) && grid[x][y] != 0) add(x, y);
            }
        }
    } else {
        int lastColumn = std::min(area.areaHeight, area.paperWidth - 1);
        // Landscape reads the paper's last areaWidth + 1 rows and turns each cell: with
        // paperHeight 900 and areaWidth 100, rows 799..899 are read, and the cell at column 3, row
        // 899 is written as (0, 3).
        for (int r = std::max(0, area.paperHeight - 1 - area.areaWidth); r <= area.paperHeight - 1;
             ++r) {
            for (int c = 0; c <= lastColumn; ++c) {
                if (inGrid(c, r) && grid[c][r] != 0) add(area.paperHeight - 1 - r, c);
            }
        }
    }
    return out;
}

}  // namespace vixo
