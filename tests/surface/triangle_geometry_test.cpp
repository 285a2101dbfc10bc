// Tests of the point and triangle measures: centroid, Heron area, surface
// area, cosine, collinearity tests and cotangent.
#include "messages_of.h"
#include "surface.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// The point at angle deg (degrees) on the unit circle in the xy plane.
PointR3 OnCircle(double deg) {
    // Converts degrees to radians. With the origin as the third point, the angle at the origin
    // between OnCircle(0) and OnCircle(deg) is exactly deg, which is how the angle tables below
    // build their cases.
    const double rad = deg * kPi / 180.0;
    return {std::cos(rad), std::sin(rad), 0.0};
}

TEST(CentreOfPoints, MeanInListOrder) {
    // An empty list is expected to give zero coordinates.
    EXPECT_EQ(CentreOfPoints({}).x, 0.0);
    EXPECT_EQ(CentreOfPoints({}).z, 0.0);
    const PointR3 one = CentreOfPoints({{1.5, -2, 7}});
    EXPECT_EQ(one.x, 1.5);
    EXPECT_EQ(one.y, -2.0);
    EXPECT_EQ(one.z, 7.0);
    // Each coordinate is averaged separately: x (0+4+2)/3 = 2, y (0+2+1)/3 = 1, z (0-6+0)/3 = -2.
    // These values are exact in double, so EXPECT_EQ is used.
    const PointR3 c = CentreOfPoints({{0, 0, 0}, {4, 2, -6}, {2, 1, 0}});
    EXPECT_EQ(c.x, 2.0);
    EXPECT_EQ(c.y, 1.0);
    EXPECT_EQ(c.z, -2.0);
}

struct AreaCase {
    const char* name;
    PointR3 A, B, C;
    double expected;
};

// Expected areas follow Heron's formula, and q in the notes is the squared area (12^2 = 144,
// 0.005^2 = 2.5e-05). The tiny triangles probe both tolerance cut-offs: a side whose squared
// length is below EPS, and a q below EPS.
const AreaCase kAreaCases[] = {
    // 3-4-5 right triangle: 3 * 4 / 2
    {"3-4-5 triangle", {0, 0, 0}, {3, 0, 0}, {0, 4, 0}, 6.0},
    // sides 6, 5, 5: p = 8, q = 2 * 8 * 3 * 3 = 144
    {"isosceles 5-5-6", {0, 0, 0}, {6, 0, 0}, {3, 4, 0}, 12.0},
    {"collinear points", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0.0},
    {"repeated vertex", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, 0.0},
    // sides read as 0 by Dist (squared length below EPS)
    {"sides near 0.001", {0, 0, 0}, {0.001, 0, 0}, {0, 0.001, 0}, 0.0},
    // area 8e-06: q = 6.4e-11 is below EPS
    {"sides near 0.004", {0, 0, 0}, {0.004, 0, 0}, {0, 0.004, 0}, 0.0},
    // area 0.005: q = 2.5e-05 is above EPS
    {"area 0.005 is kept", {0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}, 0.005},
};

TEST(TriangleArea, MatchesTable) {
    for (const AreaCase& c : kAreaCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TriangleArea(c.A, c.B, c.C), c.expected, 1e-12);
        // Zero cases are also checked with EXPECT_EQ, because the cut-off must give exactly 0.0
        // rather than a small residue that EXPECT_NEAR would accept.
        if (c.expected == 0.0) {
            EXPECT_EQ(TriangleArea(c.A, c.B, c.C), 0.0);
        }
    }
}

TEST(MeshArea, SumsTrianglesAsStored) {
    const std::vector<PointR3> vp = {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {6, 0, 0}, {3, 4, 0}};
    EXPECT_EQ(MeshArea(vp, {}), 0.0);
    // The 3-4-5 triangle gives 6 and (0,0),(6,0),(3,4) gives 6*4/2 = 12, so the sum is exactly 18.
    // Triangle (0,1,3) has three collinear points on the x axis.
    EXPECT_EQ(MeshArea(vp, {{0, 1, 2}, {0, 3, 4}}), 18.0);
    // A degenerate triangle adds nothing.
    EXPECT_EQ(MeshArea(vp, {{0, 1, 3}}), 0.0);
}

struct CosinusCase {
    const char* name;
    PointR3 A, B, C;
    double expected;
};

// The expected value is the cosine of the angle at C between CA and CB. A vector shorter than the
// tolerance gives -1 instead of a diagnostic; for example, |CA|^2 = 0.003^2 = 9e-06.
const CosinusCase kCosinusCases[] = {
    {"right angle", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0.0},
    {"straight angle", {1, 0, 0}, {-3, 0, 0}, {0, 0, 0}, -1.0},
    {"zero angle", {1, 0, 0}, {5, 0, 0}, {0, 0, 0}, 1.0},
    {"A on C", {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, -1.0},
    {"B on C", {1, 0, 0}, {2, 2, 2}, {2, 2, 2}, -1.0},
    // |v1|^2 = 9e-06 is below EPS
    {"A within tolerance of C", {0.003, 0, 0}, {0, 1, 0}, {0, 0, 0}, -1.0},
    {"60 degrees", {2, 0, 0}, {1, std::sqrt(3.0), 0}, {0, 0, 0}, 0.5},
};

TEST(Cosinus, MatchesTableSilently) {
    for (const CosinusCase& c : kCosinusCases) {
        SCOPED_TRACE(c.name);
        double got = 0.0;
        // MessagesOf returns what the call wrote to the sink. An empty string means no diagnostic,
        // even for the degenerate cases.
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { got = Cosinus(c.A, c.B, c.C, m); }), "");
        EXPECT_NEAR(got, c.expected, 1e-15);
    }
}

