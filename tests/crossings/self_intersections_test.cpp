// Tests of the surface self-crossings: triangles sharing a vertex, two
// triangles linked like chain links, touching cases and very short edges.
#include "crossings_extras.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Triangle 0 in the plane z = 0; triangle 1 in the plane y = 1, linked with
// it: its edge 2 (C -> A) crosses triangle 0 at (1, 1, 0), a third of the way,
// and edge 2 of triangle 0 crosses triangle 1 at (0, 1, 0), halfway.
const std::vector<PointR3> kLinked = {{0, 0, 0},   {4, 0, 0},  {0, 2, 0},
                                      {-1, 1, -1}, {-1, 1, 1}, {2, 1, 0.5}};

TEST(NeigbourTriangles, AnyCommonVertexIndex) {
    EXPECT_TRUE(NeigbourTriangles({0, 1, 2}, {2, 5, 6}));
    EXPECT_TRUE(NeigbourTriangles({0, 1, 2}, {6, 5, 0}));
    EXPECT_TRUE(NeigbourTriangles({0, 1, 2}, {1, 2, 0}));
    EXPECT_FALSE(NeigbourTriangles({0, 1, 2}, {3, 4, 5}));
}

TEST(SelfIntersectionLoop, LinkedTrianglesGiveOneRecordPerCrossingEdge) {
    const std::vector<SelfIntersection> vsi =
        SelfIntersection_Loop(kLinked, {{0, 1, 2}, {3, 4, 5}});
    ASSERT_EQ(vsi.size(), 2u);
    // first the edge of the later triangle, then that of the earlier one
    EXPECT_EQ(vsi[0].T, 1);
    EXPECT_EQ(vsi[0].E, 2);
    EXPECT_NEAR(vsi[0].p, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(vsi[1].T, 0);
    EXPECT_EQ(vsi[1].E, 2);
    EXPECT_NEAR(vsi[1].p, 0.5, 1e-12);
}

TEST(SelfIntersectionLoop, TrianglesSharingAVertexAreNotTested) {
    // The second triangle stands through the first from their common corner
    // (0, 0, 0); vertex 3 is a copy of vertex 0 under another index.
    const std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0},  {0, 4, 0},
                                     {0, 0, 0}, {1, 1, -1}, {1, 1, 1}};
    std::ostringstream msg;
    EXPECT_TRUE(SelfIntersection_Loop(vp, {{0, 1, 2}, {0, 4, 5}}, msg).empty());
    EXPECT_EQ(msg.str(), "");
    // Under different indices the pair is tested (and meets in five edges).
    std::ostringstream msg2;
    EXPECT_TRUE(SelfIntersection_Loop(vp, {{0, 1, 2}, {3, 4, 5}}, msg2).empty());
    EXPECT_EQ(msg2.str(),
              "WARNING(23): Strange self intersection: 5 edges between triangles 0 and 1.\n");
    EXPECT_TRUE(SelfIntersection_Loop(vp, {}).empty());
}

TEST(SelfIntersectionLoop, MoreThanTwoEdgesOnlyWarn) {
    // Triangle 1 has its vertex (1, 1, 0) inside triangle 0 and its opposite
    // edge through it: all three of its edges meet triangle 0.
    const std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0},
                                     {1, 1, 0}, {1, 2, 1}, {1, 2, -1}};
    std::ostringstream msg;
    EXPECT_TRUE(SelfIntersection_Loop(vp, {{0, 1, 2}, {3, 4, 5}}, msg).empty());
    EXPECT_EQ(msg.str(),
              "WARNING(23): Strange self intersection: 3 edges between triangles 0 and 1.\n");
}

TEST(IntersectionTriangles, EdgeShorterThanTheTolerance) {
    // Edge 0 of the second triangle is 0.002 long (Dist reads it as 0) and
    // crosses the first triangle: its position is 0, not a division by zero.
    SelfIntersection si1{-1, -1, -1.0};
    SelfIntersection si2{-1, -1, -1.0};
    const int amount = IntersectionTriangles(4, 9, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, -0.001},
                                             {1, 1, 0.001}, {5, 5, 5}, si1, si2);
    ASSERT_EQ(amount, 2);
    EXPECT_EQ(si1.T, 9);
    EXPECT_EQ(si1.E, 0);
    EXPECT_EQ(si1.p, 0.0);
    EXPECT_EQ(si2.T, 9);
    EXPECT_EQ(si2.E, 2);
    EXPECT_TRUE(std::isfinite(si2.p));
}

TEST(IntersectionTriangles, SeparateTrianglesLeaveTheRecords) {
    SelfIntersection si1{7, 1, 0.25};
    SelfIntersection si2{8, 2, 0.75};
    EXPECT_EQ(IntersectionTriangles(0, 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 5}, {1, 0, 5},
                                    {0, 1, 6}, si1, si2),
              0);
    EXPECT_EQ(si1.T, 7);
    EXPECT_EQ(si2.p, 0.75);
}

}  // namespace
