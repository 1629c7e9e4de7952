#include "Settings.h"

#include <gtest/gtest.h>

#include "TempHome.h"

namespace vixo {
namespace {

Settings ChangedSettings() {
    Settings s = DefaultSettings("/home/reader/");
    s.windowWidth = 1024, s.windowHeight = 700, s.windowLeft = -3, s.windowTop = 40;
    s.colours[kColourBackground] = RgbValue(1, 2, 3);
    s.colours[kColourDotLL] = RgbValue(250, 0, 7);
    s.spareStrings[2] = "kept";
    s.documentFolder = "/home/reader/文書/";
    s.componentFolder = "/mnt/parts/";
    s.brailleA = {3, 11, 1, 0, 3, 1, 9, 8};
    s.view = {1, 1, 0, 12, 6};
    s.needleCursor = 0;
    s.background = {1, 2, 3, 4, 5, 6, 150, 1, 10, 20, 30, 40};
    s.backgroundPath = "/pictures/map one.jpg";
    s.spareNumber = 9;
    s.brailleKeys = {'a', 's', 'd', 'h', 'j', ';'};
    s.underlayColour = RgbValue(9, 9, 9);
    s.inheritBackground = 0;
    s.preDrawnColour = RgbValue(0, 1, 0);
    s.inheritBackgroundSettings = 1;
    s.wholePageLeft = 5, s.wholePageTop = 6, s.wholePageWidth = 300, s.wholePageHeight = 400;
    s.brailleB = {9, 1, 77};
    s.areaPolygon = 1;
    s.paper = 0;
    for (int i = 0; i < 15; ++i) s.inkPrint[i] = 200 + i;
    s.history[0] = "--/home/reader/a.svxo";
    s.history[7] = "--/home/reader/z.svxo";
    s.inkPrintExtra = 12, s.noBackup = 0, s.eraseCursorAfterArea = 1;
    s.documentFolderValid = 1, s.componentFolderValid = 1;
    s.circleCentreDot = 1, s.ellipseCentreDot = 0, s.pieCentreDot = 1;
    s.defaultInterval = 19, s.restrictFreehandKind = 1, s.basicMode = 7;
    s.marks[3][10][20] = 2;
    s.marks[19][49][49] = 2;
    s.zoomIndex = 30;
    return s;
}

void ExpectSame(const Settings& a, const Settings& b) {
    EXPECT_EQ(SettingsText(a), SettingsText(b));
    EXPECT_EQ(a.documentFolder, b.documentFolder);
    EXPECT_EQ(a.history, b.history);
    EXPECT_EQ(a.marks, b.marks);
    EXPECT_EQ(a.brailleKeys, b.brailleKeys);
}

TEST(SettingsFile, WrittenFileReadBackRestoresEveryValue) {
    test::TempHome home;
    const Settings written = ChangedSettings();
    ASSERT_TRUE(WriteSettingsFile(written, home.File("s.ini")));
    Settings read = DefaultSettings("/elsewhere/");
    ASSERT_TRUE(ReadSettingsFile(read, home.File("s.ini")));
    ExpectSame(read, written);
    EXPECT_FLOAT_EQ(read.ScreenScale(), 2.0f);
}

TEST(SettingsFile, LayoutOfTheFirstRows) {
    const std::string text = SettingsText(DefaultSettings("/h/"));
    EXPECT_EQ(text.substr(0, 20), "850 696 14 14\r\n255l ");
    EXPECT_NE(text.find("8388608l 12632256l 8388863l 16711935l 65535l 16777215l 16776960l 255l "
                        "16711935l\r\n--;--;--;--;--;--;--;--;\r\n/h/;/h/;\r\n0 4 0 1 0 0 0 1 0 0 2 "
                        "31 0 1\r\n0 5 5 5 0 0 100 0 0 0 0 0\r\n;\r\n5\r\nf d s j k l \r\n"
                        "16711680l 1 65280l 0 750 0 258 386 0 0 480 0 1\r\n100 163 "),
              std::string::npos);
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
    for (const auto& c : cases) {
        Settings s = DefaultSettings("/d/");
        ReadSettingsText(s, c.text);
        EXPECT_EQ(s.windowWidth, c.windowWidth) << c.text.substr(0, 30);
        EXPECT_EQ(s.colours[kColourBackground], c.backgroundColour) << c.text.substr(0, 30);
        EXPECT_EQ(s.documentFolder, c.documentFolder) << c.text.substr(0, 30);
        EXPECT_EQ(s.zoomIndex, c.zoom) << c.text.substr(0, 30);
        EXPECT_EQ(s.history[0], "--");
    }
}

TEST(SettingsFile, MarksComeBackAsMDotsAndKeysKeepOneCharacter) {
    Settings s = DefaultSettings("/h/");
    s.marks[0][0][0] = 5;
    s.marks[1][2][3] = 1;
    std::string text = SettingsText(s);
    // Type a longer key text into the file by hand.
    text.replace(text.find("f d s j k l "), 12, "fx d s j k l ");
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, text);
    EXPECT_EQ(read.marks[0][0][0], 2);
    EXPECT_EQ(read.marks[1][2][3], 2);
    EXPECT_EQ(read.brailleKeys[0], 'f');
    EXPECT_EQ(read.brailleKeys[1], 'd');
    EXPECT_EQ(Settings::UpperKey('f'), 'F');
}

TEST(SettingsFile, OverLongStringsAreCutAtACharacterBorder) {
    Settings s = DefaultSettings("/h/");
    s.documentFolder = std::string(kSettingsStringLimit - 1, 'a') + "é/";  // é is two bytes
    s.history[3] = "--" + std::string(9000, 'p');
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, SettingsText(s));
    EXPECT_EQ(read.documentFolder, std::string(kSettingsStringLimit - 1, 'a'));
    EXPECT_EQ(read.history[3].size(), kSettingsStringLimit);
    EXPECT_EQ(read.history[4], "--") << "reading goes on after the long string";
    EXPECT_EQ(read.zoomIndex, 10);
}

