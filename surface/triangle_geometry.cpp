// Measures of points and triangles: centroid, Heron area, surface area,
// cosine of an angle, collinearity tests and the cotangent opposite an edge.
#include "surface.h"

#include <cmath>

namespace {

// Nearest doubles to pi and pi/2 (halving is exact).
constexpr double PI = 3.14159265358979323846;
constexpr double HALF_PI = PI / 2;

// A cosine at or above this is reported as out of range.
constexpr double COSINE_UPPER_LIMIT = 1.00001;

// Cosines beyond +-this count as angles of 0 or 180 degrees for the cotangent.
constexpr double COTANGENT_COSINE_LIMIT = 0.99999;

bool IsVertexOf(const Triangle& T, int v) {
    return T.pa == v || T.pb == v || T.pc == v;
}

// The first of T's pa, pb, pc that is neither a nor b (pc when there is none).
int ThirdVertex(const Triangle& T, int a, int b) {
    if (T.pa != a && T.pa != b) {
        return T.pa;
    }
    if (T.pb != a && T.pb != b) {
        return T.pb;
    }
    return T.pc;
}

// The cotangent of the angle with this cosine; 0 near 0, 90 and 180 degrees.
double CotangentOfCosine(double cos) {
    if (CompareGeq(-1, cos) || cos > COTANGENT_COSINE_LIMIT) {
        return 0;
    }
    const double angle = std::acos(cos);
    if (std::fabs(angle) < EPS || std::fabs(angle - HALF_PI) < EPS || std::fabs(angle - PI) < EPS) {
        return 0;
    }
    return std::tan(HALF_PI - angle);
}

}  // namespace

PointR3 CentreOfPoints(const std::vector<PointR3>& vp) {
    PointR3 c{0.0, 0.0, 0.0};
    if (vp.empty()) {
        return c;
    }
    for (const PointR3& p : vp) {
        c.x += p.x;
        c.y += p.y;
        c.z += p.z;
    }
    const double n = static_cast<double>(vp.size());
    c.x /= n;
    c.y /= n;
    c.z /= n;
    return c;
}

double TriangleArea(PointR3 A, PointR3 B, PointR3 C) {
    return TriangleAreaOfSides(Dist(A, B), Dist(A, C), Dist(B, C));
}

double TriangleAreaOfSides(double a, double b, double c) {
    const double p = ((a + b) + c) * 0.5;
    // grouping fixed: ((p - a) * p) * (p - b) * (p - c), left to right
    const double q = (((p - a) * p) * (p - b)) * (p - c);
    if (q - EPS < 0) {
        return 0.0;
    }
    return std::sqrt(q);
}

double MeshArea(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt) {
    double area = 0.0;
    for (const Triangle& t : vt) {
        area += TriangleArea(vp[t.pa], vp[t.pb], vp[t.pc]);
    }
    return area;
}

namespace {

// The squared lengths of v1 = A - C and v2 = B - C and their dot product:
// everything the cosine at C is computed from.
struct CornerProducts {
    double l1;
    double l2;
    double dot;
};

CornerProducts ProductsAt(PointR3 A, PointR3 B, PointR3 C) {
    // v1 from C to A, v2 from C to B
    const double v1x = A.x - C.x;
    const double v1y = A.y - C.y;
    const double v1z = A.z - C.z;
    const double v2x = B.x - C.x;
    const double v2y = B.y - C.y;
    const double v2z = B.z - C.z;
    return {(v1x * v1x + v1y * v1y) + v1z * v1z, (v2x * v2x + v2y * v2y) + v2z * v2z,
            (v1x * v2x + v1y * v2y) + v1z * v2z};
}

double CosineOf(const CornerProducts& c, bool& messageDue) {
    if (CompareEq(c.l1, 0.0) || CompareEq(c.l2, 0.0)) {
        return -1;
    }
    // one square root of the product of the squared lengths
    const double cos = c.dot / std::sqrt(c.l1 * c.l2);
    if (-1.0 >= cos + EPS || cos >= COSINE_UPPER_LIMIT) {
        messageDue = true;
        return -1;
    }
    return cos;
}

// True when the cosine that CosineOf would compute from c is certainly
// within 0.99 (1 - prec) of 0 in magnitude, decided without its square root
// and division: dot^2 < (0.99 (1 - prec))^2 l1 l2 in doubles. The rounding of
// either side is some 1e-15 relative, far below the 1% margin, which for
// 0 < prec < 0.99 exceeds EPS as well; so such a cosine passes neither test
// of AlmostOneLine (nor prints a message). Degenerate vectors, overflows and
// NaNs fail the test and are left to the full computation.
bool ClearlyNotAlmostOneLine(const CornerProducts& c, double prec) {
    if (!(prec > 0.0 && prec < 0.99) || CompareEq(c.l1, 0.0) || CompareEq(c.l2, 0.0)) {
        return false;
    }
    const double lim = 0.99 * (1 - prec);
    return c.dot * c.dot < (lim * lim) * (c.l1 * c.l2);
}

}  // namespace

double CosinusQuiet(PointR3 A, PointR3 B, PointR3 C, bool& messageDue) {
    return CosineOf(ProductsAt(A, B, C), messageDue);
}

double Cosinus(PointR3 A, PointR3 B, PointR3 C, MessageSink& msg) {
    bool messageDue = false;
    const double cos = CosinusQuiet(A, B, C, messageDue);
    if (messageDue) {
        msg << "WARNING(23): We've got cosinus out of [-1,1].\n";
    }
    return cos;
}

bool OneLine(PointR3 A, PointR3 B, PointR3 C, MessageSink& msg) {
    if (std::fabs(1 - Cosinus(A, B, C, msg)) < EPS) {
        return true;
    }
    return std::fabs(-1 - Cosinus(A, B, C, msg)) < EPS;
}

bool AlmostOneLine(PointR3 A, PointR3 B, PointR3 C, double prec, MessageSink& msg) {
    if (CompareGeq(Cosinus(A, B, C, msg), 1 - prec)) {
        return true;
    }
    return CompareGeq(prec - 1, Cosinus(A, B, C, msg));
}

bool AlmostOneLineQuiet(PointR3 A, PointR3 B, PointR3 C, double prec, bool& messageDue) {
    // Most angles are far from both limits; one cosine serves both tests
    // (AlmostOneLine computes the same value twice).
    const CornerProducts c = ProductsAt(A, B, C);
    if (ClearlyNotAlmostOneLine(c, prec)) {
        return false;
    }
    const double cos = CosineOf(c, messageDue);
    return CompareGeq(cos, 1 - prec) || CompareGeq(prec - 1, cos);
}

double FindCotangentInTheTriangle(Triangle T, int a, int b, const std::vector<PointR3>& vp,
                                  MessageSink& msg) {
    if (!IsVertexOf(T, a) || !IsVertexOf(T, b)) {
        msg << "Problem in FindCotangent...(). Exit.\n";
        return -1.0;
    }
    // the angle at the third vertex, opposite the edge a-b
    return CotangentOfCosine(Cosinus(vp[a], vp[b], vp[ThirdVertex(T, a, b)], msg));
}

double FindCotangentQuiet(Triangle T, int a, int b, const std::vector<PointR3>& vp,
                          bool& messageDue) {
    if (!IsVertexOf(T, a) || !IsVertexOf(T, b)) {
        messageDue = true;
        return -1.0;
    }
    return CotangentOfCosine(CosinusQuiet(vp[a], vp[b], vp[ThirdVertex(T, a, b)], messageDue));
}
