// Text to braille cells: Japanese braille for half-width katakana (voiced, semi-voiced and
// contracted sounds), digits with an automatic number sign, letters, punctuation, escape
// sequences for two- and three-cell symbols and the direct cell notation "@146@"; optionally
// with the notation rules that let a reader read the cells back as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "BrailleCell.h"

namespace vixo {

// Bytes of the single-byte code page the translator reads.
inline constexpr unsigned char kKanaFullStop = 0xA1;    // ｡
inline constexpr unsigned char kKanaOpenQuote = 0xA2;   // ｢
inline constexpr unsigned char kKanaCloseQuote = 0xA3;  // ｣
inline constexpr unsigned char kKanaComma = 0xA4;       // ､
inline constexpr unsigned char kKanaLongVowel = 0xB0;   // ｰ
inline constexpr unsigned char kKanaVoiced = 0xDE;      // ﾞ
inline constexpr unsigned char kKanaSemiVoiced = 0xDF;  // ﾟ

enum class BrailleNotation {
    // The translation tables alone, byte by byte.
    Literal,
    // The tables plus the notation rules of Japanese braille: the foreign-letter sign (56)
    // before a word of Latin letters, the capital sign (6) before a capital and the double
    // capital sign (6 6) before a word of capitals; the connector (36) before kana that
    // follow a Latin word, and before a kana right after a digit when its cell would read as
    // part of the number (the ア and ラ rows, ﾜ and ｯ); a comma between digits as the
    // thousands point (3) without a new number sign; one blank after ､ ? ! and two after ｡
    // when more cells follow (blanks typed there count towards them).
    Standard,
};

// Translates the whole text, whatever its length, into as many cells as it needs. Bytes
// outside ASCII and 0xA1..0xDF produce nothing. Keeps no state between calls.
BrailleCells TranslateText(std::string_view bytes, BrailleNotation notation);

// The entries of the translator's tables as the text to type for each (bytes of the code page)
// and, for the escapes, what the sign is for: the braille handbook is built from them, so it
// shows what the translator writes.
struct TranslatorEntry {
    std::string typed;
    std::string use;
};
enum class TranslatorTable {
    Marks,    // single ASCII characters and the kana marks ｡｢｣､･
    Escapes,  // the backslash and "@" sequences
    Digits,
    Letters,
    Kana,              // ｦ..ﾝ without the small kana
    Contracted,        // kana + small kana
    VoicedContracted,  // kana + ﾞ + small kana
};
std::vector<TranslatorEntry> TranslatorTableEntries(TranslatorTable table);

}  // namespace vixo
