// Braille cells read back as text. The Japanese reading is the inverse of the translator's
// standard notation: kana (as hiragana: braille does not tell hiragana from katakana), voiced,
// semi-voiced, contracted and loan-word sounds, the long-vowel mark and small っ, numbers with
// the number sign, the connector, the thousands point and the decimal point, Latin letters
// after the foreign-letter sign with capitals, and 、。？！「」. Its kana groups are taken from
// the translator's own tables. The alphabet reading reads every cell as a letter or a digit.
#pragma once

#include <string>
#include <vector>

#include "BrailleCell.h"

namespace vixo {

enum class BrailleReading {
    Japanese,
    Alphabet,
};

// What one cell of a read line stands for.
enum class DecodedKind {
    Separator,  // a blank between words (alphabet reading: also dots 36 and 2356)
    Shown,      // a character drawn over the cell
    NotShown,   // a sign (number, capital, foreign letter, voicing, connector), a blank the
                // punctuation before it brings with it, or a cell without a character
};

struct CellReading {
    DecodedKind kind = DecodedKind::NotShown;
    std::string text;  // UTF-8, for Shown cells: usually one character
};

// Reads the cells as one line: one entry per cell, in order.
std::vector<CellReading> ReadBrailleCells(const BrailleCells& cells, BrailleReading reading);

// The shown characters as a text. Japanese: each separator between two shown characters is
// one space. Alphabet: each run of separators between two shown characters is one space.
std::string ReadCellsText(const std::vector<CellReading>& cells, BrailleReading reading);
// ReadCellsText(ReadBrailleCells(cells, reading), reading).
std::string ReadBrailleText(const BrailleCells& cells, BrailleReading reading);

// Text folded for comparison with a reading: compatibility forms decomposed (full-width
// letters, half-width kana), katakana as hiragana, voicing marks composed again.
std::u32string FoldForReading(const std::string& utf8);

}  // namespace vixo
