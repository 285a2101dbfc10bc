// Distances over the surface: shortest paths along triangle edges (Dijkstra's
// search) and the distance between two points lying in two triangles.
#include "intersections_zOrient_Varen130715.h"
#include "triangle_index.h"

#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

namespace {

// Initial value of the minimum in FindTheDistanseInTriangulationWeights.
constexpr double WEIGHTS_INF = 100000.0;

int VertexOf(Triangle t, int k) {
    return k == 0 ? t.pa : (k == 1 ? t.pb : t.pc);
}

}  // namespace

SurfacePaths PrepareSurfacePaths(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                                 const TriangleIndex& idx) {
    SurfacePaths g;
    const std::size_t n = vp.size();
    g.first.assign(n + 1, 0);
    for (std::size_t x = 0; x < n; ++x) {
        g.first[x] = static_cast<int>(g.next.size());
        for (int y : FindNeighbours(vt, idx, static_cast<int>(x))) {
            // a triangle naming a vertex beyond vp gives no edge
            if (y < 0 || static_cast<std::size_t>(y) >= n) {
                continue;
            }
            g.next.push_back(y);
            g.weight.push_back(Dist(vp[x], vp[static_cast<std::size_t>(y)]));
        }
    }
    g.first[n] = static_cast<int>(g.next.size());
    g.distance.assign(n, std::vector<double>());
    g.searched.assign(n, 0);
    return g;
}

bool FindTheDistanseInTriangulationDijkstra(const SurfacePaths& g, int pa,
                                            std::vector<double>& distance) {
    const std::size_t n = g.distance.size();
    distance.assign(n, SURFACE_PATH_START);
    if (n == 0) {
        return true;
    }
    distance[static_cast<std::size_t>(pa)] = 0.0;
    // Vertices leave the queue in order of distance. An entry whose distance
    // has been lowered since it was queued is skipped when it comes up.
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    queue.push({0.0, pa});
    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const std::size_t x = static_cast<std::size_t>(top.second);
        if (top.first > distance[x]) {
            continue;
        }
        for (int k = g.first[x]; k < g.first[x + 1]; ++k) {
            const std::size_t y = static_cast<std::size_t>(g.next[static_cast<std::size_t>(k)]);
            // the relaxation of the Bellman-Ford search: same sum, strict test
            const double via_x = g.weight[static_cast<std::size_t>(k)] + distance[x];
            if (distance[y] > via_x) {
                distance[y] = via_x;
                queue.push({via_x, static_cast<int>(y)});
            }
        }
    }
    return true;
}

const std::vector<double>& SurfaceDistancesFrom(SurfacePaths& g, int source) {
    const std::size_t s = static_cast<std::size_t>(source);
    if (g.searched[s] == 0) {
        FindTheDistanseInTriangulationDijkstra(g, source, g.distance[s]);
        g.searched[s] = 1;
    }
    return g.distance[s];
}

double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB) {
    SurfacePaths g = PrepareSurfacePaths(vp, vt, BuildTriangleIndex(vt, vp.size()));
    return FindTheDistanseInTriangulationWeights(vt, vp, t1, t2, PA, PB, g);
}

double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB, SurfacePaths& paths) {
    double minDist = WEIGHTS_INF;
    // One search per vertex a of t1 serves its three pairs with the vertices
    // of t2. Every search settles: the shortest-path values are the ones the
    // Bellman-Ford passes end with, and those always settle within n - 1 passes.
    for (int ka = 0; ka < 3; ++ka) {
        const int a = VertexOf(vt[t1], ka);
        const std::vector<double>& distance = SurfaceDistancesFrom(paths, a);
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
