#include "TextScanner.h"

#include <climits>

namespace vixo {

void TextScanner::DropOneChar() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
}

bool TextScanner::ReadInt(int& value) {
    SkipWhitespace();
    std::size_t p = pos_;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '-' || text_[p] == '+')) {
        negative = text_[p] == '-';
        ++p;
    }
    if (p >= text_.size() || text_[p] < '0' || text_[p] > '9') return false;
    long long magnitude = 0;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text_[p] - '0');
        ++p;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX) signedValue = INT_MAX;
    if (signedValue < INT_MIN) signedValue = INT_MIN;
    value = static_cast<int>(signedValue);
    pos_ = p;
    return true;
}

bool TextScanner::Expect(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

bool TextScanner::ReadToken(std::string& token) {
    SkipWhitespace();
    if (pos_ >= text_.size()) return false;
    std::size_t start = pos_;
    while (pos_ < text_.size() && !IsScanfSpace(text_[pos_])) ++pos_;
    token.assign(text_.substr(start, pos_ - start));
    return true;
}

std::string_view TextScanner::RestOfLine() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    return text_.substr(start, pos_ - start);
}

void TruncateUtf8(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return;
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

}  // namespace vixo
