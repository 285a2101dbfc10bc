// Tolerance comparisons, distances, centroids, 3x3 vector algebra and safe
// numeric conversions.
#include "main_atan_zOgonem_Varen130715.h"

#include <climits>
#include <cmath>
#include <cstdint>

// NaN on either side makes the difference NaN, and NaN < EPS is false.
bool CompareEq(double d1, double d2) {
    return std::fabs(d1 - d2) < EPS;
}

// Example: CompareGt(1.00002, 1.0) is true but CompareGt(1.000001, 1.0) is false, since the margin
// must reach EPS.
bool CompareGt(double d1, double d2) {
    return d1 >= d2 + EPS;
}

bool CompareGeq(double d1, double d2) {
    return d1 > d2 - EPS;
}

bool PointsR3Eq(PointR3 A, PointR3 B) {
    return CompareEq(A.x, B.x) && CompareEq(A.y, B.y) && CompareEq(A.z, B.z);
}

double Dist(PointR3 A, PointR3 B) {
    const double dx = A.x - B.x;
    const double dy = A.y - B.y;
    const double dz = A.z - B.z;
    // The fixed grouping means callers comparing results get the same rounding each time. With dx
    // = 0.003 and dy = dz = 0, q = 9e-6 is below EPS, so points closer than about 0.00316 read as
    // distance 0.
    const double q = (dx * dx + dy * dy) + dz * dz;
    // The tolerance applies to the squared length: 0 > q - EPS.
    if (CompareGeq(0.0, q)) {
        return 0.0;
    }
    return std::sqrt(q);
}

double DistR2(PointR2 A, PointR2 B) {
    const double dx = A.x - B.x;
    const double dy = A.y - B.y;
    const double q = dx * dx + dy * dy;
    if (CompareGeq(0.0, q)) {
        return 0.0;
    }
    return std::sqrt(q);
}

PointR3 CentreOfPoints_inChain(const std::vector<ChainAtom>& chain) {
    PointR3 c{0.0, 0.0, 0.0};
    // The empty case returns before the division, so n below is never 0.
    if (chain.empty()) {
        return c;
    }
    for (const ChainAtom& a : chain) {
        c.x += a.A.x;
        c.y += a.A.y;
        c.z += a.A.z;
    }
    const double n = static_cast<double>(chain.size());
    c.x /= n;
    c.y /= n;
    c.z /= n;
    return c;
}

PointR2 CentreOfPointsR2(const std::vector<PointR2>& vp2) {
    PointR2 c{0.0, 0.0};
    if (vp2.empty()) {
        return c;
    }
    for (const PointR2& p : vp2) {
        c.x += p.x;
        c.y += p.y;
    }
    const double n = static_cast<double>(vp2.size());
    c.x /= n;
    c.y /= n;
    return c;
}

double ScalarProduct(const double vec1[3], const double vec2[3]) {
    return (vec1[0] * vec2[0] + vec1[1] * vec2[1]) + vec1[2] * vec2[2];
}

void VectorProduct(const double vec1[3], const double vec2[3], double v[3]) {
    // Each output component is written from the inputs only. For example, (1,0,0) x (0,1,0) gives
    // (0,0,1).
    v[0] = vec1[1] * vec2[2] - vec1[2] * vec2[1];
    v[1] = vec1[2] * vec2[0] - vec1[0] * vec2[2];
    v[2] = vec1[0] * vec2[1] - vec1[1] * vec2[0];
}

double Determinant(const double vec1[3], const double vec2[3], const double vec3[3]) {
    // grouping fixed: each product left to right, each bracket summed left to right
    const double plus =
        (vec1[0] * vec2[1] * vec3[2] + vec2[0] * vec3[1] * vec1[2]) + vec3[0] * vec1[1] * vec2[2];
    const double minus =
        (vec1[2] * vec2[1] * vec3[0] + vec2[2] * vec3[1] * vec1[0]) + vec1[1] * vec3[2] * vec2[0];
    return plus - minus;
}

int InverseMatrix(const double M1[3][3], double M2[3][3]) {
    // The determinant is computed once here and passed to the three-argument overload.
    return InverseMatrix(M1, Determinant(M1[0], M1[1], M1[2]), M2);
}

int InverseMatrix(const double M1[3][3], double det, double M2[3][3]) {
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The cyclic indices carry the cofactor's sign.
            M2[i][j] = (M1[i1][j1] * M1[i2][j2] - M1[i1][j2] * M1[i2][j1]) / det;
        }
    }
    return 0;
}

int DoubleToInt(double d) {
    // Both bounds are exact doubles; NaN fails both tests.
    if (d > -2147483649.0 && d < 2147483648.0) {
        return static_cast<int>(d);
    }
    return INT_MIN;
}

int WrapToInt(long v) {
    // The conversion to unsigned long is modulo, so low holds the lowest 32 bits. For example, v =
    // 2^32 + 5 gives 5, v = 2^31 gives -2147483648, and v = -1 gives -1.
    const std::uint32_t low = static_cast<std::uint32_t>(static_cast<unsigned long>(v));
    if (low <= static_cast<std::uint32_t>(INT_MAX)) {
        return static_cast<int>(low);
    }
    return static_cast<int>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}
