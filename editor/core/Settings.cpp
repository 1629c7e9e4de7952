#include "Settings.h"

#include <charconv>
#include <vector>

#include "DotFile.h"
#include "TextFile.h"
#include "TextScanner.h"
#include "tools/ToolModes.h"

namespace vixo {

Settings DefaultSettings(const std::string& defaultFolder) {
    Settings settings;
    settings.folders.documents = defaultFolder;
    settings.folders.components = defaultFolder;
    return settings;
}

namespace {

constexpr std::string_view kEmptyHistoryEntry = "--";

// Collects the strings of a row, one ";"-terminated piece at a time, in bounded memory: each
// piece keeps its first kSettingsStringLimit bytes, and only the first `count` pieces are kept
// (a row with more is not used, so only their number matters).
class RowPieces {
public:
    RowPieces(std::size_t count, bool historyEntries)
        : count_(count), historyEntries_(historyEntries) {}

    void Add(char c) {
        if (c == ';') {
            EndPiece();
            return;
        }
        // One byte more than kept tells TruncateUtf8 where the cut falls.
        if (piece_.size() <= kSettingsStringLimit) piece_.push_back(c);
        open_ = true;
    }
    // Text after the last ";" (a file cut short) is one more piece.
    void EndRow() {
        if (open_) EndPiece();
    }
    std::size_t Size() const { return size_; }
    const std::vector<std::string>& Kept() const { return kept_; }

private:
    void EndPiece() {
        TruncateUtf8(piece_, kSettingsStringLimit);
        if (historyEntries_) {
            AddHistoryPiece();
        } else {
            Push();
        }
        piece_.clear();
        open_ = false;
    }
    void Push() {
        if (kept_.size() < count_) kept_.push_back(piece_);
        ++size_;
    }
    void Pop() {
        if (size_ == 0) return;
        if (size_ <= kept_.size()) kept_.pop_back();
        --size_;
    }
    // Every history entry starts with "--": a piece that does not continues the entry before
    // it, which held a ";" and is left out with its continuations.
    void AddHistoryPiece() {
        if (piece_.compare(0, 2, kEmptyHistoryEntry) == 0) {
            Push();
            broken_ = false;
        } else if (!broken_) {
            Pop();
            broken_ = true;
        }
    }

    std::size_t count_;
    bool historyEntries_;
    std::vector<std::string> kept_;
    std::size_t size_ = 0;
    std::string piece_;
    bool open_ = false;
    bool broken_ = false;
};

// Reads the rows in order; the first number that cannot be read ends the reading, so a short
// or damaged file leaves every later value as it was.
class SettingsReader {
public:
    explicit SettingsReader(TextScanner& scanner) : scanner_(scanner) {}

