// Control bytes of names written as \xNN into line-read text.
#include "line_text.h"

bool IsControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

bool HasControlByte(const std::string& text) {
    for (const char c : text) {
        if (IsControlByte(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

void AppendHexEscape(std::string& out, unsigned char c) {
    // Because c is an unsigned char, c >> 4 and c & 0x0f both stay within 0..15. For example, 0x1b
    // becomes \x1b.
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0f];
}

std::string LineText(const std::string& name) {
    std::string text;
    // Each escaped byte takes four characters, so the reserve is a lower bound on the final
    // length.
    text.reserve(name.size());
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (IsControlByte(u)) {
            AppendHexEscape(text, u);
        } else {
            text += c;
        }
    }
    return text;
}
