/*
 * Tests the dot document text format through the functions in DotFile.h: ReadHeader and then
 * ForEachDotRecord over one TextScanner, HeaderText with DotRecordWriter, the coordinate character
 * pairs, and the converter's document and clipboard writers over a ConverterGrid. ReadRecords
 * collects every record callback as a (kind, x, y) tuple, so each case can list its expected dots
 * literally.
 */
#include "DotFile.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vixo {
namespace {

using Dot = std::tuple<int, int, int>;  // kind, x, y

// The header is read first because ForEachDotRecord carries on from wherever the scanner stands.
std::vector<Dot> ReadRecords(const std::string& text, bool header, DotFileHeader* parsed = nullptr) {
    TextScanner scanner(text);
    if (header) {
        DotFileHeader h = ReadHeader(scanner);
        if (parsed) *parsed = h;
    }
    std::vector<Dot> dots;
    ForEachDotRecord(scanner, [&](int kind, int x, int y) { dots.emplace_back(kind, x, y); });
    return dots;
}

TEST(DotFileReader, RecordCases) {
    // "1AAAA" gives (65-64)*26 + (65-64) = 27 for each axis. The kind digit 9 reads as kind 3, and
    // 7 yields no dot.
    struct Case {
        const char* text;
        std::vector<Dot> dots;
    } cases[] = {
        {"VIXOB5,0,0\r\n1AAAA", {{1, 27, 27}}},
        {"VIXOA4,0,0\r\n9AKOY", {{3, 37, 415}}},
        {"VIXOA4,0,0\r\n7AKOY", {}},
        // Digits 6..8 switch the kind off until the next kind digit.
        {"VIXOA4,0,0 6AAAA@@@@ 2@@@A", {{2, 0, 1}}},
        // Whitespace anywhere, even inside a record.
        {"VIXOA4,0,0\n 2A K\tO\r\nY  AL OY", {{2, 37, 415}, {2, 38, 415}}},
        // Records before the first kind digit are skipped.
        {"VIXOA4,0,0 AKOY 3AKOY", {{3, 37, 415}}},
        // '0' is a coordinate character, not a kind: (48 - 64) * 26 + 0 = -416.
        {"VIXOA4,0,0 20@@@", {{2, -416, 0}}},
        // A truncated last record is dropped.
        {"VIXOA4,0,0 2AKOYAL", {{2, 37, 415}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadRecords(c.text, true), c.dots) << c.text;
    }
}

TEST(DotFileReader, HeaderDecidesPaperAndNumbers) {
    // "xxA4yy" is taken as A4 without numbers; empty text gives B5 with both numbers 0.
    struct Case {
        const char* text;
        bool a4;
        bool hasNumbers;
        int first, second;
    } cases[] = {
        {"VIXOA4,415,909", true, true, 415, 909},
        {"VIXOB5,0,683", false, true, 0, 683},
        {"xxA4yy", true, false, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        DotFileHeader header;
        ReadRecords(c.text, true, &header);
        EXPECT_EQ(header.a4, c.a4) << c.text;
        EXPECT_EQ(header.hasNumbers, c.hasNumbers) << c.text;
        EXPECT_EQ(header.first, c.first) << c.text;
        EXPECT_EQ(header.second, c.second) << c.text;
    }
}

TEST(DotFileReader, BytesAboveAsciiGiveCoordinatesOffThePage) {
    // Signed 8-bit codes: 0xC8 is -56, so x = (-56 - 64) * 26 + 1 = -3119.
    auto dots = ReadRecords(std::string("VIXOA4,0,0 2\xC8" "AAA"), true);
    // The literal is split after "\xC8" so the hex escape does not swallow the following A's.
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(std::get<1>(dots[0]), -3119);
}

TEST(DotFileWriter, LineLayoutOfTheWorkedExample) {
    std::string out = HeaderText(true, 415, 909);
    DotRecordWriter writer(out);
    writer.Add(2, 37, 415);
    writer.Add(2, 38, 415);
    writer.Add(3, 27, 909);
    EXPECT_EQ(out, "VIXOA4,415,909\r\n2AKOYALOY\r\n3AAbY");
}

TEST(DotFileWriter, CoordinateCharactersRoundTrip) {
    // 25, 26 and 27 sit on either side of a step in the first character.
    for (int v : {0, 25, 26, 27, 415, 599, 909}) {
        std::string pair;
        AppendCoordinate(pair, v);
        EXPECT_EQ(DecodeCoordinate(pair[0], pair[1]), v);
    }
    std::string pair;
    AppendCoordinate(pair, 909);
    // 909 = (98-64)*26 + (89-64) = 884 + 25, which gives 'b' then 'Y'.
    EXPECT_EQ(pair, "bY");
}

class ConverterWriters : public ::testing::Test {
protected:
    void SetUp() override {
        // The grid is indexed [x][y], and each test starts with every cell at 0.
        for (auto& column : grid) column.fill(0);
    }
    ConverterGrid grid;
};

TEST_F(ConverterWriters, EmptyGridWritesOnlyTheHeader) {
    // An empty grid writes only the header, with numbers 0 and 899. The last argument picks B5
    // over A4.
    EXPECT_EQ(ConverterDocumentText(grid, 600, 900, false), "VIXOA4,0,899");
    EXPECT_EQ(ConverterDocumentText(grid, 480, 684, true), "VIXOB5,0,899");
}

TEST_F(ConverterWriters, KindRunsStartNewLines) {
    // M, M, L, M in writing order (row by row).
    grid[1][3] = 2;
    // Dots are written row by row: (1, 3) and (5, 3) are M, (0, 4) is L, and (27, 7) is M again.
    // Each change of kind starts a new line with its digit.
    grid[5][3] = 2;
    grid[0][4] = 3;
    grid[27][7] = 2;
    EXPECT_EQ(ConverterDocumentText(grid, 600, 900, false),
              "VIXOA4,3,7\r\n2@A@C@E@C\r\n3@@@D\r\n2AA@G");
}

TEST_F(ConverterWriters, ClipboardHasOneDigitAndNoLineEnds) {
    grid[27][0] = 3;
    grid[0][1] = 3;
    ConverterClipboardArea area;
    area.areaWidth = 100;
    area.areaHeight = 100;
    // Rows outer, columns inner: (27, 0) then (0, 1).
    EXPECT_EQ(ConverterClipboardText(grid, '3', area), "3AA@@@@@A");
}

TEST_F(ConverterWriters, LandscapeClipboardTurnsTheStoredResultBack) {
    // In landscape a dot at area position (0, 0) is stored at (0, paper height - 1).
    ConverterClipboardArea area{true, 50, 40, 900, 600};
    grid[0][599] = 2;
    EXPECT_EQ(ConverterClipboardText(grid, '2', area), "2@@@@");
}

}  // namespace
}  // namespace vixo
