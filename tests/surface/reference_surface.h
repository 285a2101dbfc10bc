// The surface algorithms as first written, with every adjacency query a scan
// of the whole triangle list: the reference that the indexed production code
// (incidence index, fans, skipped steps, kept areas) must reproduce to the
// last bit. Only the tests use it.
#pragma once

#include "surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace reference {

// Messages go to msg, standard output unless a test passes its own sink.
inline int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                                int maxPasses, MessageSink& msg = StandardMessages());
inline int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                        MessageSink& msg = StandardMessages());
inline int RemoveDoubleTriangles(std::vector<Triangle>& vt);
inline int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option,
                     MessageSink& msg = StandardMessages());
inline int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                          MessageSink& msg = StandardMessages());
inline int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                              MessageSink& msg = StandardMessages());

// Upper bound on the passes of one flip phase. Flip phases that settle need
// a handful of passes; only rounding ties that flip an edge back and forth
// could run on without it.
constexpr int MAX_FLIP_PASSES = 1000;

// A moved vertex is put back when a triangle at it has an angle at its stored
// third vertex this close to 0 or 180 degrees (cosine within the margin of +-1).
constexpr double LAPLACIAN_UNDO_MARGIN = 0.2;
constexpr double AREA_MOVE_UNDO_MARGIN = 0.02;

enum LaplacianWeight {
    AREA_WEIGHT = 0,
    COTANGENT_WEIGHT = 1,
    VALENCE_WEIGHT = 2,
    UNIFORM_WEIGHT = 3
};

inline std::array<int, 3> SortedVertices(const Triangle& t) {
    std::array<int, 3> v{t.pa, t.pb, t.pc};
    std::sort(v.begin(), v.end());
    return v;
}

// Brings the first of the edges (pa,pb), (pa,pc), (pb,pc) of triangle i that
// is held by exactly two triangles to (pa, pb), exchanging pb,pc or pa,pc in
// the list; the exchange stays even when no flip follows. t1, t2 are the two
// triangles on that edge. False when no edge qualifies.
inline bool BringSharedEdgeFirst(std::vector<Triangle>& vt, std::size_t i, int& t1, int& t2) {
    Triangle& T = vt[i];
    if (FindTrianglesWithTheEdge(vt, T.pa, T.pb, t1, t2) == 2) {
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, T.pa, T.pc, t1, t2) == 2) {
        std::swap(T.pb, T.pc);
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, T.pb, T.pc, t1, t2) == 2) {
        std::swap(T.pa, T.pc);
        return true;
    }
    return false;
}

// Repeats a sweep while it lowers the mesh area by more than threshold, at
// most MAX_SWEEPS times (then with the tool's warning); the positions of the
// last sweep stay.
template <typename Sweep>
void SweepWhileAreaFalls(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         double threshold, Sweep sweep, MessageSink& msg) {
    double area = MeshArea(vp, vt);
    double change = 1.0;
    int sweeps = 0;
    while (change > threshold) {
        if (sweeps == MAX_SWEEPS) {
            msg << "WARNING(23): The surface area still falls after " << MAX_SWEEPS
                << " sweeps; going on with the surface as it is.\n";
            return;
        }
        ++sweeps;
        sweep();
        const double next = MeshArea(vp, vt);
        change = area - next;
        area = next;
    }
}

// True when some triangle on an edge (i, j), j a neighbour of i in the order
// of nb, has AlmostOneLine at its stored third vertex in the positions vpc.
// Every neighbour is examined.
inline bool AnyTriangleAlmostFlat(const std::vector<PointR3>& vpc, const std::vector<Triangle>& vt,
                                  int i, const std::vector<int>& nb, double margin,
                                  MessageSink& msg) {
    bool flat = false;
    for (int j : nb) {
        int t1 = -1;
        int t2 = -1;
        const int t = FindTrianglesWithTheEdge(vt, i, j, t1, t2);
        if (t >= 1) {
            const Triangle& T = vt[t1];
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin, msg)) {
                flat = true;
            }
        }
        if (t >= 2) {
            const Triangle& T = vt[t2];
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin, msg)) {
                flat = true;
            }
        }
    }
    return flat;
}

inline double StoredTriangleArea(const std::vector<PointR3>& vp, const Triangle& T) {
    return TriangleArea(vp[T.pa], vp[T.pb], vp[T.pc]);
}

