// Everything the editor keeps between runs, and its settings file "Vixo_NQ_100_Shokika.ini":
// 21 rows in a fixed order, read once at start and written once at close.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vixo {

// Colours are stored as Windows RGB values: red | green << 8 | blue << 16.
constexpr int RgbValue(int red, int green, int blue) { return red | green << 8 | blue << 16; }
constexpr int RedOf(int rgb) { return rgb & 0xFF; }
constexpr int GreenOf(int rgb) { return (rgb >> 8) & 0xFF; }
constexpr int BlueOf(int rgb) { return (rgb >> 16) & 0xFF; }

// Indexes of the ten colours of row 2, in file order.
enum ScreenColour : int {
    kColourDifference = 0,
    kColourBackground,
    kColourFrame,
    kColourCentreLine,
    kColourGrid,
    kColourDotS,
    kColourDotM,
    kColourDotL,
    kColourDotHidden,
    kColourDotLL,
    kScreenColourCount
};

// Pixels per dot of a zoom box item: 50 % at item 0, 100 % at item 10, 200 % at item 30.
inline float ScreenScaleOfZoomIndex(int index) { return 1.0f + 0.05f * float(index - 10); }

// Longest string kept from the file (bytes, cut at a UTF-8 border); user keys keep one byte.
inline constexpr std::size_t kSettingsStringLimit = 4095;

inline constexpr int kMarkCount = 20;
inline constexpr int kMarkSize = 50;
using MarkSet = std::array<std::array<std::array<int, kMarkSize>, kMarkSize>, kMarkCount>;

struct Settings {
    // Row 1: main window geometry.
    int windowWidth = 850, windowHeight = 696, windowLeft = 14, windowTop = 14;
    // Row 2.
    std::array<int, kScreenColourCount> colours = {
        RgbValue(255, 0, 0),   RgbValue(0, 0, 128),   RgbValue(192, 192, 192),
        RgbValue(255, 0, 128), RgbValue(255, 0, 255), RgbValue(255, 255, 0),
        RgbValue(255, 255, 255), RgbValue(0, 255, 255), RgbValue(255, 0, 0),
        RgbValue(255, 0, 255)};
    // Row 3: kept only to be written back.
    std::array<std::string, 8> spareStrings = {"--", "--", "--", "--", "--", "--", "--", "--"};
    // Row 4: folders, each ending in a separator.
    std::string documentFolder;
    std::string componentFolder;
    // Row 5: braille group A ([0], [6], [7] kept only to be written back).
    std::array<int, 8> brailleA = {0, 4, 0, 1, 0, 0, 0, 1};
    // Row 6: [0] orientation, [1] centre line hidden, [2] grid function, [3] grid interval,
    // [4] kept only to be written back.
    std::array<int, 5> view = {0, 0, 2, 31, 0};
    // Row 7.
    int needleCursor = 1;
    // Row 8: background picture state, R, G, B steps, X, Y, scale, orientation, x1, y1, x2, y2.
    std::array<int, 12> background = {0, 5, 5, 5, 0, 0, 100, 0, 0, 0, 0, 0};
    // Row 9.
    std::string backgroundPath;
    // Row 10: kept only to be written back.
    int spareNumber = 5;
    // Row 11: keys for braille dots 1..6.
    std::array<char, 6> brailleKeys = {'f', 'd', 's', 'j', 'k', 'l'};
    // Row 12.
    int underlayColour = RgbValue(0, 0, 255);
    int inheritBackground = 1;
    int preDrawnColour = RgbValue(0, 255, 0);
    int inheritBackgroundSettings = 0;
    // Row 13: whole-page window left, top, width, height.
    int wholePageLeft = 750, wholePageTop = 0, wholePageWidth = 258, wholePageHeight = 386;
    // Row 14: braille group B: size of character, shape of cursor, kept value.
    std::array<int, 3> brailleB = {0, 0, 480};
    // Row 15.
    int areaPolygon = 0;
    int paper = 1;
    // Row 16: ink printing.
    std::array<int, 15> inkPrint = {100, 163, 115, 141, 100, 141, 100, 122, 86, 1, 1, 13, 1, 0, 0};
    // Row 17: history entries, "--" + path or "--".
    std::array<std::string, 8> history = {"--", "--", "--", "--", "--", "--", "--", "--"};
    // Row 18.
    int inkPrintExtra = 16;
    int noBackup = 1;
    int eraseCursorAfterArea = 0;
    int documentFolderValid = 0;
    int componentFolderValid = 0;
    // Row 19.
    int circleCentreDot = 0, ellipseCentreDot = 0, pieCentreDot = 0;
    int defaultInterval = 7;
    int restrictFreehandKind = 0;
    int basicMode = 1;
    // Row 20.
    MarkSet marks{};
    // Row 21.
    int zoomIndex = 10;

    // Upper-case counterpart of a braille key, as the writing window matches it.
    static int UpperKey(char key) { return static_cast<unsigned char>(key) - 32; }
    // Pixels per dot for the zoom index.
    float ScreenScale() const { return ScreenScaleOfZoomIndex(zoomIndex); }
};

// The file ends its strings with ";" and rows with a line end: a string holding either
// cannot be stored (the rows after it would shift).
inline bool SettingsCanKeepString(std::string_view text) {
    return text.find_first_of(";\r\n") == std::string_view::npos;
}

// Defaults of the table, with the folders set to defaultFolder.
Settings DefaultSettings(const std::string& defaultFolder);

// Reads the file text over the values in settings, row by row; whatever cannot be read keeps
// its value. Restored marks become M dots.
void ReadSettingsText(Settings& settings, const std::string& text);
std::string SettingsText(const Settings& settings);

// False when the file does not exist or cannot be read (settings unchanged).
bool ReadSettingsFile(Settings& settings, const std::string& path);
bool WriteSettingsFile(const Settings& settings, const std::string& path);

}  // namespace vixo
