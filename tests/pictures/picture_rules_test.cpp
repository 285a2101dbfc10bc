// Tests of the rainbow ramp, near-zero snapping and the Python string texts.
#include "number_texts.h"
#include "picture_rules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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

TEST(SnapNearZero, ClearsOnlyCoordinatesBelowTheTolerance) {
    std::vector<PointR3> v3{{-9e-06, 1e-05, 6.12323e-17}, {-1e-05, 2.0, -0.0}};
    SnapNearZero(v3);
    EXPECT_EQ(v3[0].x, 0.0);
    EXPECT_FALSE(std::signbit(v3[0].x));
    EXPECT_EQ(v3[0].y, 1e-05);
    EXPECT_EQ(v3[0].z, 0.0);
    EXPECT_EQ(v3[1].x, -1e-05);
    EXPECT_EQ(v3[1].y, 2.0);

    std::vector<PointR2> v2{{4e-06, -3.0}, {std::nan(""), -4e-06}};
    SnapNearZero(v2);
    EXPECT_EQ(v2[0].x, 0.0);
    EXPECT_EQ(v2[0].y, -3.0);
    EXPECT_TRUE(std::isnan(v2[1].x));
    EXPECT_EQ(v2[1].y, 0.0);
}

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
};

TEST(PythonStringText, EscapesWhatEndsOrBreaksALiteral) {
    for (const PythonTextCase& c : kPythonTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PythonStringText(c.in), c.out);
    }
}

}  // namespace
