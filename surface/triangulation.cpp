// The first triangulation of the loop polygon: rings towards the centroid, the
// centre point, and either a fan or arcs closed by middle points.
#include "surface.h"

void AppendRing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int n, int m, int s,
                PointR3 M) {
    const int off = (s - 1) * n;
    const double ds = static_cast<double>(s);
    const double dm1 = static_cast<double>(m + 1);
    for (int j = 0; j < n; ++j) {
        const PointR3 b = vp[j];  // copied: the push_back below may reallocate
        PointR3 P;
        P.x = ((M.x - b.x) * ds) / dm1 + b.x;
        P.y = ((M.y - b.y) * ds) / dm1 + b.y;
        P.z = ((M.z - b.z) * ds) / dm1 + b.z;
        vp.push_back(P);
        const int j1 = (j + 1) % n;
        vt.push_back(Triangle{off + j, off + j1, off + n + j1});
        vt.push_back(Triangle{off + j, off + n + j, off + n + j1});
    }
}

namespace {

// Beyond this many rings the construction uses one ring.
constexpr unsigned int MAX_RINGS = 2;

// Cuts the innermost ring (first vertex r) into ile arcs, appends one middle
// point per arc halfway between the arc's centroid and the centre c, the
// triangles of each arc to its middle point, then the joining triangles.
void AppendArcs(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int n, int r, int c, int ile,
                PointR3 M) {
    std::vector<int> pmc(static_cast<std::size_t>(ile));
    for (int k = 0; k < ile; ++k) {
        const int first = r + (k * n) / ile;
        const int end = r + ((k + 1) * n) / ile;  // one past the arc's last ring vertex
        std::vector<PointR3> arc;
        if (k < ile - 1) {
            for (int x = first; x < end; ++x) {
                arc.push_back(vp[x]);
            }
        } else {
            // The last arc's centroid takes the ring's first vertex r in place
            // of its own last vertex r + n - 1.
            for (int x = first; x < r + n - 1; ++x) {
                arc.push_back(vp[x]);
            }
            arc.push_back(vp[r]);
        }
        const PointR3 mc = CentreOfPoints(arc);
        PointR3 P;
        P.x = (M.x - mc.x) * 0.5 + mc.x;
        P.y = (M.y - mc.y) * 0.5 + mc.y;
        P.z = (M.z - mc.z) * 0.5 + mc.z;
        vp.push_back(P);
        pmc[k] = c + 1 + k;
        for (int x = first; x < end; ++x) {
            const int next = (x == r + n - 1) ? r : x + 1;
            vt.push_back(Triangle{x, pmc[k], next});
        }
    }
    for (int k = 0; k < ile; ++k) {
        const int k1 = (k + 1) % ile;
        // b: the ring vertex where arc k ends and arc k1 begins
        const int b = (k < ile - 1) ? r + ((k + 1) * n) / ile : r;
        vt.push_back(Triangle{pmc[k], pmc[k1], b});
        vt.push_back(Triangle{pmc[k], pmc[k1], c});
    }
}

}  // namespace

int Initialize_DiffMiddle(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
                          unsigned int m, int ile, MessageSink& msg) {
    vt.clear();
    if (vp.size() != N) {
        msg << "ERROR(23): Wrong arguments of Initialize_DiffMiddle(). There will be next "
               "errors and then the end.\n";
        return -1;
    }
    if (m > MAX_RINGS) {
        m = 1;
    }
    const int n = static_cast<int>(N);
    const int rings = static_cast<int>(m);
    const PointR3 M = CentreOfPoints(vp);
    for (int s = 1; s <= rings; ++s) {
        AppendRing(vp, vt, n, rings, s, M);
    }
    vp.push_back(M);
    const int c = n * (rings + 1);
    const int r = rings * n;  // first vertex of the innermost ring (the boundary when m = 0)
    // With fewer than one middle point the arcs cannot be formed: fan.
    if (ile < 1 || n <= 2 * ile) {
        for (int j = 0; j < n; ++j) {
            vt.push_back(Triangle{r + j, c, r + (j + 1) % n});
        }
        return 0;
    }
    AppendArcs(vp, vt, n, r, c, ile, M);
    return 0;
}
