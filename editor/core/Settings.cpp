#include "Settings.h"

#include <cstdio>
#include <vector>

#include "DotFile.h"
#include "TextFile.h"
#include "TextScanner.h"

namespace vixo {

Settings DefaultSettings(const std::string& defaultFolder) {
    Settings settings;
    settings.documentFolder = defaultFolder;
    settings.componentFolder = defaultFolder;
    return settings;
}

namespace {

constexpr std::string_view kEmptyHistoryEntry = "--";

// The strings of a row: each ends with ";"; text after the last ";" (a file cut short) is one
// more string.
std::vector<std::string> SplitRow(std::string_view line) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(';', start);
        if (end == std::string_view::npos) end = line.size();
        std::string piece(line.substr(start, end - start));
        TruncateUtf8(piece, kSettingsStringLimit);
        pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

// Every history entry starts with "--": a piece that does not continues the entry before it,
// which held a ";" and is left out with its continuations.
std::vector<std::string> WholeHistoryEntries(const std::vector<std::string>& pieces) {
    std::vector<std::string> entries;
    bool broken = false;
    for (const std::string& piece : pieces) {
        const bool startsEntry = piece.compare(0, 2, kEmptyHistoryEntry) == 0;
        if (startsEntry) {
            entries.push_back(piece);
            broken = false;
        } else if (!broken) {
            if (!entries.empty()) entries.pop_back();
            broken = true;
        }
    }
    return entries;
}

// Reads the rows in order; the first number that cannot be read ends the reading, so a short
// or damaged file leaves every later value as it was.
class SettingsReader {
public:
    explicit SettingsReader(const std::string& text) : scanner_(text) {}

