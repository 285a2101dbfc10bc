// The surface distances by Dijkstra's search against the Bellman-Ford search
// that defines them: the same distance of every vertex from every source to
// the last bit, on surfaces built as a run builds them and on awkward ones
// (coincident vertices, paths of 1000 or more, separate pieces); the kept
// searches give the distances and prunings of fresh ones.
#include "crossings_extras.h"
#include "intersections_zOrient_Varen130715.h"
#include "surface.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

struct Surface {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
};

// A minimised surface over a noisy closed loop, as a run spans it.
Surface RunSurface(std::mt19937& rng, int n, double scale) {
    std::uniform_real_distribution<double> noise(-0.7, 0.7);
    Surface s;
    for (int j = 0; j < n; ++j) {
        const double a = 2 * kPi * j / n;
        s.vp.push_back(PointR3{scale * (5 + noise(rng)) * std::cos(a),
                               scale * (5 + noise(rng)) * std::sin(a),
                               scale * (2 * std::sin(2 * a) + noise(rng))});
    }
    Initialize_DiffMiddle(s.vp, s.vt, static_cast<unsigned int>(n), 1, 6);
    MinimalizeSurface(s.vp, s.vt, n, 1, CHANGE1_TRAJ, CHANGE1_TRAJ, false, 0.0, 5.0);
    AddOrientation(s.vt);
    return s;
}

// The surface distance as first defined: the Bellman-Ford search from each
// vertex of t1, a search that does not settle leaving its pairs out.
double ReferenceWeights(const Surface& s, int t1, int t2, PointR3 PA, PointR3 PB) {
    double minDist = 100000.0;
    const Triangle T1 = s.vt[static_cast<std::size_t>(t1)];
    const Triangle T2 = s.vt[static_cast<std::size_t>(t2)];
    const int as[3] = {T1.pa, T1.pb, T1.pc};
    const int bs[3] = {T2.pa, T2.pb, T2.pc};
    for (int a : as) {
        std::vector<double> distance;
        std::vector<int> parent;
        if (!FindTheDistanseInTriangulationBellman(s.vt, s.vp, a, -1, distance, parent)) {
            continue;
        }
        for (int b : bs) {
            const double cand = (Dist(PA, s.vp[a]) + distance[b]) + Dist(s.vp[b], PB);
            if (minDist > cand) {
                minDist = cand;
            }
        }
    }
    return minDist;
}

void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(double)), 0)
            << "vertex " << i << ": " << a[i] << " against " << b[i];
    }
}

void ExpectDijkstraAsBellmanFromEverySource(const Surface& s) {
    SurfacePaths g = PrepareSurfacePaths(s.vp, s.vt, BuildTriangleIndex(s.vt, s.vp.size()));
    for (int source = 0; source < static_cast<int>(s.vp.size()); ++source) {
        SCOPED_TRACE("source " + std::to_string(source));
        std::vector<double> bellman;
        std::vector<int> parent;
        EXPECT_TRUE(FindTheDistanseInTriangulationBellman(s.vt, s.vp, source, -1, bellman, parent));
        std::vector<double> dijkstra;
        EXPECT_TRUE(FindTheDistanseInTriangulationDijkstra(g, source, dijkstra));
        ExpectSameBits(dijkstra, bellman);
        ExpectSameBits(SurfaceDistancesFrom(g, source), bellman);
    }
}

TEST(FindTheDistanseInTriangulationDijkstra, SameDistancesAsBellmanOnRunSurfaces) {
    std::mt19937 rng(11);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectDijkstraAsBellmanFromEverySource(RunSurface(rng, 9 + 4 * round, 1.0));
    }
}

TEST(FindTheDistanseInTriangulationDijkstra, SameDistancesAsBellmanOnAwkwardSurfaces) {
    std::mt19937 rng(12);
    // paths beyond the ceiling of 1000
    ExpectDijkstraAsBellmanFromEverySource(RunSurface(rng, 14, 60.0));
    // coincident and nearly coincident vertices: edges of length 0
    Surface s = RunSurface(rng, 12, 1.0);
    s.vp[5] = s.vp[4];
    s.vp[s.vp.size() - 1] = s.vp[s.vp.size() - 2];
    s.vp[7].x = s.vp[8].x + 1e-4;
    s.vp[7].y = s.vp[8].y;
    s.vp[7].z = s.vp[8].z;
    ExpectDijkstraAsBellmanFromEverySource(s);
    // a second piece that no path reaches, and a vertex in no triangle
    const std::size_t shift = s.vp.size();
    const Surface other = RunSurface(rng, 8, 1.0);
    for (PointR3 p : other.vp) {
        s.vp.push_back(PointR3{p.x + 30, p.y, p.z});
    }
    for (Triangle t : other.vt) {
        const int k = static_cast<int>(shift);
        s.vt.push_back(Triangle{t.pa + k, t.pb + k, t.pc + k});
    }
    s.vp.push_back(PointR3{1, 2, 3});
    ExpectDijkstraAsBellmanFromEverySource(s);
}

