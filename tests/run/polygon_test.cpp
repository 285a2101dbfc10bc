// Tests of the loop polygon and tails, densification, perimeter, radius of gyration and smoothing.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Residues with the given ids at the given x coordinates (y = z = 0), named
// by their id so that tails can be checked by name too.
std::vector<ChainAtom> Chain(const std::vector<int>& ids, const std::vector<double>& xs) {
    // Each id takes the x at its own index, so xs needs an entry for every id; the name "R" plus
    // the id (id 7 gives "R7") lets a tail's residue be checked against its id after the split.
    std::vector<ChainAtom> chain;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        chain.push_back(ChainAtom{ids[i], "R" + std::to_string(ids[i]), {xs[i], 0, 0}});
    }
    return chain;
}

// Reduces a chain to its ids in order, so tails and smoothed chains compare with a plain int
// vector, and a dropped, repeated or reordered residue shows in the failure.
std::vector<int> Ids(const std::vector<ChainAtom>& chain) {
    std::vector<int> ids;
    for (const ChainAtom& a : chain) {
        ids.push_back(a.id);
    }
    return ids;
}

// Only x is kept: the split and densification tables lie on the x axis, so x alone tells each
// point apart; tests that move y or z check those fields one by one.
std::vector<double> Xs(const std::vector<PointR3>& vp) {
    std::vector<double> xs;
    for (const PointR3& p : vp) {
        xs.push_back(p.x);
    }
    return xs;
}

// Points at the given x coordinates (y = z = 0).
std::vector<PointR3> OnXAxis(const std::vector<double>& xs) {
    // Feeds MakePolygonDense polygons whose densified points are plain fractions along x, so whole
    // results compare through Xs.
    std::vector<PointR3> vp;
    for (double x : xs) {
        vp.push_back({x, 0, 0});
    }
    return vp;
}

// ---- CreatePolygonAndTails ----

struct SplitCase {
    const char* name;
    std::vector<int> ids;
    std::vector<double> xs;
    // begin and end are residue ids, not vector positions; control_dist 0 skips the bridge check,
    // and any other value, a negative one included, checks that the begin-end distance lies from
    // 3.3 to 10, as the last rows show.
    int begin, end, control_dist;
    // tail1 runs from the first residue through begin, tail2 from end through the last, each
    // sharing its bridge residue with the loop: ids 1 to 10 with loop 3 to 7 give {1, 2, 3} and
    // {7, 8, 9, 10}.
    std::vector<int> tail1, tail2;
    std::vector<double> loop_xs;
    // The error flag the call leaves: 0 on success, 1 on the refusals that write ERROR(6) or
    // ERROR(8); message is the exact text written, "" for none.
    int error;
    const char* message;
};

