// Reads a text buffer the way the file formats expect: whitespace between items carries no
// meaning, numbers are read like scanf's "%d", and a failed read leaves its target unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vixo {

inline bool IsScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }

    void SkipWhitespace() {
        while (pos_ < text_.size() && IsScanfSpace(text_[pos_])) ++pos_;
    }
    // The next non-whitespace byte; false at the end of the text.
    bool NextNonSpace(char& c) {
        SkipWhitespace();
        return NextChar(c);
    }
    // The next byte as it stands; false at the end of the text.
    bool NextChar(char& c) {
        if (pos_ >= text_.size()) return false;
        c = text_[pos_++];
        return true;
    }
    // Drops one character, a CR LF pair counting as one (a text-mode line end).
    void DropOneChar();
    // scanf "%d": skips whitespace, optional sign, at least one digit. Values beyond the int
    // range saturate. On failure nothing but the whitespace is consumed and value is unchanged.
    bool ReadInt(int& value);
    // Matches one literal byte right here (no whitespace skipped), as a scanf format literal.
    bool Expect(char c);
    // scanf "%s": a whitespace-delimited token; false when only whitespace remains.
    bool ReadToken(std::string& token);
    // The characters up to the next line end (CR or LF) or the end of the text; the line end
    // itself is left in place.
    std::string_view RestOfLine();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Cuts text to at most maxBytes without splitting a UTF-8 sequence.
void TruncateUtf8(std::string& text, std::size_t maxBytes);

}  // namespace vixo
