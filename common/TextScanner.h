// Reads text the way the file formats expect: whitespace between items carries no meaning,
// numbers are read like scanf's "%d", and a failed read leaves its target unchanged. The text
// is either a buffer in memory or a stream of chunks (a file), so that reading a file of any
// size takes the same small amount of memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vixo {

inline bool IsScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where a streaming scanner gets its bytes.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to capacity bytes; 0 at the end (or on a failure the source remembers).
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}
    explicit TextScanner(ByteSource& source) : source_(&source) {}

    bool AtEnd() { return !Available(0); }

    void SkipWhitespace() {
        while (Available(0) && IsScanfSpace(text_[pos_])) ++pos_;
    }
    // The next non-whitespace byte; false at the end of the text.
    bool NextNonSpace(char& c) {
        SkipWhitespace();
        return NextChar(c);
    }
    // The next byte as it stands; false at the end of the text.
    bool NextChar(char& c) {
        if (!Available(0)) return false;
        c = text_[pos_++];
        return true;
    }
    // The next byte without taking it; false at the end of the text.
    bool Peek(char& c) {
        if (!Available(0)) return false;
        c = text_[pos_];
        return true;
    }
    // Drops one character, a CR LF pair counting as one (a text-mode line end).
    void DropOneChar();
    // scanf "%d": skips whitespace, optional sign, at least one digit. Values beyond the int
    // range saturate. On failure nothing but the whitespace is consumed and value is unchanged.
    bool ReadInt(int& value);
    // Matches one literal byte right here (no whitespace skipped), as a scanf format literal.
    bool Expect(char c);
    // scanf "%s": a whitespace-delimited token, of which the first maxBytes are kept (the rest
    // is read and dropped); false when only whitespace remains.
    bool ReadToken(std::string& token, std::size_t maxBytes = std::string::npos);
    // The characters up to the next line end (CR, LF or CR LF, which is taken away too), of
    // which the first maxBytes are kept; false at the end of the text.
    bool ReadLine(std::string& line, std::size_t maxBytes = std::string::npos);

private:
    // True when the byte at pos_ + ahead is there, pulling the next chunk when needed.
    bool Available(std::size_t ahead) { return pos_ + ahead < text_.size() || Refill(ahead); }
    bool Refill(std::size_t ahead);

    std::string_view text_;
    std::size_t pos_ = 0;
    ByteSource* source_ = nullptr;
    std::string buffer_;  // the chunks of a source; text_ looks into it
};

// Cuts text to at most maxBytes without splitting a UTF-8 sequence.
void TruncateUtf8(std::string& text, std::size_t maxBytes);

}  // namespace vixo