// Residue k sits at x = k - 1, so the loop's xs name the residues it holds: begin 3 and end 7 give
// xs 2 to 6.
const std::vector<int> kIds1To10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> kXs1To10 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// clang-format off
const SplitCase kSplitCases[] = {
    {"loop in the middle", kIds1To10, kXs1To10, 3, 7, 0, {1, 2, 3}, {7, 8, 9, 10},
     {2, 3, 4, 5, 6}, 0, ""},
    {"begin at the first id, end at the last", kIds1To10, kXs1To10, 1, 10, 0, {1},
     {10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, ""},
    {"bridge numbers missing from the chain", {1, 2, 4, 5, 6, 8, 9}, {0, 1, 2, 3, 4, 5, 6}, 3,
     7, 0, {1, 2, 4}, {6, 8, 9}, {2, 3, 4}, 0, ""},
    {"no residue between begin and end", {1, 2, 4, 5}, {0, 1, 2, 3}, 3, 3, 1, {1, 2, 4}, {2, 4, 5},
     {}, 0, ""},
    {"begin below the first id", kIds1To10, kXs1To10, 0, 7, 1, {}, {}, {}, 1,
     "ERROR(6): Wrong arguments in the program'(begin,end)=(0,7)'. The end.\n"},
    {"end above the last id", kIds1To10, kXs1To10, 3, 11, 1, {}, {}, {}, 1,
     "ERROR(6): Wrong arguments in the program'(begin,end)=(3,11)'. The end.\n"},
    {"begin above end", kIds1To10, kXs1To10, 7, 3, 1, {}, {}, {}, 1,
     "ERROR(6): Wrong arguments in the program'(begin,end)=(7,3)'. The end.\n"},
    {"one-residue loop is a bridge of length 0", kIds1To10, kXs1To10, 4, 4, 1, {1, 2, 3, 4}, {},
     {}, 1,
     "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen atoms is smaller than "
     "3.3 (0).\n"},
    {"bridge of 10 passes", {1, 2, 3}, {0, 5, 10}, 1, 3, 1, {1}, {3}, {0, 5, 10}, 0, ""},
    {"bridge of 10.00001 is too long", {1, 2, 3}, {0, 5, 10.00001}, 1, 3, 1, {1}, {}, {}, 1,
     "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen atoms is greater than "
     "10 (10).\n"},
    {"bridge of 12.5 is too long", {1, 2, 3, 4}, {0, 1, 5, 12.5}, 2, 4, 1, {1, 2}, {}, {}, 1,
     "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen atoms is greater than "
     "10 (11.5).\n"},
    {"bridge of 3.3 passes", {1, 2, 3}, {0, 2, 3.3}, 1, 3, 1, {1}, {3}, {0, 2, 3.3}, 0, ""},
    {"bridge of 3.2999 is too short", {1, 2, 3}, {0, 2, 3.2999}, 1, 3, 1, {1}, {}, {}, 1,
     "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen atoms is smaller than "
     "3.3 (3.2999).\n"},
    {"no bridge check without distance control", {1, 2, 3}, {0, 5, 30}, 1, 3, 0, {1}, {3},
     {0, 5, 30}, 0, ""},
    {"a negative distance control checks the bridge", {1, 2, 3}, {0, 5, 30}, 1, 3, -1, {1}, {}, {},
     1,
     "ERROR(8): There is no MOSTEK CYSTEINOWY - distance between chosen atoms is greater than "
     "10 (30).\n"},
};
// clang-format on

TEST(CreatePolygonAndTails, MatchesTable) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ChainAtom> chain = Chain(c.ids, c.xs);
        std::vector<ChainAtom> tail1 = chain;  // stale content must go
        std::vector<ChainAtom> tail2 = chain;
        // Seeded with 7, neither 0 nor 1, so the expected value holds only if the call wrote it.
        int error = 7;
        std::ostringstream msg;
        const std::vector<PointR3> vp =
            CreatePolygonAndTails(chain, tail1, tail2, c.begin, c.end, c.control_dist, error, msg);
        EXPECT_EQ(msg.str(), c.message);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Ids(tail1), c.tail1);
        EXPECT_EQ(Ids(tail2), c.tail2);
        EXPECT_EQ(Xs(vp), c.loop_xs);
        // The loop's first point is the begin residue's position and its last the end residue's,
        // where the tails meet it: with loop 3 to 7, tail1 ends at x 2 = vp.front() and tail2
        // starts at x 6 = vp.back(). The name check shows tail residues are whole copies, not
        // positions alone.
        if (!tail1.empty() && !vp.empty()) {
            EXPECT_EQ(tail1.back().A.x, vp.front().x);
            EXPECT_EQ(tail1.back().ac, "R" + std::to_string(tail1.back().id));
        }
        if (!tail2.empty() && !vp.empty()) {
            EXPECT_EQ(tail2.front().A.x, vp.back().x);
        }
    }
}

