/*
 * Checks that reading with no preferences file gives the defaults, that written values read back
 * unchanged, and that a file that cannot be parsed still gives the default notation rule.
 */
#include <gtest/gtest.h>

#include "Preferences.h"
#include "TempHome.h"
#include "TextFile.h"

namespace vixo {
namespace {

TEST(Preferences, DefaultsWithoutAFileAndRoundTrip) {
    test::TempHome home;
    Preferences fresh = ReadPreferences();
    EXPECT_TRUE(fresh.brailleNotationRules);
    EXPECT_TRUE(fresh.editorGeometry.isEmpty());

    Preferences changed;
    changed.brailleNotationRules = false;
    // The explicit length of 13 keeps every byte, including those after the embedded zero, so the
    // geometry must survive the round trip as binary data.
    changed.editorGeometry = QByteArray("\x01\x02geometry\x00;=", 13);
    ASSERT_TRUE(WritePreferences(changed));
    Preferences back = ReadPreferences();
    EXPECT_FALSE(back.brailleNotationRules);
    EXPECT_EQ(back.editorGeometry, changed.editorGeometry);
}

TEST(Preferences, DamagedFileGivesDefaults) {
    test::TempHome home;
    ASSERT_TRUE(WriteFileAtomically(PreferencesFilePath(),
                                    "[Braille]\nNotationRules=maybe\n[Editor\nGeometry=@@@\n"));
    Preferences read = ReadPreferences();
    EXPECT_TRUE(read.brailleNotationRules);
}

}  // namespace
}  // namespace vixo
