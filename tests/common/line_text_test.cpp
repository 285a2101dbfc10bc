// Tests of the escaping of names in line-read text.
#include "line_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct LineTextCase {
    const char* name;
    // A std::string, not a C string, so the NUL row can keep its embedded zero byte by being built
    // with an explicit length of 3.
    std::string in;
    const char* out;
};

// Each row pairs an input with its expected text: bytes below 0x20 and byte 0x7f become a
// backslash, x and two lowercase hex digits, while every other byte passes unchanged, including
// backslash, quotes and bytes above 0x7f.
const LineTextCase kLineTextCases[] = {
    {"plain stem", "2ptc_I_30_51", "2ptc_I_30_51"},
    {"empty", "", ""},
    {"line end", "tr\nx.txt", "tr\\x0ax.txt"},
    {"carriage return", "a\rb", "a\\x0db"},
    {"tab", "a\tb", "a\\x09b"},
    {"start of heading", "\x01x", "\\x01x"},
    {"terminal escape sequence", "\x1b[31mred", "\\x1b[31mred"},
    {"DEL", "a\x7f", "a\\x7f"},
    {"NUL and unit separator", std::string("a\0\x1f", 3), "a\\x00\\x1f"},
    {"blank, backslash and quotes as they are", "a b\\c'\"", "a b\\c'\""},
    {"UTF-8 as it is", "bia\xc5\x82ko_\xce\xb6", "bia\xc5\x82ko_\xce\xb6"},
    {"Latin-1 and other high bytes as they are", "caf\xe9\x80\xff", "caf\xe9\x80\xff"},
};

TEST(LineText, EscapesControlBytesOnly) {
    for (const LineTextCase& c : kLineTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineText(c.in), c.out);
        // HasControlByte must be true exactly when escaping changed the text, so the unchanged
        // rows also check its false answer.
        EXPECT_EQ(HasControlByte(c.in), c.in != c.out);
    }
}

}  // namespace