// With no residues the call writes nothing, though begin 1 and end 2 are absent and the distance
// control is on, and the error drops from 7 to 0.
TEST(CreatePolygonAndTails, EmptyChainGivesEmptyLoopQuietly) {
    std::vector<ChainAtom> tail1, tail2;
    int error = 7;
    std::ostringstream msg;
    EXPECT_TRUE(CreatePolygonAndTails({}, tail1, tail2, 1, 2, 1, error, msg).empty());
    EXPECT_EQ(msg.str(), "");
    EXPECT_EQ(error, 0);
}

// ---- MakePolygonDense ----

struct DenseCase {
    const char* name;
    std::vector<double> xs;  // polygon on the x axis
    double max_lenght;
    // Original points keep their order; each edge's inserted points follow its start point, and
    // the closing bridge's points, from the last point back to the first, are appended after the
    // last original point.
    std::vector<double> dense_xs;
    // Index of the last original point in the densified vector, where the bridge's points begin:
    // {0, 12, 15} with step 5 gives 0, 4, 8, 12, 15, ... and so 4.
    int endbridge;
};

// clang-format off
const DenseCase kDenseCases[] = {
    {"short edges, bridge of 6 gets its midpoint", {0, 2, 4, 6}, 5.0, {0, 2, 4, 6, 3}, 3},
    {"edge of 12 gets points at one and two thirds, bridge of 15 three", {0, 12, 15}, 5.0,
     {0, 4, 8, 12, 15, 11.25, 7.5, 3.75},
     4},
    {"edge of 10 gets two points, bridge of 9 one", {0, 10, 9}, 5.0,
     {0, 10.0 / 3.0, 20.0 / 3.0, 10, 9, 4.5}, 4},
    {"edge of exactly the step gets none, bridge of exactly the step one", {0, 5, 5}, 5.0,
     {0, 5, 5, 2.5}, 2},
    {"step 0 inserts nothing", {0, 12, 15}, 0.0, {0, 12, 15}, 2},
    {"negative step inserts nothing", {0, 12, 15}, -5.0, {0, 12, 15}, 2},
};
// clang-format on

TEST(MakePolygonDense, MatchesTable) {
    for (const DenseCase& c : kDenseCases) {
        SCOPED_TRACE(c.name);
        std::vector<PointR3> vp = OnXAxis(c.xs);
        // Densifies vp in place; k inserted points split an edge from A to B into k + 1 equal
        // parts at A + (B - A) * j / (k + 1), so the bridge of 15 with k = 3 gets 11.25, 7.5 and
        // 3.75. A step of 0 or less inserts nothing and returns the last index, 2 here.
        EXPECT_EQ(MakePolygonDense(vp, c.max_lenght), c.endbridge);
        EXPECT_EQ(Xs(vp), c.dense_xs);
    }
}

// Polygons whose densified size lies at, just above or far above the bound.
// The edge 0 -> x and the bridge x -> 0 get int(x / step) points each.
struct BoundCase {
    const char* name;
    std::vector<double> xs;
    double max_lenght;
    int endbridge;  // -1: refused with the message
    const char* message;
};

// clang-format off
const BoundCase kBoundCases[] = {
    {"exactly the bound: 2 + 9999 + 9999 points", {0, 9999.5}, 1.0, 10000, ""},
    {"just over the bound: 2 + 10000 + 10000 points", {0, 10000.5}, 1.0, -1,
     "ERROR(10): Problem with data - the loop polygon would have 20002 points, more than "
     "MAX_POLYGON_POINTS = 20000 (coordinates too far apart or -cl maximum too small). The end.\n"},
    {"a coordinate of about 1e6 with the default step", {0, 1e6, 1}, 5.0, -1,
     "ERROR(10): Problem with data - the loop polygon would have 400002 points, more than "
     "MAX_POLYGON_POINTS = 20000 (coordinates too far apart or -cl maximum too small). The end.\n"},
    {"a tiny step", {0, 12, 15}, 1e-300, -1,
     "ERROR(10): Problem with data - the loop polygon would have 3e+301 points, more than "
     "MAX_POLYGON_POINTS = 20000 (coordinates too far apart or -cl maximum too small). The end.\n"},
    {"an edge whose length overflows", {0, 1e300, 0}, 5.0, -1,
     "ERROR(10): Problem with data - the loop polygon would have inf points, more than "
     "MAX_POLYGON_POINTS = 20000 (coordinates too far apart or -cl maximum too small). The end.\n"},
    {"step 0 keeps every length", {0, 1e300, 0}, 0.0, 2, ""},
};
// clang-format on

