// Properties of whole surfaces built, minimised and oriented the way a run
// does it: planar loops stay planar, oriented surfaces are consistent disks
// bounded by the loop, no coordinate becomes NaN, and long strips orient
// without deep recursion.
#include "messages_of.h"
#include "surface.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <pthread.h>
#include <utility>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

struct Surface {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    int orient = 99;
};

// Triangulates, minimises (single-structure thresholds) and orients the loop.
Surface BuildSurface(const std::vector<PointR3>& loop, unsigned int m, int option,
                     MessageSink& msg) {
    Surface s;
    s.vp = loop;
    const unsigned int n = static_cast<unsigned int>(loop.size());
    EXPECT_EQ(Initialize_DiffMiddle(s.vp, s.vt, n, m, 6, msg), 0);
    EXPECT_EQ(MinimalizeSurface(s.vp, s.vt, static_cast<int>(n), option, CHANGE1, CHANGE2, false,
                                0.0, 0.0, msg),
              0);
    s.orient = AddOrientation(s.vt, msg);
    return s;
}

std::vector<PointR3> RegularPolygon(int n, double r) {
    std::vector<PointR3> vp;
    for (int j = 0; j < n; ++j) {
        const double a = 2 * kPi * j / n;
        vp.push_back({r * std::cos(a), r * std::sin(a), 0.0});
    }
    return vp;
}

// A loop that does not lie in a plane: a saddle or a wavy, stretched ring.
std::vector<PointR3> WarpedLoop(int n, int shape) {
    std::vector<PointR3> vp;
    for (int j = 0; j < n; ++j) {
        const double a = 2 * kPi * j / n;
        if (shape == 0) {
            vp.push_back({10 * std::cos(a), 10 * std::sin(a), 4 * std::sin(2 * a)});
        } else {
            vp.push_back({14 * std::cos(a), 8 * std::sin(a) + std::cos(3 * a),
                          3 * std::cos(3 * a) + std::sin(a)});
        }
    }
    return vp;
}

// Every boundary edge (j, j+1 mod N) lies in one triangle that runs it from j
// to j+1; every other edge lies in two triangles that run it in opposite
// directions. Checked from the triangle list alone, without the queries.
void ExpectOrientedDisk(const std::vector<Triangle>& vt, int N, std::size_t vertexCount) {
    std::map<std::pair<int, int>, int> directed;
    for (const Triangle& t : vt) {
        ASSERT_TRUE(t.pa >= 0 && static_cast<std::size_t>(t.pa) < vertexCount);
        ASSERT_TRUE(t.pb >= 0 && static_cast<std::size_t>(t.pb) < vertexCount);
        ASSERT_TRUE(t.pc >= 0 && static_cast<std::size_t>(t.pc) < vertexCount);
        ++directed[{t.pa, t.pb}];
        ++directed[{t.pb, t.pc}];
        ++directed[{t.pc, t.pa}];
    }
    for (int j = 0; j < N; ++j) {
        const int j1 = (j + 1) % N;
        SCOPED_TRACE(testing::Message() << "boundary edge " << j << "-" << j1);
        EXPECT_EQ(directed[std::make_pair(j, j1)], 1);
        EXPECT_EQ(directed[std::make_pair(j1, j)], 0);
    }
    for (const auto& [edge, count] : directed) {
        const auto [u, v] = edge;
        if (count == 0) {
            continue;  // entry made by a lookup above
        }
        const bool boundary = u < N && v < N && (v == (u + 1) % N || u == (v + 1) % N);
        if (boundary) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "interior edge " << u << "-" << v);
        EXPECT_EQ(count, 1);
        const auto back = directed.find({v, u});
        ASSERT_NE(back, directed.end());
        EXPECT_EQ(back->second, 1);
    }
}

void ExpectFinite(const std::vector<PointR3>& vp) {
    for (std::size_t i = 0; i < vp.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::isfinite(vp[i].x) && std::isfinite(vp[i].y) && std::isfinite(vp[i].z));
    }
}

