// Tests of the rainbow ramp, near-zero snapping and the Python string texts.
#include "number_texts.h"
#include "picture_rules.h"
#include "run_command.h"
#include "scratch_directory.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One call of RainbowRamp: position k, interval I, the colour before the call and the colour
// expected after it; the colour before matters because a position past the four bands leaves it as
// it was.
struct RampCase {
    const char* name;
    int k;
    int I;
    ColourRGB before;
    ColourRGB expected;
};

const RampCase kRampCases[] = {
    {"start of the first band", 0, 10, {0.3, 0.3, 0.3}, {1, 0, 0}},
    {"start of the second band", 10, 10, {}, {1, 1, 0}},
    {"middle of the third band", 25, 10, {}, {0, 1, 0.5}},
    {"end of the fourth band", 39, 10, {}, {0, 0.1, 1}},
    {"past the last band keeps the colour", 40, 10, {0, 0.1, 1}, {0, 0.1, 1}},
    {"far past the last band keeps the colour", 1000, 10, {0.2, 0.4, 0.6}, {0.2, 0.4, 0.6}},
    {"first element past the bands stays red", 4, 1, {}, {1, 0, 0}},
    {"interval 0 is taken as 1", 2, 0, {}, {0, 1, 0}},
    {"negative interval is taken as 1", 1, -3, {}, {1, 1, 0}},
};

TEST(RainbowRamp, ColoursByBand) {
    for (const RampCase& c : kRampCases) {
        SCOPED_TRACE(c.name);
        ColourRGB colour = c.before;
        RainbowRamp(c.k, c.I, colour);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since for instance 1 - 0.9 is not
        // exactly 0.1.
        EXPECT_DOUBLE_EQ(colour.r, c.expected.r);
        EXPECT_DOUBLE_EQ(colour.g, c.expected.g);
        EXPECT_DOUBLE_EQ(colour.b, c.expected.b);
    }
}

TEST(RainbowRamp, FractionIsRemainderOverInterval) {
    ColourRGB colour;
    RainbowRamp(1, 7, colour);
    EXPECT_EQ(colour.g, 1.0 / 7.0);
    EXPECT_EQ(DefaultText(colour.g), "0.142857");
}

// A coordinate is cleared only when its magnitude is below 1e-05: -9e-06 and 6.12323e-17 become
// zero, while 1e-05 and -1e-05 stay. The cleared value is +0, so -9e-06 leaves no negative zero
// behind.
TEST(SnapNearZero, ClearsOnlyCoordinatesBelowTheTolerance) {
    std::vector<PointR3> v3{{-9e-06, 1e-05, 6.12323e-17}, {-1e-05, 2.0, -0.0}};
    SnapNearZero(v3);
    EXPECT_EQ(v3[0].x, 0.0);
    EXPECT_FALSE(std::signbit(v3[0].x));
    EXPECT_EQ(v3[0].y, 1e-05);
    EXPECT_EQ(v3[0].z, 0.0);
    EXPECT_EQ(v3[1].x, -1e-05);
    EXPECT_EQ(v3[1].y, 2.0);

    // The same rule for plane points; a NaN compares false with the tolerance and stays NaN, while
    // the -4e-06 next to it is still cleared.
    std::vector<PointR2> v2{{4e-06, -3.0}, {std::nan(""), -4e-06}};
    SnapNearZero(v2);
    EXPECT_EQ(v2[0].x, 0.0);
    EXPECT_EQ(v2[0].y, -3.0);
    EXPECT_TRUE(std::isnan(v2[1].x));
    EXPECT_EQ(v2[1].y, 0.0);
}

// in is a std::string so that a case can hold a NUL byte inside it; out is the text expected
// between the quotes of a Python literal.
struct PythonTextCase {
    const char* name;
    std::string in;
    const char* out;
};

