// Other first triangulations of the loop polygon: rings with a plain fan, a
// zig-zag strip split at centroids, and a twisted (Moebius) band.
#include "surface_extras.h"

namespace {

// Number of rings Initialize accepts; other values mean one ring.
constexpr unsigned int MIN_RINGS = 1;
constexpr unsigned int MAX_RINGS = 10;

// Fewest boundary points that span a strip triangle.
constexpr unsigned int MIN_STRIP_POINTS = 3;

// Appends the centroid q of the points p[0], p[1], p[2] and the triangles
// (q, p0, p1), (q, p1, p2), (q, p2, p0).
void AppendSplitTriangle(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const int p[3]) {
    const PointR3 M = CentreOfPoints({vp[p[0]], vp[p[1]], vp[p[2]]});
    const int q = static_cast<int>(vp.size());
    vp.push_back(M);
    vt.push_back(Triangle{q, p[0], p[1]});
    vt.push_back(Triangle{q, p[1], p[2]});
    vt.push_back(Triangle{q, p[2], p[0]});
}

}  // namespace

int Initialize(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
               unsigned int m, MessageSink& msg) {
    vt.clear();
    if (vp.size() != N) {
        msg << "Wrong arguments of Initialize().End.\n";
        return -1;
    }
    if (m < MIN_RINGS || m > MAX_RINGS) {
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
    const int r = rings * n;  // first vertex of the innermost ring
    for (int j = 0; j < n; ++j) {
        vt.push_back(Triangle{r + j, c, r + (j + 1) % n});
    }
    return 0;
}

int Initialize_Varen(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
                     unsigned int m, MessageSink& msg) {
    (void)m;  // the strip has no rings
    vt.clear();
    if (vp.size() != N) {
        msg << "Wrong arguments of Initialize().End.\n";
        return -1;
    }
    // Fewer than three points span no triangle; the walk below would also
    // take a remainder by zero (N = 0) and repeat N - 3 < 0 times.
    if (N < MIN_STRIP_POINTS) {
        return 0;
    }
    const int n = static_cast<int>(N);
    int pid[3] = {0, n - 1, 1 % n};
    AppendSplitTriangle(vp, vt, pid);
    for (int s = 0; s < n - 3; ++s) {
        if (s % 2 == 0) {
            // the strip goes on along the polygon backwards from vertex 0
            pid[0] = pid[1];
            pid[1] = (pid[1] == 0) ? n - 1 : pid[1] - 1;
        } else {
            // and forwards from vertex 1
            pid[0] = pid[2];
            pid[2] = (pid[2] + 1) % n;
        }
        AppendSplitTriangle(vp, vt, pid);
    }
    return 0;
}

int Initialize_Mobius(std::vector<PointR3>& vp, std::vector<Triangle>& vt) {
    const int h = static_cast<int>(vp.size() / 2);
    for (int i = 0; i < h; ++i) {
        vt.push_back(Triangle{i, i + 1, h + i});
        vt.push_back(Triangle{h + i, (h + i + 1) % (2 * h), i + 1});
    }
    return 0;
}