TEST(WholeSurface, PlanarRegularPolygonStaysPlanar) {
    const double r = 10.0;
    for (const int n : {6, 12, 13, 40}) {
        for (unsigned int m = 0; m <= 2; ++m) {
            for (int option = 0; option <= 3; ++option) {
                SCOPED_TRACE(testing::Message() << "N " << n << " m " << m << " option " << option);
                Surface s;
                EXPECT_EQ(MessagesOf([&](MessageSink& msg) {
                              s = BuildSurface(RegularPolygon(n, r), m, option, msg);
                          }),
                          "");
                EXPECT_EQ(s.orient, 1);
                for (const PointR3& p : s.vp) {
                    EXPECT_EQ(p.z, 0.0);
                }
                ExpectFinite(s.vp);
                // polygon area n/2 r^2 sin(2 pi / n); Heron sums differ from
                // it only by rounding
                const double area = n / 2.0 * r * r * std::sin(2 * kPi / n);
                EXPECT_NEAR(MeshArea(s.vp, s.vt), area, 1e-12 * area);
                ExpectOrientedDisk(s.vt, n, s.vp.size());
            }
        }
    }
}

struct WarpedCase {
    int shape;
    int n;
    unsigned int m;
    int option;
};

TEST(WholeSurface, WarpedLoopsGiveOrientedDisks) {
    std::vector<WarpedCase> cases;
    // every shape, size and ring count with the default cotangent weights
    for (const int shape : {0, 1}) {
        for (const int n : {10, 24, 41}) {
            for (unsigned int m = 0; m <= 2; ++m) {
                cases.push_back({shape, n, m, 1});
            }
        }
    }
    // the other weights on one fan-free surface of each shape
    for (const int option : {0, 2, 3}) {
        cases.push_back({0, 24, 1, option});
        cases.push_back({1, 41, 2, option});
    }
    for (const WarpedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " N " << c.n << " m " << c.m
                                        << " option " << c.option);
        const std::vector<PointR3> loop = WarpedLoop(c.n, c.shape);
        Surface s;
        EXPECT_EQ(MessagesOf([&](MessageSink& msg) { s = BuildSurface(loop, c.m, c.option, msg); }),
                  "");
        EXPECT_EQ(s.orient, 1);
        // n boundary points, m rings, the centre, middle points for n > 12
        const std::size_t n = static_cast<std::size_t>(c.n);
        ASSERT_EQ(s.vp.size(), n * (c.m + 1) + 1 + (n > 12 ? 6 : 0));
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_EQ(s.vp[j].x, loop[j].x);
            EXPECT_EQ(s.vp[j].y, loop[j].y);
            EXPECT_EQ(s.vp[j].z, loop[j].z);
        }
        ExpectFinite(s.vp);
        ExpectOrientedDisk(s.vt, c.n, s.vp.size());
    }
}

// A strip of 2k triangles over two rows of k+1 points, each triangle sharing
// an edge with the one before and the one after it: the orientation has to go
// 2k triangles deep. Boundary order: the lower row 0..k left to right, then
// the upper row right to left (upper point i is 2k+1-i). Stored orders
// alternate so that about half of the triangles must be rewritten.
std::vector<Triangle> StripTriangles(int k) {
    std::vector<Triangle> vt;
    for (int i = 0; i < k; ++i) {
        const int b0 = i;
        const int b1 = i + 1;
        const int u0 = 2 * k + 1 - i;
        const int u1 = 2 * k - i;
        if (i % 2 == 0) {
            vt.push_back({b0, b1, u0});
            vt.push_back({u0, u1, b1});
        } else {
            vt.push_back({u0, b1, b0});
            vt.push_back({b1, u1, u0});
        }
    }
    return vt;
}

struct StripRun {
    std::vector<Triangle> vt;
    int result = 99;
};

void* OrientStrip(void* arg) {
    StripRun* run = static_cast<StripRun*>(arg);
    run->result = AddOrientation(run->vt);
    return nullptr;
}

TEST(WholeSurface, LongStripOrientsOnASmallStack) {
    // Every edge query scans the whole list, so the run costs the square of
    // the triangle count: 10000 triangles take about two seconds under the
    // sanitizers. The orientation runs on a thread with a 256 KiB stack, which
    // a recursion 10000 levels deep would overflow many times over.
    const int k = 5000;
    StripRun run;
    run.vt = StripTriangles(k);
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, OrientStrip, &run), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(run.result, 1);
    ExpectOrientedDisk(run.vt, 2 * k + 2, 2 * k + 2);
}

}  // namespace
