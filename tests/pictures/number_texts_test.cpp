// Tests of the number texts: the default and Mathematica forms, equal to a
// stream's for every double, and the buffered writing.
#include "number_texts.h"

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

}  // namespace
