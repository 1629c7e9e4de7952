/*
 * Streams text through one growing buffer. A scanner built on a ByteSource keeps the unread tail
 * of the data in buffer_ and appends chunks to it when a look ahead needs them. text_ views that
 * buffer and pos_ indexes into it. Every method reads bytes through Available, so refilling stays
 * hidden from the parsing code. A scanner over text in memory has no source and never refills.
 */
#include "TextScanner.h"

#include <climits>

namespace vixo {

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;
}

bool TextScanner::Refill(std::size_t ahead) {
    if (!source_) return false;
    // The unread bytes move to the front, so that a look ahead may span two chunks.
    buffer_.erase(0, pos_);
    pos_ = 0;
    // The byte at index ahead exists only once the size exceeds ahead, hence the test with <=.
    while (buffer_.size() <= ahead) {
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + kChunkSize);
        const std::size_t got = source_->Read(buffer_.data() + kept, kChunkSize);
        buffer_.resize(kept + got);
        if (got == 0) {
            // Dropping the source at its end, or after a failure, stops every later Available call
            // from reading again.
            source_ = nullptr;
            break;
        }
    }
    // Resizing may move the storage, so the view is rebound every time.
    text_ = buffer_;
    return ahead < text_.size();
}

void TextScanner::DropOneChar() {
    char c;
    if (!NextChar(c)) return;
    // A CR followed by LF is dropped as one character; a lone CR is dropped by itself.
    if (c == '\r' && Available(0) && text_[pos_] == '\n') ++pos_;
}

bool TextScanner::ReadInt(int& value) {
    SkipWhitespace();
    std::size_t ahead = 0;
    bool negative = false;
    // The sign is only looked at here, not taken, so without a following digit the position stays
    // just past the whitespace.
    if (Available(0) && (text_[pos_] == '-' || text_[pos_] == '+')) {
        negative = text_[pos_] == '-';
        ahead = 1;
    }
    if (!Available(ahead) || text_[pos_ + ahead] < '0' || text_[pos_ + ahead] > '9') return false;
    pos_ += ahead;
    long long magnitude = 0;
    while (Available(0) && text_[pos_] >= '0' && text_[pos_] <= '9') {
        // Accumulation stops once the value is past INT_MAX, which keeps it within long long, but
        // the remaining digits are still consumed.
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text_[pos_] - '0');
        ++pos_;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    // For example, "-2147483649" gives a magnitude of 2147483649 and is clamped to INT_MIN.
    if (signedValue > INT_MAX) signedValue = INT_MAX;
    if (signedValue < INT_MIN) signedValue = INT_MIN;
    value = static_cast<int>(signedValue);
    return true;
}

bool TextScanner::Expect(char c) {
    if (Available(0) && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

bool TextScanner::ReadToken(std::string& token, std::size_t maxBytes) {
    SkipWhitespace();
    if (!Available(0)) return false;
    token.clear();
    while (Available(0) && !IsScanfSpace(text_[pos_])) {
        // Bytes beyond maxBytes are consumed but not kept.
        if (token.size() < maxBytes) token.push_back(text_[pos_]);
        ++pos_;
    }
    return true;
}

bool TextScanner::ReadLine(std::string& line, std::size_t maxBytes) {
    // False only when no byte remains, so a bare line end gives true with an empty line.
    if (!Available(0)) return false;
    line.clear();
    char c;
    while (NextChar(c)) {
        if (c == '\n') break;
        if (c == '\r') {
            Expect('\n');
            break;
        }
        if (line.size() < maxBytes) line.push_back(c);
    }
    return true;
}

void TruncateUtf8(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return;
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

}  // namespace vixo