    template <std::size_t N>
    void Ints(const std::array<int*, N>& values) {
        for (int* value : values) Int(*value);
    }
    void Int(int& value) {
        if (!ok_) return;
        int read = 0;
        if (scanner_.ReadInt(read)) {
            value = read;
        } else {
            ok_ = false;
        }
    }
    // "%dl": a number followed right away by the letter l.
    void Colour(int& value) {
        Int(value);
        if (ok_ && !scanner_.Expect('l')) ok_ = false;
    }
    void DropLineEnd() {
        if (ok_) scanner_.DropOneChar();
    }
    // A row of ";"-terminated strings that ends its line. A string holding a ";" itself (a
    // path stored before such paths were kept out) splits into more pieces than the row has:
    // history entries are sorted out by their "--" start and the broken one is left out;
    // any other row keeps its values. Either way the reading goes on with the next row.
    template <std::size_t N>
    void StringRow(std::array<std::string, N>& values, bool historyEntries = false) {
        StringRow(values.data(), N, historyEntries);
    }
    void StringRow(std::string* values, std::size_t count, bool historyEntries = false) {
        if (!ok_) return;
        if (scanner_.AtEnd()) {
            ok_ = false;
            return;
        }
        // The row runs to the line end, which stays for the next row.
        RowPieces pieces(count, historyEntries);
        char c;
        while (scanner_.Peek(c) && c != '\r' && c != '\n') {
            scanner_.NextChar(c);
            pieces.Add(c);
        }
        pieces.EndRow();
        if (pieces.Size() > count) return;
        const std::vector<std::string>& kept = pieces.Kept();
        for (std::size_t i = 0; i < kept.size(); ++i) values[i] = kept[i];
        if (historyEntries) {
            for (std::size_t i = kept.size(); i < count; ++i) values[i] = kEmptyHistoryEntry;
        }
        if (kept.size() < count && scanner_.AtEnd()) ok_ = false;
    }
    void Key(char& key) {
        if (!ok_) return;
        std::string token;
        if (scanner_.ReadToken(token, 1)) {
            key = token[0];
        } else {
            ok_ = false;
        }
    }
    bool Ok() const { return ok_; }

private:
    TextScanner& scanner_;
    bool ok_ = true;
};

// Restored marks consist of M dots. The reading stops with the file: marks it does not reach
// stay as they were.
void ReadMarks(SettingsReader& r, MarkSet& marks) {
    for (auto& mark : marks) {
        for (auto& column : mark) {
            for (int& cell : column) {
                if (!r.Ok()) return;
                r.Int(cell);
                if (cell != 0) cell = 2;
            }
        }
    }
}

template <class T>
void KeepInRange(T& value, T low, T high, T fallback) {
    if (value < low || value > high) value = fallback;
}

// Values that index controls or tables are put back to their defaults when a damaged file
// holds something no control can show.
void KeepUsable(Settings& s) {
    const Settings defaults;
    KeepInRange(s.view.zoomIndex, 0, 30, defaults.view.zoomIndex);
    KeepInRange(s.view.landscape, 0, 1, defaults.view.landscape);
    KeepInRange(s.grid.function, 0, 2, defaults.grid.function);
    KeepInRange(s.grid.interval, 3, 45, defaults.grid.interval);
    KeepInRange(s.drawing.defaultInterval, 1, 19, defaults.drawing.defaultInterval);
    KeepInRange(s.drawing.paper, 0, 1, defaults.drawing.paper);
    KeepInRange(s.braille.cursorCells, 0, 11, defaults.braille.cursorCells);
    KeepInRange(s.braille.keyPosition, 0, 3, defaults.braille.keyPosition);
    KeepInRange(s.braille.characterSize, 0, 9, defaults.braille.characterSize);
    const int mode = s.drawing.basicMode;
    using enum ToolModeId;
    if (mode != Neutral && mode != Freehand && mode != Line && mode != HVLine &&
        mode != Rectangle) {
        s.drawing.basicMode = defaults.drawing.basicMode;
    }
}

// The numbers of the rows in file order, as pointers into the settings (const or not).
template <class S>
auto Row1(S& s) {
    return std::array{&s.window.width, &s.window.height, &s.window.left, &s.window.top};
}
template <class S>
auto Row5(S& s) {
    return std::array{&s.kept.braille0,           &s.braille.cursorCells, &s.braille.inputMethod,
                      &s.braille.decodingDisplay, &s.braille.keyPosition, &s.braille.cellsHidden,
                      &s.kept.braille6,           &s.kept.braille7};
}
template <class S>
auto Row6(S& s) {
    return std::array{&s.view.landscape, &s.view.centreLineHidden, &s.grid.function,
                      &s.grid.interval, &s.kept.view4};
}
template <class S>
auto Row8(S& s) {
    auto& b = s.background;
    return std::array{&b.state, &b.red,         &b.green, &b.blue, &b.x,  &b.y,
                      &b.scale, &b.orientation, &b.x1,    &b.y1,   &b.x2, &b.y2};
}
template <class S>
auto Row13(S& s) {
    return std::array{&s.wholePage.left, &s.wholePage.top, &s.wholePage.width, &s.wholePage.height};
}
template <class S>
auto Row14(S& s) {
    return std::array{&s.braille.characterSize, &s.braille.cursorShape, &s.kept.braille11};
}
template <class S>
auto Row16(S& s) {
    auto& p = s.inkPrint;
    return std::array{&p.otherPaper, &p.b5On[0],       &p.b5On[1], &p.b5On[2],    &p.b5On[3],
                      &p.a4On[0],    &p.a4On[1],       &p.a4On[2], &p.a4On[3],    &s.kept.ink9,
                      &p.title,      &p.titleFontSize, &p.frame,   &p.hiddenDots, &s.kept.ink14};
}
template <class S>
auto Row18(S& s) {
    return std::array{&s.inkPrint.brailleFontSize, &s.folders.noBackup,
                      &s.drawing.eraseCursorAfterArea, &s.folders.documentsValid,
                      &s.folders.componentsValid};
}
template <class S>
auto Row19(S& s) {
    auto& d = s.drawing;
    return std::array{&d.circleCentreDot, &d.ellipseCentreDot,     &d.pieCentreDot,
                      &d.defaultInterval, &d.restrictFreehandKind, &d.basicMode};
}

}  // namespace

void ReadSettingsText(Settings& s, const std::string& text) {
    TextScanner scanner(text);
    ReadSettings(s, scanner);
}

void ReadSettings(Settings& s, TextScanner& scanner) {
    SettingsReader r(scanner);
    r.Ints(Row1(s));
    for (int& colour : s.colours.screen) r.Colour(colour);  // 2
    r.DropLineEnd();                                        // 3
    r.StringRow(s.kept.strings);
    r.DropLineEnd();  // 4
    std::array<std::string, 2> folders = {s.folders.documents, s.folders.components};
    r.StringRow(folders);
    s.folders.documents = folders[0];
    s.folders.components = folders[1];
    r.Ints(Row5(s));
    r.Ints(Row6(s));
    r.Int(s.drawing.needleCursor);  // 7
    r.Ints(Row8(s));
    r.DropLineEnd();  // 9
    r.StringRow(&s.background.path, 1);
    r.Int(s.kept.number);                         // 10
    for (char& key : s.braille.keys) r.Key(key);  // 11
    r.Colour(s.colours.underlay);                 // 12
    r.Int(s.background.inheritAtStart);
    r.Colour(s.colours.preDrawn);
    r.Int(s.background.inheritSettings);
    r.Ints(Row13(s));
    r.Ints(Row14(s));
    r.Int(s.drawing.areaPolygon), r.Int(s.drawing.paper);  // 15
    r.Ints(Row16(s));
    r.DropLineEnd();  // 17
    r.StringRow(s.history, true);
    r.Ints(Row18(s));
    r.Ints(Row19(s));
    ReadMarks(r, s.marks);    // 20
    r.Int(s.view.zoomIndex);  // 21
    KeepUsable(s);
}

namespace {
// The numbers, each followed by a blank, or by nothing after the last when lastBare.
template <std::size_t N>
std::string Numbers(const std::array<const int*, N>& values, bool lastBare) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        out += std::to_string(*values[i]);
        if (i + 1 < N || !lastBare) out += " ";
    }
    return out;
}
}  // namespace

