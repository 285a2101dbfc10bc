// Tests of the triangle-list queries: triangles on an edge or at a vertex,
// neighbour lists and their order, and the existence tests.
#include "surface.h"
#include "surface_extras.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// count is the number of triangles holding the edge. t1 and t2 are the first two such indices in
// list order, with -1 where there are fewer.
struct EdgeCase {
    const char* name;
    int a, b;
    int count, t1, t2;
};

// (0,1,2) (2,1,3) (1,2,4) (5,3,2)
const std::vector<Triangle> kEdgeList = {{0, 1, 2}, {2, 1, 3}, {1, 2, 4}, {5, 3, 2}};

// Edge 1-2 lies in triangles 0, 1 and 2. The count is 3, but only 0 and 1 are reported, whichever
// way the edge is given.
const EdgeCase kEdgeCases[] = {
    {"absent edge", 0, 5, 0, -1, -1},
    {"absent vertex", 7, 8, 0, -1, -1},
    {"boundary edge", 0, 1, 1, 0, -1},
    {"boundary edge reversed", 4, 1, 1, 2, -1},
    {"edge held by two", 2, 3, 2, 1, 3},
    {"edge held by three", 1, 2, 3, 0, 1},
    {"edge held by three reversed", 2, 1, 3, 0, 1},
};

TEST(FindTrianglesWithTheEdge, CountAndFirstTwo) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        // The 99 sentinels show that both outputs are written even when no triangle holds the
        // edge.
        int t1 = 99;
        int t2 = 99;
        EXPECT_EQ(FindTrianglesWithTheEdge(kEdgeList, c.a, c.b, t1, t2), c.count);
        EXPECT_EQ(t1, c.t1);
        EXPECT_EQ(t2, c.t2);
    }
}

TEST(FindNeighbours, FirstSeenOrder) {
    const std::vector<Triangle> vt = {{5, 1, 2}, {2, 3, 1}, {1, 4, 3}};
    // Vertex 1's neighbours appear in first-seen order: 5 and 2 from the first triangle, 3 from
    // the second, 4 from the third. Repeats are skipped.
    EXPECT_EQ(FindNeighbours(vt, 1), (std::vector<int>{5, 2, 3, 4}));
    EXPECT_EQ(FindNeighbours(vt, 9), std::vector<int>{});
    EXPECT_EQ(FindNeighbours({}, 0), std::vector<int>{});
    // As pc the vertex adds pb before pa.
    EXPECT_EQ(FindNeighbours({{7, 8, 1}}, 1), (std::vector<int>{8, 7}));
    EXPECT_EQ(FindNeighbours({{1, 8, 7}}, 1), (std::vector<int>{8, 7}));
    EXPECT_EQ(FindNeighbours({{8, 1, 7}}, 1), (std::vector<int>{8, 7}));
}

TEST(FindTrianglesWithThePoint, Ascending) {
    // Triangle indices come back in ascending list order, each once.
    EXPECT_EQ(FindTrianglesWithThePoint(kEdgeList, 2), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(FindTrianglesWithThePoint(kEdgeList, 3), (std::vector<int>{1, 3}));
    EXPECT_EQ(FindTrianglesWithThePoint(kEdgeList, 6), std::vector<int>{});
}

TEST(Add, AppendsOnlyNewValues) {
    std::vector<int> v;
    // Add returns 0 whether or not it appends, and the repeated 3 leaves the list unchanged.
    EXPECT_EQ(Add(v, 3), 0);
    EXPECT_EQ(Add(v, 1), 0);
    EXPECT_EQ(Add(v, 3), 0);
    EXPECT_EQ(v, (std::vector<int>{3, 1}));
}

TEST(TriangleExists, AnyOrderingOfTheThreeVertices) {
    const std::vector<Triangle> vt = {{4, 5, 6}, {3, 1, 2}, {2, 1, 3}};
    // t is written only on a match, with the first matching index. Here 1,2,3 matches triangle 1
    // before triangle 2.
    int t = 42;
    EXPECT_EQ(TriangleExists(vt, 1, 2, 3, t), 1);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(TriangleExists(vt, 6, 5, 4, t), 1);
    EXPECT_EQ(t, 0);
    t = 42;
    EXPECT_EQ(TriangleExists(vt, 1, 2, 4, t), 0);
    EXPECT_EQ(t, 42);
    // (1, 1, 2) is no ordering of (1, 2, 2).
    EXPECT_EQ(TriangleExists({{1, 1, 2}}, 1, 2, 2, t), 0);
    EXPECT_EQ(t, 42);
}

TEST(IsTriangle, EachVertexAmongTheThree) {
    const std::vector<Triangle> vt = {{4, 5, 6}, {3, 1, 2}};
    EXPECT_TRUE(IsTriangle(vt, 2, 3, 1));
    // Each given vertex only has to be among one triangle's three, so (1,1,2) matches {3,1,2},
    // unlike TriangleExists.
    EXPECT_TRUE(IsTriangle(vt, 1, 1, 2));
    EXPECT_FALSE(IsTriangle(vt, 1, 2, 4));
    EXPECT_FALSE(IsTriangle({}, 1, 2, 3));
}

}  // namespace
