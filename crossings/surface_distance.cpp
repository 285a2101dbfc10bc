// Distances over the surface: shortest paths along triangle edges and the
// distance between two points lying in two triangles.
#include "intersections_zOrient_Varen130715.h"

#include <cstddef>

namespace {

// Start value of every vertex distance; also a ceiling, since a vertex at
// this value never lowers a neighbour that is still at it.
constexpr double PATH_INF = 1000.0;
constexpr int PATH_NIL = -1;

// Initial value of the minimum in FindTheDistanseInTriangulationWeights.
constexpr double WEIGHTS_INF = 100000.0;

// One pass of relaxations over every vertex x in index order and its
// neighbours in first-seen order. Returns true when something changed.
bool RelaxAll(const std::vector<Triangle>& vt, const std::vector<PointR3>& vp,
              std::vector<double>& distance, std::vector<int>& parent) {
    bool changed = false;
    for (std::size_t x = 0; x < vp.size(); ++x) {
        const std::vector<int> nb = FindNeighbours(vt, static_cast<int>(x));
        for (int y : nb) {
            const double via_x = Dist(vp[x], vp[y]) + distance[x];
            if (distance[y] > via_x) {
                distance[y] = via_x;
                parent[y] = static_cast<int>(x);
                changed = true;
            }
        }
    }
    return changed;
}

// True when some edge still allows a relaxation.
bool CanRelax(const std::vector<Triangle>& vt, const std::vector<PointR3>& vp,
              const std::vector<double>& distance) {
    for (std::size_t x = 0; x < vp.size(); ++x) {
        const std::vector<int> nb = FindNeighbours(vt, static_cast<int>(x));
        for (int y : nb) {
            if (distance[y] > Dist(vp[x], vp[y]) + distance[x]) {
                return true;
            }
        }
    }
    return false;
}

int VertexOf(Triangle t, int k) {
    return k == 0 ? t.pa : (k == 1 ? t.pb : t.pc);
}

}  // namespace

bool FindTheDistanseInTriangulationBellman(const std::vector<Triangle>& vt,
                                           const std::vector<PointR3>& vp, int pa, int pb,
                                           std::vector<double>& distance,
                                           std::vector<int>& parent) {
    (void)pb;  // the search always covers the whole surface
    const std::size_t n = vp.size();
    distance.assign(n, PATH_INF);
    parent.assign(n, PATH_NIL);
    if (n == 0) {
        return true;
    }
    distance[pa] = 0.0;
    for (std::size_t pass = 1; pass < n; ++pass) {
        if (!RelaxAll(vt, vp, distance, parent)) {
            return true;
        }
    }
    return !CanRelax(vt, vp, distance);
}

double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB) {
    double minDist = WEIGHTS_INF;
    std::vector<double> distance;
    std::vector<int> parent;
    // One search per vertex a of t1 serves its three pairs with the vertices of t2.
    for (int ka = 0; ka < 3; ++ka) {
        const int a = VertexOf(vt[t1], ka);
        const bool settled = FindTheDistanseInTriangulationBellman(vt, vp, a, -1, distance, parent);
        if (!settled) {
            continue;
        }
        for (int kb = 0; kb < 3; ++kb) {
            const int b = VertexOf(vt[t2], kb);
            // grouping fixed: (Dist(PA, a) + path(a, b)) + Dist(b, PB)
            const double cand = (Dist(PA, vp[a]) + distance[b]) + Dist(vp[b], PB);
            if (minDist > cand) {
                minDist = cand;
            }
        }
    }
    return minDist;
}
