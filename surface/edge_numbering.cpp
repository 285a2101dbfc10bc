// Edge numbering of a triangle list: every edge once, so that a sweep
// computes each side length once.
#include "sweep_caches.h"

#include <algorithm>
#include <cstddef>

namespace surface_internal {

// Numbers the edges of vt: the sides of every triangle, an edge shared by
// several triangles (in either direction) numbered once, at its first side
// in list order. The triangles holding an edge are all listed in idx for
// either end, so the first of them is found there.
void NumberEdges(const std::vector<Triangle>& vt, const TriangleIndex& idx, SweepLoop& loop) {
    loop.edgeEnds.clear();
    loop.sides.assign(vt.size(), {0, 0, 0});
    for (std::size_t t = 0; t < vt.size(); ++t) {
        const Triangle& T = vt[t];
        const int ends[3][2] = {{T.pa, T.pb}, {T.pa, T.pc}, {T.pb, T.pc}};
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = std::min(ends[k][0], ends[k][1]);
            const int b = std::max(ends[k][0], ends[k][1]);
            // the first side (t0, k0) of the list that joins a and b
            std::size_t t0 = t;
            std::size_t k0 = k;
            if (a >= 0 && static_cast<std::size_t>(a) < idx.incident.size()) {
                for (const int u : idx.incident[static_cast<std::size_t>(a)]) {
                    if (static_cast<std::size_t>(u) > t) {
                        break;
                    }
                    const Triangle& U = vt[static_cast<std::size_t>(u)];
                    const int other[3][2] = {{U.pa, U.pb}, {U.pa, U.pc}, {U.pb, U.pc}};
                    std::size_t found = 3;
                    for (std::size_t h = 0; h < 3 && found == 3; ++h) {
                        if (std::min(other[h][0], other[h][1]) == a &&
                            std::max(other[h][0], other[h][1]) == b) {
                            found = h;
                        }
                    }
                    if (found < 3) {
                        t0 = static_cast<std::size_t>(u);
                        k0 = found;
                        break;
                    }
                }
            }
            if (t0 == t && k0 == k) {
                loop.edgeEnds.push_back({a, b});
                loop.sides[t][k] = static_cast<int>(loop.edgeEnds.size()) - 1;
            } else {
                loop.sides[t][k] = loop.sides[t0][k0];
            }
        }
    }
    loop.len.assign(loop.edgeEnds.size(), 0.0);
}

}  // namespace surface_internal