// Random points in random triangles.
PointR3 PointIn(std::mt19937& rng, const Surface& s, int t) {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    double u = d(rng);
    double v = d(rng);
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    const Triangle T = s.vt[static_cast<std::size_t>(t)];
    const PointR3 A = s.vp[T.pa];
    const PointR3 B = s.vp[T.pb];
    const PointR3 C = s.vp[T.pc];
    return PointR3{A.x + u * (B.x - A.x) + v * (C.x - A.x), A.y + u * (B.y - A.y) + v * (C.y - A.y),
                   A.z + u * (B.z - A.z) + v * (C.z - A.z)};
}

TEST(FindTheDistanseInTriangulationWeights, KeptSearchesGiveTheDistancesOfBellman) {
    std::mt19937 rng(13);
    const Surface s = RunSurface(rng, 20, 1.0);
    SurfacePaths g = PrepareSurfacePaths(s.vp, s.vt, BuildTriangleIndex(s.vt, s.vp.size()));
    std::uniform_int_distribution<int> tri(0, static_cast<int>(s.vt.size()) - 1);
    for (int k = 0; k < 40; ++k) {
        const int t1 = tri(rng);
        const int t2 = k % 7 == 0 ? t1 : tri(rng);
        const PointR3 PA = PointIn(rng, s, t1);
        const PointR3 PB = PointIn(rng, s, t2);
        const double expected = ReferenceWeights(s, t1, t2, PA, PB);
        const double kept = FindTheDistanseInTriangulationWeights(s.vt, s.vp, t1, t2, PA, PB, g);
        const double fresh = FindTheDistanseInTriangulationWeights(s.vt, s.vp, t1, t2, PA, PB);
        EXPECT_EQ(std::memcmp(&kept, &expected, sizeof(double)), 0) << kept << " " << expected;
        EXPECT_EQ(std::memcmp(&fresh, &expected, sizeof(double)), 0) << fresh << " " << expected;
    }
}

// Random crossing lists, close in residue numbers so that pairs are dropped
// and distances recomputed.
std::vector<Intersection> RandomCrossings(std::mt19937& rng, const Surface& s, int count) {
    std::uniform_int_distribution<int> tri(0, static_cast<int>(s.vt.size()) - 1);
    std::uniform_int_distribution<int> step(0, 4);
    std::vector<Intersection> vi;
    int B = 1;
    for (int k = 0; k < count; ++k) {
        Intersection x;
        x.T = tri(rng);
        B += step(rng);
        x.B = B;
        x.dir = (step(rng) % 2 == 0) ? 1 : -1;
        x.P = PointIn(rng, s, x.T);
        vi.push_back(x);
    }
    return vi;
}

void ExpectSameCrossings(const std::vector<Intersection>& a, const std::vector<Intersection>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(std::memcmp(&a[i].dist, &b[i].dist, sizeof(double)), 0) << "crossing " << i;
        EXPECT_EQ(a[i].reduced, b[i].reduced) << "crossing " << i;
    }
}

// Both tails pruned with one set of kept searches, as the run prunes them,
// against each list pruned with searches of its own.
TEST(DeleteCloseIntersections, SharedSearchesPruneAsFreshOnes) {
    std::mt19937 rng(14);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Surface s = RunSurface(rng, 12 + 3 * round, 1.0);
        std::vector<Intersection> tail1 = RandomCrossings(rng, s, 5 + round);
        std::vector<Intersection> tail2 = RandomCrossings(rng, s, 4 + 2 * round);
        std::vector<Intersection> fresh1 = tail1;
        std::vector<Intersection> fresh2 = tail2;
        SurfacePaths g = PrepareSurfacePaths(s.vp, s.vt, BuildTriangleIndex(s.vt, s.vp.size()));
        const int d1 =
            DeleteCloseIntersections(s.vp, s.vt, tail1, 0, 1000, -1000, 2000, 12, 3, 3, g);
        const int d2 =
            DeleteCloseIntersections(s.vp, s.vt, tail2, 0, 1000, -1000, 2000, 12, 3, 3, g);
        EXPECT_EQ(d1, DeleteCloseIntersections(s.vp, s.vt, fresh1, 0, 1000, -1000, 2000, 12, 3, 3));
        EXPECT_EQ(d2, DeleteCloseIntersections(s.vp, s.vt, fresh2, 0, 1000, -1000, 2000, 12, 3, 3));
        ExpectSameCrossings(tail1, fresh1);
        ExpectSameCrossings(tail2, fresh2);
        // every distance still pointing at the next crossing is Bellman's
        for (std::size_t i = 0; i + 1 < fresh1.size(); ++i) {
            if (fresh1[i].reduced == 0 && fresh1[i + 1].reduced == 0) {
                EXPECT_EQ(fresh1[i].dist, ReferenceWeights(s, fresh1[i].T, fresh1[i + 1].T,
                                                           fresh1[i].P, fresh1[i + 1].P));
            }
        }
    }
}

}  // namespace
