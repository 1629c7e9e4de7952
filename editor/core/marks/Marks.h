// Marks: small ready-made dot figures of at most 50 x 50 positions, twenty to a set, kept in a
// sTZK file (50 000 numbers "%d " in the order mark, x, y; no header). The set in use is the
// settings' mark set; a mark is placed on the page as a paste is.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DotPage.h"
#include "Settings.h"
#include "TextScanner.h"
#include "tools/AreaPick.h"

namespace vixo {

inline constexpr const char* kNoMarkRegistered =
    "No mark is registered. Click 'File' and select a sTZK-file.";
inline constexpr const char* kNoMarkInThisBox = "No mark is registered in this box.";

// Reads the numbers of a sTZK text into the set in file order. Reading stops at the first
// word that is not a number (the cells after it keep their values); a number that is no dot
// kind a page holds (0..5) reads as no dot.
struct MarkReading {
    int cells = 0;  // cells read
    // The text is a whole mark set: 50 000 dot kinds and nothing else but blanks.
    bool complete = false;
};
MarkReading ReadMarkText(TextScanner& scanner, MarkSet& set);
MarkReading ReadMarkText(std::string_view text, MarkSet& set);
// The sTZK text of the set.
std::string MarkText(const MarkSet& set);
// False when the file cannot be read; reads in bounded memory, whatever the file's size.
bool ReadMarkFile(const std::string& path, MarkSet& set, MarkReading* reading = nullptr);
// Written through a temporary file, then renamed; false when it could not be written.
bool WriteMarkFile(const std::string& path, const MarkSet& set);

bool MarkIsEmpty(const MarkSet& set, int mark);
bool MarkSetIsEmpty(const MarkSet& set);

// Loads the mark into the page's drawn-dot list as a paste source (x across, y down the
// screen); box receives its bounding box and centre. False for an empty mark.
bool LoadMark(DotPage& page, const MarkSet& set, int mark, AreaBox& box);

// What a mark holds: its dots per kind (index 1..5) and their bounding box.
struct MarkSummary {
    std::array<int, 6> dots{};
    Bounds box{kMarkSize, kMarkSize, -1, -1};
    int Total() const { return dots[1] + dots[2] + dots[3] + dots[4] + dots[5]; }
};
MarkSummary SummariseMark(const MarkSet& set, int mark);

// A mark set drawn on a page, laid out as the palette shows it: mark c in the box of 50 x 50
// positions whose corner is (kMarkPagePitch * (c mod 10), kMarkPagePitch * (c div 10)). A dot
// between or below the boxes is a mistake of the drawing: the first one is given in `stray`
// and the result is false.
inline constexpr int kMarkPagePitch = 60;
bool MarkSetFromPage(const DotPage& page, MarkSet& set, PagePoint& stray);

}  // namespace vixo
