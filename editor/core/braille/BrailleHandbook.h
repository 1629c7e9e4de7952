// The braille handbook: the signs the translator writes, tab by tab (marks and escapes,
// numbers, letters, kana, contracted sounds), each row built by translating the text to type
// with the translator itself, so that the handbook always shows what it writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BrailleCell.h"
#include "TranslateText.h"

namespace vixo {

struct HandbookRow {
    std::string typed;  // what to type, in the code page's bytes
    BrailleNotation notation;
    BrailleCells cells;
    std::string use;  // what the sign is for, UTF-8 ("" when the typed text says it)
};

struct HandbookTab {
    std::string title;
    std::vector<HandbookRow> rows;
};

std::vector<HandbookTab> BrailleHandbook();

// Code-page bytes as the text shows them (UTF-8): half-width kana for 0xA1..0xDF.
std::string TypedAsUtf8(std::string_view bytes);

}  // namespace vixo
