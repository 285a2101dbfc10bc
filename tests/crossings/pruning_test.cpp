// Tests of the pruning of a crossing list: close pairs of opposite direction,
// their order and ties, and the crossings near a bridge residue or a chain end.
#include "intersections_zOrient_Varen130715.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Unit square in z = 0 split along the diagonal 1-2: every surface distance
// on it is below MIN_TR_DIST.
struct Square {
    std::vector<PointR3> vp{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
};

// A crossing of bond B with direction dir, in triangle T at x along the
// square's lower edge band.
Intersection Cross(int B, int dir, int T = 0, double x = 0.25) {
    Intersection e;
    e.T = T;
    e.B = B;
    e.dir = dir;
    e.P = {x, T == 0 ? 0.125 : 0.875, 0};
    return e;
}

Intersection Pruned(Intersection e) {
    e.reduced = 1;
    return e;
}

// Bridge and chain ends far from every residue number used below.
constexpr int kBeginBr = 1000;
constexpr int kEndBr = 2000;
constexpr int kBeginPr = -1000;
constexpr int kEndPr = 3000;

int Prune(std::vector<Intersection>& vi, int gap = MIN_AMINO_DIST) {
    const Square s;
    return DeleteCloseIntersections(s.vp, s.vt, vi, kBeginBr, kEndBr, kBeginPr, kEndPr, gap,
                                    MIN_AMINO_DIST_FROM_BRIDGE, MIN_AMINO_DIST_FROM_TAIL);
}

std::vector<int> Marks(const std::vector<Intersection>& vi) {
    std::vector<int> m;
    for (const Intersection& e : vi) {
        m.push_back(e.reduced);
    }
    return m;
}

struct PairCase {
    const char* name;
    std::vector<Intersection> vi;
    int gap;  // uMIN_AMINO_DIST
    int count;
    std::vector<int> marks;
};

const PairCase kPairCases[] = {
    {"empty list", {}, 10, 0, {}},
    {"single crossing", {Cross(50, 1)}, 10, 0, {0}},
    {"opposite pair, gap 2", {Cross(50, 1), Cross(52, -1)}, 10, 2, {2, 3}},
    {"equal directions", {Cross(50, 1), Cross(52, 1)}, 10, 0, {0, 0}},
    {"gap 10 at the default", {Cross(50, 1), Cross(60, -1)}, 10, 0, {0, 0}},
    {"gap 9 at the default", {Cross(50, 1), Cross(59, -1)}, 10, 2, {2, 3}},
    {"direction 0 never pairs", {Cross(50, 0), Cross(52, -1)}, 10, 0, {0, 0}},
    {"gap counted as an absolute value", {Cross(52, -1), Cross(50, 1)}, 10, 2, {2, 3}},
    {"no pairs at uMIN_AMINO_DIST 0", {Cross(50, 1), Cross(50, -1)}, 0, 0, {0, 0}},
    {"no pairs at negative uMIN_AMINO_DIST", {Cross(50, 1), Cross(51, -1)}, -5, 0, {0, 0}},
    {"+ - + with gaps 4, 4: the first pair",
     {Cross(50, 1), Cross(54, -1), Cross(58, 1)},
     10,
     2,
     {2, 3, 0}},
    {"+ - + with gaps 5, 4: the second pair",
     {Cross(50, 1), Cross(55, -1), Cross(59, 1)},
     10,
     2,
     {0, 2, 3}},
    {"two far pairs: both dropped",
     {Cross(10, 1), Cross(13, -1), Cross(30, 1), Cross(32, -1)},
     10,
     4,
     {2, 3, 2, 3}},
    // (b, c) first, then the pair (a, d) it leaves behind; marks nest.
    {"a pair formed by a removal",
     {Cross(10, 1), Cross(14, -1), Cross(15, 1), Cross(18, -1)},
     10,
     4,
     {2, 2, 3, 3}},
    {"a pair formed by a removal, too far apart",
     {Cross(10, 1), Cross(14, -1), Cross(15, 1), Cross(20, -1)},
     10,
     2,
     {0, 2, 3, 0}},
    {"residue numbers at the int limits",
     {Cross(INT_MIN, 1), Cross(INT_MAX, -1), Cross(INT_MIN, 1)},
     INT_MAX,
     0,
     {0, 0, 0}},
};

TEST(DeleteCloseIntersections, PairsMatchTable) {
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi = c.vi;
        EXPECT_EQ(Prune(vi, c.gap), c.count);
        EXPECT_EQ(Marks(vi), c.marks);
    }
}

