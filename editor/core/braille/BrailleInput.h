// Text typed through an input method, converted to the single-byte text the braille
// translator reads: ASCII, and half-width katakana and marks as the bytes 0xA1..0xDF.
#pragma once

#include <QStringView>
#include <string>
#include <string_view>

namespace vixo {

// ASCII stays; full-width ASCII (U+FF01..U+FF5E) and the ideographic space become ASCII; the
// yen signs (U+00A5, U+FFE5) become the backslash byte that the code page shows as a yen sign;
// the typographic quotes, the minus sign and the wave dash become ' " - ~; hiragana and
// katakana, voiced (が -> ｶﾞ) and semi-voiced (ぱ -> ﾊﾟ) ones included, small kana, the
// long-vowel mark, the voicing marks and 、。「」・ become half-width katakana bytes;
// half-width katakana map to their bytes. Every other character is dropped.
std::string BrailleInputBytes(QStringView text);
// The same for UTF-8 text; invalid sequences are dropped.
std::string BrailleInputBytesFromUtf8(std::string_view utf8);

}  // namespace vixo