struct LineCase {
    const char* name;
    PointR3 A, B, C;
    bool expected;
};

// Points on one line count whether or not C lies between A and B, and a coincident point counts
// too. An angle of 179 degrees at C must not count.
const LineCase kOneLineCases[] = {
    {"C between A and B", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, true},
    {"C outside the segment", {1, 0, 0}, {2, 0, 0}, {0, 0, 0}, true},
    {"right angle", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, false},
    {"A on C", {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, true},
    {"179 degrees", OnCircle(0), OnCircle(179), {0, 0, 0}, false},
};

TEST(OneLine, MatchesTable) {
    for (const LineCase& c : kOneLineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OneLine(c.A, c.B, c.C), c.expected);
    }
}

struct AlmostCase {
    const char* name;
    double degrees;
    double prec;
    bool expected;
};

const AlmostCase kAlmostCases[] = {
    {"30 degrees, 0.2", 30, 0.2, true},     {"45 degrees, 0.2", 45, 0.2, false},
    {"90 degrees, 0.2", 90, 0.2, false},    {"150 degrees, 0.2", 150, 0.2, true},
    {"36 degrees, 0.2", 36, 0.2, true},     {"38 degrees, 0.2", 38, 0.2, false},
    {"142 degrees, 0.2", 142, 0.2, false},  {"144 degrees, 0.2", 144, 0.2, true},
    {"10 degrees, 0.02", 10, 0.02, true},   {"15 degrees, 0.02", 15, 0.02, false},
    {"170 degrees, 0.02", 170, 0.02, true}, {"165 degrees, 0.02", 165, 0.02, false},
};

TEST(AlmostOneLine, AngleThresholds) {
    for (const AlmostCase& c : kAlmostCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlmostOneLine(OnCircle(0), OnCircle(c.degrees), {0, 0, 0}, c.prec), c.expected);
    }
    // When A coincides with C, the result is expected to count as nearly collinear.
    EXPECT_TRUE(AlmostOneLine({0, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0.02));
}

struct CotangentCase {
    const char* name;
    double degrees;  // angle at vertex 2, opposite the edge 0-1
    double expected;
};

// cot 60° = 1/√3 and cot 120° = -1/√3. At 0.2° the cosine is about 0.9999939, above 0.99999, so
// the result is 0 instead of a cotangent near 286.
const CotangentCase kCotangentCases[] = {
    {"60 degrees", 60, 1.0 / std::sqrt(3.0)},
    {"right angle", 90, 0.0},
    {"120 degrees", 120, -1.0 / std::sqrt(3.0)},
    {"45 degrees", 45, 1.0},
    // cosine above 0.99999
    {"0.2 degrees", 0.2, 0.0},
    {"179.8 degrees", 179.8, 0.0},
};

TEST(FindCotangentInTheTriangle, AngleOppositeTheEdge) {
    for (const CotangentCase& c : kCotangentCases) {
        SCOPED_TRACE(c.name);
        const std::vector<PointR3> vp = {OnCircle(0), OnCircle(c.degrees), {0, 0, 0}};
        // Every rotation of the stored triangle, with the edge given in both directions, must give
        // the same cotangent.
        for (const Triangle& T : {Triangle{0, 1, 2}, Triangle{2, 0, 1}, Triangle{1, 2, 0}}) {
            EXPECT_NEAR(FindCotangentInTheTriangle(T, 0, 1, vp), c.expected, 1e-12);
            EXPECT_NEAR(FindCotangentInTheTriangle(T, 1, 0, vp), c.expected, 1e-12);
        }
    }
    const std::vector<PointR3> right = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    // An exact right angle must give exactly 0.0.
    EXPECT_EQ(FindCotangentInTheTriangle({0, 1, 2}, 0, 1, right), 0.0);
}

TEST(FindCotangentInTheTriangle, EdgeNotInTriangle) {
    const std::vector<PointR3> vp = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {5, 5, 5}};
    // Vertex 3 exists in vp but not in the triangle, and -1 is no index at all. Each bad call
    // returns -1 and writes one message.
    for (const int bad : {3, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(FindCotangentInTheTriangle({0, 1, 2}, bad, 1, vp, m), -1.0);
                      EXPECT_EQ(FindCotangentInTheTriangle({0, 1, 2}, 0, bad, vp, m), -1.0);
                  }),
                  "Problem in FindCotangent...(). Exit.\nProblem in FindCotangent...(). Exit.\n");
    }
}

}  // namespace
