// Other ways to measure on the surface: hops between triangles sharing an
// edge, distances along paths with the fewest edges, and shortest paths
// along triangle edges by the Bellman-Ford search.
#include "crossings_extras.h"
#include "surface_extras.h"

#include <cstddef>

namespace {

// Start values of the searches: the distance of an unseen element and the
// parent of an element that has none.
constexpr int SEARCH_INF = 1000;
constexpr int SEARCH_NIL = -1;

// Start value of the minimum in FindTheDistanseInTriangulationV.
constexpr double PATH_MIN_INF = 1000000.0;

enum SearchColour { UNSEEN = 0, SEEN = 1, DONE = 2 };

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

bool IsIndex(int i, std::size_t size) {
    return i >= 0 && static_cast<std::size_t>(i) < size;
}

int VertexOf(Triangle t, int k) {
    return k == 0 ? t.pa : (k == 1 ? t.pb : t.pc);
}

// Breadth-first search from pa over the vertices 0..n-1 (pa one of them),
// neighbours in FindNeighbours order. Returns the parent of every vertex:
// SEARCH_NIL for pa and for every vertex not reached.
std::vector<int> BreadthFirstParents(const std::vector<Triangle>& vt, int n, int pa) {
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<int> colour(size, UNSEEN);
    std::vector<int> parent(size, SEARCH_NIL);
    std::vector<int> queue{pa};
    colour[pa] = SEEN;
    std::size_t head = 0;  // first in, first out
    while (head < queue.size()) {
        const int u = queue[head++];
        for (int v : FindNeighbours(vt, u)) {
            if (IsIndex(v, size) && colour[v] == UNSEEN) {
                colour[v] = SEEN;
                parent[v] = u;
                queue.push_back(v);
            }
        }
        colour[u] = DONE;
    }
    return parent;
}

// The path pb, parent(pb), ..., pa; empty when the walk meets a vertex
// without a parent before it reaches pa (pb not reached).
std::vector<int> WalkToStart(const std::vector<int>& parent, int pa, int pb) {
    std::vector<int> path{pb};
    int x = pb;
    while (x != pa) {
        x = parent[x];
        if (x == SEARCH_NIL) {
            return {};
        }
        path.push_back(x);
    }
    return path;
}

}  // namespace

int FindTheDistanseInTriangulationT(const std::vector<Triangle>& vt, int t1, int t2) {
    if (!IsIndex(t1, vt.size()) || !IsIndex(t2, vt.size())) {
        return SEARCH_INF;
    }
    std::vector<int> colour(vt.size(), UNSEEN);
    std::vector<int> distance(vt.size(), SEARCH_INF);
    std::vector<int> parent(vt.size(), SEARCH_NIL);
    colour[t1] = SEEN;
    distance[t1] = 0;
    std::vector<int> stack{t1};  // last in, first out
    while (!stack.empty()) {
        const int u = stack.back();
        stack.pop_back();
        for (int v : FindNeighboursTriangles(vt, u)) {
            if (colour[v] == UNSEEN) {
                colour[v] = SEEN;
                distance[v] = distance[u] + 1;
                parent[v] = u;
                stack.push_back(v);
            }
        }
        colour[u] = DONE;
    }
    return distance[t2];
}

std::vector<int> FindTheDistanseInTriangulationVold(const std::vector<Triangle>& vt, int n, int pa,
                                                    int pb) {
    if (n <= 0 || !IsIndex(pa, static_cast<std::size_t>(n)) ||
        !IsIndex(pb, static_cast<std::size_t>(n))) {
        return {};
    }
    return WalkToStart(BreadthFirstParents(vt, n, pa), pa, pb);
}

double FindTheDistanseInTriangulationV(const std::vector<Triangle>& vt,
                                       const std::vector<PointR3>& vp, int t1, int t2, PointR3 PA,
                                       PointR3 PB) {
    double minDist = PATH_MIN_INF;
    if (!IsIndex(t1, vt.size()) || !IsIndex(t2, vt.size())) {
        return minDist;
    }
    const int n = static_cast<int>(vp.size());
    // The search depends only on a: one search serves its three pairs.
    for (int ka = 0; ka < 3; ++ka) {
        const int a = VertexOf(vt[t1], ka);
        if (!IsIndex(a, vp.size())) {
            continue;
        }
        const std::vector<int> parent = BreadthFirstParents(vt, n, a);
        for (int kb = 0; kb < 3; ++kb) {
            const int b = VertexOf(vt[t2], kb);
            if (!IsIndex(b, vp.size())) {
                continue;
            }
            const std::vector<int> path = WalkToStart(parent, a, b);
            if (path.empty()) {
                continue;  // b is not reached from a
            }
            double cand = Dist(PA, vp[a]) + Dist(PB, vp[b]);
            for (std::size_t s = 0; s + 1 < path.size(); ++s) {
                cand += Dist(vp[path[s]], vp[path[s + 1]]);
            }
            if (minDist > cand) {
                minDist = cand;
            }
        }
    }
    return minDist;
}

bool FindTheDistanseInTriangulationBellman(const std::vector<Triangle>& vt,
                                           const std::vector<PointR3>& vp, int pa, int pb,
                                           std::vector<double>& distance,
                                           std::vector<int>& parent) {
    (void)pb;  // the search always covers the whole surface
    const std::size_t n = vp.size();
    distance.assign(n, SURFACE_PATH_START);
    parent.assign(n, SEARCH_NIL);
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