    template <std::size_t N>
    void Ints(std::array<int, N>& values) {
        for (int& value : values) Int(value);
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
        std::vector<std::string> pieces = SplitRow(scanner_.RestOfLine());
        if (historyEntries) pieces = WholeHistoryEntries(pieces);
        if (pieces.size() > count) return;
        for (std::size_t i = 0; i < pieces.size(); ++i) values[i] = pieces[i];
        if (historyEntries) {
            for (std::size_t i = pieces.size(); i < count; ++i) values[i] = kEmptyHistoryEntry;
        }
        if (pieces.size() < count && scanner_.AtEnd()) ok_ = false;
    }
    void Key(char& key) {
        if (!ok_) return;
        std::string token;
        if (scanner_.ReadToken(token)) {
            key = token[0];
        } else {
            ok_ = false;
        }
    }
    bool Ok() const { return ok_; }

private:
    TextScanner scanner_;
    bool ok_ = true;
};

template <class T>
void KeepInRange(T& value, T low, T high, T fallback) {
    if (value < low || value > high) value = fallback;
}

// Values that index controls or tables are put back to their defaults when a damaged file
// holds something no control can show.
void KeepUsable(Settings& s) {
    const Settings defaults;
    KeepInRange(s.zoomIndex, 0, 30, defaults.zoomIndex);
    KeepInRange(s.view[0], 0, 1, defaults.view[0]);
    KeepInRange(s.view[2], 0, 2, defaults.view[2]);
    KeepInRange(s.view[3], 3, 45, defaults.view[3]);
    KeepInRange(s.defaultInterval, 1, 19, defaults.defaultInterval);
    KeepInRange(s.paper, 0, 1, defaults.paper);
    KeepInRange(s.brailleA[1], 0, 11, defaults.brailleA[1]);
    KeepInRange(s.brailleA[4], 0, 3, defaults.brailleA[4]);
    KeepInRange(s.brailleB[0], 0, 9, defaults.brailleB[0]);
    int mode = s.basicMode;
    if (mode != 31 && mode != 1 && mode != 2 && mode != 3 && mode != 7) s.basicMode = defaults.basicMode;
}

std::string Join(const char* format, std::initializer_list<int> values) {
    std::string out;
    char buffer[32];
    for (int value : values) {
        std::snprintf(buffer, sizeof buffer, format, value);
        out += buffer;
    }
    return out;
}

}  // namespace

void ReadSettingsText(Settings& s, const std::string& text) {
    SettingsReader r(text);
    r.Int(s.windowWidth), r.Int(s.windowHeight), r.Int(s.windowLeft), r.Int(s.windowTop);  // 1
    for (int& colour : s.colours) r.Colour(colour);                                        // 2
    r.DropLineEnd();                                                                       // 3
    r.StringRow(s.spareStrings);
    r.DropLineEnd();  // 4
    std::array<std::string, 2> folders = {s.documentFolder, s.componentFolder};
    r.StringRow(folders);
    s.documentFolder = folders[0];
    s.componentFolder = folders[1];
    r.Ints(s.brailleA);        // 5
    r.Ints(s.view);            // 6
    r.Int(s.needleCursor);     // 7
    r.Ints(s.background);      // 8
    r.DropLineEnd();           // 9
    r.StringRow(&s.backgroundPath, 1);
    r.Int(s.spareNumber);      // 10
    for (char& key : s.brailleKeys) r.Key(key);  // 11
    r.Colour(s.underlayColour);  // 12
    r.Int(s.inheritBackground);
    r.Colour(s.preDrawnColour);
    r.Int(s.inheritBackgroundSettings);
    r.Int(s.wholePageLeft), r.Int(s.wholePageTop), r.Int(s.wholePageWidth),
        r.Int(s.wholePageHeight);  // 13
    r.Ints(s.brailleB);            // 14
    r.Int(s.areaPolygon), r.Int(s.paper);  // 15
    r.Ints(s.inkPrint);                    // 16
    r.DropLineEnd();                       // 17
    r.StringRow(s.history, true);
    r.Int(s.inkPrintExtra), r.Int(s.noBackup), r.Int(s.eraseCursorAfterArea),
        r.Int(s.documentFolderValid), r.Int(s.componentFolderValid);  // 18
    r.Int(s.circleCentreDot), r.Int(s.ellipseCentreDot), r.Int(s.pieCentreDot),
        r.Int(s.defaultInterval), r.Int(s.restrictFreehandKind), r.Int(s.basicMode);  // 19
    for (auto& mark : s.marks) {  // 20: restored marks consist of M dots
        for (auto& column : mark) {
            for (int& cell : column) {
                r.Int(cell);
                if (cell != 0) cell = 2;
            }
        }
    }
    r.Int(s.zoomIndex);  // 21
    KeepUsable(s);
}

std::string SettingsText(const Settings& s) {
    const std::string nl = kLineEnd;
    std::string out;
    out.reserve(160 * 1024);
    out += Join("%d ", {s.windowWidth, s.windowHeight, s.windowLeft});
    out += std::to_string(s.windowTop) + nl;
    for (int i = 0; i < kScreenColourCount; ++i) {
        out += std::to_string(s.colours[i]) + (i + 1 < kScreenColourCount ? "l " : "l");
    }
    out += nl;
    for (const auto& value : s.spareStrings) out += value + ";";
    out += nl;
    out += s.documentFolder + ";" + s.componentFolder + ";" + nl;
    for (int value : s.brailleA) out += std::to_string(value) + " ";
    for (int value : s.view) out += std::to_string(value) + " ";
    out += std::to_string(s.needleCursor) + nl;
    for (std::size_t i = 0; i < s.background.size(); ++i) {
        out += std::to_string(s.background[i]) + (i + 1 < s.background.size() ? " " : "");
    }
    out += nl;
    out += s.backgroundPath + ";" + nl;
    out += std::to_string(s.spareNumber) + nl;
    for (char key : s.brailleKeys) out += std::string(1, key) + " ";
    out += nl + std::to_string(s.underlayColour) + "l " + std::to_string(s.inheritBackground) +
           " " + std::to_string(s.preDrawnColour) + "l " +
           std::to_string(s.inheritBackgroundSettings) + " ";
    out += Join("%d ", {s.wholePageLeft, s.wholePageTop, s.wholePageWidth});
    out += std::to_string(s.wholePageHeight);
    for (int value : s.brailleB) out += " " + std::to_string(value);
    out += " " + std::to_string(s.areaPolygon) + " " + std::to_string(s.paper) + nl;
    for (int value : s.inkPrint) out += std::to_string(value) + " ";
    for (const auto& entry : s.history) out += entry + ";";
    out += nl;
    out += Join("%d ", {s.inkPrintExtra, s.noBackup, s.eraseCursorAfterArea, s.documentFolderValid});
    out += std::to_string(s.componentFolderValid);
    out += Join(" %d", {s.circleCentreDot, s.ellipseCentreDot, s.pieCentreDot, s.defaultInterval,
                        s.restrictFreehandKind, s.basicMode});
    out += " ";
    for (const auto& mark : s.marks) {
        for (const auto& column : mark) {
            for (int cell : column) out += std::to_string(cell) + " ";
            out += nl;
        }
        out += nl;
    }
    out += std::to_string(s.zoomIndex);
    return out;
}

bool ReadSettingsFile(Settings& settings, const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) return false;
    ReadSettingsText(settings, text);
    return true;
}

bool WriteSettingsFile(const Settings& settings, const std::string& path) {
    return WriteFileAtomically(path, SettingsText(settings));
}

}  // namespace vixo
