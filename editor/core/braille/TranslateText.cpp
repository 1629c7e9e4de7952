#include "TranslateText.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vixo {

namespace {

constexpr BrailleCell C(int dotNumbers) { return CellFromDotNumbers(dotNumbers); }

// Cells of the single bytes 0xA1 (｡) .. 0xDD (ﾝ); the small kana ｧ..ｮ alone are blank.
// clang-format off
constexpr std::array<int, 0xDD - 0xA1 + 1> kKanaDots = {
    256,   36,   36,    56,    5,     35,    0,     0,    0,     0,      // ｡｢｣､･ｦｧｨｩｪ
    0,     0,    0,     0,     2,     25,    1,     12,   14,    124,    // ｫｬｭｮｯｰｱｲｳｴ
    24,    16,   126,   146,   1246,  246,   156,   1256, 1456,  12456,  // ｵｶｷｸｹｺｻｼｽｾ
    2456,  135,  1235,  1345,  12345, 2345,  13,    123,  134,   1234,   // ｿﾀﾁﾂﾃﾄﾅﾆﾇﾈ
    234,   136,  1236,  1346,  12346, 2346,  1356,  12356, 13456, 123456, // ﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒ
    23456, 34,   346,   345,   15,    125,   145,   1245, 245,   3,      // ﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜ
    356,                                                                 // ﾝ
};
// clang-format on

// clang-format off
constexpr std::array<int, 26> kLetterDots = {1,   12,   14,  145,  15,   124,   1245,
                                             125, 24,   245, 13,   123,  134,   1345,
                                             135, 1234, 12345, 1235, 234, 2345, 136,
                                             1236, 2456, 1346, 13456, 1356};
// clang-format on

constexpr std::array<int, 10> kDigitDots = {245, 1, 12, 14, 145, 15, 124, 1245, 125, 24};

// True for the cells that a reader would take as part of a number right after it: the digits,
// the thousands point (3, ﾜ) and the decimal point (2, ｯ).
bool WouldContinueNumber(BrailleCell cell) {
    if (cell == C(2) || cell == C(3)) return true;
    for (int dots : kDigitDots) {
        if (C(dots) == cell) return true;
    }
    return false;
}

bool IsDigit(int b) { return b >= '0' && b <= '9'; }
bool IsCapital(int b) { return b >= 'A' && b <= 'Z'; }
bool IsLetter(int b) { return IsCapital(b) || (b >= 'a' && b <= 'z'); }
bool IsKana(int b) { return b >= 0xA6 && b <= 0xDD; }
bool IsSmallKana(int b) { return b >= 0xA7 && b <= 0xAE; }  // ｧ..ｮ
BrailleCell KanaCell(int b) { return C(kKanaDots[std::size_t(b - 0xA1)]); }

// Kana sequences in the tables are written as half-width katakana (U+FF61..U+FF9F in UTF-8);
// each such character is the byte code point - 0xFEC0.
std::array<int, 3> KanaBytes(std::string_view utf8) {
    std::array<int, 3> bytes{-1, -1, -1};
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < utf8.size() && count < bytes.size(); i += 3) {
        const unsigned cp = ((unsigned char)utf8[i] & 0x0Fu) << 12 |
                            ((unsigned char)utf8[i + 1] & 0x3Fu) << 6 |
                            ((unsigned char)utf8[i + 2] & 0x3Fu);
        bytes[count++] = int(cp - 0xFEC0u);
    }
    return bytes;
}

struct KanaRule {
    const char* kana;
    int first;
    int second;
};

