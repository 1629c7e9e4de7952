/*
 * Tests the settings file round trip and how reading copes with bad input. ChangedSettings moves
 * almost every field off its default, so a value that comes back must have been read from the
 * file. The other tests write text with SettingsText and read it with ReadSettingsText into fresh
 * DefaultSettings. They check that an unreadable or out-of-range value, a truncated file, an
 * over-long string or a string holding ";" leaves defaults for what was lost, and that the rows
 * after it are still read.
 */
#include "Settings.h"

#include <gtest/gtest.h>

#include "TempHome.h"

namespace vixo {
namespace {

Settings ChangedSettings() {
    Settings s = DefaultSettings("/home/reader/");
    s.window.width = 1024, s.window.height = 700, s.window.left = -3, s.window.top = 40;
    s.colours.screen[kColourBackground] = RgbValue(1, 2, 3);
    s.colours.screen[kColourDotLL] = RgbValue(250, 0, 7);
    s.kept.strings[2] = "kept";
    s.folders.documents = "/home/reader/文書/";
    s.folders.components = "/mnt/parts/";
    s.kept.braille0 = 3, s.kept.braille6 = 9, s.kept.braille7 = 8;
    s.braille.cursorCells = 11, s.braille.inputMethod = 1, s.braille.decodingDisplay = 0;
    s.braille.keyPosition = 3, s.braille.cellsHidden = 1;
    s.view.landscape = 1, s.view.centreLineHidden = 1, s.kept.view4 = 6;
    s.grid.function = 0, s.grid.interval = 12;
    s.drawing.needleCursor = 0;
    s.background.state = 1, s.background.red = 2, s.background.green = 3, s.background.blue = 4;
    s.background.x = 5, s.background.y = 6, s.background.scale = 150;
    s.background.orientation = 1;
    s.background.x1 = 10, s.background.y1 = 20, s.background.x2 = 30, s.background.y2 = 40;
    s.background.path = "/pictures/map one.jpg";
    s.kept.number = 9;
    s.braille.keys = {'a', 's', 'd', 'h', 'j', ';'};
    s.colours.underlay = RgbValue(9, 9, 9);
    s.background.inheritAtStart = 0;
    s.colours.preDrawn = RgbValue(0, 1, 0);
    s.background.inheritSettings = 1;
    s.wholePage.left = 5, s.wholePage.top = 6, s.wholePage.width = 300, s.wholePage.height = 400;
    s.braille.characterSize = 9, s.braille.cursorShape = 1, s.kept.braille11 = 77;
    s.drawing.areaPolygon = 1;
    s.drawing.paper = 0;
    s.inkPrint.otherPaper = 200;
    s.inkPrint.b5On = {201, 202, 203, 204};
    s.inkPrint.a4On = {205, 206, 207, 208};
    s.kept.ink9 = 209, s.inkPrint.title = 0, s.inkPrint.titleFontSize = 21;
    s.inkPrint.frame = 0, s.inkPrint.hiddenDots = 1, s.kept.ink14 = 214;
    s.history[0] = "--/home/reader/a.svxo";
    s.history[7] = "--/home/reader/z.svxo";
    s.inkPrint.brailleFontSize = 12, s.folders.noBackup = 0, s.drawing.eraseCursorAfterArea = 1;
    s.folders.documentsValid = 1, s.folders.componentsValid = 1;
    s.drawing.circleCentreDot = 1, s.drawing.ellipseCentreDot = 0, s.drawing.pieCentreDot = 1;
    s.drawing.defaultInterval = 19, s.drawing.restrictFreehandKind = 1, s.drawing.basicMode = 7;
    // Marks are stored as 2 because any nonzero mark reads back as 2 (see MarksComeBackAsMDots),
    // so other values would not round-trip.
    s.marks[3][10][20] = 2;
    s.marks[19][49][49] = 2;
    s.view.zoomIndex = 30;
    return s;
}

// Besides the whole text, the folder, history, marks and keys are compared field by field, so a
// failure names the field.
void ExpectSame(const Settings& a, const Settings& b) {
    EXPECT_EQ(SettingsText(a), SettingsText(b));
    EXPECT_EQ(a.folders.documents, b.folders.documents);
    EXPECT_EQ(a.history, b.history);
    EXPECT_EQ(a.marks, b.marks);
    EXPECT_EQ(a.braille.keys, b.braille.keys);
}

TEST(SettingsFile, WrittenFileReadBackRestoresEveryValue) {
    test::TempHome home;
    const Settings written = ChangedSettings();
    ASSERT_TRUE(WriteSettingsFile(written, home.File("s.ini")));
    // The reader starts from defaults for a different home, so any folder that matches the written
    // one came from the file and not from the defaults.
    Settings read = DefaultSettings("/elsewhere/");
    ASSERT_TRUE(ReadSettingsFile(read, home.File("s.ini")));
    ExpectSame(read, written);
    EXPECT_FLOAT_EQ(read.ScreenScale(), 2.0f);
}

TEST(SettingsFile, LayoutOfTheFirstRows) {
    const std::string text = SettingsText(DefaultSettings("/h/"));
    // Twenty characters cover the window row "850 696 14 14" with its CR LF, then the first
    // colour. Each colour is written as a decimal number followed by "l".
    EXPECT_EQ(text.substr(0, 20), "850 696 14 14\r\n255l ");
    // Strings are each followed by ";", and rows end in CR LF. Both the eight-string row and the
    // two folders "/h/;/h/;" show this.
    EXPECT_NE(text.find("8388608l 12632256l 8388863l 16711935l 65535l 16777215l 16776960l 255l "
                        "16711935l\r\n--;--;--;--;--;--;--;--;\r\n/h/;/h/;\r\n0 4 0 1 0 0 0 1 0 0 2 "
                        "31 0 1\r\n0 5 5 5 0 0 100 0 0 0 0 0\r\n;\r\n5\r\nf d s j k l \r\n"
                        "16711680l 1 65280l 0 750 0 258 386 0 0 480 0 1\r\n100 163 "),
              std::string::npos);
    // The last value, the default zoom index 10, has no line break after it.
    EXPECT_EQ(text.substr(text.size() - 2), "10");
}

TEST(SettingsFile, ShortOrDamagedFileKeepsDefaultsForWhatWasNotRead) {
    const Settings written = ChangedSettings();
    const std::string full = SettingsText(written);
    struct Case {
        std::string text;
        int windowWidth;
        int backgroundColour;
        std::string documentFolder;
        int zoom;
    } cases[] = {
        {"", 850, RgbValue(0, 0, 128), "/d/", 10},
        {"1024 700", 1024, RgbValue(0, 0, 128), "/d/", 10},
        // A colour without its letter stops the reading there.
        {"1024 700 -3 40\r\n255 1l", 1024, RgbValue(0, 0, 128), "/d/", 10},
        {full.substr(0, full.find("/mnt/parts/")), 1024, RgbValue(1, 2, 3), "/home/reader/文書/", 10},
        {"x" + full, 850, RgbValue(0, 0, 128), "/d/", 10},
    };
    // Each case: empty text keeps every default. "1024 700" sets only the width and height. "255
    // 1l" reads the window row but stops at the colour lacking "l", so the background stays
    // default. The cut before "/mnt/parts/" reads the documents folder but nothing after it. A
    // leading "x" stops reading at the first value.
    for (const auto& c : cases) {
        Settings s = DefaultSettings("/d/");
        ReadSettingsText(s, c.text);
        EXPECT_EQ(s.window.width, c.windowWidth) << c.text.substr(0, 30);
        EXPECT_EQ(s.colours.screen[kColourBackground], c.backgroundColour) << c.text.substr(0, 30);
        EXPECT_EQ(s.folders.documents, c.documentFolder) << c.text.substr(0, 30);
        EXPECT_EQ(s.view.zoomIndex, c.zoom) << c.text.substr(0, 30);
        // The history lies after the components folder in the file, so no case here reaches it and
        // it stays "--".
        EXPECT_EQ(s.history[0], "--");
    }
}

TEST(SettingsFile, MarksComeBackAsMDotsAndKeysKeepOneCharacter) {
    Settings s = DefaultSettings("/h/");
    s.marks[0][0][0] = 5;
    s.marks[1][2][3] = 1;
    // The mark values 5 and 1 are written into the text. The check below shows both read back as
    // 2.
    std::string text = SettingsText(s);
    // Type a longer key text into the file by hand.
    text.replace(text.find("f d s j k l "), 12, "fx d s j k l ");
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, text);
    EXPECT_EQ(read.marks[0][0][0], 2);
    EXPECT_EQ(read.marks[1][2][3], 2);
    EXPECT_EQ(read.braille.keys[0], 'f');
    EXPECT_EQ(read.braille.keys[1], 'd');
    EXPECT_EQ(Settings::UpperKey('f'), 'F');
}

TEST(SettingsFile, OverLongStringsAreCutAtACharacterBorder) {
    Settings s = DefaultSettings("/h/");
    // The first kSettingsStringLimit - 1 bytes are "a". The two bytes of é would straddle the
    // limit, so the cut backs off to limit - 1 bytes and drops é and "/".
    s.folders.documents = std::string(kSettingsStringLimit - 1, 'a') + "é/";  // é is two bytes
    // An ASCII string has a character border at every byte. The 9002-byte history entry is
    // therefore cut to exactly kSettingsStringLimit bytes.
    s.history[3] = "--" + std::string(9000, 'p');
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, SettingsText(s));
    EXPECT_EQ(read.folders.documents, std::string(kSettingsStringLimit - 1, 'a'));
    EXPECT_EQ(read.history[3].size(), kSettingsStringLimit);
    EXPECT_EQ(read.history[4], "--") << "reading goes on after the long string";
    EXPECT_EQ(read.view.zoomIndex, 10);
}

