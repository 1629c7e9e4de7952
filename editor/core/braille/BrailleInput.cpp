#include "BrailleInput.h"

#include <QList>
#include <QString>
#include <array>

namespace vixo {

namespace {

// Half-width forms of the katakana U+30A1 (ァ) .. U+30FA (ヺ), as half-width code points.
// Kana without a half-width form of their own take the nearest one (ヰ -> ｲ, ヵ -> ｶ).
// clang-format off
constexpr std::array<std::u16string_view, 0x30FA - 0x30A1 + 1> kKatakana = {
    u"ｧ",  u"ｱ",  u"ｨ",  u"ｲ",  u"ｩ",  u"ｳ",  u"ｪ",  u"ｴ",  u"ｫ",  u"ｵ",   // ァ..オ
    u"ｶ",  u"ｶﾞ", u"ｷ",  u"ｷﾞ", u"ｸ",  u"ｸﾞ", u"ｹ",  u"ｹﾞ", u"ｺ",  u"ｺﾞ",  // カ..ゴ
    u"ｻ",  u"ｻﾞ", u"ｼ",  u"ｼﾞ", u"ｽ",  u"ｽﾞ", u"ｾ",  u"ｾﾞ", u"ｿ",  u"ｿﾞ",  // サ..ゾ
    u"ﾀ",  u"ﾀﾞ", u"ﾁ",  u"ﾁﾞ", u"ｯ",  u"ﾂ",  u"ﾂﾞ", u"ﾃ",  u"ﾃﾞ", u"ﾄ",   // タ..ト
    u"ﾄﾞ", u"ﾅ",  u"ﾆ",  u"ﾇ",  u"ﾈ",  u"ﾉ",  u"ﾊ",  u"ﾊﾞ", u"ﾊﾟ", u"ﾋ",   // ド..ヒ
    u"ﾋﾞ", u"ﾋﾟ", u"ﾌ",  u"ﾌﾞ", u"ﾌﾟ", u"ﾍ",  u"ﾍﾞ", u"ﾍﾟ", u"ﾎ",  u"ﾎﾞ",  // ビ..ボ
    u"ﾎﾟ", u"ﾏ",  u"ﾐ",  u"ﾑ",  u"ﾒ",  u"ﾓ",  u"ｬ",  u"ﾔ",  u"ｭ",  u"ﾕ",   // ポ..ユ
    u"ｮ",  u"ﾖ",  u"ﾗ",  u"ﾘ",  u"ﾙ",  u"ﾚ",  u"ﾛ",  u"ﾜ",  u"ﾜ",  u"ｲ",   // ョ..ヰ
    u"ｴ",  u"ｦ",  u"ﾝ",  u"ｳﾞ", u"ｶ",  u"ｹ",  u"ﾜﾞ", u"ｲﾞ", u"ｴﾞ", u"ｦﾞ",  // ヱ..ヺ
};
// clang-format on

void AppendHalfWidth(std::string& out, char32_t halfWidth) {
    out += char(static_cast<unsigned char>(halfWidth - 0xFEC0));
}

void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp >= 0xFF01 && cp <= 0xFF5E) {  // full-width ASCII
        out += char(cp - 0xFEE0);
    } else if (cp == 0x3000) {
        out += ' ';
    } else if (cp == 0x00A5 || cp == 0xFFE5) {
        out += '\\';
    } else if (cp >= 0xFF61 && cp <= 0xFF9F) {  // already half-width
        AppendHalfWidth(out, cp);
    } else if ((cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x30A1 && cp <= 0x30FA)) {
        const char32_t katakana = cp < 0x30A1 ? cp + 0x60 : cp;
        for (char16_t half : kKatakana[katakana - 0x30A1]) AppendHalfWidth(out, half);
    } else {
        switch (cp) {
            case 0x3001:
                AppendHalfWidth(out, u'､');
                break;
            case 0x3002:
                AppendHalfWidth(out, u'｡');
                break;
            case 0x300C:
                AppendHalfWidth(out, u'｢');
                break;
            case 0x300D:
                AppendHalfWidth(out, u'｣');
                break;
            case 0x30FB:
                AppendHalfWidth(out, u'･');
                break;
            case 0x30FC:
                AppendHalfWidth(out, u'ｰ');
                break;
            case 0x3099:  // combining voiced mark
            case 0x309B:
                AppendHalfWidth(out, u'ﾞ');
                break;
            case 0x309A:  // combining semi-voiced mark
            case 0x309C:
                AppendHalfWidth(out, u'ﾟ');
                break;
            // What an input method in full-width mode gives for ' " - ~.
            case 0x2018:
            case 0x2019:
                out += '\'';
                break;
            case 0x201C:
            case 0x201D:
                out += '"';
                break;
            case 0x2212:
                out += '-';
                break;
            case 0x301C:
                out += '~';
                break;
            default:
                break;  // no single-byte form
        }
    }
}

}  // namespace

std::string BrailleInputBytes(QStringView text) {
    std::string out;
    out.reserve(std::size_t(text.size()) * 2);
    const QList<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) AppendCodePoint(out, char32_t(cp));
    return out;
}

std::string BrailleInputBytesFromUtf8(std::string_view utf8) {
    return BrailleInputBytes(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

}  // namespace vixo
