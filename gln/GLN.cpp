// The Gauss linking number of two straight segments in closed form, with the
// small vector operations it is built from.
#include "GLN.h"

#include <cmath>

namespace {

// 4*pi as a double: the full solid angle.
constexpr double FOUR_PI = 12.566370614359172;

// v = p - q, componentwise.
void Difference(PointR3 p, PointR3 q, double v[3]) {
    v[0] = p.x - q.x;
    v[1] = p.y - q.y;
    v[2] = p.z - q.z;
}

bool IsZeroVector(const double v[3]) {
    return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0;
}

// A dot product of two unit normals: values within EPS of 1 (or above) become
// exactly 1, then values within EPS of -1 (or below) exactly -1, so rounding
// never pushes the arcsine out of its domain.
void ClampToOne(double& as) {
    if (CompareGeq(as, 1.0)) {
        as = 1.0;
    }
}

void ClampToMinusOne(double& as) {
    if (CompareGeq(-1.0, as)) {
        as = -1.0;
    }
}

}  // namespace

int GVectorProduct(const double* a, const double* b, double* vp) {
    VectorProduct(a, b, vp);
    return 0;
}

int GNormalizedVectorProduct(const double* a, const double* b, double* vp) {
    double cross[3];
    GVectorProduct(a, b, cross);
    const double d = std::sqrt((cross[0] * cross[0] + cross[1] * cross[1]) + cross[2] * cross[2]);
    if (CompareEq(d, 0.0)) {
        vp[0] = 0.0;
        vp[1] = 0.0;
        vp[2] = 0.0;
        return 0;
    }
    vp[0] = cross[0] / d;
    vp[1] = cross[1] / d;
    vp[2] = cross[2] / d;
    return 0;
}

double GScalarProduct(const double* vec1, const double* vec2) {
    return ScalarProduct(vec1, vec2);
}

double GDist(PointR3 A, PointR3 B) {
    return Dist(A, B);
}

double linking_oneSegment(PointR3 A1, PointR3 A2, PointR3 B1, PointR3 B2) {
    // Corner vectors from the ends of segment A to the ends of segment B.
    double a[3], b[3], c[3], d[3];
    Difference(B1, A1, a);  // from A1 to B1
    Difference(B2, A1, b);  // from A1 to B2
    Difference(B2, A2, c);  // from A2 to B2
    Difference(B1, A2, d);  // from A2 to B1
    // Segments that share an end point lie in one plane and do not wind. The
    // triple product below is then zero only up to rounding, which for long
    // segments exceeds CHOP_EPS and would turn the half-degenerate solid angle
    // into +-1/8.
    if (IsZeroVector(a) || IsZeroVector(b) || IsZeroVector(c) || IsZeroVector(d)) {
        return 0.0;
    }

    // Unit normals of the four faces of the tetrahedron A1 A2 B1 B2 seen
    // from segment A, consecutive around the quadrilateral B1 B2 seen from A.
    double n1[3], n2[3], n3[3], n4[3];
    GNormalizedVectorProduct(a, b, n1);
    GNormalizedVectorProduct(b, c, n2);
    GNormalizedVectorProduct(c, d, n3);
    GNormalizedVectorProduct(d, a, n4);

    // Sign: ((B2 - B1) x (A2 - A1)) . (B1 - A1).
    double f[3], h[3], s[3];
    Difference(B2, B1, f);
    Difference(A2, A1, h);
    GVectorProduct(f, h, s);
    const double x = GScalarProduct(s, a);
    int sign = 0;
    if (std::fabs(x) < CHOP_EPS) {
        sign = 0;
    } else if (x < 0) {
        sign = -1;
    } else if (x > 0) {
        sign = 1;
    }

    double as1 = GScalarProduct(n1, n2);
    double as2 = GScalarProduct(n2, n3);
    double as3 = GScalarProduct(n3, n4);
    double as4 = GScalarProduct(n4, n1);
    ClampToOne(as1);
    ClampToOne(as2);
    ClampToOne(as3);
    ClampToOne(as4);
    ClampToMinusOne(as1);
    ClampToMinusOne(as2);
    ClampToMinusOne(as3);
    ClampToMinusOne(as4);

    // grouping fixed: (sign * (((asin1 + asin2) + asin3) + asin4)) / (4 pi)
    const double sum = ((std::asin(as1) + std::asin(as2)) + std::asin(as3)) + std::asin(as4);
    return (static_cast<double>(sign) * sum) / FOUR_PI;
}
