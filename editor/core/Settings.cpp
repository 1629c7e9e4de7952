#include "Settings.h"

#include <cstdio>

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

constexpr std::string_view kLineBreaks = "\r\n";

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
    void String(std::string& value) {
        if (!ok_) return;
        if (scanner_.AtEnd()) {
            ok_ = false;
            return;
        }
        value = scanner_.ReadUntil(';', kSettingsStringLimit, kLineBreaks);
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
    for (auto& value : s.spareStrings) r.String(value);
    r.DropLineEnd();  // 4
    r.String(s.documentFolder);
    r.String(s.componentFolder);
    r.Ints(s.brailleA);        // 5
    r.Ints(s.view);            // 6
    r.Int(s.needleCursor);     // 7
    r.Ints(s.background);      // 8
    r.String(s.backgroundPath);  // 9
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
    for (auto& entry : s.history) r.String(entry);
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
