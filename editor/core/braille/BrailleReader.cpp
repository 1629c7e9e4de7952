#include "BrailleReader.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "TranslateText.h"

namespace vixo {

namespace {

constexpr BrailleCell C(int dotNumbers) { return CellFromDotNumbers(dotNumbers); }

constexpr BrailleCell kNumberSign = C(3456);
constexpr BrailleCell kForeignSign = C(56);
constexpr BrailleCell kCapitalSign = C(6);
constexpr BrailleCell kConnector = C(36);
constexpr BrailleCell kQuote = C(36);
constexpr BrailleCell kFullStop = C(256);
constexpr BrailleCell kQuestion = C(26);
constexpr BrailleCell kExclamation = C(235);
constexpr BrailleCell kMiddleDot = C(5);
constexpr BrailleCell kThousandsPoint = C(3);
constexpr BrailleCell kDecimalPoint = C(2);

// Half-width katakana bytes of the translator's code page as text (U+FF61..U+FF9F).
QString HalfWidth(const std::string& bytes) {
    QString text;
    for (unsigned char b : bytes) {
        text += b >= 0xA1 && b <= 0xDF ? QChar(char16_t(b + 0xFEC0)) : QChar(char16_t(b));
    }
    return text;
}

// Katakana as hiragana (ァ..ヶ and the ones that only decompose, ヷ..ヺ, through their base).
QString ToHiragana(const QString& text) {
    QString decomposed = text.normalized(QString::NormalizationForm_KD);
    for (QChar& ch : decomposed) {
        if (ch.unicode() >= 0x30A1 && ch.unicode() <= 0x30F6)
            ch = QChar(char16_t(ch.unicode() - 0x60));
    }
    return decomposed.normalized(QString::NormalizationForm_C);
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Every kana group the translator writes, keyed by its cells: single kana, voiced and
// semi-voiced kana, contracted and loan-word sounds, their voiced forms and ぴゃ ぴゅ ぴょ.
// Groups whose cells hold a blank are left out: a blank cannot belong to a group, and the
// tables give the same blank-ended cells to several sounds.
class KanaGroups {
public:
    KanaGroups() {
        std::vector<std::string> texts;
        for (const TranslatorEntry& e : TranslatorTableEntries(TranslatorTable::Kana)) {
            texts.push_back(e.typed);
        }
        for (TranslatorTable table :
             {TranslatorTable::Contracted, TranslatorTable::VoicedContracted}) {
            for (const TranslatorEntry& e : TranslatorTableEntries(table)) texts.push_back(e.typed);
        }
        for (const char* small : {"\xAC", "\xAD", "\xAE"}) {  // ﾋﾟｬ ﾋﾟｭ ﾋﾟｮ
            texts.push_back(std::string("\xCB\xDF") + small);
        }
        for (const TranslatorEntry& e : TranslatorTableEntries(TranslatorTable::Kana)) {
            texts.push_back(e.typed + char(kKanaVoiced));
            texts.push_back(e.typed + char(kKanaSemiVoiced));
        }
        for (const std::string& bytes : texts) {
            const BrailleCells cells = TranslateText(bytes, BrailleNotation::Literal);
            if (cells.empty() || cells.size() > 2) continue;
            bool blank = false;
            for (BrailleCell cell : cells) blank = blank || cell == kBlankCell;
            if (blank) continue;
            groups_.emplace(Key(cells[0], cells.size() > 1 ? cells[1] : -1),
                            Utf8(ToHiragana(HalfWidth(bytes))));
        }
    }

    // The kana of the cells at i (two cells tried first); none when no group starts there.
    std::optional<std::pair<std::string, int>> Find(const BrailleCells& cells,
                                                    std::size_t i) const {
        if (i + 1 < cells.size()) {
            auto two = groups_.find(Key(cells[i], cells[i + 1]));
            if (two != groups_.end()) return std::make_pair(two->second, 2);
        }
        auto one = groups_.find(Key(cells[i], -1));
        if (one != groups_.end()) return std::make_pair(one->second, 1);
        return std::nullopt;
    }

    bool IsKanaCell(BrailleCell cell) const { return groups_.count(Key(cell, -1)) > 0; }

private:
    static int Key(int first, int second) { return first * 65 + second + 1; }  // second -1: none
    std::map<int, std::string> groups_;
};

const KanaGroups& Kana() {
    static const KanaGroups groups;
    return groups;
}

// Letters and digits by cell, from the translator's own letters.
struct LetterTable {
    std::array<char, 64> letters{};
    std::array<char, 64> digits{};
    LetterTable() {
        for (const TranslatorEntry& e : TranslatorTableEntries(TranslatorTable::Letters)) {
            const BrailleCells cells = TranslateText(e.typed, BrailleNotation::Literal);
            letters[cells.at(0)] = e.typed.at(0);
        }
        for (const TranslatorEntry& e : TranslatorTableEntries(TranslatorTable::Digits)) {
            const BrailleCells cells = TranslateText(e.typed, BrailleNotation::Literal);
            digits[cells.back()] = e.typed.at(0);  // after the number sign
        }
    }
};

const LetterTable& Letters() {
    static const LetterTable table;
    return table;
}

bool IsDigitCell(BrailleCell cell) { return Letters().digits[cell] != 0; }

// Characters of a UTF-8 text, each with the combining marks that follow it.
std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> out;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + (text.at(i).isHighSurrogate() ? 2 : 1);
        while (end < text.size() && text.at(end).isMark()) ++end;
        out.push_back(Utf8(text.mid(i, end - i)));
        i = end;
    }
    return out;
}

class JapaneseReader {
public:
    explicit JapaneseReader(const BrailleCells& cells) : cells_(cells), out_(cells.size()) {}

