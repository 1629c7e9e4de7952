// The last 100 committed figures, kept by their parameters so that they can be edited again,
// and the figure file (".sezi") that carries them beside a document.
#pragma once

#include <array>
#include <string>

namespace vixo {

inline constexpr int kFigureSlots = 11;
inline constexpr int kRegistrySize = 100;

// [0] figure code 101..115 (0: empty), [1] dot kind, [2] dot interval, [3]..[8] geometry,
// [9] line kind, [10] always 0.
using RegisteredFigure = std::array<int, kFigureSlots>;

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
    // the rest; a count below 1 or a missing count reads nothing.
    void LoadText(const std::string& text);

    // Loads the file at path; false (registry unchanged) when it cannot be read.
    bool Load(const std::string& path);
    // Writes the used entries to path; nothing is written when no entry is used.
    // False only when writing was tried and failed.
    bool Save(const std::string& path) const;

private:
    std::array<RegisteredFigure, kRegistrySize> entries_{};
    int next_ = 0;
};

// The figure file beside a document: the same name with the extension ".sezi".
std::string FigureFilePath(const std::string& documentPath);

}  // namespace vixo
