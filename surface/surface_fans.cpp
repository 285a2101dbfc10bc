// The fans of the interior vertices: each vertex's neighbours with the
// triangles on the edge to each, gathered once per triangle list.
#include "sweep_caches.h"

#include <algorithm>
#include <cstddef>

namespace surface_internal {

namespace {

// Counts triangle t on an edge: the first two are kept.
void CountOnEdge(EdgeTriangles& e, int t) {
    if (e.count == 0) {
        e.t1 = t;
    } else if (e.count == 1) {
        e.t2 = t;
    }
    ++e.count;
}

// Appends the fan of vertex i in one pass over its triangles (ascending). A
// triangle holds the edge (i, j) exactly when it adds j to the neighbours of
// i, so each triangle is counted on the edges to the neighbours it adds, once
// per edge, in ascending triangle order as the edge query counts them.
void AppendFan(const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, SurfaceFans& f) {
    const std::size_t begin = f.nb.size();
    if (i < 0 || static_cast<std::size_t>(i) >= idx.incident.size()) {
        return;
    }
    for (int t : idx.incident[static_cast<std::size_t>(i)]) {
        const Triangle T = vt[static_cast<std::size_t>(t)];
        // the order in which FindNeighbours adds them
        int added[6];
        int n = 0;
        if (i == T.pa) {
            added[n++] = T.pb;
            added[n++] = T.pc;
        }
        if (i == T.pb) {
            added[n++] = T.pa;
            added[n++] = T.pc;
        }
        if (i == T.pc) {
            added[n++] = T.pb;
            added[n++] = T.pa;
        }
        for (int c = 0; c < n; ++c) {
            const int j = added[c];
            if (std::find(added, added + c, j) != added + c) {
                continue;  // a vertex the triangle holds twice
            }
            const auto at =
                std::find(f.nb.begin() + static_cast<std::ptrdiff_t>(begin), f.nb.end(), j);
            const std::size_t k = static_cast<std::size_t>(at - f.nb.begin());
            if (k == f.nb.size()) {
                f.nb.push_back(j);
                f.edges.push_back(EdgeTriangles{});
            }
            CountOnEdge(f.edges[k], t);
        }
    }
}

}  // namespace

// The fans of the vertices N .. count - 1.
void BuildFans(const std::vector<Triangle>& vt, const TriangleIndex& idx, int N, int count,
               SurfaceFans& f) {
    f.N = std::max(N, 0);
    f.first.clear();
    f.nb.clear();
    f.edges.clear();
    for (int i = f.N; i < count; ++i) {
        f.first.push_back(static_cast<int>(f.nb.size()));
        AppendFan(vt, idx, i, f);
    }
    f.first.push_back(static_cast<int>(f.nb.size()));
}

Fan FanOf(const SurfaceFans& f, int i) {
    const std::size_t v = static_cast<std::size_t>(i - f.N);
    const std::size_t b = static_cast<std::size_t>(f.first[v]);
    const std::size_t e = static_cast<std::size_t>(f.first[v + 1]);
    return Fan{f.nb.data() + b, f.edges.data() + b, e - b};
}

}  // namespace surface_internal
