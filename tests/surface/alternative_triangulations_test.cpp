// Tests of the other first triangulations: rings with a fan, the centroid
// strip and the twisted band.
#include "surface_expectations.h"
#include "surface_extras.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A non-planar quadrilateral with centroid (3, 3, 0.75).
const std::vector<PointR3> kQuad = {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 3}};

// Five boundary points with the fourth lifted to z = 1, so the loop is not planar. The helper
// returns a fresh copy, because Initialize_Varen appends centroids to the vector it is given.
std::vector<PointR3> Pentagon() {
    return {{0, 0, 0}, {3, 0, 0}, {4, 3, 0}, {1.5, 5, 1}, {-1, 3, 0}};
}

// The argument m handed to Initialize, and the number of rings the test expects to be built from
// it.
struct RingCase {
    const char* name;
    unsigned int m;
    unsigned int rings;  // what the construction uses
};

// According to the expected counts, 0 and 11 both fall back to one ring, while 1 to 10 are used as
// given.
const RingCase kRingCases[] = {
    {"0 means one ring", 0, 1},
    {"one ring", 1, 1},
    {"three rings (more than the analysis uses)", 3, 3},
    {"ten rings", 10, 10},
    {"11 means one ring", 11, 1},
};

// The point count is 4(rings + 1) + 1 and the triangle count is 8·rings + 4; for three rings that
// is 17 points and 28 triangles. The placeholder {7, 7, 7} does not survive, since the count
// leaves no room for it.
TEST(Initialize, RingsAndFan) {
    const PointR3 M = CentreOfPoints(kQuad);
    for (const RingCase& c : kRingCases) {
        SCOPED_TRACE(c.name);
        std::vector<PointR3> vp = kQuad;
        std::vector<Triangle> vt = {{7, 7, 7}};
        ASSERT_EQ(Initialize(vp, vt, 4, c.m), 0);
        const int m = static_cast<int>(c.rings);
        ASSERT_EQ(vp.size(), 4u * (c.rings + 1) + 1);
        ASSERT_EQ(vt.size(), 2u * c.rings * 4 + 4);
        const int centre = 4 * (m + 1);
        ExpectSamePoint(vp[centre], M);
        // ring s lies at the fraction s/(m+1) of the way to the centroid
        EXPECT_NEAR(vp[4 * m + 3].z, 3 + (0.75 - 3) * m / (m + 1), 1e-14);
        // The first ring starts at index 4, so boundary vertex 0 is joined to ring points 4 and 5.
        ExpectTriangle(vt[0], 0, 1, 5);
        ExpectTriangle(vt[1], 0, 4, 5);
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            // Fan triangle j sits at index 8m + j. The modulo closes the fan, so j = 3 joins 4m +
            // 3 back to 4m.
            ExpectTriangle(vt[8 * m + j], 4 * m + j, centre, 4 * m + (j + 1) % 4);
        }
    }
}

// With N = 5 but only four points, the call returns -1 and prints the message. The triangles are
// cleared and the points are left as they were.
TEST(Initialize, SizeMismatch) {
    std::vector<PointR3> vp = kQuad;
    std::vector<Triangle> vt = {{0, 1, 2}};
    std::ostringstream msg;
    EXPECT_EQ(Initialize(vp, vt, 5, 1, msg), -1);
    EXPECT_EQ(msg.str(), "Wrong arguments of Initialize().End.\n");
    EXPECT_TRUE(vt.empty());
    EXPECT_EQ(vp.size(), 4u);
}

