// Tests of the hop depth between triangles, the fewest-edges paths and
// distances, and the busy-wait delay.
#include "crossings_extras.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A wheel: hexagon 0..5 of radius 1 in z = 0 around a hub 6 at height 5;
// triangle j is (j, j+1, 6).
struct Wheel {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    Wheel() {
        const double kPi = 3.14159265358979323846;
        for (int j = 0; j < 6; ++j) {
            vp.push_back({std::cos(kPi * j / 3), std::sin(kPi * j / 3), 0});
            vt.push_back({j, (j + 1) % 6, 6});
        }
        vp.push_back({0, 0, 5});
    }
};

// Unit square split along the diagonal 1-2, plus vertex 4 in no triangle.
struct Square {
    std::vector<PointR3> vp{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {5, 5, 5}};
    std::vector<Triangle> vt{{0, 1, 2}, {1, 3, 2}};
};

TEST(FindTheDistanseInTriangulationT, DepthInLastInFirstOutOrder) {
    const Wheel w;
    // From triangle 0 the neighbours are 5, then 1; 1 is taken first and the
    // search runs round through 2, 3, 4, so triangle 4 gets depth 4 though
    // it is two steps away through 5.
    const int want[6] = {0, 1, 2, 3, 4, 1};
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(FindTheDistanseInTriangulationT(w.vt, 0, t), want[t]);
    }
}

TEST(FindTheDistanseInTriangulationT, UnreachableAndInvalidTriangles) {
    // Two pieces: triangle 1 shares no edge with triangle 0.
    const std::vector<Triangle> vt = {{0, 1, 2}, {2, 3, 4}};
    EXPECT_EQ(FindTheDistanseInTriangulationT(vt, 0, 1), 1000);
    EXPECT_EQ(FindTheDistanseInTriangulationT(vt, 0, 2), 1000);
    EXPECT_EQ(FindTheDistanseInTriangulationT(vt, -1, 0), 1000);
    EXPECT_EQ(FindTheDistanseInTriangulationT({}, 0, 0), 1000);
}

TEST(FindTheDistanseInTriangulationVold, PathFromTheTargetBack) {
    const Square s;
    struct Case {
        const char* name;
        int n, pa, pb;
        std::vector<int> path;
    };
    const Case cases[] = {
        // vertex 3 is found from 1 (1 is queued before 2)
        {"across the square", 5, 0, 3, {3, 1, 0}},
        {"one edge", 5, 3, 2, {2, 3}},
        {"target is the source", 5, 2, 2, {2}},
        {"target in no triangle", 5, 0, 4, {}},
        {"neighbours beyond n are not entered", 3, 0, 2, {2, 0}},
        {"vertex 3 beyond n", 3, 0, 3, {}},
        {"negative source", 5, -1, 2, {}},
        {"no vertices", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindTheDistanseInTriangulationVold(s.vt, c.n, c.pa, c.pb), c.path);
    }
}

TEST(FindTheDistanseInTriangulationV, FewestEdgesNotShortest) {
    const Square s;
    // Through vertex 1 (or 2): 2 * sqrt(0.8^2 + 0.2^2), as the shortest path.
    EXPECT_DOUBLE_EQ(
        FindTheDistanseInTriangulationV(s.vt, s.vp, 0, 1, {0.2, 0.2, 0}, {0.8, 0.8, 0}),
        2.0 * std::sqrt(0.68));

    // On the wheel, from vertex 0 to the opposite vertex 3: every
    // fewest-edges path between the two triangles' vertices runs over the hub,
    // 2 * sqrt(26); the rim is only 3 long.
    const Wheel w;
    EXPECT_DOUBLE_EQ(FindTheDistanseInTriangulationV(w.vt, w.vp, 0, 3, w.vp[0], w.vp[3]),
                     2.0 * std::sqrt(26.0));
    EXPECT_LT(FindTheDistanseInTriangulationWeights(w.vt, w.vp, 0, 3, w.vp[0], w.vp[3]), 3.0001);
}

TEST(FindTheDistanseInTriangulationV, UnreachablePairsCountNothing) {
    // Two triangles without a common vertex: no path, no candidate.
    const std::vector<PointR3> vp = {{0, 0, 0},  {1, 0, 0},  {0, 1, 0},
                                     {10, 0, 0}, {11, 0, 0}, {10, 1, 0}};
    const std::vector<Triangle> vt = {{0, 1, 2}, {3, 4, 5}};
    EXPECT_EQ(FindTheDistanseInTriangulationV(vt, vp, 0, 1, vp[0], vp[3]), 1000000.0);
    EXPECT_EQ(FindTheDistanseInTriangulationV(vt, vp, 0, 2, vp[0], vp[3]), 1000000.0);
    // The same triangle: through one of its vertices.
    EXPECT_EQ(FindTheDistanseInTriangulationV(vt, vp, 0, 0, vp[1], vp[1]), 0.0);
}

// Processor-time clock ticks per millisecond. The wait is checked in ticks,
// as sleepcp counts it: milliseconds computed in floating point from two
// tick counts can round to just below the whole number asked for.
constexpr std::clock_t kTicksPerMillisecond = CLOCKS_PER_SEC / 1000;

TEST(Sleepcp, Returns) {
    // A wait keeps the processor busy for at least the time asked, and not
    // for a multiple of it (the clock counts microseconds). Processor time
    // does not run while the process waits for a core, so a loaded machine
    // changes neither bound.
    std::clock_t start = std::clock();
    sleepcp(30);
    const std::clock_t busy = std::clock() - start;
    EXPECT_GE(busy, 30 * kTicksPerMillisecond);
    EXPECT_LT(busy, 1000 * kTicksPerMillisecond);
    // No time or a negative time: back at once.
    start = std::clock();
    sleepcp(0);
    sleepcp(-5);
    sleepcp(-2000000000);
    EXPECT_LT(std::clock() - start, 20 * kTicksPerMillisecond);
}

}  // namespace
