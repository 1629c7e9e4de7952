/*
 * Builds the braille handbook as tabs of rows. Each row holds a typed text, its notation, its
 * braille cells from TranslateText, and a description of its use. Rows come from the translator's
 * own tables, followed by hand-written examples, some of them translated with the standard
 * notation rules. TypedAsUtf8 and Kana convert between the single-byte kana used in typed text and
 * half-width katakana in UTF-8.
 */
#include "BrailleHandbook.h"

namespace vixo {

namespace {

HandbookRow Row(std::string typed, std::string use,
                BrailleNotation notation = BrailleNotation::Literal) {
    BrailleCells cells = TranslateText(typed, notation);
    return {std::move(typed), notation, std::move(cells), std::move(use)};
}

void AddTable(HandbookTab& tab, TranslatorTable table, const std::string& usePrefix = {}) {
    for (const TranslatorEntry& entry : TranslatorTableEntries(table)) {
        std::string use = entry.use;
        // An entry without a use of its own gets the prefix followed by its typed text, e.g. "the
        // letter " plus the letter.
        if (use.empty() && !usePrefix.empty()) use = usePrefix + TypedAsUtf8(entry.typed);
        // Characters that show nothing of their own.
        if (entry.typed == " ") use = "space: a blank cell";
        if (entry.typed == "|") use = "a blank cell";
        tab.rows.push_back(Row(entry.typed, use));
    }
}

// Kana bytes from half-width katakana written in UTF-8 (U+FF61..U+FF9F).
std::string Kana(std::string_view utf8) {
    std::string bytes;
    // Every character is taken as three bytes, so the input must hold only three-byte characters;
    // a tail shorter than three bytes is dropped.
    for (std::size_t i = 0; i + 2 < utf8.size(); i += 3) {
        const unsigned cp = ((unsigned char)utf8[i] & 0x0Fu) << 12 |
                            ((unsigned char)utf8[i + 1] & 0x3Fu) << 6 |
                            ((unsigned char)utf8[i + 2] & 0x3Fu);
        // Subtracting 0xFEC0 maps U+FF61..U+FF9F to the bytes 0xA1..0xDF; e.g. U+FF61 becomes
        // 0xA1.
        bytes += char(cp - 0xFEC0u);
    }
    return bytes;
}

}  // namespace

std::string TypedAsUtf8(std::string_view bytes) {
    std::string text;
    for (unsigned char b : bytes) {
        if (b < 0x80) {
            text += char(b);
        } else if (b >= 0xA1 && b <= 0xDF) {
            const unsigned cp = 0xFEC0u + b;
            text += char(0xE0 | (cp >> 12));
            text += char(0x80 | ((cp >> 6) & 0x3F));
            text += char(0x80 | (cp & 0x3F));
        }
    }
    return text;
}

std::vector<HandbookTab> BrailleHandbook() {
    constexpr BrailleNotation kRules = BrailleNotation::Standard;
    std::vector<HandbookTab> tabs;

    // Each tab reference is used only before the next emplace_back, which may move the vector's
    // elements and leave the reference dangling.
    HandbookTab& mark = tabs.emplace_back(HandbookTab{"Mark", {}});
    AddTable(mark, TranslatorTable::Marks);
    mark.rows.push_back(Row("x.", "full stop after a word (a full stop after a digit is 2)"));
    mark.rows.push_back(Row("A?", "question mark after a letter (elsewhere 26)"));
    mark.rows.push_back(Row("<=", "less than or equal"));
    mark.rows.push_back(Row(">=", "greater than or equal"));
    AddTable(mark, TranslatorTable::Escapes);
    mark.rows.push_back(Row("@146@", "any cell by its dot numbers (here dots 1, 4 and 6)"));

    HandbookTab& number = tabs.emplace_back(HandbookTab{"Number", {}});
    AddTable(number, TranslatorTable::Digits, "the digit ");
    number.rows.push_back(Row("125", "one number sign in front of a whole number"));
    number.rows.push_back(Row("1.5", "decimal point"));
    // Rows given kRules are translated with the standard notation, so their cells follow those
    // rules rather than the literal translation.
    number.rows.push_back(Row("1,000", "thousands point (with the notation rules)", kRules));
    number.rows.push_back(
        Row("2" + Kana("ｴﾝ"), "connector before kana that would read as digits", kRules));

    HandbookTab& alphabet = tabs.emplace_back(HandbookTab{"Alphabet", {}});
    AddTable(alphabet, TranslatorTable::Letters, "the letter ");
    alphabet.rows.push_back(Row("abc", "foreign-letter sign before a Latin word", kRules));
    alphabet.rows.push_back(Row("Abc", "capital sign before a capital", kRules));
    alphabet.rows.push_back(Row("ABC", "double capital sign: a word of capitals", kRules));
    alphabet.rows.push_back(
        Row("PC" + Kana("ﾃﾞｽ"), "connector before kana after a Latin word", kRules));

    HandbookTab& kana = tabs.emplace_back(HandbookTab{"Kana", {}});
    AddTable(kana, TranslatorTable::Kana);
    kana.rows.push_back(Row(Kana("ｶﾞ"), "voiced sign (5) before the kana"));
    kana.rows.push_back(Row(Kana("ﾊﾟ"), "semi-voiced sign (6) before the kana"));
    kana.rows.push_back(Row(Kana("ﾋﾟｬ"), "semi-voiced contracted sound"));
    kana.rows.push_back(
        Row(Kana("ｱ､ｲ"), "one blank after a comma (with the notation rules)", kRules));
    kana.rows.push_back(
        Row(Kana("ｱ｡ｲ"), "two blanks after a full stop (with the notation rules)", kRules));

    HandbookTab& contracted = tabs.emplace_back(HandbookTab{"Contracted sound", {}});
    AddTable(contracted, TranslatorTable::Contracted);
    AddTable(contracted, TranslatorTable::VoicedContracted);
    // Tabs come out in the order they were added: Mark, Number, Alphabet, Kana, Contracted sound.
    return tabs;
}

}  // namespace vixo
