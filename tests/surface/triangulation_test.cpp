// Tests of the initial triangulation: vertex numbering, triangle order, ring
// and middle-point positions and the size check.
#include "messages_of.h"
#include "surface.h"
#include "surface_expectations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// n points on a circle of radius 10 in the xy plane, lifted by j in z so that
// no two positions are symmetric copies of each other.
std::vector<PointR3> Loop(int n) {
    std::vector<PointR3> vp;
    for (int j = 0; j < n; ++j) {
        const double a = 2 * kPi * j / n;
        vp.push_back({10 * std::cos(a), 10 * std::sin(a), 0.25 * j});
    }
    return vp;
}

TEST(InitializeDiffMiddle, OneRingAndFan) {
    std::vector<PointR3> vp = Loop(12);
    const std::vector<PointR3> boundary = vp;
    std::vector<Triangle> vt = {{7, 7, 7}};
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 12, 1, 6), 0);
    ASSERT_EQ(vp.size(), 25u);
    ASSERT_EQ(vt.size(), 36u);
    const PointR3 M = CentreOfPoints(boundary);
    ExpectSamePoint(vp[24], M);
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(j);
        const int j1 = (j + 1) % 12;
        ExpectSamePoint(vp[j], boundary[j]);
        // halfway from the boundary point to the centroid
        EXPECT_NEAR(vp[12 + j].x, (boundary[j].x + M.x) / 2, 1e-13);
        EXPECT_NEAR(vp[12 + j].z, (boundary[j].z + M.z) / 2, 1e-13);
        ExpectTriangle(vt[2 * j], j, j1, 12 + j1);
        ExpectTriangle(vt[2 * j + 1], j, 12 + j, 12 + j1);
        ExpectTriangle(vt[24 + j], 12 + j, 24, 12 + j1);
    }
}

TEST(InitializeDiffMiddle, OneRingAndMiddlePoints) {
    std::vector<PointR3> vp = Loop(13);
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 13, 1, 6), 0);
    ASSERT_EQ(vp.size(), 33u);
    ASSERT_EQ(vt.size(), 51u);
    ExpectTriangle(vt[0], 0, 1, 14);
    ExpectTriangle(vt[25], 12, 25, 13);
    // arcs start at ring indices 13, 15, 17, 19, 21, 23; centre 26, middle points 27..32
    const Triangle arcs[] = {{13, 27, 14}, {14, 27, 15}, {15, 28, 16}, {16, 28, 17}, {17, 29, 18},
                             {18, 29, 19}, {19, 30, 20}, {20, 30, 21}, {21, 31, 22}, {22, 31, 23},
                             {23, 32, 24}, {24, 32, 25}, {25, 32, 13}};
    const Triangle joins[] = {{27, 28, 15}, {27, 28, 26}, {28, 29, 17}, {28, 29, 26},
                              {29, 30, 19}, {29, 30, 26}, {30, 31, 21}, {30, 31, 26},
                              {31, 32, 23}, {31, 32, 26}, {32, 27, 13}, {32, 27, 26}};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        ExpectTriangle(vt[26 + i], arcs[i].pa, arcs[i].pb, arcs[i].pc);
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ExpectTriangle(vt[39 + i], joins[i].pa, joins[i].pb, joins[i].pc);
    }
    // The last arc's centroid averages ring vertices 23, 24 and 13 (not 25).
    const PointR3 M = vp[26];
    const PointR3 mc = CentreOfPoints({vp[23], vp[24], vp[13]});
    EXPECT_NEAR(vp[32].x, (M.x + mc.x) / 2, 1e-13);
    EXPECT_NEAR(vp[32].y, (M.y + mc.y) / 2, 1e-13);
    EXPECT_NEAR(vp[32].z, (M.z + mc.z) / 2, 1e-13);
    const PointR3 mc0 = CentreOfPoints({vp[13], vp[14]});
    EXPECT_NEAR(vp[27].z, (M.z + mc0.z) / 2, 1e-13);
}

TEST(InitializeDiffMiddle, NoRings) {
    std::vector<PointR3> vp = Loop(10);
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 10, 0, 6), 0);
    ASSERT_EQ(vp.size(), 11u);
    ASSERT_EQ(vt.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        ExpectTriangle(vt[j], j, 10, (j + 1) % 10);
    }

    // Middle points on the boundary itself: r = 0, centre 20, first arc 0..3.
    vp = Loop(20);
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 20, 0, 6), 0);
    ASSERT_EQ(vp.size(), 27u);
    ASSERT_EQ(vt.size(), 32u);
    ExpectTriangle(vt[0], 0, 21, 1);
    ExpectTriangle(vt[19], 19, 26, 0);
    ExpectTriangle(vt[20], 21, 22, 3);
    ExpectTriangle(vt[31], 26, 21, 20);
}

TEST(InitializeDiffMiddle, RingCount) {
    // More than two rings means one.
    std::vector<PointR3> one = Loop(15);
    std::vector<PointR3> seven = one;
    std::vector<Triangle> vt1;
    std::vector<Triangle> vt7;
    ASSERT_EQ(Initialize_DiffMiddle(one, vt1, 15, 1, 6), 0);
    ASSERT_EQ(Initialize_DiffMiddle(seven, vt7, 15, 7, 6), 0);
    ASSERT_EQ(one.size(), seven.size());
    ASSERT_EQ(vt1.size(), vt7.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        ExpectSamePoint(one[i], seven[i]);
    }
    for (std::size_t i = 0; i < vt1.size(); ++i) {
        ExpectTriangle(vt1[i], vt7[i].pa, vt7[i].pb, vt7[i].pc);
    }

    // Two rings at one third and two thirds of the way to the centroid.
    std::vector<PointR3> vp = {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 3}};
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 4, 2, 6), 0);
    ASSERT_EQ(vp.size(), 13u);  // 4 * 3 + 1
    ASSERT_EQ(vt.size(), 2u * 2 * 4 + 4);
    // centroid (3, 3, 0.75)
    ExpectSamePoint(vp[12], {3, 3, 0.75});
    EXPECT_NEAR(vp[4].x, 1, 1e-15);
    EXPECT_NEAR(vp[8].x, 2, 1e-15);
    EXPECT_NEAR(vp[7].z, 2.25, 1e-15);
    EXPECT_NEAR(vp[11].z, 1.5, 1e-15);
    ExpectTriangle(vt[8], 4, 5, 9);
    ExpectTriangle(vt[15], 7, 11, 8);
    ExpectTriangle(vt[16], 8, 12, 9);
}

TEST(InitializeDiffMiddle, SizeMismatch) {
    std::vector<PointR3> vp = Loop(12);
    std::vector<Triangle> vt = {{0, 1, 2}};
    EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                  EXPECT_EQ(Initialize_DiffMiddle(vp, vt, 11, 1, 6, m), -1);
              }),
              "ERROR(23): Wrong arguments of Initialize_DiffMiddle(). There will be next errors "
              "and then the end.\n");
    EXPECT_TRUE(vt.empty());
    EXPECT_EQ(vp.size(), 12u);
}

TEST(InitializeDiffMiddle, NoMiddlePointsBelowOne) {
    // With ile 0 the arcs cannot be cut: the fan is built.
    std::vector<PointR3> vp = Loop(20);
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, 20, 0, 0), 0);
    ASSERT_EQ(vp.size(), 21u);
    ASSERT_EQ(vt.size(), 20u);
    ExpectTriangle(vt[19], 19, 20, 0);
}

}  // namespace