TEST(DeleteCloseIntersections, SetsTheSurfaceDistanceToTheNextCrossing) {
    const Square s;
    std::vector<Intersection> vi = {Cross(10, 1, 0, 0.25), Cross(30, 1, 1, 0.75),
                                    Cross(50, 1, 0, 0.5)};
    for (Intersection& e : vi) {
        e.dist = 123.0;
        e.reduced = 7;
    }
    EXPECT_EQ(Prune(vi), 0);
    EXPECT_EQ(vi[0].dist,
              FindTheDistanseInTriangulationWeights(s.vt, s.vp, 0, 1, vi[0].P, vi[1].P));
    EXPECT_EQ(vi[1].dist,
              FindTheDistanseInTriangulationWeights(s.vt, s.vp, 1, 0, vi[1].P, vi[2].P));
    EXPECT_EQ(vi[2].dist, -1.0);
    EXPECT_EQ(Marks(vi), (std::vector<int>{0, 0, 0}));
}

TEST(DeleteCloseIntersections, PairAtSurfaceDistance40IsKept) {
    // A square of side 40: crossings in triangle 0 at vertex 0 and vertex 1
    // are exactly 40.0 apart over the surface; one unit less and the pair is
    // dropped.
    const std::vector<PointR3> vp{{0, 0, 0}, {40, 0, 0}, {0, 40, 0}, {40, 40, 0}};
    const std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
    struct {
        const char* name;
        double x;
        std::vector<int> marks;
    } cases[] = {{"40.0", 40.0, {0, 0}}, {"39.0", 39.0, {2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Intersection a = Cross(50, 1, 0);
        a.P = {0, 0, 0};
        Intersection b = Cross(52, -1, 0);
        b.P = {c.x, 0, 0};
        std::vector<Intersection> vi = {a, b};
        DeleteCloseIntersections(vp, vt, vi, kBeginBr, kEndBr, kBeginPr, kEndPr, MIN_AMINO_DIST,
                                 MIN_AMINO_DIST_FROM_BRIDGE, MIN_AMINO_DIST_FROM_TAIL);
        EXPECT_EQ(vi[0].dist, c.x);
        EXPECT_EQ(Marks(vi), c.marks);
    }
}

TEST(DeleteTheClosestPair, SmallestGapFirstThenFirstInListOrder) {
    const Square s;
    struct {
        const char* name;
        std::vector<Intersection> vi;
        std::vector<int> marks;
    } cases[] = {
        {"smaller gap later in the list",
         {Cross(10, 1), Cross(13, -1), Cross(30, 1), Cross(32, -1)},
         {0, 0, 2, 3}},
        {"equal gaps", {Cross(10, 1), Cross(13, -1), Cross(33, 1), Cross(36, -1)}, {2, 3, 0, 0}},
        {"pruned crossings are skipped",
         {Cross(10, 1), Pruned(Cross(11, 1)), Cross(12, -1), Cross(30, 1)},
         {2, 1, 3, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Intersection& e : c.vi) {
            e.dist = 1.0;
        }
        EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, c.vi, MIN_AMINO_DIST), 1);
        EXPECT_EQ(Marks(c.vi), c.marks);
    }
}

TEST(DeleteTheClosestPair, ReadsDistOfTheFirstMember) {
    const Square s;
    struct {
        const char* name;
        double dist;
        int result;
    } cases[] = {{"40.0", 40.0, 0}, {"just below 40", 39.999, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi = {Cross(50, 1), Cross(52, -1)};
        vi[0].dist = c.dist;
        EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), c.result);
    }
    std::vector<Intersection> none;
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, none, MIN_AMINO_DIST), 0);
}

TEST(DeleteTheClosestPair, RecomputesTheDistanceAcrossTheDroppedPair) {
    const Square s;
    // a is too far from b to pair (dist 50), so only (b, c) is dropped; a's
    // dist becomes the distance from a to d, and (a, d) then pairs.
    std::vector<Intersection> vi = {Cross(10, 1, 0, 0.25), Cross(14, -1, 0, 0.5),
                                    Cross(15, 1, 1, 0.75), Cross(18, -1, 1, 0.5)};
    vi[0].dist = 50.0;
    vi[1].dist = 1.0;
    vi[2].dist = 1.0;
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), 1);
    EXPECT_EQ(Marks(vi), (std::vector<int>{0, 2, 3, 0}));
    EXPECT_EQ(vi[0].dist,
              FindTheDistanseInTriangulationWeights(s.vt, s.vp, 0, 1, vi[0].P, vi[3].P));
    EXPECT_LT(vi[0].dist, MIN_TR_DIST);
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), 1);
    EXPECT_EQ(Marks(vi), (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), 0);
}

