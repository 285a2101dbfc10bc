// Tests of the orientation: the start triangle, depth-first propagation, the
// stop at the first contradiction and the two triangle predicates.
#include "messages_of.h"
#include "surface.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

void ExpectTriangles(const std::vector<Triangle>& got, const std::vector<Triangle>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].pa, expected[i].pa);
        EXPECT_EQ(got[i].pb, expected[i].pb);
        EXPECT_EQ(got[i].pc, expected[i].pc);
    }
}

const char kNoStartTriangle[] =
    "WARNING(23): BULLSHEET. Niemozliwy problem w AddOrientation() - nie ma trojkata z "
    "wierzcholkami o indeksach 0,1 czyli z 1. aminokwasem z mostka oraz kolejnym punktem na "
    "petli.\n\n";

struct OrientationCase {
    const char* name;
    std::vector<Triangle> in;
    int result;
    std::vector<Triangle> out;
};

TEST(AddOrientation, MatchesTable) {
    const OrientationCase cases[] = {
        {"neighbour runs the shared edge backwards",
         {{2, 0, 1}, {1, 2, 3}},
         1,
         {{0, 1, 2}, {2, 1, 3}}},
        {"start (1, 0, 5)", {{1, 0, 5}}, 1, {{0, 1, 5}}},
        {"start (5, 1, 0)", {{5, 1, 0}}, 1, {{0, 1, 5}}},
        {"start (0, 1, 5) stays", {{0, 1, 5}}, 1, {{0, 1, 5}}},
        {"start is the first holding 0 and 1",
         {{7, 8, 9}, {1, 6, 0}, {0, 1, 4}},
         1,
         {{7, 8, 9}, {0, 1, 6}, {1, 0, 4}}},
        // The third triangle on edge 1-2 is never reached and keeps (1, 2, 4).
        {"third triangle on an edge",
         {{0, 1, 2}, {1, 2, 3}, {1, 2, 4}},
         1,
         {{0, 1, 2}, {2, 1, 3}, {1, 2, 4}}},
        // Triangles not connected to the start keep their orders.
        {"unreached component",
         {{0, 1, 2}, {5, 6, 7}, {6, 5, 8}},
         1,
         {{0, 1, 2}, {5, 6, 7}, {6, 5, 8}}},
        // Five triangles around a Moebius band: the depth-first walk over
        // edge 0-1 fixes 4, 3, 2, 1 and comes back to triangle 0 reversed.
        // (2, 0, 5) on the start's second edge 0-2 would have become
        // (0, 2, 5) but is not reached before the contradiction.
        {"twisted band",
         {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 0}, {4, 0, 1}, {2, 0, 5}},
         0,
         {{0, 1, 2}, {2, 3, 1}, {4, 3, 2}, {4, 0, 3}, {1, 0, 4}, {2, 0, 5}}},
    };
    for (const OrientationCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Triangle> vt = c.in;
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { EXPECT_EQ(AddOrientation(vt, m), c.result); }),
                  "");
        ExpectTriangles(vt, c.out);
    }
}

TEST(AddOrientation, NoTriangleOnTheFirstEdge) {
    for (const std::vector<Triangle>& in :
         {std::vector<Triangle>{}, std::vector<Triangle>{{0, 2, 3}, {1, 2, 3}}}) {
        std::vector<Triangle> vt = in;
        EXPECT_EQ(MessagesOf([&](MessageSink& m) { EXPECT_EQ(AddOrientation(vt, m), -1); }),
                  kNoStartTriangle);
        ExpectTriangles(vt, in);
    }
}

TEST(PropageOrientation, IndexOutsideTheList) {
    std::vector<Triangle> vt = {{0, 1, 2}, {2, 1, 3}};
    std::vector<bool> done(2, false);
    for (const int t : {-1, 2}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(
            MessagesOf([&](MessageSink& m) { EXPECT_EQ(PropageOrientation(vt, t, done, m), -1); }),
            "ERROR(23): in PropageOrientation! \n");
    }
    std::vector<bool> tooFew(1, false);
    EXPECT_EQ(
        MessagesOf([&](MessageSink& m) { EXPECT_EQ(PropageOrientation(vt, 0, tooFew, m), -1); }),
        "ERROR(23): in PropageOrientation! \n");
    ExpectTriangles(vt, {{0, 1, 2}, {2, 1, 3}});
}

TEST(PropageOrientation, OrientsFromAnUnmarkedStart) {
    // The neighbour is rewritten against the start; coming back, the start
    // is re-oriented against it (same order) and marked too.
    std::vector<Triangle> vt = {{3, 1, 2}, {1, 2, 0}};
    std::vector<bool> done(2, false);
    EXPECT_EQ(PropageOrientation(vt, 1, done), 1);
    ExpectTriangles(vt, {{2, 1, 3}, {1, 2, 0}});
    EXPECT_TRUE(done[0]);
    EXPECT_TRUE(done[1]);
}

struct OrientCase {
    const char* name;
    Triangle T1, T2;
    int a, b;
    Triangle expected;
};

TEST(Orient, RunsTheEdgeAgainstT1) {
    const OrientCase cases[] = {
        {"T1 runs a to b as (pa, pb)", {1, 2, 9}, {5, 2, 1}, 1, 2, {2, 1, 5}},
        {"T1 runs a to b as (pb, pc)", {9, 1, 2}, {2, 1, 5}, 1, 2, {2, 1, 5}},
        {"T1 runs a to b as (pc, pa)", {2, 9, 1}, {1, 5, 2}, 1, 2, {2, 1, 5}},
        {"T1 runs b to a", {2, 1, 9}, {5, 2, 1}, 1, 2, {1, 2, 5}},
        {"third vertex as pc", {1, 2, 9}, {1, 2, 7}, 1, 2, {2, 1, 7}},
    };
    for (const OrientCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Triangle r = Orient(c.T1, c.T2, c.a, c.b);
        EXPECT_EQ(r.pa, c.expected.pa);
        EXPECT_EQ(r.pb, c.expected.pb);
        EXPECT_EQ(r.pc, c.expected.pc);
    }
}

TEST(TheSameOrientation, ComparesTheFirstDirectedEdge) {
    EXPECT_TRUE(TheSameOrientation({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(TheSameOrientation({1, 2, 3}, {3, 1, 2}));
    EXPECT_TRUE(TheSameOrientation({1, 2, 3}, {2, 3, 1}));
    EXPECT_FALSE(TheSameOrientation({1, 2, 3}, {2, 1, 3}));
    EXPECT_FALSE(TheSameOrientation({1, 2, 3}, {3, 2, 1}));
    // Only T1's pa and pb are compared.
    EXPECT_TRUE(TheSameOrientation({1, 2, 8}, {1, 2, 3}));
}

}  // namespace
