// Every reader streams its file: reading a file of any size takes the same small memory.
#include <gtest/gtest.h>

#include <functional>

#include "DocumentFile.h"
#include "PeakMemory.h"
#include "Settings.h"
#include "TempHome.h"
#include "TextFile.h"
#include "UndoStore.h"

namespace vixo {
namespace {

constexpr std::size_t kLargeFile = 32u << 20;
// Far below what holding the file once would take.
constexpr long kMostGrowthKiB = 8 * 1024;

TEST(LargeFiles, EveryReaderStaysInBoundedMemory) {
    test::TempHome home;
    const std::string path = home.File("large.svxo");
    struct Case {
        const char* what;
        char fill;  // the file is this byte throughout
        std::function<void()> read;
    };
    DotPage page;
    Settings settings = DefaultSettings("/");
    BraillePosition position;
    const Case cases[] = {
        // Four times the largest dot file: refused before a byte is read (streamed dot files
        // of the largest size are read in the reliability tests).
        {"dot file of digits", '7', [&] { EXPECT_FALSE(LoadDocument(page, path)); }},
        {"dot file of one token", 'A', [&] { EXPECT_FALSE(LoadDocument(page, path)); }},
        {"figure file", '9', [&] { page.Registry().LoadForDocument(home.File("large.sezi")); }},
        {"settings of digits", '5', [&] { EXPECT_TRUE(ReadSettingsFile(settings, path)); }},
        {"settings of one row", ';', [&] { EXPECT_TRUE(ReadSettingsFile(settings, path)); }},
        {"snapshot", '3',
         [&] {
             EXPECT_TRUE(ScanFile(path, [&](TextScanner& s) { ReadSnapshot(page, s, position); }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(
            WriteFileAtomically(path, std::string(kLargeFile, c.fill), {}, Durability::Scratch));
        EXPECT_LT(test::PeakGrowthKiB(c.read), kMostGrowthKiB);
    }
}

// Streaming changes nothing in what is read: a look ahead across two chunks still sees a
// sign and its digits, a CR LF pair and a token as one.
TEST(LargeFiles, ValuesAcrossChunkBordersReadAsInMemory) {
    test::TempHome home;
    const std::string path = home.File("chunks.txt");
    // The sign, then the CR, as the last byte of the first chunk.
    for (std::size_t spaces : {std::size_t(64 * 1024 - 1), std::size_t(64 * 1024 - 5)}) {
        std::string text(spaces, ' ');
        text += "-123\r\nVIXOA4 ";
        ASSERT_TRUE(WriteFileAtomically(path, text));
        int value = 0;
        std::string token;
        ASSERT_TRUE(ScanFile(path, [&](TextScanner& s) {
            EXPECT_TRUE(s.ReadInt(value));
            s.DropOneChar();
            char c = 0;
            EXPECT_TRUE(s.Peek(c));
            EXPECT_EQ(c, 'V') << "CR LF dropped as one";
            EXPECT_TRUE(s.ReadToken(token));
        }));
        EXPECT_EQ(value, -123);
        EXPECT_EQ(token, "VIXOA4");
    }
}

}  // namespace
}  // namespace vixo