const PythonTextCase kPythonTextCases[] = {
    {"ordinary stem", "2ptc_I_30_51", "2ptc_I_30_51"},
    {"empty", "", ""},
    {"single quote", "1abc_30'_40", "1abc_30\\'_40"},
    {"backslash", "a\\b", "a\\\\b"},
    {"double quote and blank unchanged", "a\" b", "a\" b"},
    {"newline and tab", "a\nb\tc", "a\\x0ab\\x09c"},
    {"NUL, unit separator and DEL", std::string("a\0b\x1f\x7f", 5), "a\\x00b\\x1f\\x7f"},
    {"UTF-8 letters unchanged", "\xc5\xbc\xc3\xb3\xc5\x82w", "\xc5\xbc\xc3\xb3\xc5\x82w"},
    {"longest UTF-8 forms unchanged", "\xef\xbf\xbd\xf4\x8f\xbf\xbf",
     "\xef\xbf\xbd\xf4\x8f\xbf\xbf"},
    {"Latin-1 letter", "caf\xe9_1_2", "caf\\udce9_1_2"},
    {"stray continuation, overlong and cut sequences", "\x80\xc0\xaf\xe2\x82",
     "\\udc80\\udcc0\\udcaf\\udce2\\udc82"},
    {"surrogate and above U+10FFFF", "\xed\xa0\x80\xf4\x90\x80\x80",
     "\\udced\\udca0\\udc80\\udcf4\\udc90\\udc80\\udc80"},
    {"valid sequence after a bad lead byte", "\xff\xc3\xa9", "\\udcff\xc3\xa9"},
    // Each malformed form of UTF-8 next to the well-formed sequences at its
    // bounds, as Python's decoder takes them: every byte of a malformed
    // sequence becomes its own escape, and the bytes after it are read anew.
    {"lone continuation bytes", "\xbf\x80x", "\\udcbf\\udc80x"},
    {"first and last two-byte forms", "\xc2\x80\xdf\xbf", "\xc2\x80\xdf\xbf"},
    {"overlong two-byte form", "\xc1\xbf", "\\udcc1\\udcbf"},
    {"two-byte form cut by a plain byte", "\xc3x", "\\udcc3x"},
    {"two-byte form cut by the end", "\xc3", "\\udcc3"},
    {"three-byte bounds around the surrogates", "\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf",
     "\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf"},
    {"overlong three-byte form", "\xe0\x9f\xbf", "\\udce0\\udc9f\\udcbf"},
    {"last surrogate", "\xed\xbf\xbf", "\\udced\\udcbf\\udcbf"},
    {"three-byte form cut by a plain byte", "\xe2\x82x", "\\udce2\\udc82x"},
    {"three-byte lead before a plain byte", "\xe2(\xa1", "\\udce2(\\udca1"},
    {"three-byte form cut by a new lead byte", "\xe2\x82\xc3\xa9", "\\udce2\\udc82\xc3\xa9"},
    {"first four-byte form", "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
    {"overlong four-byte form", "\xf0\x8f\xbf\xbf", "\\udcf0\\udc8f\\udcbf\\udcbf"},
    {"lead bytes above U+10FFFF", "\xf5\x80\x80\x80\xf8\x88\x80\x80\x80",
     "\\udcf5\\udc80\\udc80\\udc80\\udcf8\\udc88\\udc80\\udc80\\udc80"},
    {"four-byte form cut by a plain byte", "\xf0\x9f\x98x", "\\udcf0\\udc9f\\udc98x"},
    {"four-byte form cut by the end", "a\xf0\x9f\x98", "a\\udcf0\\udc9f\\udc98"},
};

TEST(PythonStringText, EscapesWhatEndsOrBreaksALiteral) {
    for (const PythonTextCase& c : kPythonTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PythonStringText(c.in), c.out);
    }
}

// Python itself reads every literal of the table as a string whose file
// name bytes (os.fsencode, as cairo opens the picture) are the name's own.
TEST(PythonStringText, PythonGivesTheNameBack) {
    // An empty path stops the test before any script is written.
    const ScratchDirectory dir("python_text");
    ASSERT_FALSE(dir.path().empty());
    const std::string script = dir.path() + "/check.py";
    {
        // Binary mode writes the literals byte for byte, so bytes above 0x7F reach Python exactly
        // as PythonStringText gave them.
        std::ofstream f(script, std::ios::binary);
        // check compares the bytes Python gives for the literal with the bytes spelled in hex,
        // counts each mismatch and prints the case that differs.
        f << "import os\nbad = 0\n"
             "def check(name, want, literal):\n"
             "    global bad\n"
             "    if os.fsencode(literal) != bytes.fromhex(want):\n"
             "        bad += 1\n"
             "        print('differs:', name, os.fsencode(literal))\n";
        // Each input byte is spelled as two hex digits and read back by bytes.fromhex, so the
        // expected bytes reach Python without passing through the escaping under test.
        constexpr char kHex[] = "0123456789abcdef";
        for (const PythonTextCase& c : kPythonTextCases) {
            std::string hex;
            for (const char ch : c.in) {
                // Through unsigned char a byte above 0x7F splits into high and low four bits in
                // 0..15, indexes that kHex can take.
                const unsigned char u = static_cast<unsigned char>(ch);
                hex += kHex[u >> 4];
                hex += kHex[u & 0x0f];
            }
            // The case name goes between single quotes unescaped, so a name must hold no single
            // quote or backslash; the third argument is the literal under test.
            f << "check('" << c.name << "', '" << hex << "', '" << PythonStringText(c.in) << "')\n";
        }
        // The last line gives the mismatch count, which the test expects to be 0.
        f << "print('bad', bad)\n";
    }
    // ShellQuote keeps the scratch path one shell word; the exit status and the exact output must
    // both match, so a script Python cannot parse fails on the status.
    const CommandResult r = RunCommand("/usr/bin/python3 " + ShellQuote(script));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "bad 0\n");
}

}  // namespace
