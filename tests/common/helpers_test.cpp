// Tests of the tolerance comparisons, distances, centroids, vector algebra and
// numeric conversions.
#include "main_atan_zOgonem_Varen130715.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A quiet NaN fails every tolerance test below, so each comparison with it is expected to be
// false.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Cmp { Eq, Gt, Geq };

struct CompareCase {
    const char* name;
    Cmp op;
    double d1, d2;
    bool expected;
};

// Each row gives the comparison, its two operands and the expected result. The rows show that a
// difference of exactly 1e-05 is not within tolerance, while 9e-06 is.
const CompareCase kCompareCases[] = {
    {"Eq: 0 and EPS is strict", Cmp::Eq, 0.0, 1e-05, false},
    {"Eq: 0 and 9e-06", Cmp::Eq, 0.0, 9e-06, true},
    {"Eq: NaN", Cmp::Eq, kNaN, kNaN, false},
    {"Gt: 1e-05 over 0", Cmp::Gt, 1e-05, 0.0, true},
    {"Gt: equal values", Cmp::Gt, 0.0, 0.0, false},
    {"Gt: NaN", Cmp::Gt, kNaN, 0.0, false},
    {"Geq: equal values", Cmp::Geq, 0.0, 0.0, true},
    {"Geq: smaller by EPS", Cmp::Geq, 0.0, 1e-05, false},
    {"Geq: smaller by less than EPS", Cmp::Geq, -9e-06, 0.0, true},
    {"Geq: NaN", Cmp::Geq, 0.0, kNaN, false},
};

TEST(ToleranceComparisons, MatchTable) {
    for (const CompareCase& c : kCompareCases) {
        // Labels any failure with the row's name, since all rows run inside one test.
        SCOPED_TRACE(c.name);
        bool got = false;
        switch (c.op) {
        case Cmp::Eq:
            got = CompareEq(c.d1, c.d2);
            break;
        case Cmp::Gt:
            got = CompareGt(c.d1, c.d2);
            break;
        case Cmp::Geq:
            got = CompareGeq(c.d1, c.d2);
            break;
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(PointsR3Eq, EveryCoordinateWithinTolerance) {
    // Each coordinate is checked on its own. Here x and z are off by 9e-06 in opposite directions
    // and the points still match; in the next check, z off by 2e-05 breaks the match.
    EXPECT_TRUE(PointsR3Eq({1, 2, 3}, {1 + 9e-06, 2, 3 - 9e-06}));
    EXPECT_FALSE(PointsR3Eq({1, 2, 3}, {1, 2, 3 + 2e-05}));
    EXPECT_FALSE(PointsR3Eq({kNaN, 2, 3}, {kNaN, 2, 3}));
}

struct DistCase {
    const char* name;
    PointR3 a, b;
    double expected;
};

// Dist reports 0 below a threshold on the squared distance. 0.003 apart squares to 9e-06, which is
// under tolerance, so it reads as 0. 0.004 apart squares to 1.6e-05, which is over tolerance, so
// it reads as 0.004.
const DistCase kDistCases[] = {
    {"equal points", {1, 1, 1}, {1, 1, 1}, 0.0},
    {"0.003 apart reads as 0 (q = 9e-06)", {0, 0, 0}, {0.003, 0, 0}, 0.0},
    {"0.004 apart", {0, 0, 0}, {0, 0.004, 0}, 0.004},
    {"3-4-0 triangle", {0, 0, 0}, {3, 4, 0}, 5.0},
};

TEST(Dist, MatchesTable) {
    for (const DistCase& c : kDistCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Dist(c.a, c.b), c.expected);
    }
    // NaN is not caught by that threshold and passes through to the result.
    EXPECT_TRUE(std::isnan(Dist({kNaN, 0, 0}, {0, 0, 0})));
    EXPECT_EQ(DistR2({0, 0}, {0.003, 0}), 0.0);
    EXPECT_DOUBLE_EQ(DistR2({0, 0}, {3, 4}), 5.0);
}

TEST(Centroids, EmptyGivesOriginOnePointGivesItself) {
    const PointR3 c0 = CentreOfPoints_inChain({});
    EXPECT_EQ(c0.x, 0.0);
    EXPECT_EQ(c0.y, 0.0);
    EXPECT_EQ(c0.z, 0.0);
    // Only the coordinates of a chain entry enter the centroid; its number and string do not
    // change it.
    const PointR3 c1 = CentreOfPoints_inChain({{7, "ALA", {1.5, -2, 3}}});
    EXPECT_EQ(c1.x, 1.5);
    EXPECT_EQ(c1.y, -2.0);
    EXPECT_EQ(c1.z, 3.0);
    const PointR3 c2 = CentreOfPoints_inChain({{1, "", {0, 0, 0}}, {2, "", {2, 4, 6}}});
    EXPECT_EQ(c2.x, 1.0);
    EXPECT_EQ(c2.y, 2.0);
    EXPECT_EQ(c2.z, 3.0);
    const PointR2 p0 = CentreOfPointsR2({});
    EXPECT_EQ(p0.x, 0.0);
    EXPECT_EQ(p0.y, 0.0);
    const PointR2 p2 = CentreOfPointsR2({{1, 1}, {3, 5}});
    EXPECT_EQ(p2.x, 2.0);
    EXPECT_EQ(p2.y, 3.0);
}

TEST(VectorAlgebra, ProductsAndDeterminant) {
    const double ex[3] = {1, 0, 0};
    const double ey[3] = {0, 1, 0};
    const double ez[3] = {0, 0, 1};
    double v[3];
    VectorProduct(ex, ey, v);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 1.0);
    const double a[3] = {1, 2, 3};
    const double b[3] = {4, 5, 6};
    EXPECT_EQ(ScalarProduct(a, b), 32.0);
    EXPECT_EQ(Determinant(ex, ey, ez), 1.0);
    // Swapping the first two rows of the identity flips the determinant's sign.
    EXPECT_EQ(Determinant(ey, ex, ez), -1.0);
    // Two equal rows of small integers give exactly 0.
    EXPECT_EQ(Determinant(a, b, a), 0.0);
    const double c[3] = {7, 8, 10};
    EXPECT_EQ(Determinant(a, b, c), -3.0);  // a . (b x c) = 1*2 + 2*2 + 3*(-3)
}

TEST(InverseMatrix, GivesTransposeOfInverse) {
    // Rows (1,2,0), (0,1,0), (0,0,1): the inverse is (1,-2,0), (0,1,0), (0,0,1),
    // and the cofactor matrix over the determinant is its transpose.
    const double m[3][3] = {{1, 2, 0}, {0, 1, 0}, {0, 0, 1}};
    double r[3][3];
    // The return value is 0 here and also for the singular matrix below. Only the non-finite
    // entries show that the matrix had no inverse.
    EXPECT_EQ(InverseMatrix(m, r), 0);
    // The expected result is the inverse transposed: r[i][j] holds the inverse's entry [j][i], so
    // the -2 lands at [1][0].
    const double expected[3][3] = {{1, 0, 0}, {-2, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(r[i][j], expected[i][j]) << i << "," << j;
        }
    }
    const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    InverseMatrix(id, r);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(r[i][j], id[i][j]);
        }
    }
    const double singular[3][3] = {{1, 2, 3}, {2, 4, 6}, {0, 0, 1}};
    EXPECT_EQ(InverseMatrix(singular, r), 0);
    bool any_non_finite = false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            any_non_finite = any_non_finite || !std::isfinite(r[i][j]);
        }
    }
    EXPECT_TRUE(any_non_finite);
}

