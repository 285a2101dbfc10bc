// Tests of the shortest paths over the triangulation and of the surface
// distance between two points in two triangles.
#include "crossings_extras.h"
#include "intersections_zOrient_Varen130715.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Unit square in z = 0 split along the diagonal 1-2, plus vertex 4, which
// lies in no triangle.
struct Square {
    std::vector<PointR3> vp{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {5, 5, 5}};
    std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
};

TEST(FindTheDistanseInTriangulationBellman, ShortestPathsAlongEdges) {
    const Square s;
    std::vector<double> distance;
    std::vector<int> parent;
    EXPECT_TRUE(FindTheDistanseInTriangulationBellman(s.vt, s.vp, 0, 3, distance, parent));
    // Vertex 3 is reached through vertex 1 first (vertex 1 is relaxed before
    // vertex 2 and the tie through vertex 2 does not replace it); vertex 4
    // keeps the start values.
    const std::vector<double> want_d = {0.0, 1.0, 1.0, 2.0, 1000.0};
    const std::vector<int> want_p = {-1, 0, 0, 1, -1};
    EXPECT_EQ(distance, want_d);
    EXPECT_EQ(parent, want_p);

    EXPECT_TRUE(FindTheDistanseInTriangulationBellman(s.vt, s.vp, 3, 0, distance, parent));
    const std::vector<double> want_d3 = {2.0, 1.0, 1.0, 0.0, 1000.0};
    const std::vector<int> want_p3 = {1, 3, 3, -1, -1};
    EXPECT_EQ(distance, want_d3);
    EXPECT_EQ(parent, want_p3);
}

TEST(FindTheDistanseInTriangulationBellman, PathsOf1000OrMoreStayAtTheStartValue) {
    const std::vector<PointR3> vp{{0, 0, 0}, {999, 0, 0}, {0, 1500, 0}, {999, 2, 0}};
    const std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
    std::vector<double> distance;
    std::vector<int> parent;
    EXPECT_TRUE(FindTheDistanseInTriangulationBellman(vt, vp, 0, 0, distance, parent));
    const std::vector<double> want_d = {0.0, 999.0, 1000.0, 1000.0};
    const std::vector<int> want_p = {-1, 0, -1, -1};
    EXPECT_EQ(distance, want_d);
    EXPECT_EQ(parent, want_p);
}

TEST(FindTheDistanseInTriangulationBellman, EmptySurfaceSettlesAtOnce) {
    std::vector<double> distance(3, 5.0);
    std::vector<int> parent(3, 5);
    EXPECT_TRUE(FindTheDistanseInTriangulationBellman({}, {}, 0, 0, distance, parent));
    EXPECT_TRUE(distance.empty());
    EXPECT_TRUE(parent.empty());
}

TEST(FindTheDistanseInTriangulationWeights, ExamplesOnTheSquare) {
    const Square s;
    // Through vertex 1 or 2: 2 * sqrt(0.8^2 + 0.2^2).
    EXPECT_DOUBLE_EQ(
        FindTheDistanseInTriangulationWeights(s.vt, s.vp, 0, 1, {0.2, 0.2, 0}, {0.8, 0.8, 0}),
        2.0 * std::sqrt(0.68));
    // Both points in triangle 0: through vertex 0, not the straight 0.141421.
    EXPECT_DOUBLE_EQ(
        FindTheDistanseInTriangulationWeights(s.vt, s.vp, 0, 0, {0.2, 0.2, 0}, {0.3, 0.3, 0}),
        std::sqrt(0.08) + std::sqrt(0.18));
    // Points at vertices give the path length itself.
    EXPECT_EQ(FindTheDistanseInTriangulationWeights(s.vt, s.vp, 0, 1, {0, 0, 0}, {1, 1, 0}), 2.0);
}

TEST(FindTheDistanseInTriangulationWeights, UnreachableTriangleCounts1000) {
    // Two triangles without a common vertex: every path counts 1000.0, and
    // the nearest pair of vertices decides.
    const std::vector<PointR3> vp{{0, 0, 0},  {1, 0, 0},  {0, 1, 0},
                                  {10, 0, 0}, {11, 0, 0}, {10, 1, 0}};
    const std::vector<Triangle> vt{{0, 1, 2}, {3, 4, 5}};
    EXPECT_EQ(FindTheDistanseInTriangulationWeights(vt, vp, 0, 1, {1, 0, 0}, {10, 0, 0}), 1000.0);
    EXPECT_EQ(FindTheDistanseInTriangulationWeights(vt, vp, 0, 1, {0.5, 0, 0}, {10.5, 0, 0}),
              1001.0);
}

}  // namespace