TEST(MakePolygonDense, RefusesPolygonsAboveTheBound) {
    for (const BoundCase& c : kBoundCases) {
        SCOPED_TRACE(c.name);
        std::vector<PointR3> vp = OnXAxis(c.xs);
        std::ostringstream msg;
        // The densified size is checked against MAX_POLYGON_POINTS = 20000 as a double: {0, 1e6,
        // 1} with step 5 gives 3 + 200000 + 199999 = 400002; lengths 12, 3 and 15 over a step of
        // 1e-300 give about 3e301; the 1e300 edge's computed length overflows, so the count is
        // inf. With step 0 no count is made and the huge polygon passes.
        EXPECT_EQ(MakePolygonDense(vp, c.max_lenght, msg), c.endbridge);
        EXPECT_EQ(msg.str(), c.message);
        if (c.endbridge < 0) {
            // A refused polygon is left exactly as handed in, so the count comes before any point
            // is inserted.
            EXPECT_EQ(Xs(vp), c.xs);  // left as it was
        } else {
            // Accepted polygons, the one of exactly 20000 points included, stay within the bound.
            EXPECT_LE(vp.size(), static_cast<std::size_t>(MAX_POLYGON_POINTS));
        }
    }
}

TEST(MakePolygonDense, PointsFollowEachCoordinate) {
    // edge from (1, 2, 3) to (13, -4, 3) is 13.4 long: k = 2 with step 5
    std::vector<PointR3> vp = {{1, 2, 3}, {13, -4, 3}, {13, 0, 3}};
    // Four is the index of (13, 0, 3): two points follow the first, the edge of length 4 from (13,
    // -4, 3) to (13, 0, 3) gets none, and the bridge's two points close the vector, 3 + 2 + 2 = 7
    // in all.
    EXPECT_EQ(MakePolygonDense(vp, 5.0), 4);
    ASSERT_EQ(vp.size(), 7u);
    // ((B - A) * j) / (k + 1) + A
    EXPECT_EQ(vp[1].x, (12.0 * 1) / 3 + 1);
    EXPECT_EQ(vp[1].y, (-6.0 * 1) / 3 + 2);
    EXPECT_EQ(vp[2].x, (12.0 * 2) / 3 + 1);
    EXPECT_EQ(vp[2].y, (-6.0 * 2) / 3 + 2);
    EXPECT_EQ(vp[2].z, 3.0);
    // bridge from (13, 0, 3) back to (1, 2, 3), length 12.17: k = 2
    EXPECT_EQ(vp[5].x, (-12.0 * 1) / 3 + 13);
    EXPECT_EQ(vp[5].y, (2.0 * 1) / 3 + 0);
    EXPECT_EQ(vp[6].x, (-12.0 * 2) / 3 + 13);
    EXPECT_EQ(vp[6].y, (2.0 * 2) / 3 + 0);
}

// ---- Length, RadiusGiration ----

TEST(Length, ClosedPerimeterOfTheFirstNPoints) {
    const std::vector<PointR3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}};
    std::ostringstream msg;
    // Closed perimeter of the first n points: n = 4 gives the unit square's 4 and ignores (9, 9,
    // 9); n = 2 walks 0 to 1 and back, giving 2; n = 1 and n = 0 give 0.
    EXPECT_EQ(Length(square, 4, msg), 4.0);
    EXPECT_EQ(Length(square, 2, msg), 2.0);  // the one edge counted twice
    EXPECT_EQ(Length(square, 1, msg), 0.0);
    EXPECT_EQ(Length({}, 0, msg), 0.0);
    EXPECT_EQ(msg.str(), "");

    std::ostringstream too_many;
    // Asking for 6 of the 5 points returns -1 and writes the ERROR(23) message.
    EXPECT_EQ(Length(square, 6, too_many), -1.0);
    EXPECT_EQ(too_many.str(), "ERROR(23): Internal error in Length(). \n");
}

