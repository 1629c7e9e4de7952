// Everything the editor keeps between runs, and its settings file "Vixo_NQ_100_Shokika.ini":
// 21 rows in a fixed order, read once at start and written once at close.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "TextScanner.h"

namespace vixo {

// Colours are stored as Windows RGB values: red | green << 8 | blue << 16.
constexpr int RgbValue(int red, int green, int blue) { return red | green << 8 | blue << 16; }
constexpr int RedOf(int rgb) { return rgb & 0xFF; }
constexpr int GreenOf(int rgb) { return (rgb >> 8) & 0xFF; }
constexpr int BlueOf(int rgb) { return (rgb >> 16) & 0xFF; }

// Indexes of the ten screen colours, in file order.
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

// Everything the editor keeps between runs, by name. Only the file's reader and writer know
// in which row and place each value stands; values the file keeps without a use are in kept.
struct Settings {
    // The main window's geometry at the last close (the window itself restores its own).
    struct Window {
        int width = 850, height = 696, left = 14, top = 14;
    } window;
    struct Colours {
        // By ScreenColour.
        std::array<int, kScreenColourCount> screen = {
            RgbValue(255, 0, 0),     RgbValue(0, 0, 128),   RgbValue(192, 192, 192),
            RgbValue(255, 0, 128),   RgbValue(255, 0, 255), RgbValue(255, 255, 0),
            RgbValue(255, 255, 255), RgbValue(0, 255, 255), RgbValue(255, 0, 0),
            RgbValue(255, 0, 255)};
        int underlay = RgbValue(0, 0, 255);  // "Character under the screen"
        int preDrawn = RgbValue(0, 255, 0);  // "Pre-drawed figure"
    } colours;
    struct Folders {
        std::string documents;   // each ends in a separator
        std::string components;  // components and marks
        int documentsValid = 0;  // 1: the open dialog starts in documents ("Valid")
        int componentsValid = 0;
        int noBackup = 1;  // 0: an overwrite save keeps a backup copy
    } folders;
    struct Braille {
        int cursorCells = 4;      // item index 0..11
        int inputMethod = 0;      // 0 text, 1 six keys
        int decodingDisplay = 1;  // item of SumiHyoujiCB: 0 "Alphabet", 1 "Braille"
        int keyPosition = 0;      // 0..3
        int cellsHidden = 0;      // 1 when the cells to the right end are not displayed
        int characterSize = 0;    // item index 0..9
        int cursorShape = 0;      // 0, 1
        std::array<char, 6> keys = {'f', 'd', 's', 'j', 'k', 'l'};  // dots 1..6
        friend bool operator==(const Braille&, const Braille&) = default;
    } braille;
    struct View {
        int landscape = 0;
        int centreLineHidden = 0;
        int zoomIndex = 10;  // 0..30
    } view;
    struct Grid {
        int function = 2;   // 0 "ON", 1 "Display only", 2 "OFF"
        int interval = 31;  // 3..45
    } grid;
    struct Drawing {
        int needleCursor = 1;  // the needle-shaped cursor in the freehand mode
        int eraseCursorAfterArea = 0;
        int circleCentreDot = 0, ellipseCentreDot = 0, pieCentreDot = 0;
        int defaultInterval = 7;       // 1..19
        int restrictFreehandKind = 0;  // restrict the kind of dot at pointing in freehand
        int basicMode = 1;             // 31, 1, 2, 3 or 7
        int areaPolygon = 0;           // the area shape: 1 polygon, 0 rectangle
        int paper = 1;                 // 0 B5, 1 A4
    } drawing;
    struct Background {
        int state = 0;                     // 0 none, 1 shown, 2 hidden
        int red = 5, green = 5, blue = 5;  // colour steps, item indexes 0..10
        int x = 0, y = 0, scale = 100;
        int orientation = 0;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string path;
        int inheritAtStart = 1;   // "Inherit the under screen picture "
        int inheritSettings = 0;  // "Inherit the settings about under screen"
    } background;
    struct WholePage {
        int left = 750, top = 0, width = 258, height = 386;
    } wholePage;
    struct InkPrint {
        int otherPaper = 100;  // magnification when the printer paper is none of the four
        std::array<int, 4> b5On = {163, 115, 141, 100};  // a B5 page on A3, A4, B4, B5 paper
        std::array<int, 4> a4On = {141, 100, 122, 86};   // an A4 page on A3, A4, B4, B5 paper
        int title = 1;
        int titleFontSize = 13;
        int frame = 1;
        int hiddenDots = 0;
        int brailleFontSize = 16;  // the letters that replace braille
    } inkPrint;
    // "--" + path, or "--"; entry 0 the most recent.
    std::array<std::string, 8> history = {"--", "--", "--", "--", "--", "--", "--", "--"};
    MarkSet marks{};
    // Values the file keeps for its shape only: read and written back unchanged.
    struct Kept {
        std::array<std::string, 8> strings = {"--", "--", "--", "--", "--", "--", "--", "--"};
        int braille0 = 0, braille6 = 0, braille7 = 1, braille11 = 480;
        int view4 = 0;
        int number = 5;
        int ink9 = 1, ink14 = 0;
    } kept;

    // Upper-case counterpart of a braille key, as the writing window matches it.
    static int UpperKey(char key) { return static_cast<unsigned char>(key) - 32; }
    // Pixels per dot for the zoom index.
    float ScreenScale() const { return ScreenScaleOfZoomIndex(view.zoomIndex); }
};

// The file ends its strings with ";" and rows with a line end: a string holding either
// cannot be stored (the rows after it would shift).
inline bool SettingsCanKeepString(std::string_view text) {
    return text.find_first_of(";\r\n") == std::string_view::npos;
}

// Defaults of the table, with the folders set to defaultFolder.
Settings DefaultSettings(const std::string& defaultFolder);
// Where the component and mark dialogs start: the component folder when its option is
// "Valid", else "" (the dialog's own choice).
inline std::string ComponentDialogFolder(const Settings& settings) {
    return settings.folders.componentsValid != 0 ? settings.folders.components : std::string();
}

// Reads the file text over the values in settings, row by row; whatever cannot be read keeps
// its value. Restored marks become M dots.
void ReadSettingsText(Settings& settings, const std::string& text);
void ReadSettings(Settings& settings, TextScanner& scanner);
std::string SettingsText(const Settings& settings);

// False when the file does not exist or cannot be read (settings unchanged).
bool ReadSettingsFile(Settings& settings, const std::string& path);
bool WriteSettingsFile(const Settings& settings, const std::string& path);

}  // namespace vixo
