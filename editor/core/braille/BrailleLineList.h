// The braille lines the decoding display shows: registered when braille is written or an area
// is decoded. One list per page orientation, each keeping the 40 newest lines.
#pragma once

#include <array>

namespace vixo {

inline constexpr int kBrailleLineCapacity = 40;

// A line starts at dot 1 of its first cell; end is the largest x a cell may start at
// (landscape: the smallest y). An end of 0 stands for the end of the page line.
struct BrailleLine {
    int x = 0;
    int y = 0;
    int end = 0;
    bool operator==(const BrailleLine&) const = default;
};

class BrailleLineList {
public:
    explicit BrailleLineList(bool landscape) : landscape_(landscape) {}

    // Merges the line into the entries on the same row whose start lies a whole number of
    // cells away (the scan stops at the first one that does not); appends it when none merged,
    // forgetting the oldest line of a full list.
    void RegisterBrailleLine(int x, int y, int end);
    void Clear() { count_ = 0; }

    bool Landscape() const { return landscape_; }
    int Count() const { return count_; }
    const BrailleLine& operator[](int index) const { return lines_[std::size_t(index)]; }
    const BrailleLine* begin() const { return lines_.data(); }
    const BrailleLine* end() const { return lines_.data() + count_; }

private:
    bool landscape_;
    std::array<BrailleLine, kBrailleLineCapacity> lines_{};
    int count_ = 0;
};

// The two lists; the view decodes the one of its orientation.
struct BrailleLineLists {
    BrailleLineList portrait{false};
    BrailleLineList landscape{true};

    BrailleLineList& For(bool isLandscape) { return isLandscape ? landscape : portrait; }
    const BrailleLineList& For(bool isLandscape) const {
        return isLandscape ? landscape : portrait;
    }
    void Clear() {
        portrait.Clear();
        landscape.Clear();
    }
};

}  // namespace vixo
