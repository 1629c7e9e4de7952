/*
 * Tests the figure registry, a ring of 100 slots each holding an eleven-field record, together
 * with its text file form. Registration writes at the next index and wraps after the last slot.
 * Removal zeroes slots chosen by a kind filter. Saving writes a count line, then the used records
 * in slot order with the empty slots left out. Loading reads up to 100 records into the first
 * slots, skips records that FigureFitsThePage rejects, and continues at the slot after the last
 * record kept.
 */
#include "FigureRegistry.h"

#include <gtest/gtest.h>

namespace vixo {
namespace {

// Builds a record of the given code and kind with fixed remaining fields; its last field is 0.
RegisteredFigure Figure(int code, int kind) { return {code, kind, 7, 1, 2, 3, 4, 5, 6, 2, 0}; }

TEST(FigureRegistry, RingOverwritesTheOldestAfter100) {
    FigureRegistry registry;
    // Registering 100 figures fills every slot and wraps the next index to 0.
    for (int i = 0; i < 100; ++i) registry.RegisterFigure(101, 2, 7, i, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(registry.NextIndex(), 0);
    EXPECT_EQ(registry.UsedCount(), 100);
    // The 101st figure overwrites slot 0, the oldest, and the next index moves to 1.
    // RegisterFigure leaves the last field 0.
    registry.RegisterFigure(110, 3, 5, 999, 0, 0, 0, 0, 0, 4);
    EXPECT_EQ(registry.NextIndex(), 1);
    EXPECT_EQ(registry.Entry(0), (RegisteredFigure{110, 3, 5, 999, 0, 0, 0, 0, 0, 4, 0}));
    EXPECT_EQ(registry.Entry(1)[3], 1);
}

TEST(FigureRegistry, RemoveByKindFilters) {
    // The entries hold kinds 3, 3, 2 and 5, and the filters run against kind 3. Filter 1 removes
    // the two kind-3 entries, filter 2 removes all four, and filter 3 removes all but kind 3.
    struct Case {
        int filter;
        int remaining;
    } cases[] = {{1, 2}, {2, 0}, {3, 2}};
    for (const auto& c : cases) {
        FigureRegistry registry;
        registry.SetEntry(0, Figure(101, 3));
        registry.SetEntry(1, Figure(108, 3));
        registry.SetEntry(2, Figure(101, 2));
        registry.SetEntry(3, Figure(112, 5));
        registry.RemoveByKind(c.filter, 3);
        EXPECT_EQ(registry.UsedCount(), c.remaining) << "filter " << c.filter;
        if (c.filter == 1) {
            // Removed slots are zeroed in place, not compacted.
            EXPECT_EQ(registry.Entry(0)[0], 0);
            EXPECT_EQ(registry.Entry(1)[0], 0);
        }
    }
}

TEST(FigureRegistry, SaveCompactsAndLoadContinuesAfterTheLast) {
    FigureRegistry registry;
    RegisteredFigure odd = {101, 2, 7, 1, 2, 3, 4, 0, 0, 0, 42};  // slot 10 kept as stored
    registry.SetEntry(5, odd);
    registry.SetEntry(7, Figure(106, 3));
    const std::string text = registry.FileText();
    // The text is a count line, then each used record in slot order with a trailing space, every
    // line ended by CRLF.
    EXPECT_EQ(text, "2\r\n101 2 7 1 2 3 4 0 0 0 42 \r\n106 3 7 1 2 3 4 5 6 2 0 \r\n");

    FigureRegistry loaded;
    // Slots 5 and 7 load into slots 0 and 1, and registration continues at 2.
    loaded.LoadText(text);
    EXPECT_EQ(loaded.Entry(0), odd);
    EXPECT_EQ(loaded.Entry(1), Figure(106, 3));
    EXPECT_EQ(loaded.NextIndex(), 2);
}

TEST(FigureRegistry, LoadCountCases) {
    std::string hundred = "100\n";
    for (int i = 0; i < 100; ++i) hundred += "101 2 7 " + std::to_string(i) + " 0 0 0 0 0 0 0\n";
    std::string more = "120\n";
    for (int i = 0; i < 120; ++i) more += "102 2 7 " + std::to_string(i) + " 0 0 0 0 0 0 0\n";
    // A zero, negative, unreadable or empty count loads nothing, and 120 records load only the
    // first 100.
    struct Case {
        std::string text;
        int used, next;
    } cases[] = {
        {hundred, 100, 0},
        {more, 100, 0},  // the first 100 records; the rest is ignored
        {"3\n101 2 7 1 2 3 4 0 0 0 0\n102 2", 2, 3},  // ends early: the slots read so far stay
        {"0\n101 2 7 1 2 3 4 0 0 0 0\n", 0, 0},
        {"-4\n", 0, 0},
        {"garbage", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        FigureRegistry registry;
        registry.LoadText(c.text);
        EXPECT_EQ(registry.UsedCount(), c.used) << c.text.substr(0, 20);
        EXPECT_EQ(registry.NextIndex(), c.next) << c.text.substr(0, 20);
    }
    FigureRegistry registry;
    registry.LoadText(more);
    // Slot 99 holds the hundredth record, the last one read.
    EXPECT_EQ(registry.Entry(99)[3], 99);
}

// Records no program can make (points far off the page, table counts out of range) are
// skipped; the records around them load as they stand, in their order.
TEST(FigureRegistry, RecordsBeyondThePageAreSkipped) {
    struct Case {
        const char* what;
        std::string record;
        bool kept;
    } cases[] = {
        {"a point at the limit", "105 2 7 10000 -10000 -10000 10000 0 0 0 0", true},
        {"a point one past it", "101 2 7 10001 0 5 5 0 0 0 0", false},
        {"two thousand million", "101 2 7 2000000000 -2000000000 5 5 0 0 0 0", false},
        {"an arc's width point", "102 2 7 1 1 9 9 5 -2147483648 0 0", false},
        {"a triangle's third vertex", "115 2 7 1 1 9 9 5 2147483647 0 0", false},
        {"table counts 3 by 2", "108 2 7 10 10 500 500 3 2 0 0", true},
        {"table counts out of range", "108 2 7 10 10 500 500 21 2 0 0", false},
        {"no table counts", "108 2 7 10 10 500 500 0 0 0 0", false},
        {"a table's counts are not points", "108 2 7 10 10 500 500 20 1 0 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FigureRegistry registry;
        // The record under test sits between two valid ones. When it is kept there are 3 used;
        // when it is skipped there are 2, with 103 in slot 1.
        registry.LoadText("3\n101 2 7 1 2 3 4 0 0 0 0\n" + c.record +
                          "\n103 3 5 10 20 30 40 0 0 0 0\n");
        const int used = c.kept ? 3 : 2;
        EXPECT_EQ(registry.UsedCount(), used);
        EXPECT_EQ(registry.NextIndex(), used);
        EXPECT_EQ(registry.Entry(0)[0], 101);
        EXPECT_EQ(registry.Entry(used - 1)[0], 103) << "the record after it moves up";
        // Every slot, used or empty, passes FigureFitsThePage after the load.
        for (int i = 0; i < kRegistrySize; ++i) EXPECT_TRUE(FigureFitsThePage(registry.Entry(i)));
    }
}

TEST(FigureRegistry, EmptyRegistryWritesNothing) {
    FigureRegistry registry;
    EXPECT_EQ(registry.FileText(), "");
    // The extension is replaced by .sezi, or added when there is none. A dot in a folder name is
    // left alone.
    EXPECT_EQ(FigureFilePath("/a/b.c/doc.svxo"), "/a/b.c/doc.sezi");
    EXPECT_EQ(FigureFilePath("/a/b.c/doc"), "/a/b.c/doc.sezi");
}

}  // namespace
}  // namespace vixo