// Kana followed by a small kana.
// clang-format off
constexpr KanaRule kContracted[] = {
    {"ｲｪ", 4, 124},    {"ｳｧ", 26, 0},     {"ｳｨ", 26, 12},    {"ｳｪ", 26, 124},
    {"ｳｫ", 26, 24},    {"ｷｪ", 4, 1246},   {"ｷｬ", 4, 16},     {"ｷｭ", 4, 146},
    {"ｷｮ", 4, 246},    {"ｸｧ", 26, 16},    {"ｸｨ", 26, 126},   {"ｸｪ", 26, 1246},
    {"ｸｫ", 26, 246},   {"ｼｪ", 4, 12456},  {"ｼｬ", 4, 156},    {"ｼｭ", 4, 1456},
    {"ｼｮ", 4, 2456},   {"ｽｧ", 4, 0},      {"ｽｨ", 4, 1256},   {"ﾁｪ", 4, 12345},
    {"ﾁｬ", 4, 135},    {"ﾁｭ", 4, 1345},   {"ﾁｮ", 4, 2345},   {"ﾂｧ", 26, 135},
    {"ﾂｨ", 26, 1235},  {"ﾂｪ", 26, 12345}, {"ﾂｫ", 26, 2345},  {"ﾃｧ", 4, 0},
    {"ﾃｨ", 4, 1235},   {"ﾃｬ", 46, 0},     {"ﾃｭ", 46, 1345},  {"ﾃｮ", 46, 0},
    {"ﾄｩ", 26, 1345},  {"ﾆｪ", 4, 1234},   {"ﾆｬ", 4, 13},     {"ﾆｭ", 4, 134},
    {"ﾆｮ", 4, 234},    {"ﾋｪ", 4, 12346},  {"ﾋｬ", 4, 136},    {"ﾋｭ", 4, 1346},
    {"ﾋｮ", 4, 2346},   {"ﾌｧ", 26, 136},   {"ﾌｨ", 26, 1236},  {"ﾌｪ", 26, 12346},
    {"ﾌｫ", 26, 2346},  {"ﾌｬ", 46, 0},     {"ﾌｭ", 46, 346},   {"ﾌｮ", 46, 345},
    {"ﾐｬ", 4, 1356},   {"ﾐｭ", 4, 13456},  {"ﾐｮ", 4, 23456},  {"ﾘｬ", 4, 15},
    {"ﾘｭ", 4, 145},    {"ﾘｮ", 4, 245},
};
// clang-format on

// Kana, ﾞ, small kana.
// clang-format off
constexpr KanaRule kVoicedContracted[] = {
    {"ｳﾞｧ", 256, 136}, {"ｳﾞｨ", 256, 1236}, {"ｳﾞｩ", 256, 0},    {"ｳﾞｪ", 256, 12346},
    {"ｳﾞｫ", 256, 2346}, {"ｳﾞｬ", 456, 0},   {"ｳﾞｭ", 456, 346},  {"ｳﾞｮ", 456, 345},
    {"ｷﾞｬ", 45, 16},   {"ｷﾞｭ", 45, 146},   {"ｷﾞｮ", 45, 246},   {"ｸﾞｧ", 256, 16},
    {"ｸﾞｨ", 256, 126}, {"ｸﾞｩ", 256, 0},    {"ｸﾞｪ", 256, 1246}, {"ｸﾞｫ", 256, 246},
    {"ｼﾞｪ", 45, 12456}, {"ｼﾞｬ", 45, 156},  {"ｼﾞｭ", 45, 1456},  {"ｼﾞｮ", 45, 2456},
    {"ｽﾞｨ", 45, 1256}, {"ﾁﾞｬ", 45, 135},   {"ﾁﾞｭ", 45, 1345},  {"ﾁﾞｮ", 45, 2345},
    {"ﾃﾞｨ", 45, 1235}, {"ﾃﾞｬ", 456, 0},    {"ﾃﾞｭ", 456, 1345}, {"ﾃﾞｮ", 456, 0},
    {"ﾄﾞｩ", 256, 1345}, {"ﾋﾞｬ", 45, 136},  {"ﾋﾞｭ", 45, 1346},  {"ﾋﾞｮ", 45, 2346},
};
// clang-format on

