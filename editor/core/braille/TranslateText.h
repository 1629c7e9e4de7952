// Text to braille cells: Japanese braille for half-width katakana (voiced, semi-voiced and
// contracted sounds), digits with an automatic number sign, letters, punctuation, escape
// sequences for two- and three-cell symbols and the direct cell notation "@146@".
#pragma once

#include <cstddef>
#include <string_view>

#include "BrailleCell.h"

namespace vixo {

// Bytes of the single-byte code page the translator reads.
inline constexpr unsigned char kKanaFullStop = 0xA1;    // ｡
inline constexpr unsigned char kKanaOpenQuote = 0xA2;   // ｢
inline constexpr unsigned char kKanaCloseQuote = 0xA3;  // ｣
inline constexpr unsigned char kKanaLongVowel = 0xB0;   // ｰ
inline constexpr unsigned char kKanaVoiced = 0xDE;      // ﾞ
inline constexpr unsigned char kKanaSemiVoiced = 0xDF;  // ﾟ

// Translates the whole text, whatever its length, into as many cells as it needs. Bytes
// outside ASCII and 0xA1..0xDF produce nothing. Keeps no state between calls.
BrailleCells TranslateText(std::string_view bytes);

}  // namespace vixo
