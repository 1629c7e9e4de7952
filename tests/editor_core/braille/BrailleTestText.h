// Test texts written in UTF-8 with half-width katakana standing for the single bytes
// 0xA1..0xDF of the braille input; converted here without the input conversion under test.
#pragma once

#include <QString>
#include <string>

namespace vixo::test {

inline std::string SingleByte(const char* utf8) {
    std::string bytes;
    for (QChar ch : QString::fromUtf8(utf8)) {
        const char16_t u = ch.unicode();
        if (u >= 0xFF61 && u <= 0xFF9F) {
            bytes += char(static_cast<unsigned char>(u - 0xFEC0));
        } else {
            bytes += char(u);  // ASCII
        }
    }
    return bytes;
}

}  // namespace vixo::test