// Lookup of (kana, small kana) -> two cells, for the plain and the voiced tables.
class KanaPairTable {
public:
    KanaPairTable(std::span<const KanaRule> rules, bool voiced) {
        for (const KanaRule& rule : rules) {
            const auto bytes = KanaBytes(rule.kana);
            const int small = voiced ? bytes[2] : bytes[1];
            entries_[Index(bytes[0], small)] = {C(rule.first), C(rule.second)};
        }
    }
    std::optional<std::array<BrailleCell, 2>> Find(int kana, int small) const {
        return entries_[Index(kana, small)];
    }

private:
    static std::size_t Index(int kana, int small) {
        return std::size_t(kana - 0xA6) * 8 + std::size_t(small - 0xA7);
    }
    std::array<std::optional<std::array<BrailleCell, 2>>, (0xDD - 0xA6 + 1) * 8> entries_{};
};

const KanaPairTable& ContractedTable() {
    static const KanaPairTable table(kContracted, false);
    return table;
}

const KanaPairTable& VoicedContractedTable() {
    static const KanaPairTable table(kVoicedContracted, true);
    return table;
}

// Cells of the printable ASCII bytes other than digits, letters, "\" and "@"; the context
// rules for ".", "?", "<=" and ">=" are applied by the scanner.
struct AsciiRule {
    char byte;
    int first;
    int second;  // -1: one cell only
};

// clang-format off
constexpr AsciiRule kAscii[] = {
    {' ', 0, -1},    {'!', 235, -1},  {'"', 236, -1},  {'#', 3456, -1}, {'$', 56, -1},
    {'%', 56, 1234}, {'&', 56, 12346}, {'\'', 3, -1},  {'(', 2356, -1}, {')', 2356, -1},
    {'*', 16, -1},   {'+', 26, -1},   {',', 2, -1},    {'-', 35, -1},   {'.', 2, -1},
    {'/', 34, -1},   {':', 25, -1},   {';', 23, -1},   {'<', 5, 36},    {'=', 25, 25},
    {'>', 36, 2},    {'?', 26, -1},   {'[', 5, 2356},  {']', 2356, 2},  {'^', 45, -1},
    {'_', 36, -1},   {'`', 4, -1},    {'{', 236, -1},  {'|', 0, -1},    {'}', 356, -1},
    {'~', 36, 36},
};
// clang-format on

// Escapes for symbols of two or more cells: the byte after the lead, its cells, and what the
// sign is for (the braille handbook shows it).
struct EscapeRule {
    int byte;
    int count;
    int dots[4];
    const char* use;
};

// clang-format off
constexpr EscapeRule kBackslashEscapes[] = {          // "\" + byte
    {kKanaOpenQuote, 2, {56, 36}, "opening double corner bracket 『"},
    {kKanaCloseQuote, 2, {36, 23}, "closing double corner bracket 』"},
    {'(', 2, {56, 2356}, "opening double parenthesis"},
    {')', 2, {2356, 23}, "closing double parenthesis"},
    {'<', 3, {5, 36, 36}, "opening angle bracket, long form"},
    {'>', 3, {36, 36, 2}, "closing angle bracket, long form"},
    {'-', 1, {35}, "hyphen"},
    {kKanaLongVowel, 1, {35}, "hyphen (typed with the long-vowel mark)"},
};
constexpr EscapeRule kDoubleBackslashEscapes[] = {    // "\\" + byte
    {kKanaOpenQuote, 2, {56, 3}, "opening indicator, second form"},
    {kKanaCloseQuote, 2, {6, 23}, "closing indicator, second form"},
    {'<', 3, {56, 36, 36}, "opening angle bracket, second long form"},
    {'>', 3, {36, 36, 23}, "closing angle bracket, second long form"},
    {'(', 2, {5, 2356}, "opening square bracket"},
    {')', 2, {2356, 2}, "closing square bracket"},
};
constexpr EscapeRule kAtEscapes[] = {                 // "@" + byte
    {'.', 3, {2, 2, 2}, "dotted line (ellipsis)"},
    {kKanaFullStop, 3, {2, 2, 2}, "dotted line (typed with the full stop ｡)"},
    {'<', 3, {246, 25, 25}, "arrow to the left ←"},
    {'>', 3, {25, 25, 135}, "arrow to the right →"},
    {'*', 2, {35, 35}, "reference mark ※"},
    {':', 2, {56, 23}, "two-cell sign"},
    {'"', 1, {356}, "closing quotation mark"},
    {'^', 1, {45}, "one-cell sign"},
    {'_', 2, {36, 36}, "wave line 〜"},
};
constexpr EscapeRule kDoubleAtEscapes[] = {           // "@@" + byte
    {'*', 2, {26, 26}, "two-cell sign"},
    {'1', 2, {6, 36}, "two-cell sign"},
    {'2', 2, {5, 2}, "two-cell sign"},
    {'_', 2, {6, 3}, "two-cell sign"},
};
constexpr EscapeRule kAtDashEscapes[] = {             // "@-" or "@ｰ" + byte
    {'@', 4, {246, 25, 25, 135}, "arrow both ways ↔"},
};
// clang-format on

