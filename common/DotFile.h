// The dot file format shared by the editor and the converter: an optional header token, then
// records of an optional kind digit and four coordinate characters. Whitespace anywhere between
// characters carries no meaning; the writers lay records out one line per run of equal kinds
// with CR LF line ends, byte for byte as the older programs did.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "DotKinds.h"
#include "TextScanner.h"

namespace vixo {

inline constexpr char kLineEnd[] = "\r\n";

// The two characters of a coordinate value (0..909): codes v / 26 + 64 and v % 26 + 64.
inline void AppendCoordinate(std::string& out, int value) {
    out.push_back(static_cast<char>(value / 26 + 64));
    out.push_back(static_cast<char>(value % 26 + 64));
}

// A number in decimal, as "%d" writes it.
inline void AppendNumber(std::string& out, int value) {
    char buffer[16];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Characters are taken as signed 8-bit codes, so bytes above 127 give negative coordinates
// that no page can hold.
inline int DecodeCoordinate(char high, char low) {
    return (static_cast<signed char>(high) - 64) * 26 + (static_cast<signed char>(low) - 64);
}

struct DotFileHeader {
    std::string token;   // as read, without whitespace (the first 256 bytes of a longer one)
    bool a4 = false;     // "A4" anywhere in the token
    bool hasNumbers = false;
    int first = 0;       // the two informational numbers after the paper tag
    int second = 0;
};

DotFileHeader ParseHeaderToken(const std::string& token);
// Reads the header token (the first whitespace-delimited token), in bounded memory.
DotFileHeader ReadHeader(TextScanner& scanner);

// Walks the records to the end of the text and hands each one of kind 1..5 to
// sink(kind, x, y). Records before the first kind digit and after a digit 6, 7 or 8 are
// skipped; '9' reads as L; a truncated last record is dropped. Never fails.
template <class Sink>
void ForEachDotRecord(TextScanner& scanner, Sink&& sink) {
    int kind = 0;
    char c;
    while (scanner.NextNonSpace(c)) {
        char coords[4];
        int have = 0;
        if (c >= '1' && c <= '9') {
            kind = c == '9' ? kDotL : c - '0';
        } else {
            coords[have++] = c;
        }
        while (have < 4 && scanner.NextNonSpace(coords[have])) ++have;
        if (have < 4) return;
        if (kind >= kDotS && kind <= kDotLL) {
            sink(kind, DecodeCoordinate(coords[0], coords[1]),
                 DecodeCoordinate(coords[2], coords[3]));
        }
    }
}

// Lays records out as the writers do: a record whose kind differs from the previous one
// starts a new line with its kind digit, the others follow on the same line.
class DotRecordWriter {
public:
    explicit DotRecordWriter(std::string& out) : out_(out) {}
    void Add(int kind, int x, int y) {
        if (kind != lastKind_) {
            out_ += kLineEnd;
            out_.push_back(static_cast<char>('0' + kind));
            lastKind_ = kind;
        }
        AppendCoordinate(out_, x);
        AppendCoordinate(out_, y);
    }

private:
    std::string& out_;
    int lastKind_ = 0;
};

// The figure file beside a document: the same name with the extension ".sezi".
std::string FigureFilePath(const std::string& documentPath);
// The braille text file beside a document (the editor's typed braille texts): ".stnj".
std::string BrailleLabelFilePath(const std::string& documentPath);

// "VIXOA4,first,second" or "VIXOB5,first,second".
std::string HeaderText(bool a4, int first, int second);

// The converter's dot grid, indexed [x][y].
inline constexpr int kConverterColumns = 600;
inline constexpr int kConverterRows = 900;
using ConverterGrid = std::array<std::array<int, kConverterRows>, kConverterColumns>;

// The converter's document file: header by the B5 option with the first and last row holding a
// dot (0 and 899 for an empty grid), records row by row over width x height of the grid.
std::string ConverterDocumentText(const ConverterGrid& grid, int width, int height, bool b5);

// The converter's clipboard file: one kind digit, then a four-character group per dot, no line
// ends. Portrait walks rows 0..min(areaH, paperH - 1) and columns 0..min(areaW, paperW - 1);
// landscape turns the stored result back to the area as seen on screen (see the converter).
struct ConverterClipboardArea {
    bool landscape = false;
    int areaWidth = 0;    // W of the converted area (corner difference)
    int areaHeight = 0;   // H of the converted area
    int paperWidth = 600;   // paper extent as used by the conversion
    int paperHeight = 900;
};
std::string ConverterClipboardText(const ConverterGrid& grid, char kindDigit,
                                   const ConverterClipboardArea& area);

}  // namespace vixo