// Files written before paths holding ";" were kept out: each such string split into more
// pieces than its row has. The broken string goes; every row after it is read as written.
TEST(SettingsFile, StringsHoldingTheSeparatorDoNotShiftTheRowsAfterThem) {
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
             EXPECT_EQ(read.history[7], "--");
         }},
        {"first history entry, two separators", [](Settings& s) { s.history[0] = "--/x;y;z.svxo"; },
         [](const Settings& read, const Settings& good) {
             EXPECT_EQ(read.history[0], "--");
             EXPECT_EQ(read.history[6], good.history[7]);
         }},
        {"document folder", [](Settings& s) { s.documentFolder = "/home/reader/a;b/"; },
         [](const Settings& read, const Settings&) {
             EXPECT_EQ(read.documentFolder, "/fallback/");
             EXPECT_EQ(read.componentFolder, "/fallback/");
         }},
        {"background picture", [](Settings& s) { s.backgroundPath = "/pictures/a;b.jpg"; },
         [](const Settings& read, const Settings&) { EXPECT_EQ(read.backgroundPath, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings damaged = good;
        c.damage(damaged);
        Settings read = DefaultSettings("/fallback/");
        ReadSettingsText(read, SettingsText(damaged));
        c.expect(read, good);
        // The rows after the broken string, up to the last one.
        EXPECT_EQ(read.noBackup, good.noBackup);
        EXPECT_EQ(read.basicMode, good.basicMode);
        EXPECT_EQ(read.defaultInterval, good.defaultInterval);
        EXPECT_EQ(read.marks, good.marks);
        EXPECT_EQ(read.zoomIndex, good.zoomIndex);
        EXPECT_EQ(read.brailleKeys, good.brailleKeys);
    }
}

TEST(SettingsFile, ValuesNoControlCanShowFallBackToDefaults) {
    Settings s = DefaultSettings("/h/");
    s.zoomIndex = 99;
    s.view[3] = 2;
    s.basicMode = 5;
    s.paper = 3;
    Settings read = DefaultSettings("/h/");
    ReadSettingsText(read, SettingsText(s));
    EXPECT_EQ(read.zoomIndex, 10);
    EXPECT_EQ(read.view[3], 31);
    EXPECT_EQ(read.basicMode, 1);
    EXPECT_EQ(read.paper, 1);
}

TEST(SettingsFile, MissingFileLeavesDefaults) {
    test::TempHome home;
    Settings s = DefaultSettings("/h/");
    EXPECT_FALSE(ReadSettingsFile(s, home.File("none.ini")));
    EXPECT_EQ(SettingsText(s), SettingsText(DefaultSettings("/h/")));
    EXPECT_EQ(s.view[0], 0);
    EXPECT_EQ(s.paper, 1);
    EXPECT_EQ(s.view[2], 2);
    EXPECT_EQ(s.view[3], 31);
    EXPECT_EQ(s.basicMode, 1);
    EXPECT_EQ(s.noBackup, 1);
    EXPECT_EQ(s.defaultInterval, 7);
}

}  // namespace
}  // namespace vixo
