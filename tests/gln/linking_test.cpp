// Tests of the segment linking number and its vector operations.
#include "GLN.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Loop = std::vector<PointR3>;

// Sum over every segment pair of two closed polygons.
double LinkingOfClosedLoops(const Loop& A, const Loop& B) {
    double sum = 0.0;
    for (std::size_t i = 0; i < A.size(); ++i) {
        for (std::size_t k = 0; k < B.size(); ++k) {
            sum += linking_oneSegment(A[i], A[(i + 1) % A.size()], B[k], B[(k + 1) % B.size()]);
        }
    }
    return sum;
}

Loop Mirrored(Loop L) {
    for (PointR3& p : L) {
        p.z = -p.z;
    }
    return L;
}

Loop Shifted(Loop L, double dx) {
    for (PointR3& p : L) {
        p.x += dx;
    }
    return L;
}

// Square A in the xy-plane, counter-clockwise seen from +z (right-hand
// normal +z). Square B in the xz-plane passes through A's disc at the origin
// going in +z and returns outside A at x = 2: B pierces A's spanning disc
// once along its normal, so the pair is the right-handed Hopf link, linking
// number +1 whatever formula computes it.
const Loop kSquareA{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
const Loop kSquareB{{0, 0, -1}, {0, 0, 1}, {2, 0, 1}, {2, 0, -1}};

TEST(LinkingOneSegment, HopfLinkOfTwoSquares) {
    // Slack: rounding of 16 arcsine sums.
    EXPECT_NEAR(LinkingOfClosedLoops(kSquareA, kSquareB), 1.0, 1e-12);
    EXPECT_NEAR(LinkingOfClosedLoops(Mirrored(kSquareA), Mirrored(kSquareB)), -1.0, 1e-12);
    EXPECT_NEAR(LinkingOfClosedLoops(kSquareA, Shifted(kSquareB, 3.0)), 0.0, 1e-12);
    // The linking number is symmetric in the two loops.
    EXPECT_NEAR(LinkingOfClosedLoops(kSquareB, kSquareA), 1.0, 1e-12);
}

TEST(LinkingOneSegment, PerpendicularPairAtUnitDistance) {
    // Perpendicular segments of half-lengths a = b = 1 at distance d = 1 see
    // each other under the solid angle 4 asin(ab / sqrt((a^2+d^2)(b^2+d^2)))
    // = 4 asin(1/2) = 2 pi / 3, so |Lk| = 1/6. The Gauss integrand
    // (r1 - r2) . (dr1 x dr2) = (t, -s, -1) . (0, 0, 1) is negative.
    const PointR3 A1{-1, 0, 0}, A2{1, 0, 0}, B1{0, -1, 1}, B2{0, 1, 1};
    EXPECT_NEAR(linking_oneSegment(A1, A2, B1, B2), -1.0 / 6.0, 1e-15);
    EXPECT_NEAR(linking_oneSegment(A2, A1, B1, B2), 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(linking_oneSegment(A1, A2, B2, B1), 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(linking_oneSegment(B1, B2, A1, A2), -1.0 / 6.0, 1e-15);
}

struct ZeroCase {
    const char* name;
    PointR3 A1, A2, B1, B2;
};

const ZeroCase kZeroCases[] = {
    {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 1, 1}},
    {"collinear", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
    {"coplanar, crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}},
    {"degenerate A", {1, 2, 3}, {1, 2, 3}, {0, -1, 1}, {0, 1, 1}},
    {"degenerate B", {-1, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 1}},
    {"shared end A1 = B1", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}},
    {"shared end A2 = B2", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 0}},
};

TEST(LinkingOneSegment, FlatAndDegeneratePairsGiveExactlyZero) {
    for (const ZeroCase& c : kZeroCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linking_oneSegment(c.A1, c.A2, c.B1, c.B2), 0.0);
    }
}

double TripleProduct(PointR3 A1, PointR3 A2, PointR3 B1, PointR3 B2) {
    const double f[3] = {B2.x - B1.x, B2.y - B1.y, B2.z - B1.z};
    const double h[3] = {A2.x - A1.x, A2.y - A1.y, A2.z - A1.z};
    const double a[3] = {B1.x - A1.x, B1.y - A1.y, B1.z - A1.z};
    double s[3];
    GVectorProduct(f, h, s);
    return GScalarProduct(s, a);
}

// Long segments that share an end point: their triple product is zero only
// up to rounding, here beyond CHOP_EPS, and the solid angle of the remaining
// two faces would read +-1/8. Sharing an end point means lying in one plane.
TEST(LinkingOneSegment, LongSegmentsSharingAnEndGiveExactlyZero) {
    const PointR3 P{123.456, -78.9, 45.67}, Q{0.1234, 99.87, -12.3}, R{-150.2, 33.3, 88.8};
    ASSERT_GE(std::fabs(TripleProduct(P, Q, Q, R)), CHOP_EPS);  // the fixture reaches the fault
    EXPECT_EQ(linking_oneSegment(P, Q, Q, R), 0.0);             // A2 = B1
    EXPECT_EQ(linking_oneSegment(Q, P, Q, R), 0.0);             // A1 = B1
    EXPECT_EQ(linking_oneSegment(Q, P, R, Q), 0.0);  // A1 = B2, as where tail 2 leaves the loop
    EXPECT_EQ(linking_oneSegment(P, Q, R, Q), 0.0);  // A2 = B2
}

TEST(LinkingOneSegment, StaysWithinHalfAndIsSymmetric) {
    // A spread of pairs, near and far, on a fixed grid of offsets.
    for (int k = 0; k < 200; ++k) {
        SCOPED_TRACE(k);
        const double t = k * 0.37;
        const PointR3 A1{std::sin(t), std::cos(2 * t), 0.3 * t - 20},
            A2{std::cos(3 * t), 2 * std::sin(t), 0.1 * k - 9},
            B1{0.5 * std::sin(5 * t), std::cos(t) - 1, 1.5},
            B2{2 * std::cos(t), std::sin(7 * t), -0.5 - 0.01 * k};
        const double v = linking_oneSegment(A1, A2, B1, B2);
        EXPECT_LE(std::fabs(v), 0.5);
        EXPECT_NEAR(linking_oneSegment(B1, B2, A1, A2), v, 1e-14);
        EXPECT_NEAR(linking_oneSegment(A2, A1, B1, B2), -v, 1e-14);
        EXPECT_NEAR(linking_oneSegment(A1, A2, B2, B1), -v, 1e-14);
    }
}

TEST(GVectorOperations, ProductsAndDistance) {
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, u[3] = {1, 2, 3}, w[3] = {4, 5, 6};
    double v[3];
    EXPECT_EQ(GVectorProduct(x, y, v), 0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 1.0);
    GVectorProduct(u, w, v);  // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4)
    EXPECT_EQ(v[0], -3.0);
    EXPECT_EQ(v[1], 6.0);
    EXPECT_EQ(v[2], -3.0);
    EXPECT_EQ(GScalarProduct(u, w), 32.0);

    const double a[3] = {3, 0, 0}, b[3] = {0, 0, 4};
    EXPECT_EQ(GNormalizedVectorProduct(a, b, v), 0);  // a x b = (0, -12, 0)
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], -1.0);
    EXPECT_EQ(v[2], 0.0);
    // A cross product of length 9e-06 (below EPS) gives the zero vector;
    // one of length 2e-05 is normalised, though its square is below EPS.
    const double tiny[3] = {0, 9e-06, 0}, small[3] = {0, 2e-05, 0};
    GNormalizedVectorProduct(x, tiny, v);
    EXPECT_EQ(v[2], 0.0);
    GNormalizedVectorProduct(x, small, v);
    EXPECT_EQ(v[2], 1.0);

    EXPECT_EQ(GDist({0, 0, 0}, {3, 4, 0}), 5.0);
    EXPECT_EQ(GDist({0, 0, 0}, {0.003, 0, 0}), 0.0);  // squared 9e-06 < EPS
    EXPECT_EQ(GDist({0, 0, 0}, {0, 0, 0.004}), 0.004);
}

}  // namespace