class Translator {
public:
    Translator(std::string_view text, BrailleNotation notation)
        : text_(text), rules_(notation == BrailleNotation::Standard) {
        cells_.reserve(text.size() * 2);
    }

    BrailleCells Run() {
        while (i_ < text_.size()) {
            if (rules_) {
                NotationStep();
            } else {
                Step();
            }
        }
        // Blanks still owed after a final ､ or ｡ are dropped: no text follows them.
        return std::move(cells_);
    }

private:
    // What the previous step of the notation rules wrote.
    enum class Wrote { Other, Digit, Letter, ThousandsPoint };

    int At(std::size_t k) const { return k < text_.size() ? (unsigned char)text_[k] : -1; }
    void Emit(BrailleCell cell) {
        if (blanksDue_ > 0) {
            if (cell == kBlankCell) {
                --blanksDue_;  // a blank typed after the mark is one of its blanks
            } else {
                cells_.insert(cells_.end(), std::size_t(blanksDue_), kBlankCell);
                blanksDue_ = 0;
            }
        }
        cells_.push_back(cell);
    }
    void Put(std::initializer_list<int> dotNumbers) {
        for (int dots : dotNumbers) Emit(C(dots));
    }

    // One step of the tables with the notation rules around it.
    void NotationStep() {
        const int c = At(i_);
        const Wrote before = wrote_;
        wrote_ = Wrote::Other;
        if (IsLetter(c)) {
            if (before != Wrote::Letter) StartLatinWord();
            if (IsCapital(c) && !capitalWord_) Put({6});
            Step();
            wrote_ = Wrote::Letter;
        } else if (IsDigit(c)) {
            if (before == Wrote::ThousandsPoint) {
                // The number goes on after its thousands point.
                Put({kDigitDots[std::size_t(c - '0')]});
                ++i_;
            } else {
                Step();
            }
            wrote_ = Wrote::Digit;
        } else if (c == ',' && before == Wrote::Digit && IsDigit(At(i_ + 1))) {
            Put({3});
            ++i_;
            wrote_ = Wrote::ThousandsPoint;
        } else if (IsKana(c)) {
            if (before == Wrote::Letter) Put({36});
            const std::size_t first = cells_.size();
            Step();
            if (before == Wrote::Digit && cells_.size() > first &&
                WouldContinueNumber(cells_[first])) {
                cells_.insert(cells_.begin() + std::ptrdiff_t(first), C(36));
            }
        } else {
            const std::size_t count = cells_.size();
            Step();
            if (c == kKanaComma || c == '?' || c == '!') blanksDue_ = 1;
            if (c == kKanaFullStop) blanksDue_ = 2;
            // A byte without a cell (a line end, a lone ﾞ) leaves its neighbours side by side.
            if (cells_.size() == count) wrote_ = before;
        }
    }