// Three strip triangles, each split at its centroid into three, give 9 triangles; the centroids
// are appended as points 5 to 7 in strip order.
TEST(InitializeVaren, StripOfCentroidFans) {
    std::vector<PointR3> vp = Pentagon();
    const std::vector<PointR3> boundary = vp;
    std::vector<Triangle> vt = {{7, 7, 7}};
    ASSERT_EQ(Initialize_Varen(vp, vt, 5, 0), 0);
    ASSERT_EQ(vp.size(), 8u);
    ASSERT_EQ(vt.size(), 9u);
    // strip triangles (0, 4, 1), (4, 3, 1), (1, 3, 2), split at centroids 5, 6, 7
    const Triangle strip[3] = {{0, 4, 1}, {4, 3, 1}, {1, 3, 2}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const int q = 5 + s;
        const Triangle t = strip[s];
        ExpectSamePoint(vp[q], CentreOfPoints({boundary[t.pa], boundary[t.pb], boundary[t.pc]}));
        ExpectTriangle(vt[3 * s], q, t.pa, t.pb);
        ExpectTriangle(vt[3 * s + 1], q, t.pb, t.pc);
        ExpectTriangle(vt[3 * s + 2], q, t.pc, t.pa);
    }

    // Seven points: the strip zig-zags on to (2, 4, 3).
    std::vector<PointR3> vp7 = Pentagon();
    vp7.push_back({-2, 1, 0});
    vp7.push_back({-1, -1, 0});
    // The vector vt still holds the previous nine triangles. A size of exactly 15 shows the list
    // is rebuilt rather than appended to.
    ASSERT_EQ(Initialize_Varen(vp7, vt, 7, 0), 0);
    ASSERT_EQ(vt.size(), 15u);
    const Triangle strip7[5] = {{0, 6, 1}, {6, 5, 1}, {1, 5, 2}, {5, 4, 2}, {2, 4, 3}};
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        ExpectTriangle(vt[3 * s], 7 + s, strip7[s].pa, strip7[s].pb);
    }
}

TEST(InitializeVaren, FewPoints) {
    // Three points: one centroid, three triangles.
    std::vector<PointR3> vp = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize_Varen(vp, vt, 3, 0), 0);
    ASSERT_EQ(vp.size(), 4u);
    ExpectSamePoint(vp[3], {1, 1, 0});
    ASSERT_EQ(vt.size(), 3u);
    // With three points the single strip triangle is (0, 2, 1), fanned around centroid 3.
    ExpectTriangle(vt[0], 3, 0, 2);
    ExpectTriangle(vt[1], 3, 2, 1);
    ExpectTriangle(vt[2], 3, 1, 0);

    // Fewer than three points span no strip: nothing is built.
    for (unsigned int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        std::vector<PointR3> few(vp.begin(), vp.begin() + n);
        std::vector<Triangle> none = {{7, 7, 7}};
        // The call still returns 0 here, yet any old triangles are cleared.
        EXPECT_EQ(Initialize_Varen(few, none, n, 0), 0);
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(few.size(), n);
    }
}

TEST(InitializeVaren, SizeMismatch) {
    std::vector<PointR3> vp = Pentagon();
    std::vector<Triangle> vt = {{0, 1, 2}};
    std::ostringstream msg;
    EXPECT_EQ(Initialize_Varen(vp, vt, 4, 0, msg), -1);
    EXPECT_EQ(msg.str(), "Wrong arguments of Initialize().End.\n");
    EXPECT_TRUE(vt.empty());
    EXPECT_EQ(vp.size(), 5u);
}

// Six points pair each i with i + 3 (mod 6); the last triangle (5, 0, 3) closes the band with the
// twist.
TEST(InitializeMobius, TwistedBand) {
    std::vector<PointR3> vp(6);
    std::vector<Triangle> vt = {{9, 9, 9}};  // kept: the band is appended
    ASSERT_EQ(Initialize_Mobius(vp, vt), 0);
    EXPECT_EQ(vp.size(), 6u);
    const Triangle want[] = {{9, 9, 9}, {0, 1, 3}, {3, 4, 1}, {1, 2, 4},
                             {4, 5, 2}, {2, 3, 5}, {5, 0, 3}};
    ASSERT_EQ(vt.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ExpectTriangle(vt[i], want[i].pa, want[i].pb, want[i].pc);
    }
    // The band cannot be oriented consistently.
    vt.erase(vt.begin());
    // The placeholder is erased first, so that only the band's six triangles are oriented.
    EXPECT_EQ(AddOrientation(vt), 0);

    // An odd point count leaves the last point out; fewer than two give nothing.
    std::vector<PointR3> five(5);
    std::vector<Triangle> vt5;
    // The return value is not checked here; for five points, point 4 is unused and the four
    // triangles close on (3, 0, 2).
    Initialize_Mobius(five, vt5);
    ASSERT_EQ(vt5.size(), 4u);
    ExpectTriangle(vt5[3], 3, 0, 2);
    std::vector<PointR3> one(1);
    std::vector<Triangle> vt1;
    EXPECT_EQ(Initialize_Mobius(one, vt1), 0);
    EXPECT_TRUE(vt1.empty());
}

}  // namespace