// Files written before paths holding ";" were kept out: each such string split into more
// pieces than its row has. The broken string goes; every row after it is read as written.
TEST(SettingsFile, StringsHoldingTheSeparatorDoNotShiftTheRowsAfterThem) {
    // Each case damages one string of these settings by putting ";" in it, writes it, and reads it
    // into defaults for "/fallback/".
    const Settings good = ChangedSettings();
    struct Case {
        const char* what;
        void (*damage)(Settings&);
        void (*expect)(const Settings& read, const Settings& good);
    } cases[] = {
        {"history entry", [](Settings& s) { s.history[1] = "--/home/reader/a;b.svxo"; },
         [](const Settings& read, const Settings& good) {
             EXPECT_EQ(read.history[0], good.history[0]);
             // The entries after the broken one move up; the last becomes empty.
             EXPECT_EQ(read.history[6], good.history[7]);
             // Eight history slots with one broken: the seven good ones fill slots 0 to 6, and
             // slot 7 returns to "--".
             EXPECT_EQ(read.history[7], "--");
         }},
        {"first history entry, two separators", [](Settings& s) { s.history[0] = "--/x;y;z.svxo"; },
         [](const Settings& read, const Settings& good) {
             EXPECT_EQ(read.history[0], "--");
             EXPECT_EQ(read.history[6], good.history[7]);
         }},
        {"document folder", [](Settings& s) { s.folders.documents = "/home/reader/a;b/"; },
         [](const Settings& read, const Settings&) {
             // Both folders of the row come back as the reader's default, not only the broken one.
             EXPECT_EQ(read.folders.documents, "/fallback/");
             EXPECT_EQ(read.folders.components, "/fallback/");
         }},
        {"background picture", [](Settings& s) { s.background.path = "/pictures/a;b.jpg"; },
         [](const Settings& read, const Settings&) { EXPECT_EQ(read.background.path, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings damaged = good;
        c.damage(damaged);
        Settings read = DefaultSettings("/fallback/");
        ReadSettingsText(read, SettingsText(damaged));
        c.expect(read, good);
        // The rows after the broken string, up to the last one.
        EXPECT_EQ(read.folders.noBackup, good.folders.noBackup);
        EXPECT_EQ(read.drawing.basicMode, good.drawing.basicMode);
        EXPECT_EQ(read.drawing.defaultInterval, good.drawing.defaultInterval);
        EXPECT_EQ(read.marks, good.marks);
        EXPECT_EQ(read.view.zoomIndex, good.view.zoomIndex);
        EXPECT_EQ(read.braille.keys, good.braille.keys);
    }
}

// Each value is written out of what the reader accepts, and each returns to its default: zoom 99
// gives 10, grid interval 2 gives 31, basic mode 5 gives 1, and paper 3 gives 1. ChangedSettings
// shows that basic mode 7 is accepted.
TEST(SettingsFile, ValuesNoControlCanShowFallBackToDefaults) {
    Settings s = DefaultSettings("/h/");
    s.view.zoomIndex = 99;
    s.grid.interval = 2;
    s.drawing.basicMode = 5;
    s.drawing.paper = 3;
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, SettingsText(s));
    EXPECT_EQ(read.view.zoomIndex, 10);
    EXPECT_EQ(read.grid.interval, 31);
    EXPECT_EQ(read.drawing.basicMode, 1);
    EXPECT_EQ(read.drawing.paper, 1);
}

TEST(SettingsFile, MissingFileLeavesDefaults) {
    test::TempHome home;
    Settings s = DefaultSettings("/h/");
    // A missing file makes ReadSettingsFile return false. It changes nothing, so the whole text
    // still equals the defaults.
    EXPECT_FALSE(ReadSettingsFile(s, home.File("none.ini")));
    EXPECT_EQ(SettingsText(s), SettingsText(DefaultSettings("/h/")));
    EXPECT_EQ(s.view.landscape, 0);
    EXPECT_EQ(s.drawing.paper, 1);
    EXPECT_EQ(s.grid.function, 2);
    EXPECT_EQ(s.grid.interval, 31);
    EXPECT_EQ(s.drawing.basicMode, 1);
    EXPECT_EQ(s.folders.noBackup, 1);
    EXPECT_EQ(s.drawing.defaultInterval, 7);
}

}  // namespace
}  // namespace vixo
