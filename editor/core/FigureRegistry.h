// The last 100 committed figures, kept by their parameters so that they can be edited again,
// and the figure file (".sezi") that carries them beside a document.
#pragma once

#include <array>
#include <string>

#include "DotFile.h"
#include "TextScanner.h"

namespace vixo {

inline constexpr int kFigureSlots = 11;
inline constexpr int kRegistrySize = 100;

// [0] figure code 101..115 (0: empty), [1] dot kind, [2] dot interval, [3]..[8] geometry,
// [9] line kind, [10] a graph's view (see Graphs.h; 0 for every other figure).
using RegisteredFigure = std::array<int, kFigureSlots>;

// The points of a figure lie within this distance of the page's corner: clicks are on the page,
// "vixo draw" takes no coordinate beyond it, and moves and ratios never take a figure further
// (see the figure editor). A record of a figure file with a point beyond it is no figure the
// programs made; it is skipped, so that every computation on figures stays well inside the
// int range.
inline constexpr int kFigureCoordinateLimit = 10000;
inline constexpr int kFigureCoordinateMin = -kFigureCoordinateLimit;
inline constexpr int kFigureCoordinateMax = kFigureCoordinateLimit;
inline constexpr int kTableDivisionsMax = 20;
// True when the record's geometry is one the editor can hold (always for an empty entry).
bool FigureFitsThePage(const RegisteredFigure& figure);

class FigureRegistry {
public:
    FigureRegistry() { Clear(); }

    // Writes the record at the next-entry index and advances it around the ring.
    void RegisterFigure(int code, int dotKind, int interval, int g3, int g4, int g5, int g6, int g7,
                        int g8, int lineKind);
    // All entries empty, next-entry and picked indexes 0.
    void Clear();
    // "Clear the entire area": filter 1 empties entries of kind, 2 all, 3 all others.
    void RemoveByKind(int filter, int kind);

    const RegisteredFigure& Entry(int index) const { return entries_[index]; }
    // Update in place, as the figure editor writes its edited copy back.
    void SetEntry(int index, const RegisteredFigure& figure) { entries_[index] = figure; }
    int NextIndex() const { return next_; }
    int UsedCount() const;

    // The picked figure of the figure editor.
    RegisteredFigure picked{};
    int pickedIndex = 0;

    // Figure file text: the count, then one line per used entry, each number followed by a
    // blank, CR LF line ends. Empty when no entry is used.
    std::string FileText() const;
    // Reads a figure file text into entries 0 .. n-1, as many as it holds; the next-entry
    // index becomes n modulo 100. A count above 100 reads the first 100 records and ignores
    // the rest; a count below 1 or a missing count reads nothing. A record that does not fit
    // the page (FigureFitsThePage) takes no entry: the records after it move up.
    void LoadText(const std::string& text);
    void Load(TextScanner& scanner);

    // Loads the figure file of the document at documentPath, first settling a save of the pair
    // that was cut short; false (registry unchanged) when there is none or it cannot be read.
    // Documents and their figure files are written together by SaveDocument.
    bool LoadForDocument(const std::string& documentPath);

private:
    std::array<RegisteredFigure, kRegistrySize> entries_{};
    int next_ = 0;
};

}  // namespace vixo