    std::vector<CellReading> Run() {
        while (i_ < cells_.size()) {
            switch (mode_) {
                case Mode::Number:
                    NumberStep();
                    break;
                case Mode::Latin:
                    LatinStep();
                    break;
                case Mode::Kana:
                    KanaStep();
                    break;
            }
        }
        return std::move(out_);
    }

private:
    enum class Mode { Kana, Number, Latin };

    int At(std::size_t k) const { return k < cells_.size() ? cells_[k] : -1; }
    bool BlankOrEnd(std::size_t k) const { return k >= cells_.size() || cells_[k] == kBlankCell; }
    void Show(std::size_t k, std::string text) { out_[k] = {DecodedKind::Shown, std::move(text)}; }
    void Sign(std::size_t k) { out_[k] = {DecodedKind::NotShown, {}}; }

    // A group of count cells standing for text: one character a cell from the last cell back,
    // the cells before them are its signs.
    void ShowGroup(std::size_t first, int count, const std::string& text) {
        std::vector<std::string> chars = Characters(text);
        for (int k = 0; k < count; ++k) Sign(first + std::size_t(k));
        const int shown = std::min<int>(count, int(chars.size()));
        for (int k = 0; k < shown; ++k) {
            Show(first + std::size_t(count - shown + k), chars[std::size_t(k)]);
        }
        // More characters than cells: the rest go with the last cell.
        for (std::size_t k = std::size_t(shown); k < chars.size(); ++k) {
            out_[first + std::size_t(count) - 1].text += chars[k];
        }
    }

    // A blank ends whatever mode is on.
    bool Blank() {
        if (At(i_) != kBlankCell) return false;
        out_[i_++] = {DecodedKind::Separator, {}};
        mode_ = Mode::Kana;
        return true;
    }

    // The blanks the writer puts after a punctuation mark (typed blanks count towards them):
    // as many or fewer belong to the mark; more are the text's own.
    void PunctuationBlanks(int due) {
        std::size_t run = i_;
        while (run < cells_.size() && cells_[run] == kBlankCell) ++run;
        if (int(run - i_) > due) return;
        for (; i_ < run; ++i_) Sign(i_);
    }