// Truncation goes toward zero. 2147483647.9 truncates to INT_MAX, and -2147483648.9 truncates to
// INT_MIN, which is still in range. Anything past int range, and also NaN and infinity, gives
// INT_MIN.
TEST(DoubleToInt, TruncatesOrGivesIntMin) {
    EXPECT_EQ(DoubleToInt(12.7), 12);
    EXPECT_EQ(DoubleToInt(-12.7), -12);
    EXPECT_EQ(DoubleToInt(2147483647.9), INT_MAX);
    EXPECT_EQ(DoubleToInt(-2147483648.9), INT_MIN);
    EXPECT_EQ(DoubleToInt(2147483648.0), INT_MIN);
    EXPECT_EQ(DoubleToInt(1e300), INT_MIN);
    EXPECT_EQ(DoubleToInt(-1e300), INT_MIN);
    EXPECT_EQ(DoubleToInt(kNaN), INT_MIN);
    EXPECT_EQ(DoubleToInt(std::numeric_limits<double>::infinity()), INT_MIN);
}

// 2^31 wraps to INT_MIN, 2^32 + 7 wraps to 7, and 2^32 - 1 wraps to -1.
TEST(WrapToInt, ReducesModulo2To32) {
    EXPECT_EQ(WrapToInt(5), 5);
    EXPECT_EQ(WrapToInt(-5), -5);
    EXPECT_EQ(WrapToInt(2147483648L), INT_MIN);
    EXPECT_EQ(WrapToInt(4294967296L + 7), 7);
    EXPECT_EQ(WrapToInt(4294967295L), -1);
}

}  // namespace