TEST(RadiusGiration, RootMeanSquareDistanceFromTheCentre) {
    // Two points at x 0 and 2: centre 1, each squared distance 1, sqrt(2 / 2) = 1; one point and
    // no points both give 0.
    EXPECT_EQ(RadiusGiration(Chain({1, 2}, {0, 2})), 1.0);
    EXPECT_EQ(RadiusGiration(Chain({1}, {5})), 0.0);
    EXPECT_EQ(RadiusGiration({}), 0.0);
    // centre 2; squared distances 4, 0, 4: sqrt(8 / 3)
    EXPECT_DOUBLE_EQ(RadiusGiration(Chain({1, 2, 3}, {0, 2, 4})), 1.632993161855452);
}

// ---- SmoothChain ----

TEST(SmoothChain, OnePassMovesInteriorResidues) {
    std::vector<ChainAtom> chain = {{4, "A", {0, 0, 0}}, {5, "B", {3, 3, 0}}, {6, "C", {6, 0, 0}}};
    // One pass sets each interior residue to the mean of itself and its two neighbours: (0 + 3 +
    // 6) / 3 = 3 and (0 + 3 + 0) / 3 = 1; the end residues, the ids and the names stay, and the
    // return is 0.
    EXPECT_EQ(SmoothChain(chain, 1), 0);
    EXPECT_EQ(chain[1].A.x, 3.0);
    EXPECT_EQ(chain[1].A.y, 1.0);
    EXPECT_EQ(chain[1].A.z, 0.0);
    EXPECT_EQ(chain[0].A.x, 0.0);
    EXPECT_EQ(chain[2].A.x, 6.0);
    EXPECT_EQ(Ids(chain), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(chain[1].ac, "B");
}

TEST(SmoothChain, PassUsesPositionsFromBeforeIt) {
    // in place, residue 2 would see the new x of residue 1 (4) and get 13/3
    std::vector<ChainAtom> chain = Chain({1, 2, 3, 4}, {0, 3, 9, 0});
    // The first pass gives (0 + 3 + 9) / 3 = 4 and (3 + 9 + 0) / 3 = 4, both from the old
    // positions.
    SmoothChain(chain, 1);
    EXPECT_EQ(Xs({chain[1].A, chain[2].A}), (std::vector<double>{4, 4}));
    // The second pass starts from 0, 4, 4, 0, so both interior residues get 8 / 3.
    SmoothChain(chain, 1);
    EXPECT_EQ(chain[1].A.x, (0.0 + 4.0 + 4.0) / 3.0);
    EXPECT_EQ(chain[2].A.x, (4.0 + 4.0 + 0.0) / 3.0);
}

TEST(SmoothChain, NoPassOrShortChainChangesNothing) {
    const std::vector<ChainAtom> bent = Chain({1, 2, 3}, {0, 9, 0});
    // A count of 0 or a negative one makes no pass; a chain of two has no interior residue, so
    // even five passes leave it as it was.
    for (int k : {0, -3}) {
        std::vector<ChainAtom> chain = bent;
        EXPECT_EQ(SmoothChain(chain, k), 0);
        EXPECT_EQ(Xs({chain[0].A, chain[1].A, chain[2].A}), (std::vector<double>{0, 9, 0}));
    }
    std::vector<ChainAtom> two = Chain({1, 2}, {0, 9});
    EXPECT_EQ(SmoothChain(two, 5), 0);
    EXPECT_EQ(Xs({two[0].A, two[1].A}), (std::vector<double>{0, 9}));
}

}  // namespace