    void NumberStep() {
        if (Blank()) return;
        const BrailleCell cell = cells_[i_];
        if (const char digit = Letters().digits[cell]) {
            Show(i_++, std::string(1, digit));
        } else if (cell == kThousandsPoint && NumberDigitFollows(At(i_ + 1))) {
            Show(i_++, ",");
        } else if (cell == kDecimalPoint) {
            // Between digits the decimal point; after a number and before anything else a
            // full stop (the writer puts the connector before っ there).
            Show(i_++, ".");
        } else if (cell == kConnector && NumberWouldGoOn(At(i_ + 1))) {
            Sign(i_++);
            mode_ = Mode::Kana;
        } else {
            mode_ = Mode::Kana;  // read again as kana
        }
    }

    // A digit after a thousands point (a cell, or -1 past the end of the cells).
    static bool NumberDigitFollows(int cell) { return cell >= 0 && IsDigitCell(BrailleCell(cell)); }

    // A cell that would read as part of the number: the writer puts the connector before it.
    static bool NumberWouldGoOn(int cell) {
        return NumberDigitFollows(cell) || cell == kThousandsPoint || cell == kDecimalPoint;
    }

    void LatinStep() {
        if (Blank()) return;
        const BrailleCell cell = cells_[i_];
        if (cell == kCapitalSign) {
            if (At(i_ + 1) == kCapitalSign) {
                capitalWord_ = true;
                Sign(i_++);
            } else {
                capital_ = true;
            }
            Sign(i_++);
        } else if (const char letter = Letters().letters[cell]) {
            const bool upper = capital_ || capitalWord_;
            capital_ = false;
            Show(i_++, std::string(1, upper ? char(letter - 'a' + 'A') : letter));
        } else if (cell == kNumberSign) {
            Sign(i_++);
            mode_ = Mode::Number;
        } else if (cell == kConnector) {
            Sign(i_++);
            mode_ = Mode::Kana;
        } else if (cell == kFullStop && At(i_ + 1) == kBlankCell && At(i_ + 2) == kBlankCell) {
            // Two blanks follow the full stop 。 and nothing else.
            Show(i_++, "。");
            mode_ = Mode::Kana;
            PunctuationBlanks(2);
        } else if (const char* mark = LatinPunctuation(cell)) {
            // The blank the writer puts after ? and ! stays a space here: Latin text has it typed.
            Show(i_++, mark);
            mode_ = Mode::Kana;
        } else {
            mode_ = Mode::Kana;  // read again as kana
        }
    }

    static const char* LatinPunctuation(BrailleCell cell) {
        if (cell == C(256)) return ".";
        if (cell == C(236)) return "?";
        if (cell == C(2)) return ",";
        if (cell == kExclamation) return "!";
        return nullptr;
    }

    void KanaStep() {
        if (Blank()) return;
        const BrailleCell cell = cells_[i_];
        if (cell == kNumberSign) {
            Sign(i_++);
            mode_ = Mode::Number;
            return;
        }
        if (cell == kForeignSign && !BlankOrEnd(i_ + 1)) {
            Sign(i_++);
            mode_ = Mode::Latin;
            capital_ = capitalWord_ = false;
            return;
        }
        if (cell == kForeignSign) {
            Show(i_++, "、");
            PunctuationBlanks(1);
            return;
        }
        if (cell == kFullStop && BlankOrEnd(i_ + 1)) {
            Show(i_++, "。");
            PunctuationBlanks(2);
            return;
        }
        if (cell == kQuote) {
            Show(i_++, quoteOpen_ ? "」" : "「");
            quoteOpen_ = !quoteOpen_;
            return;
        }
        if (auto group = Kana().Find(cells_, i_)) {
            ShowGroup(i_, group->second, group->first);
            i_ += std::size_t(group->second);
            return;
        }
        if (cell == kQuestion || cell == kExclamation) {
            Show(i_++, cell == kQuestion ? "？" : "！");
            PunctuationBlanks(1);
        } else if (cell == kMiddleDot) {
            Show(i_++, "・");
        } else {
            Sign(i_++);  // no character
        }
    }