    // The signs in front of a word of Latin letters: the foreign-letter sign, and the double
    // capital sign when the word has two or more letters, all capitals.
    void StartLatinWord() {
        std::size_t end = i_;
        bool allCapitals = true;
        for (; IsLetter(At(end)); ++end) allCapitals = allCapitals && IsCapital(At(end));
        capitalWord_ = allCapitals && end - i_ >= 2;
        Put({56});
        if (capitalWord_) Put({6, 6});
    }

    void Step() {
        const int c = At(i_);
        const int p = i_ > 0 ? At(i_ - 1) : -1;
        const int n = At(i_ + 1);
        if (IsDigit(c)) {
            if (i_ == 0 || (p != '#' && p != '.' && !IsDigit(p))) Put({3456});
            Put({kDigitDots[std::size_t(c - '0')]});
            ++i_;
        } else if (IsLetter(c)) {
            Put({kLetterDots[std::size_t((c | 0x20) - 'a')]});
            ++i_;
        } else if (c == '\\') {
            Backslash();
        } else if (c == '@') {
            AtSign();
        } else if (c == '.') {
            Put({i_ > 0 && !IsDigit(p) ? 256 : 2});
            ++i_;
        } else if (c == '?') {
            Put({IsLetter(p) ? 236 : 26});
            ++i_;
        } else if (c == '<' && n == '=') {
            Put({235, 235});
            i_ += 2;
        } else if (c == '>' && n == '=') {
            Put({256, 256});
            i_ += 2;
        } else if (c >= 0x20 && c <= 0x7E) {
            for (const AsciiRule& rule : kAscii) {
                if (rule.byte != c) continue;
                Put({rule.first});
                if (rule.second >= 0) Put({rule.second});
                break;
            }
            ++i_;
        } else if (IsKana(c)) {
            Kana(c);
        } else {
            if (c >= 0xA1 && c <= 0xA5) Put({kKanaDots[std::size_t(c - 0xA1)]});
            ++i_;  // control bytes, 0x7F..0xA0, 0xE0..0xFF and a lone ﾞ or ﾟ give nothing
        }
    }

    void Kana(int c) {
        const int n = At(i_ + 1);
        const int m = At(i_ + 2);
        if (IsSmallKana(n)) {
            if (auto pair = ContractedTable().Find(c, n)) PutPair(*pair);
            i_ += 2;
        } else if (n == kKanaVoiced && IsSmallKana(m)) {
            if (auto pair = VoicedContractedTable().Find(c, m)) PutPair(*pair);
            i_ += 3;
        } else if (n == kKanaVoiced) {
            Emit(C(5));
            Emit(KanaCell(c));
            i_ += 2;
        } else if (n == kKanaSemiVoiced && m >= 0xAC && m <= 0xAE) {  // ﾟ + ｬ ｭ ｮ
            static constexpr int kSecond[] = {136, 1346, 2346};
            Put({46, kSecond[m - 0xAC]});
            i_ += 3;
        } else if (n == kKanaSemiVoiced) {
            Emit(C(6));
            Emit(KanaCell(c));
            i_ += 2;
        } else {
            Emit(KanaCell(c));
            ++i_;
        }
    }

    void PutPair(const std::array<BrailleCell, 2>& pair) {
        Emit(pair[0]);
        Emit(pair[1]);
    }

    // An escape: a lead (backslash, two backslashes, "@", "@@", "@-") and one more byte from the
    // table give the table's cells; a byte the table does not know leaves a blank for each
    // byte of the lead and is translated on its own.
    void Escape(std::span<const EscapeRule> table, int leadLength) {
        const int byte = At(i_ + std::size_t(leadLength));
        for (const EscapeRule& rule : table) {
            if (rule.byte != byte) continue;
            for (int k = 0; k < rule.count; ++k) Emit(C(rule.dots[k]));
            i_ += std::size_t(leadLength) + 1;
            return;
        }
        for (int k = 0; k < leadLength; ++k) Emit(kBlankCell);
        i_ += std::size_t(leadLength);
    }