// Weight of neighbour j of vertex i in the Laplacian sweep; ni is the number
// of neighbours of i.
inline double LaplacianWeightOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                                int i, int j, std::size_t ni, int option, MessageSink& msg) {
    int t1 = -1;
    int t2 = -1;
    switch (option) {
    case AREA_WEIGHT: {
        const int t = FindTrianglesWithTheEdge(vt, i, j, t1, t2);
        if (t <= 0) {
            return 0.0;
        }
        double w = StoredTriangleArea(vp, vt[t1]);
        if (t >= 2) {
            w += StoredTriangleArea(vp, vt[t2]);
        }
        return w;
    }
    case COTANGENT_WEIGHT: {
        const int t = FindTrianglesWithTheEdge(vt, i, j, t1, t2);
        if (t <= 0) {
            return 0.0;
        }
        double w = 0.5 * FindCotangentInTheTriangle(vt[t1], i, j, vp, msg);
        if (t >= 2) {
            w += 0.5 * FindCotangentInTheTriangle(vt[t2], i, j, vp, msg);
        }
        return w;
    }
    case VALENCE_WEIGHT: {
        const long long nj = static_cast<long long>(FindNeighbours(vt, j).size());
        return std::sqrt(static_cast<double>(static_cast<long long>(ni) * nj));
    }
    case UNIFORM_WEIGHT:
        return 1.0;
    default:
        return 0.0;
    }
}

// Adds the contribution of the triangle (i, n, m) to the local system C, S of
// the area minimiser. Returns false when the triangle's doubled area is
// within EPS of 0 (it then counts with divisor 1).
inline bool AddToAreaSystem(const std::vector<PointR3>& vp, int i, int n, int m, double C[3][3],
                            double S[3]) {
    const double d = Dist(vp[n], vp[m]);
    const double d2 = d * d;
    // e from n to m
    const double e[3] = {vp[m].x - vp[n].x, vp[m].y - vp[n].y, vp[m].z - vp[n].z};
    const double pn[3] = {vp[n].x, vp[n].y, vp[n].z};
    double s = 2 * TriangleArea(vp[i], vp[n], vp[m]);
    bool sound = true;
    if (CompareEq(s, 0)) {
        sound = false;
        s = 1;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double identity = (r == c) ? 1.0 : 0.0;
            C[r][c] += (d2 * identity - e[r] * e[c]) / s;
        }
    }
    const double pe = (pn[0] * e[0] + pn[1] * e[1]) + pn[2] * e[2];
    for (int r = 0; r < 3; ++r) {
        S[r] += (pe * e[r] - d2 * pn[r]) / s;
    }
    return sound;
}

inline int MinimalizeSurface(std::vector<PointR3>& VP, std::vector<Triangle>& VT, int N, int option,
                             double CH1, double CH2, bool check_lenghts, double minL, double maxL,
                             MessageSink& msg = StandardMessages()) {
    (void)check_lenghts;
    (void)minL;
    (void)maxL;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const auto laplacian = [&]() { reference::Laplasian(VP, VT, N, option, msg); };
        const auto area = [&]() { reference::AreaMinimazing(VP, VT, N, msg); };
        reference::SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, msg);
        SweepWhileAreaFalls(VP, VT, CH1, laplacian, msg);
        reference::SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, msg);
        SweepWhileAreaFalls(VP, VT, CH2, area, msg);
        reference::SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, msg);
    }
    return 0;
}

inline int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                                int maxPasses, MessageSink& msg) {
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        if (reference::EdgeSwapping(vp, vt, static_cast<unsigned int>(N), msg) == 0) {
            return passes;
        }
    }
    if (passes > 0) {
        msg << "WARNING(23): Edge flips still change the surface after " << maxPasses
            << " passes; going on with the triangles as they are.\n";
    }
    return passes;
}