    const BrailleCells& cells_;
    std::vector<CellReading> out_;
    std::size_t i_ = 0;
    Mode mode_ = Mode::Kana;
    bool capital_ = false;
    bool capitalWord_ = false;
    bool quoteOpen_ = false;
};

// The letters-and-digits reading: number mode, capitals and capital lock, the connector and
// the thousands point inside a number.
std::vector<CellReading> ReadAlphabet(const BrailleCells& cells) {
    std::vector<CellReading> out;
    out.reserve(cells.size());
    bool numberMode = false;
    bool capital = false;
    bool capitalLock = false;
    int capitalCount = 0;
    bool previousWasDot6 = false;
    const auto& table = Letters();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const BrailleCell code = cells[i];
        const bool nextIsDigit = i + 1 < cells.size() && IsDigitCell(cells[i + 1]);
        CellReading cell;
        if (numberMode && code == kConnector) {
            // The connector after a number: the number ends, the word goes on.
            numberMode = false;
            previousWasDot6 = false;
            capitalCount = 0;
            out.push_back(cell);
            continue;
        }
        if (numberMode && code == kThousandsPoint && nextIsDigit) {
            previousWasDot6 = false;
            capitalCount = 0;
            out.push_back({DecodedKind::Shown, ","});
            continue;
        }
        if (code == kBlankCell || code == C(36) || code == C(2356)) {
            numberMode = capital = capitalLock = false;
            previousWasDot6 = false;
            out.push_back({DecodedKind::Separator, {}});
            continue;
        }
        if (code == kCapitalSign) {
            if (!capitalLock && previousWasDot6) {
                capitalLock = true;
                capital = false;
            } else {
                capital = true;
            }
        } else if (code == C(56)) {
            numberMode = capital = capitalLock = false;
        } else if (code == kNumberSign) {
            numberMode = true;
        }
        previousWasDot6 = code == kCapitalSign;
        const char letter = table.letters[code];
        if (letter == 0) {
            capitalCount = 0;
            out.push_back(cell);
            continue;
        }
        if (capital && capitalCount >= 1) capital = false;
        char shown = (capital || capitalLock) ? char(letter - 'a' + 'A') : letter;
        if (capital) ++capitalCount;
        if (numberMode) {
            if (const char digit = table.digits[code]) {
                shown = digit;
            } else {
                numberMode = false;
            }
        }
        out.push_back({DecodedKind::Shown, std::string(1, shown)});
    }
    return out;
}

}  // namespace

std::vector<CellReading> ReadBrailleCells(const BrailleCells& cells, BrailleReading reading) {
    if (reading == BrailleReading::Alphabet) return ReadAlphabet(cells);
    return JapaneseReader(cells).Run();
}

std::string ReadCellsText(const std::vector<CellReading>& cells, BrailleReading reading) {
    std::string text;
    int separators = 0;
    for (const CellReading& cell : cells) {
        if (cell.kind == DecodedKind::Separator) {
            if (!text.empty()) ++separators;
        } else if (cell.kind == DecodedKind::Shown) {
            if (separators > 0) {
                text.append(reading == BrailleReading::Japanese ? std::size_t(separators) : 1u,
                            ' ');
            }
            separators = 0;
            text += cell.text;
        }
    }
    return text;
}

std::string ReadBrailleText(const BrailleCells& cells, BrailleReading reading) {
    return ReadCellsText(ReadBrailleCells(cells, reading), reading);
}

std::u32string FoldForReading(const std::string& utf8) {
    const QString text = ToHiragana(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))
                                        .normalized(QString::NormalizationForm_KC));
    std::u32string out;
    for (uint cp : text.toUcs4()) out += char32_t(cp);
    return out;
}

}  // namespace vixo