TEST(DeleteTheClosestPair, WithoutAKeptCrossingAfterThePairNoDistanceChanges) {
    const Square s;
    std::vector<Intersection> vi = {Cross(10, 1), Cross(30, 1), Cross(32, -1)};
    vi[0].dist = 50.0;
    vi[1].dist = 1.0;
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), 1);
    EXPECT_EQ(Marks(vi), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(vi[0].dist, 50.0);
}

TEST(DeleteCloseIntersections, ReversedTailPrunesFromTheChainEnd) {
    // Tail 2 in chain order; the caller reverses it around the pruning, so of
    // the two equally close pairs the one nearer the chain end goes first and
    // reads 3 before 2 in chain order. (The middle pair's gap is larger.)
    std::vector<Intersection> vi = {Cross(50, 1), Cross(53, -1), Cross(60, 1), Cross(63, -1)};
    for (Intersection& e : vi) {
        e.dist = 1.0;
    }
    std::reverse(vi.begin(), vi.end());
    const Square s;
    EXPECT_EQ(DeleteTheClosestPair(s.vp, s.vt, vi, MIN_AMINO_DIST), 1);
    std::reverse(vi.begin(), vi.end());
    EXPECT_EQ(Marks(vi), (std::vector<int>{0, 0, 3, 2}));
}

struct EndCase {
    const char* name;
    int B;
    int bridgeFirst, bridgeSecond, firstResidue, lastResidue;
    int from_bridge, from_tail;
    int reduced;
};

// Defaults 3 and 3: bonds ending at bridgeFirst, bridgeFirst - 1,
// bridgeFirst - 2 and starting at bridgeSecond .. bridgeSecond + 2,
// firstResidue, firstResidue + 1, lastResidue - 1, lastResidue - 2.
const EndCase kEndCases[] = {
    {"bond bridgeFirst-3 -> bridgeFirst-2", 97, 100, 200, -1000, 3000, 3, 3, 1},
    {"bond bridgeFirst-4 -> bridgeFirst-3", 96, 100, 200, -1000, 3000, 3, 3, 0},
    {"bond bridgeFirst-1 -> bridgeFirst", 99, 100, 200, -1000, 3000, 3, 3, 1},
    {"bond bridgeSecond+2 -> bridgeSecond+3", 202, 100, 200, -1000, 3000, 3, 3, 1},
    {"bond bridgeSecond+3 -> bridgeSecond+4", 203, 100, 200, -1000, 3000, 3, 3, 0},
    {"bond firstResidue+1 -> firstResidue+2", 11, 100, 200, 10, 3000, 3, 3, 1},
    {"bond firstResidue+2 -> firstResidue+3", 12, 100, 200, 10, 3000, 3, 3, 0},
    {"bond lastResidue-2 -> lastResidue-1", 298, 100, 200, -1000, 300, 3, 3, 1},
    {"bond lastResidue-3 -> lastResidue-2", 297, 100, 200, -1000, 300, 3, 3, 0},
    {"bridge tests off at 0", 99, 100, 200, -1000, 3000, 0, 3, 0},
    {"tail tests off below 0", 11, 100, 200, 10, 3000, 3, -1, 0},
    {"bridge distance 5", 95, 100, 200, -1000, 3000, 5, 3, 1},
    {"B + 1 past INT_MAX", INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MAX, 3, 3, 1},
    {"differences beyond the int range", INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
     INT_MAX, 0},
    {"B at INT_MIN next to lastResidue", INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN + 2, 3, 3, 1},
};

TEST(DeleteCloseIntersections, EndsMatchTable) {
    const Square s;
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        std::vector<Intersection> vi = {Cross(c.B, 1)};
        EXPECT_EQ(DeleteCloseIntersections(s.vp, s.vt, vi, c.bridgeFirst, c.bridgeSecond,
                                           c.firstResidue, c.lastResidue, MIN_AMINO_DIST,
                                           c.from_bridge, c.from_tail),
                  c.reduced == 0 ? 0 : 1);
        EXPECT_EQ(vi[0].reduced, c.reduced);
        EXPECT_EQ(vi[0].dist, -1.0);
    }
}

TEST(DeleteCloseIntersections, PairsGoBeforeEndsAndAreCountedOnce) {
    const Square s;
    // The pair (98, 99) lies near the bridge too, but is marked as a pair;
    // the single crossing at 97 is then marked for the bridge.
    std::vector<Intersection> vi = {Cross(50, 1), Cross(97, 1), Cross(98, 1), Cross(99, -1)};
    EXPECT_EQ(DeleteCloseIntersections(s.vp, s.vt, vi, 100, 200, -1000, 3000, MIN_AMINO_DIST,
                                       MIN_AMINO_DIST_FROM_BRIDGE, MIN_AMINO_DIST_FROM_TAIL),
              3);
    EXPECT_EQ(Marks(vi), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