inline int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                        MessageSink& msg) {
    (void)N;
    int flips = 0;
    for (std::size_t i = 0; i < vt.size(); ++i) {
        int t1 = -1;
        int t2 = -1;
        if (!BringSharedEdgeFirst(vt, i, t1, t2)) {
            continue;
        }
        const Triangle T = vt[i];
        const int self = static_cast<int>(i);
        const int other = (t1 == self) ? t2 : t1;
        const Triangle O = vt[other];
        int plast = -1;
        if (O.pa != T.pa && O.pa != T.pb) {
            plast = O.pa;
        } else if (O.pb != T.pa && O.pb != T.pb) {
            plast = O.pb;
        } else if (O.pc != T.pa && O.pc != T.pb) {
            plast = O.pc;
        } else {
            continue;  // the other triangle has no vertex off the edge
        }
        const double a1 = TriangleArea(vp[T.pa], vp[T.pb], vp[T.pc]);
        const double a2 = TriangleArea(vp[O.pa], vp[O.pb], vp[O.pc]);
        const double a3 = TriangleArea(vp[T.pc], vp[plast], vp[T.pa]);
        const double a4 = TriangleArea(vp[T.pc], vp[plast], vp[T.pb]);
        if (a1 + a2 > a3 + a4 && !OneLine(vp[T.pc], vp[plast], vp[T.pa], msg) &&
            !OneLine(vp[T.pc], vp[plast], vp[T.pb], msg)) {
            const int pa = T.pa;
            const int pb = T.pb;
            const int pc = T.pc;
            vt[i] = Triangle{pc, plast, pa};
            vt[other] = Triangle{pc, plast, pb};
            ++flips;
        }
    }
    reference::RemoveDoubleTriangles(vt);
    return flips;
}

inline int RemoveDoubleTriangles(std::vector<Triangle>& vt) {
    int pairs = 0;
    std::size_t i = 0;
    while (i + 1 < vt.size()) {
        const std::array<int, 3> vi = SortedVertices(vt[i]);
        bool removed = false;
        for (std::size_t j = i + 1; j < vt.size(); ++j) {
            if (SortedVertices(vt[j]) == vi) {
                // j first, so that i still names the same triangle
                vt.erase(vt.begin() + static_cast<std::ptrdiff_t>(j));
                vt.erase(vt.begin() + static_cast<std::ptrdiff_t>(i));
                ++pairs;
                removed = true;
                break;
            }
        }
        // After a removal the triangle now at i has not been compared yet.
        if (!removed) {
            ++i;
        }
    }
    return pairs;
}

inline int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option,
                     MessageSink& msg) {
    std::vector<PointR3> vpc = vp;
    const int count = static_cast<int>(vp.size());
    for (int i = std::max(N, 0); i < count; ++i) {
        const std::vector<int> nb = FindNeighbours(vt, i);
        if (nb.empty()) {
            continue;
        }
        double W = 0.0;
        PointR3 P{0.0, 0.0, 0.0};
        for (int j : nb) {
            const double w = LaplacianWeightOf(vp, vt, i, j, nb.size(), option, msg);
            W += w;
            P.x += w * vp[j].x;
            P.y += w * vp[j].y;
            P.z += w * vp[j].z;
        }
        if (CompareEq(W, 0)) {
            continue;
        }
        vpc[i].x = P.x / W;
        vpc[i].y = P.y / W;
        vpc[i].z = P.z / W;
        if (AnyTriangleAlmostFlat(vpc, vt, i, nb, LAPLACIAN_UNDO_MARGIN, msg)) {
            vpc[i] = vp[i];
        }
    }
    vp = vpc;
    return 0;
}