std::string SettingsText(const Settings& s) {
    const std::string nl = kLineEnd;
    std::string out;
    out.reserve(160 * 1024);
    out += Numbers(Row1(s), true) + nl;
    for (int i = 0; i < kScreenColourCount; ++i) {
        out += std::to_string(s.colours.screen[i]) + (i + 1 < kScreenColourCount ? "l " : "l");
    }
    out += nl;
    for (const auto& value : s.kept.strings) out += value + ";";
    out += nl;
    out += s.folders.documents + ";" + s.folders.components + ";" + nl;
    out += Numbers(Row5(s), false);
    out += Numbers(Row6(s), false);
    out += std::to_string(s.drawing.needleCursor) + nl;
    out += Numbers(Row8(s), true) + nl;
    out += s.background.path + ";" + nl;
    out += std::to_string(s.kept.number) + nl;
    for (char key : s.braille.keys) out += std::string(1, key) + " ";
    out += nl + std::to_string(s.colours.underlay) + "l " +
           std::to_string(s.background.inheritAtStart) + " " + std::to_string(s.colours.preDrawn) +
           "l " + std::to_string(s.background.inheritSettings) + " ";
    out += Numbers(Row13(s), true);
    for (const int* value : Row14(s)) out += " " + std::to_string(*value);
    out += " " + std::to_string(s.drawing.areaPolygon) + " " + std::to_string(s.drawing.paper) + nl;
    out += Numbers(Row16(s), false);
    for (const auto& entry : s.history) out += entry + ";";
    out += nl;
    out += Numbers(Row18(s), true);
    for (const int* value : Row19(s)) out += " " + std::to_string(*value);
    out += " ";
    // Most of the file: measured, then written straight into the room made for it.
    const auto write = [](char* p, int cell) {
        return cell >= 0 && cell <= 9 ? (*p = char('0' + cell), p + 1)
                                      : std::to_chars(p, p + 11, cell).ptr;
    };
    std::size_t length = std::size_t(kMarkCount) * (kMarkSize + 1) * 2;  // the line ends
    for (const auto& mark : s.marks) {
        for (const auto& column : mark) {
            for (int cell : column) {
                char scratch[12];
                length += std::size_t(write(scratch, cell) - scratch) + 1;
            }
        }
    }
    const std::size_t head = out.size();
    out.resize(head + length);
    char* p = out.data() + head;
    for (const auto& mark : s.marks) {
        for (const auto& column : mark) {
            for (int cell : column) {
                p = write(p, cell);
                *p++ = ' ';
            }
            *p++ = '\r';
            *p++ = '\n';
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    out += std::to_string(s.view.zoomIndex);
    return out;
}

bool ReadSettingsFile(Settings& settings, const std::string& path) {
    return ScanFile(path, [&settings](TextScanner& scanner) { ReadSettings(settings, scanner); });
}

bool WriteSettingsFile(const Settings& settings, const std::string& path) {
    return WriteFileAtomically(path, SettingsText(settings));
}

}  // namespace vixo