    void Backslash() {
        if (At(i_ + 1) == '\\') {
            Escape(kDoubleBackslashEscapes, 2);
        } else {
            Escape(kBackslashEscapes, 1);
        }
    }

    void AtSign() {
        const int n = At(i_ + 1);
        if (n == '@') {
            Escape(kDoubleAtEscapes, 2);
        } else if (n >= '1' && n <= '6') {
            DirectCell();
        } else if (n == '-' || n == kKanaLongVowel) {
            Escape(kAtDashEscapes, 2);
        } else {
            Escape(kAtEscapes, 1);
        }
    }

    // "@" digits "@": each digit 1..6 sets its dot (a repeated digit sets it once); other bytes
    // up to the closing "@" (or the end of the text) are ignored.
    void DirectCell() {
        BrailleCell cell = 0;
        std::size_t k = i_ + 1;
        for (; k < text_.size() && text_[k] != '@'; ++k) {
            const int b = (unsigned char)text_[k];
            if (b >= '1' && b <= '6') cell |= BrailleCell(1u << (b - '1'));
        }
        Emit(cell);
        i_ = k < text_.size() ? k + 1 : k;
    }

    std::string_view text_;
    bool rules_ = false;
    std::size_t i_ = 0;
    BrailleCells cells_;
    Wrote wrote_ = Wrote::Other;
    bool capitalWord_ = false;
    int blanksDue_ = 0;  // blanks owed after ､ or ｡, written before the next cell
};

}  // namespace

BrailleCells TranslateText(std::string_view bytes, BrailleNotation notation) {
    return Translator(bytes, notation).Run();
}

namespace {

std::vector<TranslatorEntry> EscapeEntries() {
    std::vector<TranslatorEntry> entries;
    const auto add = [&entries](std::string_view lead, std::span<const EscapeRule> rules) {
        for (const EscapeRule& rule : rules) {
            entries.push_back({std::string(lead) + char(rule.byte), rule.use});
        }
    };
    add("\\", kBackslashEscapes);
    add("\\\\", kDoubleBackslashEscapes);
    add("@", kAtEscapes);
    add("@@", kDoubleAtEscapes);
    add("@-", kAtDashEscapes);
    return entries;
}

std::vector<TranslatorEntry> KanaPairEntries(std::span<const KanaRule> rules) {
    std::vector<TranslatorEntry> entries;
    for (const KanaRule& rule : rules) {
        std::string typed;
        for (int byte : KanaBytes(rule.kana)) {
            if (byte >= 0) typed += char(byte);
        }
        entries.push_back({typed, {}});
    }
    return entries;
}

}  // namespace

std::vector<TranslatorEntry> TranslatorTableEntries(TranslatorTable table) {
    std::vector<TranslatorEntry> entries;
    switch (table) {
        case TranslatorTable::Marks:
            for (const AsciiRule& rule : kAscii) entries.push_back({std::string(1, rule.byte), {}});
            for (int b = kKanaFullStop; b <= 0xA5; ++b)
                entries.push_back({std::string(1, char(b)), {}});
            break;
        case TranslatorTable::Escapes:
            return EscapeEntries();
        case TranslatorTable::Digits:
            for (char d = '0'; d <= '9'; ++d) entries.push_back({std::string(1, d), {}});
            break;
        case TranslatorTable::Letters:
            for (char l = 'a'; l <= 'z'; ++l) entries.push_back({std::string(1, l), {}});
            break;
        case TranslatorTable::Kana:
            for (int b = 0xA6; b <= 0xDD; ++b) {
                if (!IsSmallKana(b)) entries.push_back({std::string(1, char(b)), {}});
            }
            break;
        case TranslatorTable::Contracted:
            return KanaPairEntries(kContracted);
        case TranslatorTable::VoicedContracted:
            return KanaPairEntries(kVoicedContracted);
    }
    return entries;
}

}  // namespace vixo
