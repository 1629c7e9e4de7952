#include <gtest/gtest.h>

#include "RecentFiles.h"

namespace vixo {
namespace {

RecentFiles::Entries Empty() { return {"--", "--", "--", "--", "--", "--", "--", "--"}; }

TEST(RecentFiles, NewestFirstWithoutDuplicatesAndEightAtMost) {
    RecentFiles::Entries entries = Empty();
    RecentFiles history(entries);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(history.Add("/d/" + std::to_string(i) + ".svxo"));
    EXPECT_EQ(entries[0], "--/d/8.svxo");
    EXPECT_EQ(entries[7], "--/d/1.svxo") << "the ninth drops the oldest";
    // Found again: moves to the top, the ones above it move down, the rest stay.
    EXPECT_TRUE(history.Add("/d/5.svxo"));
    EXPECT_EQ(entries[0], "--/d/5.svxo");
    EXPECT_EQ(entries[1], "--/d/8.svxo");
    EXPECT_EQ(entries[4], "--/d/4.svxo");
    EXPECT_FALSE(history.Add("/d/5.svxo")) << "already at the top";
    // An entry is found by its path, whatever its two leading characters; it moves unchanged.
    entries[2] = "##/d/7.svxo";
    history.Add("/d/7.svxo");
    EXPECT_EQ(entries[0], "##/d/7.svxo");
    // A prefix of a stored path is another path.
    history.Add("/d/5.svx");
    EXPECT_EQ(entries[0], "--/d/5.svx");
}

TEST(RecentFiles, RemoveMovesTheLaterEntriesUp) {
    RecentFiles::Entries entries = Empty();
    RecentFiles history(entries);
    history.Add("/a.svxo");
    history.Add("/b.svxo");
    history.Remove(0);
    EXPECT_EQ(history.PathOf(0), "/a.svxo");
    EXPECT_FALSE(history.IsUsed(1));
    EXPECT_EQ(history.PathOf(1), "");
    EXPECT_EQ(entries[7], "--");
}

TEST(RecentFiles, PathsTheSettingsFileCannotKeepAreLeftOut) {
    RecentFiles::Entries entries = Empty();
    RecentFiles history(entries);
    for (const char* path : {"/a;b.svxo", "/a\nb.svxo", "/a\rb.svxo"}) {
        EXPECT_FALSE(history.Add(path));
    }
    EXPECT_EQ(entries, Empty());
}

}  // namespace
}  // namespace vixo
