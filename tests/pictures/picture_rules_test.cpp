// Tests of the rainbow ramp, near-zero snapping and the number and string texts.
#include "picture_rules.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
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

struct TextCase {
    double x;
    const char* defaultText;
    const char* mathText;
};

const TextCase kTextCases[] = {
    {1.0, "1", "1"},
    {0.5, "0.5", "0.5"},
    {-12.3456789, "-12.3457", "-12.3457"},
    {1.5e-05, "1.5e-05", "1.5*^-05"},
    {1e+06, "1e+06", "1*^+06"},
    {-4e-06, "-4e-06", "-4*^-06"},
    {1234567.0, "1.23457e+06", "1.23457*^+06"},
    {0.0001, "0.0001", "0.0001"},
    {std::numeric_limits<double>::infinity(), "inf", "inf"},
};

TEST(NumberText, DefaultAndMathematicaForms) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.defaultText);
        EXPECT_EQ(DefaultText(c.x), c.defaultText);
        EXPECT_EQ(MathText(c.x), c.mathText);
    }
}

// What a stream with the default format writes for x: the definition that
// DefaultText and WriteDefaultNumber must reproduce.
std::string StreamText(double x) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << x;
    return s.str();
}

double FromBits(std::uint64_t bits) {
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Values where the six-digit rounding, the choice between the fixed and the
// exponent form, or the sign is decided: powers of ten and the halfway
// points around them, both zeros, the extremes of the double range, the
// infinities and NaNs, then random bit patterns and random coordinates.
std::vector<double> NumberSamples() {
    std::vector<double> v = {0.0,
                             -0.0,
                             123456.5,
                             -123456.5,
                             100000.5,
                             999998.5,
                             0.0001,
                             0.00010000000000000002,
                             9.9999999999999991e-05,
                             1e-4 * 0.9999995,
                             0.1,
                             0.30000000000000004,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN(),
                             999999.5,
                             9999995.0,
                             0.00099999949999999,
                             1.0000005,
                             123456.5,
                             2.5e-05,
                             1e-05,
                             1e-04,
                             0.52,
                             0.6};
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (const double m : {1.0, 9.999995, 9.9999949999, 9.99999500001, 1.234565, 5.0}) {
            v.push_back(m * p);
            v.push_back(-m * p);
            v.push_back(std::nextafter(m * p, 0.0));
            v.push_back(std::nextafter(m * p, 2 * m * p));
        }
    }
    std::mt19937_64 random(20240611);
    for (int k = 0; k < 20000; ++k) {
        v.push_back(FromBits(random()));
    }
    std::uniform_real_distribution<double> coordinate(-200.0, 200.0);
    for (int k = 0; k < 20000; ++k) {
        v.push_back(coordinate(random));
    }
    // every decade around the range written without an exponent, and the
    // doubles next to the halfway points of the sixth digit
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<long> six(100000, 999999);
    for (int e = -6; e <= 7; ++e) {
        const double p = std::pow(10.0, e);
        for (int k = 0; k < 3000; ++k) {
            const double x = mantissa(random) * p;
            v.push_back(k % 2 == 0 ? x : -x);
        }
        for (int k = 0; k < 300; ++k) {
            const double half = (static_cast<double>(six(random)) + 0.5) * p / 1e5;
            v.push_back(half);
            v.push_back(std::nextafter(half, 0.0));
            v.push_back(std::nextafter(half, 1e300));
        }
        for (const double edge : {p, 0.99999949999 * p, 0.9999995 * p, 0.99999950001 * p}) {
            v.push_back(edge);
            v.push_back(std::nextafter(edge, 0.0));
            v.push_back(std::nextafter(edge, 1e300));
        }
    }
    return v;
}

TEST(NumberText, EqualsTheStreamForEveryDouble) {
    for (const double x : NumberSamples()) {
        const std::string expected = StreamText(x);
        ASSERT_EQ(DefaultText(x), expected) << std::hexfloat << x;
        std::ostringstream f;
        WriteDefaultNumber(f, x);
        ASSERT_EQ(f.str(), expected) << std::hexfloat << x;
    }
}

TEST(NumberText, WriteDefaultNumberKeepsAStreamsOwnFormat) {
    // A stream set to another format writes the number as it always would.
    std::ostringstream fixed;
    fixed.precision(2);
    fixed << std::fixed;
    WriteDefaultNumber(fixed, 3.14159);
    EXPECT_EQ(fixed.str(), "3.14");
    std::ostringstream wide;
    wide.width(6);
    WriteDefaultNumber(wide, 0.5);
    EXPECT_EQ(wide.str(), "   0.5");
    std::ostringstream shown;
    shown << std::showpos;
    WriteDefaultNumber(shown, 2.0);
    EXPECT_EQ(shown.str(), "+2");
    // A stream without a buffer takes nothing.
    std::ostream none(nullptr);
    WriteDefaultNumber(none, 1.0);
    EXPECT_TRUE(none.bad());
}

// A text buffer gives the characters of the stream insertions it stands for,
// past its own size, with a piece longer than it, and on a stream set to
// another format.
TEST(TextBuffer, WritesWhatTheStreamWould) {
    std::vector<double> numbers;
    for (int k = 0; k < 3000; ++k) {
        numbers.push_back(std::sin(k) * std::pow(10.0, k % 13 - 6));
    }
    const std::string longPiece(10000, 'x');
    for (const int precision : {6, 3}) {
        SCOPED_TRACE(precision);
        std::ostringstream direct;
        std::ostringstream buffered;
        direct.precision(precision);
        buffered.precision(precision);
        TextBuffer b;
        StartText(b, buffered);
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            direct << "(" << numbers[k] << ')' << 1.0;
            Put(b, "(");
            Put(b, numbers[k]);
            Put(b, ')');
            Put(b, 1.0);
            if (k == 1000) {
                direct << longPiece;
                Put(b, longPiece.c_str());
            }
        }
        Flush(b);
        EXPECT_EQ(buffered.str(), direct.str());
    }
}

TEST(NumberText, PointTextsJoinTheCoordinates) {
    const std::vector<PointR3> vp = {{1.5, -2.0, 1.5e-05}, {0.0, 1e+06, 0.25}};
    EXPECT_EQ(PointTexts(vp, " ", false),
              (std::vector<std::string>{"1.5 -2 1.5e-05", "0 1e+06 0.25"}));
    EXPECT_EQ(PointTexts(vp, ",", true),
              (std::vector<std::string>{"1.5,-2,1.5*^-05", "0,1*^+06,0.25"}));
    EXPECT_TRUE(PointTexts({}, ",", true).empty());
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
