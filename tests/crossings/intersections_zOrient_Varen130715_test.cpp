// Tests of the segment-triangle crossing test, its direction, and the
// crossings of a tail ordered along each bond.
#include "intersections_zOrient_Varen130715.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kUntouched = 7.0;  // P before a call that must leave it alone

// The triangle A = (0,0,0), B = (1,0,0), C = (0,1,0), normal (0,0,1); here
// u is the x and v the y of a point of the plane z = 0.
const double kTri[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
const double kTriACB[3][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
const double kCollinear[3][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

struct CrossCase {
    const char* name;
    double la[3];
    double lb[3];
    int code;
    bool p_written;
    double P[3];  // checked when p_written
};

// Points are dyadic or carried through exactly (t = 0.5 and friends), so P is
// compared exactly where it is given.
const CrossCase kCrossCases[] = {
    {"proper, upward", {0.25, 0.25, -1}, {0.25, 0.25, 1}, 1, true, {0.25, 0.25, 0}},
    {"proper, downward", {0.25, 0.25, 1}, {0.25, 0.25, -1}, 1, true, {0.25, 0.25, 0}},
    {"parallel to the plane", {0, 0, 1}, {1, 0, 1}, 0, false, {0, 0, 0}},
    {"zero-length segment", {0.25, 0.25, 1}, {0.25, 0.25, 1}, 0, false, {0, 0, 0}},
    {"through vertex A", {0, 0, -1}, {0, 0, 1}, 2, true, {0, 0, 0}},
    {"through midpoint of A-B", {0.5, 0, -1}, {0.5, 0, 1}, 2, true, {0.5, 0, 0}},
    {"through midpoint of B-C", {0.5, 0.5, -1}, {0.5, 0.5, 1}, 2, true, {0.5, 0.5, 0}},
    {"through midpoint of A-C", {0, 0.5, -1}, {0, 0.5, 1}, 2, true, {0, 0.5, 0}},
    {"ending on the triangle", {0.25, 0.25, -2}, {0.25, 0.25, 0}, 2, true, {0.25, 0.25, 0}},
    {"starting on the triangle", {0.25, 0.25, 0}, {0.25, 0.25, 2}, 2, true, {0.25, 0.25, 0}},
    {"stopping short: P still written",
     {0.25, 0.25, -1},
     {0.25, 0.25, -0.5},
     0,
     true,
     {0.25, 0.25, 0}},
    {"outside the triangle: P still written",
     {0.6, 0.6, -1},
     {0.6, 0.6, 1},
     0,
     true,
     {0.6, 0.6, 0}},
    {"u = 5e-06 lies in the edge band", {5e-06, 0.25, -1}, {5e-06, 0.25, 1}, 2, false, {0, 0, 0}},
    {"u = 2e-05 is proper", {2e-05, 0.25, -1}, {2e-05, 0.25, 1}, 1, false, {0, 0, 0}},
    {"u = -5e-06 still touches", {-5e-06, 0.25, -1}, {-5e-06, 0.25, 1}, 2, false, {0, 0, 0}},
    {"u = -2e-05 misses", {-2e-05, 0.25, -1}, {-2e-05, 0.25, 1}, 0, false, {0, 0, 0}},
    {"ending 1e-06 short of the plane",
     {0.25, 0.25, -1},
     {0.25, 0.25, -1e-06},
     2,
     false,
     {0, 0, 0}},
    {"ending 1e-06 beyond the plane", {0.25, 0.25, -1}, {0.25, 0.25, 1e-06}, 2, false, {0, 0, 0}},
    {"NaN coordinate", {kNaN, 0.25, -1}, {0.25, 0.25, 1}, 0, false, {0, 0, 0}},
};

TEST(Intersection, MatchesTable) {
    for (const CrossCase& c : kCrossCases) {
        SCOPED_TRACE(c.name);
        double P[3] = {kUntouched, kUntouched, kUntouched};
        EXPECT_EQ(intersection(kTri, c.la, c.lb, P), c.code);
        if (c.p_written) {
            EXPECT_EQ(P[0], c.P[0]);
            EXPECT_EQ(P[1], c.P[1]);
            EXPECT_EQ(P[2], c.P[2]);
        }
    }
}

TEST(Intersection, LeavesPUntouchedForZeroDeterminant) {
    const double la1[3] = {0, 0, 1};
    const double lb1[3] = {1, 0, 1};
    const double la2[3] = {0.5, 0, -1};
    const double lb2[3] = {0.5, 0, 1};
    double P[3] = {kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(intersection(kTri, la1, lb1, P), 0);
    EXPECT_EQ(intersection(kCollinear, la2, lb2, P), 0);
    EXPECT_EQ(P[0], kUntouched);
    EXPECT_EQ(P[1], kUntouched);
    EXPECT_EQ(P[2], kUntouched);
}

// Generic coordinates in [-4, 4) from a fixed linear congruential sequence,
// so that every rounding of the solve shows in the last bits.
double NextCoordinate(unsigned long long& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0 * 8.0 - 4.0;
}

// The solve is the adjugate over the determinant, summed left to right; the
// common InverseMatrix builds the same cofactors, transposed, so its column 0
// must give t, and with it P, bit for bit.
TEST(Intersection, PointFollowsTheAdjugateSolveBitForBit) {
    unsigned long long state = 12345;
    for (int n = 0; n < 500; ++n) {
        double tri[3][3];
        double la[3];
        double lb[3];
        for (auto& row : tri) {
            for (double& x : row) {
                x = NextCoordinate(state);
            }
        }
        for (int k = 0; k < 3; ++k) {
            la[k] = NextCoordinate(state);
            lb[k] = NextCoordinate(state);
        }
        double mat[3][3];
        for (int k = 0; k < 3; ++k) {
            mat[k][0] = la[k] - lb[k];
            mat[k][1] = tri[1][k] - tri[0][k];
            mat[k][2] = tri[2][k] - tri[0][k];
        }
        double inv[3][3];
        InverseMatrix(mat, inv);
        const double r[3] = {la[0] - tri[0][0], la[1] - tri[0][1], la[2] - tri[0][2]};
        const double t = (inv[0][0] * r[0] + inv[1][0] * r[1]) + inv[2][0] * r[2];
        double P[3];
        intersection(tri, la, lb, P);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(P[k], (lb[k] - la[k]) * t + la[k]) << "segment " << n << ", coordinate " << k;
        }
    }
}

// The crossing test as first written: t, u and v all solved before the
// tests. The production test solves u and v only while a crossing is still
// possible and must give the same code and point.
int FullSolveIntersection(const double tri[3][3], const double la[3], const double lb[3],
                          double P[3]) {
    double mat[3][3];
    for (int k = 0; k < 3; ++k) {
        mat[k][0] = la[k] - lb[k];
        mat[k][1] = tri[1][k] - tri[0][k];
        mat[k][2] = tri[2][k] - tri[0][k];
    }
    const double det = Determinant(mat[0], mat[1], mat[2]);
    if (det == 0.0) {
        return 0;
    }
    const double r[3] = {la[0] - tri[0][0], la[1] - tri[0][1], la[2] - tri[0][2]};
    double x[3];
    for (int j = 0; j < 3; ++j) {
        const int j1 = (j + 1) % 3;
        const int j2 = (j + 2) % 3;
        double q[3];
        for (int i = 0; i < 3; ++i) {
            const int i1 = (i + 1) % 3;
            const int i2 = (i + 2) % 3;
            q[i] = (mat[i1][j1] * mat[i2][j2] - mat[i1][j2] * mat[i2][j1]) / det;
        }
        x[j] = (q[0] * r[0] + q[1] * r[1]) + q[2] * r[2];
    }
    const double t = x[0];
    const double u = x[1];
    const double v = x[2];
    for (int k = 0; k < 3; ++k) {
        P[k] = (lb[k] - la[k]) * t + la[k];
    }
    if (CompareGt(t, 0.0) && CompareGt(1.0, t) && CompareGt(u, 0.0) && CompareGt(1.0, u) &&
        CompareGt(v, 0.0) && CompareGt(1.0, v) && CompareGt(1.0, u + v)) {
        return 1;
    }
    const bool t_in = CompareGeq(t, 0.0) && CompareGeq(1.0, t);
    if (CompareEq(u, 0.0) && CompareGeq(v, 0.0) && CompareGeq(1.0, v) && t_in) {
        return 2;
    }
    if (CompareEq(v, 0.0) && CompareGeq(u, 0.0) && CompareGeq(1.0, u) && t_in) {
        return 2;
    }
    if (CompareEq(u + v, 1.0) && CompareGeq(u, 0.0) && CompareGeq(1.0, u) && CompareGeq(v, 0.0) &&
        CompareGeq(1.0, v) && t_in) {
        return 2;
    }
    const bool in_triangle = CompareGeq(u, 0.0) && CompareGeq(v, 0.0) && CompareGeq(1.0, u + v);
    return ((CompareEq(t, 0.0) && in_triangle) || (CompareEq(t, 1.0) && in_triangle)) ? 2 : 0;
}

// Random segments, many of them on a grid of quarters, so that they meet
// triangle edges, vertices and the plane at the segment ends exactly, and a
// few with NaN coordinates.
TEST(Intersection, SameCodesAndPointsAsTheFullSolve) {
    unsigned long long state = 777;
    int codes[3] = {0, 0, 0};
    for (int n = 0; n < 20000; ++n) {
        double tri[3][3];
        double la[3];
        double lb[3];
        const bool grid = n % 2 == 0;
        auto next = [&]() {
            const double x = NextCoordinate(state);
            return grid ? std::round(x * 2) / 4 : x;
        };
        for (auto& row : tri) {
            for (double& x : row) {
                x = next();
            }
        }
        for (int k = 0; k < 3; ++k) {
            la[k] = next();
            lb[k] = next();
        }
        if (n % 997 == 0) {
            la[n % 3] = kNaN;
        }
        double P[3] = {kUntouched, kUntouched, kUntouched};
        double Q[3] = {kUntouched, kUntouched, kUntouched};
        const int code = intersection(tri, la, lb, P);
        ASSERT_EQ(code, FullSolveIntersection(tri, la, lb, Q)) << "segment " << n;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(P[k] == Q[k] || (std::isnan(P[k]) && std::isnan(Q[k])))
                << "segment " << n << ", coordinate " << k;
        }
        ++codes[code];
    }
    // the cases reach every outcome
    EXPECT_GT(codes[1], 100);
    EXPECT_GT(codes[2], 20);
}

struct DirCase {
    const char* name;
    const double (*tri)[3];
    double la[3];
    double lb[3];
    int dir;
};

const DirCase kDirCases[] = {
    {"upward, along the normal", kTri, {0.25, 0.25, -1}, {0.25, 0.25, 1}, 1},
    {"downward, against the normal", kTri, {0.25, 0.25, 1}, {0.25, 0.25, -1}, -1},
    {"ending on the triangle from below", kTri, {0.25, 0.25, -2}, {0.25, 0.25, 0}, 1},
    {"rows A, C, B flip the side", kTriACB, {0.25, 0.25, -1}, {0.25, 0.25, 1}, -1},
    {"rows A, C, B flip the side, downward", kTriACB, {0.25, 0.25, 1}, {0.25, 0.25, -1}, 1},
    {"parallel to the plane", kTri, {0.2, 0.2, 0.5}, {0.8, 0.2, 0.5}, -1},
    // n.d = 3.8e-06 < EPS / (1 + EPS): counted as against the normal
    {"rising by a millionth of its length", kTri, {0, 0, 0}, {3.8, 0, 3.8e-06}, -1},
    {"rising by 2e-05", kTri, {0, 0, 0}, {3.8, 0, 2e-05}, 1},
    // n.d = 300001 > |n|^2 (1 + 1/EPS): t falls to -1/300000, within the band
    {"very long bond along the normal", kTri, {0.25, 0.25, -1}, {0.25, 0.25, 300000}, -1},
    // the auxiliary system is singular when n.d == |n|^2
    {"n.d equal to |n|^2", kTri, {0.25, 0.25, 0}, {0.25, 0.25, 1}, 0},
    {"collinear triangle", kCollinear, {0.5, 0, -1}, {0.5, 0, 1}, 0},
};

TEST(DirectionOfIntersection, MatchesTable) {
    for (const DirCase& c : kDirCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DirectionOfIntersection(c.tri, c.la, c.lb), c.dir);
    }
}

TEST(Intersection, RowOrderChangesNeitherCodeNorPoint) {
    const double la[3] = {0.25, 0.125, -1};
    const double lb[3] = {0.25, 0.125, 3};
    double p1[3];
    double p2[3];
    EXPECT_EQ(intersection(kTri, la, lb, p1), 1);
    EXPECT_EQ(intersection(kTriACB, la, lb, p2), 1);
    EXPECT_EQ(p1[0], p2[0]);
    EXPECT_EQ(p1[1], p2[1]);
    EXPECT_EQ(p1[2], p2[2]);
}

// ---- crossings of a tail ----

ChainAtom Atom(int id, const char* ac, double x, double y, double z) {
    return ChainAtom{id, ac, PointR3{x, y, z}};
}

// Unit square in z = 0 split along the diagonal 1-2; both triangles have
// the normal (0, 0, 1).
struct Square {
    std::vector<PointR3> vp{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
};

TEST(IntersectLoopForBari, TailWithoutBondAppendsNothing) {
    const Square s;
    std::vector<Intersection> vi(1);
    EXPECT_EQ(IntersectLoop_forBari(s.vp, s.vt, {}, vi), 0);
    EXPECT_EQ(IntersectLoop_forBari(s.vp, s.vt, {Atom(1, "ALA", 0.25, 0.25, 1)}, vi), 0);
    EXPECT_EQ(vi.size(), 1u);
}

TEST(IntersectLoopForBari, RecordsEveryField) {
    const Square s;
    const std::vector<ChainAtom> tail = {
        Atom(10, "ALA", 0.75, 0.75, 3), Atom(11, "GLY", 0.75, 0.75, 1),
        Atom(12, "SER", 0.25, 0.25, -1), Atom(13, "CYS", 3, 3, -1)};
    std::vector<Intersection> vi;
    ASSERT_EQ(IntersectLoop_forBari(s.vp, s.vt, tail, vi), 1);
    ASSERT_EQ(vi.size(), 1u);
    const Intersection& e = vi[0];
    // bond 11-12 crosses z = 0 halfway, at (0.5, 0.5, 0), on the shared
    // edge 1-2: touching in both triangles, recorded once, from triangle 0
    EXPECT_EQ(e.T, 0);
    EXPECT_EQ(e.B, 11);
    EXPECT_EQ(e.ac1, "GLY");
    EXPECT_EQ(e.ac2, "SER");
    EXPECT_TRUE(e.acids.empty());
    EXPECT_EQ(e.dir, -1);
    EXPECT_EQ(e.P.x, 0.5);
    EXPECT_EQ(e.P.y, 0.5);
    EXPECT_EQ(e.P.z, 0.0);
    EXPECT_EQ(e.dist, -1.0);
    EXPECT_EQ(e.reduced, 0);
}

TEST(IntersectLoopForBari, SharedVertexOrEdgeGivesOneCrossingFromTheLowestTriangle) {
    // A far triangle at index 0 moves the square's triangles to 1 and 2.
    std::vector<PointR3> vp{{0, 0, 0},   {1, 0, 0},   {0, 1, 0},  {1, 1, 0},
                            {10, 10, 0}, {11, 10, 0}, {10, 11, 0}};
    std::vector<Triangle> vt{{4, 5, 6}, {0, 1, 2}, {1, 3, 2}};
    struct {
        const char* name;
        double x, y;
    } cases[] = {{"vertex 1", 1, 0}, {"vertex 2", 0, 1}, {"edge 1-2", 0.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi;
        const std::vector<ChainAtom> tail = {Atom(1, "A", c.x, c.y, 1), Atom(2, "B", c.x, c.y, -1)};
        EXPECT_EQ(IntersectLoop_forBari(vp, vt, tail, vi), 1);
        ASSERT_EQ(vi.size(), 1u);
        EXPECT_EQ(vi[0].T, 1);
    }
}

TEST(IntersectLoopForBari, AtomOnTheSurfaceCountsForTheBondEndingThere) {
    const Square s;
    const std::vector<ChainAtom> tail = {Atom(1, "A", 0.25, 0.25, 1), Atom(2, "B", 0.25, 0.25, 0),
                                         Atom(3, "C", 0.25, 0.25, -1), Atom(4, "D", 3, 3, -3)};
    std::vector<Intersection> vi;
    EXPECT_EQ(IntersectLoop_forBari(s.vp, s.vt, tail, vi), 1);
    ASSERT_EQ(vi.size(), 1u);
    EXPECT_EQ(vi[0].B, 1);
    EXPECT_EQ(vi[0].T, 0);
}

TEST(IntersectLoopForBari, EarlierRecordsCountForDuplicatesButNotForTheResult) {
    const Square s;
    Intersection old;
    old.B = 99;
    old.P = {0.5, 0.5, 0};
    const std::vector<ChainAtom> touching = {Atom(1, "A", 0.5, 0.5, 1), Atom(2, "B", 0.5, 0.5, -1)};
    std::vector<Intersection> vi{old};
    EXPECT_EQ(IntersectLoop_forBari(s.vp, s.vt, touching, vi), 0);
    EXPECT_EQ(vi.size(), 1u);

    // Proper crossings are never deduplicated.
    old.P = {0.25, 0.25, 0};
    vi = {old};
    const std::vector<ChainAtom> proper = {Atom(1, "A", 0.25, 0.25, 1),
                                           Atom(2, "B", 0.25, 0.25, -1)};
    EXPECT_EQ(IntersectLoop_forBari(s.vp, s.vt, proper, vi), 1);
    ASSERT_EQ(vi.size(), 2u);
    EXPECT_EQ(vi[0].B, 99);
    EXPECT_EQ(vi[1].B, 1);
}

// Surface: triangle 0 at vertex 0 (the bridge residue) in z = 0, a large
// triangle 1 in z = 0.5, and triangle 2 with its vertex 7 at (0.3, 0.3, 1);
// vertex 6 is in no triangle.
struct BridgeFixture {
    std::vector<PointR3> vp{{0, 0, 0},    {1, 0, 0}, {0, 1, 0},     {-1, -1, 0.5}, {2, -1, 0.5},
                            {-1, 2, 0.5}, {9, 9, 9}, {0.3, 0.3, 1}, {5, 0.3, 1},   {0.3, 5, 1.5}};
    std::vector<Triangle> vt{{0, 1, 2}, {3, 4, 5}, {7, 8, 9}};
};

TEST(IntersectLoopForBari, BondRulesAtTheTailEnds) {
    const BridgeFixture f;
    struct {
        const char* name;
        std::vector<ChainAtom> tail;
        int B;
    } cases[] = {
        // The last bond ends at vertex 0: triangle 0 is skipped, the crossing
        // with triangle 1 on the way is kept.
        {"tail 1 ends at the bridge residue",
         {Atom(7, "A", 3, 3, 3), Atom(8, "B", 0.6, 0.2, 2), Atom(9, "C", 0, 0, 0)},
         8},
        // The first bond starts at vertex 0.
        {"tail 2 starts at the bridge residue",
         {Atom(20, "A", 0, 0, 0), Atom(21, "B", 0.6, 0.2, 2), Atom(22, "C", 3, 3, 3)},
         20},
        // One bond from vertex 0 to vertex 7: both rules, only triangle 1 left.
        {"one bond between two surface vertices",
         {Atom(30, "A", 0, 0, 0), Atom(31, "B", 0.3, 0.3, 1)},
         30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi;
        EXPECT_EQ(IntersectLoop_forBari(f.vp, f.vt, c.tail, vi), 1);
        ASSERT_EQ(vi.size(), 1u);
        EXPECT_EQ(vi[0].T, 1);
        EXPECT_EQ(vi[0].B, c.B);
    }
}

TEST(IntersectLoopForBari, AwayFromTheTailEndsSurfaceVerticesAreTouched) {
    // The same bond as "one bond between two surface vertices" in the middle
    // of a longer tail: the touch at vertex 0 is recorded for the bond that
    // ends there, the touch at vertex 7 for the middle bond.
    const BridgeFixture f;
    const std::vector<ChainAtom> tail = {Atom(29, "Z", 4, 4, -4), Atom(30, "A", 0, 0, 0),
                                         Atom(31, "B", 0.3, 0.3, 1), Atom(32, "C", 4, 4, 4)};
    std::vector<Intersection> vi;
    EXPECT_EQ(IntersectLoop_forBari(f.vp, f.vt, tail, vi), 3);
    ASSERT_EQ(vi.size(), 3u);
    const int T[] = {0, 1, 2};  // at (0, 0, 0), (0.15, 0.15, 0.5), (0.3, 0.3, 1)
    const int B[] = {29, 30, 30};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(vi[k].T, T[k]) << "at " << k;
        EXPECT_EQ(vi[k].B, B[k]) << "at " << k;
    }
}

// Two parallel triangles in the planes x = 1 and x = 2, and two overlapping
// triangles in the plane z = 5 that both hold (0.25, 0.25, 5).
struct OrderFixture {
    std::vector<PointR3> vp{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {2, 0, 0},   {2, 1, 0},  {2, 0, 1},
                            {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {-1, -1, 5}, {2, -1, 5}, {-1, 2, 5}};
    std::vector<Triangle> vt{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
};

TEST(IntersectLoopForBari, CrossingsOfOneBondRunAlongTheBond) {
    const OrderFixture f;
    struct {
        const char* name;
        PointR3 a, b;
        std::vector<int> T;
    } cases[] = {
        {"x grows", {0, 0.25, 0.25}, {3, 0.25, 0.25}, {0, 1}},
        {"x falls", {3, 0.25, 0.25}, {0, 0.25, 0.25}, {1, 0}},
        // Equal x: discovery order when x grows, reversed otherwise.
        {"equal x, x grows", {0.25, 0.25, 6}, {0.375, 0.25, 4}, {2, 3}},
        {"equal x, x falls", {0.375, 0.25, 6}, {0.25, 0.25, 4}, {3, 2}},
        {"equal x, x constant", {0.25, 0.25, 6}, {0.25, 0.25, 4}, {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi;
        const std::vector<ChainAtom> tail = {ChainAtom{1, "A", c.a}, ChainAtom{2, "B", c.b}};
        EXPECT_EQ(IntersectLoop_forBari(f.vp, f.vt, tail, vi), static_cast<int>(c.T.size()));
        ASSERT_EQ(vi.size(), c.T.size());
        for (std::size_t k = 0; k < vi.size(); ++k) {
            EXPECT_EQ(vi[k].T, c.T[k]) << "at " << k;
        }
    }
}

TEST(IntersectLoopForBari, BondsAppendInTailOrder) {
    const OrderFixture f;
    // Bonds 2-3 and 3-4 pass outside every triangle.
    const std::vector<ChainAtom> tail = {Atom(1, "A", 3, 0.25, 0.25), Atom(2, "B", 0, 0.25, 0.25),
                                         Atom(3, "C", 5, 5, 6), Atom(4, "D", 0.25, 0.25, 6),
                                         Atom(5, "E", 0.25, 0.25, 4)};
    std::vector<Intersection> vi;
    EXPECT_EQ(IntersectLoop_forBari(f.vp, f.vt, tail, vi), 4);
    ASSERT_EQ(vi.size(), 4u);
    const int T[] = {1, 0, 3, 2};
    const int B[] = {1, 1, 4, 4};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(vi[k].T, T[k]) << "at " << k;
        EXPECT_EQ(vi[k].B, B[k]) << "at " << k;
    }
}

Intersection At(int T, int B, double x) {
    Intersection e;
    e.T = T;
    e.B = B;
    e.P = {x, 0, 0};
    return e;
}

// The crossing loop as first written: the full test for every bond and
// every triangle. The loop that settles clearly missed planes first must give
// the same records in the same order.
int AllPairsIntersectLoop(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          const std::vector<ChainAtom>& tail, std::vector<Intersection>& vi) {
    if (tail.size() < 2) {
        return 0;
    }
    const std::size_t last = tail.size() - 2;
    int total = 0;
    for (std::size_t j = 0; j <= last; ++j) {
        const double b1[3] = {tail[j].A.x, tail[j].A.y, tail[j].A.z};
        const double b2[3] = {tail[j + 1].A.x, tail[j + 1].A.y, tail[j + 1].A.z};
        std::vector<Intersection> vib;
        for (std::size_t i = 0; i < vt.size(); ++i) {
            const PointR3 corners[3] = {vp[vt[i].pa], vp[vt[i].pb], vp[vt[i].pc]};
            double rows[3][3];
            bool atFirst = false;
            bool atLast = false;
            for (int k = 0; k < 3; ++k) {
                rows[k][0] = corners[k].x;
                rows[k][1] = corners[k].y;
                rows[k][2] = corners[k].z;
                atFirst = atFirst || PointsR3Eq(corners[k], tail[0].A);
                atLast = atLast || PointsR3Eq(corners[k], tail.back().A);
            }
            double point[3] = {0.0, 0.0, 0.0};
            int code = intersection(rows, b1, b2, point);
            if (j == 0 && atFirst) {
                code = 0;
            }
            if (j == last && atLast) {
                continue;
            }
            const PointR3 p{point[0], point[1], point[2]};
            const auto holds = [&p](const std::vector<Intersection>& v) {
                for (const Intersection& e : v) {
                    if (PointsR3Eq(e.P, p)) {
                        return true;
                    }
                }
                return false;
            };
            if (code == 2) {
                if (holds(vib) || holds(vi)) {
                    continue;
                }
            } else if (code != 1) {
                continue;
            }
            Intersection rec;
            rec.T = static_cast<int>(i);
            rec.B = tail[j].id;
            rec.ac1 = tail[j].ac;
            rec.ac2 = tail[j + 1].ac;
            rec.dir = DirectionOfIntersection(rows, b1, b2);
            rec.P = p;
            vib.push_back(rec);
            ++total;
        }
        if (vib.size() > 1) {
            OrderIntersections(vib, b2[0] - b1[0] > 0.0);
        }
        vi.insert(vi.end(), vib.begin(), vib.end());
    }
    return total;
}

// Surfaces and tails built to sit on the tolerances: grid points in quarters
// (bonds ending on planes, running in planes, through edges and vertices),
// flat surfaces with tails lying in their plane, parallel bonds, tiny and
// huge coordinates, and random ones.
TEST(IntersectLoopForBari, SameRecordsAsTheFullTestOfEveryPair) {
    unsigned long long state = 4242;
    int crossings = 0;
    for (int round = 0; round < 400; ++round) {
        const int kind = round % 5;
        const double scale = kind == 3 ? 1e-4 : (kind == 4 ? 1e5 : 1.0);
        auto next = [&]() {
            const double x = NextCoordinate(state);
            return (kind == 0 || kind == 1 ? std::round(x * 2) / 4 : x) * scale;
        };
        std::vector<PointR3> vp;
        for (int k = 0; k < 12; ++k) {
            // kind 1: every vertex and every atom in the plane z = 0
            vp.push_back(PointR3{next(), next(), kind == 1 ? 0.0 : next()});
        }
        std::vector<Triangle> vt;
        for (int k = 0; k < 14; ++k) {
            vt.push_back(Triangle{(k * 5) % 12, (k * 7 + 1) % 12, (k * 3 + 2) % 12});
        }
        std::vector<ChainAtom> tail;
        for (int k = 0; k < 10; ++k) {
            ChainAtom a;
            a.id = 100 + k;
            a.ac = "GLY";
            a.A = PointR3{next(), next(), kind == 1 ? 0.0 : next()};
            if (k == 4) {
                a.A = vp[static_cast<std::size_t>(round % 12)];  // an atom on a vertex
            }
            if (k == 6) {
                // parallel to the bond before
                a.A = PointR3{tail[5].A.x + (tail[5].A.x - tail[4].A.x),
                              tail[5].A.y + (tail[5].A.y - tail[4].A.y),
                              tail[5].A.z + (tail[5].A.z - tail[4].A.z)};
            }
            tail.push_back(a);
        }
        tail.front().A = vp[0];
        // Bonds that end or start a millionth of their length off the plane
        // of a triangle, inside it: t within EPS beyond 0 or 1 touches.
        const Triangle& T = vt[static_cast<std::size_t>(round % 14)];
        const PointR3 X{0.4 * vp[T.pa].x + 0.3 * vp[T.pb].x + 0.3 * vp[T.pc].x,
                        0.4 * vp[T.pa].y + 0.3 * vp[T.pb].y + 0.3 * vp[T.pc].y,
                        0.4 * vp[T.pa].z + 0.3 * vp[T.pb].z + 0.3 * vp[T.pc].z};
        const PointR3 d{next() + 0.1 * scale, next(), 2.0 * scale};
        const double off[4] = {1.0, 1e-6, -1.0, -1e-6};
        for (int k = 0; k < 4; ++k) {
            tail[static_cast<std::size_t>(5 + k)].A =
                PointR3{X.x + off[k] * d.x, X.y + off[k] * d.y, X.z + off[k] * d.z};
        }
        // an earlier record at a vertex: touching contacts there count once
        std::vector<Intersection> fast(1);
        fast.front().P = vp[1];
        std::vector<Intersection> full = fast;
        const int n = IntersectLoop_forBari(vp, vt, tail, fast);
        ASSERT_EQ(n, AllPairsIntersectLoop(vp, vt, tail, full)) << "round " << round;
        ASSERT_EQ(fast.size(), full.size()) << "round " << round;
        for (std::size_t k = 0; k < fast.size(); ++k) {
            EXPECT_EQ(fast[k].T, full[k].T);
            EXPECT_EQ(fast[k].B, full[k].B);
            EXPECT_EQ(fast[k].dir, full[k].dir);
            EXPECT_EQ(std::memcmp(&fast[k].P, &full[k].P, sizeof(PointR3)), 0);
        }
        crossings += n;
    }
    EXPECT_GT(crossings, 200);
}

TEST(OrderIntersections, StableAscendingThenReversed) {
    const std::vector<Intersection> in = {At(0, 5, 2.0), At(1, 5, 1.0), At(2, 5, 2.0),
                                          At(3, 5, 0.5)};
    std::vector<Intersection> up = in;
    EXPECT_EQ(OrderIntersections(up, true), 0);
    std::vector<Intersection> down = in;
    EXPECT_EQ(OrderIntersections(down, false), 0);
    const int up_T[] = {3, 1, 0, 2};
    const int down_T[] = {2, 0, 1, 3};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(up[k].T, up_T[k]) << "at " << k;
        EXPECT_EQ(down[k].T, down_T[k]) << "at " << k;
    }
}

TEST(OrderIntersections, ShortListsAndMixedBonds) {
    std::vector<Intersection> none;
    EXPECT_EQ(OrderIntersections(none, true), 1);
    std::vector<Intersection> one = {At(4, 5, 1.0)};
    EXPECT_EQ(OrderIntersections(one, false), 1);

    std::vector<Intersection> mixed = {At(0, 5, 2.0), At(1, 5, 1.0), At(2, 6, 0.0)};
    std::ostringstream msg;
    EXPECT_EQ(OrderIntersections(mixed, true, msg), -1);
    EXPECT_EQ(msg.str(), "WARNING(23): Error in OrderIntersections()\n");
    EXPECT_EQ(mixed[0].T, 0);
    EXPECT_EQ(mixed[1].T, 1);
    EXPECT_EQ(mixed[2].T, 2);
}

}  // namespace