inline int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                          MessageSink& msg) {
    std::vector<PointR3> vpc = vp;
    const int count = static_cast<int>(vp.size());
    for (int i = std::max(N, 0); i < count; ++i) {
        double C[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        double S[3] = {0, 0, 0};
        const std::vector<int> tr = FindTrianglesWithThePoint(vt, i);
        bool ok = !tr.empty();
        for (int t : tr) {
            const Triangle& T = vt[t];
            // the other two vertices in stored order
            int n = T.pa;
            int m = T.pb;
            if (i == T.pa) {
                n = T.pb;
                m = T.pc;
            } else if (i == T.pb) {
                n = T.pa;
                m = T.pc;
            }
            if (!AddToAreaSystem(vp, i, n, m, C, S)) {
                ok = false;
            }
        }
        // A singular C has no unique minimiser: the vertex stays, and the
        // cofactor inverse never divides by a zero determinant.
        if (!ok || CompareEq(Determinant(C[0], C[1], C[2]), 0)) {
            continue;
        }
        double Cinv[3][3];
        InverseMatrix(C, Cinv);
        PointR3 P;
        // P = -(Cinv S), each row summed (x + y) + z
        P.x = -((Cinv[0][0] * S[0] + Cinv[0][1] * S[1]) + Cinv[0][2] * S[2]);
        P.y = -((Cinv[1][0] * S[0] + Cinv[1][1] * S[1]) + Cinv[1][2] * S[2]);
        P.z = -((Cinv[2][0] * S[0] + Cinv[2][1] * S[1]) + Cinv[2][2] * S[2]);
        if (!std::isfinite(P.x) || !std::isfinite(P.y) || !std::isfinite(P.z)) {
            continue;
        }
        vpc[i] = P;
        const std::vector<int> nb = FindNeighbours(vt, i);
        if (AnyTriangleAlmostFlat(vpc, vt, i, nb, AREA_MOVE_UNDO_MARGIN, msg)) {
            vpc[i] = vp[i];
        }
    }
    vp = vpc;
    return 0;
}

// One triangle under way in the depth-first propagation: its three edges in
// the order (pa,pb), (pa,pc), (pb,pc) as read when it was entered, the
// neighbour across each (-1 for none) and the next edge to handle.
struct PropagationFrame {
    int t = -1;
    int a[3] = {0, 0, 0};
    int b[3] = {0, 0, 0};
    int neighbour[3] = {-1, -1, -1};
    int next = 0;
};

// The triangle across edge {a, b} from triangle t: of the first two triangles
// reported on the edge, the one that is not t; -1 when the edge is held by
// fewer than two.
inline int NeighbourAcross(const std::vector<Triangle>& vt, int t, int a, int b) {
    int t1 = -1;
    int t2 = -1;
    if (FindTrianglesWithTheEdge(vt, a, b, t1, t2) < 2) {
        return -1;
    }
    return (t1 == t) ? t2 : t1;
}

// Reads triangle t's edges and finds all three neighbours before anything
// below t is changed.
inline PropagationFrame EnterTriangle(const std::vector<Triangle>& vt, int t) {
    PropagationFrame f;
    f.t = t;
    const Triangle T = vt[t];
    const int a[3] = {T.pa, T.pa, T.pb};
    const int b[3] = {T.pb, T.pc, T.pc};
    for (int e = 0; e < 3; ++e) {
        f.a[e] = a[e];
        f.b[e] = b[e];
        f.neighbour[e] = NeighbourAcross(vt, t, a[e], b[e]);
    }
    return f;
}

inline bool OutOfRange(const std::vector<Triangle>& vt, int t, const std::vector<bool>& done) {
    return t < 0 || static_cast<std::size_t>(t) >= vt.size() || done.size() < vt.size();
}

inline int AddOrientation(std::vector<Triangle>& vt, MessageSink& msg = StandardMessages()) {
    std::vector<bool> done(vt.size(), false);
    int start = -1;
    int unused = -1;
    if (FindTrianglesWithTheEdge(vt, 0, 1, start, unused) == 0) {
        msg << "WARNING(23): BULLSHEET. Niemozliwy problem w AddOrientation() - nie ma "
               "trojkata z wierzcholkami o indeksach 0,1 czyli z 1. aminokwasem z mostka "
               "oraz kolejnym punktem na petli.\n\n";
        return -1;
    }
    // Rewrite as (0, 1, x): x moves to pc unless it is there already.
    Triangle& T = vt[start];
    if (T.pa > 1) {
        T.pc = T.pa;
    }
    if (T.pb > 1) {
        T.pc = T.pb;
    }
    T.pa = 0;
    T.pb = 1;
    done[start] = true;
    return reference::PropageOrientation(vt, start, done, msg);
}

inline int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                              MessageSink& msg) {
    if (OutOfRange(vt, t, done)) {
        msg << "ERROR(23): in PropageOrientation! \n";
        return -1;
    }
    // An explicit stack in place of recursion: the top frame is the triangle
    // being handled, the frames below it the triangles it was reached from.
    // Depth reaches the triangle count on long strips.
    std::vector<PropagationFrame> stack;
    stack.push_back(EnterTriangle(vt, t));
    while (!stack.empty()) {
        PropagationFrame& f = stack.back();
        if (f.next == 3) {
            stack.pop_back();
            continue;
        }
        const int e = f.next++;
        const int u = f.neighbour[e];
        if (u < 0) {
            continue;
        }
        const Triangle required = Orient(vt[f.t], vt[u], f.a[e], f.b[e]);
        if (done[u]) {
            if (!TheSameOrientation(required, vt[u])) {
                return 0;
            }
            continue;
        }
        // u comes from an edge query on vt, so it is a valid index.
        vt[u] = required;
        done[u] = true;
        stack.push_back(EnterTriangle(vt, u));  // f is not used after this
    }
    return 1;
}

}  // namespace reference
