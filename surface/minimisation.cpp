// Area minimisation of the surface: edge-flip passes, removal of duplicate
// triangles, Laplacian smoothing sweeps and area-minimising vertex sweeps.
#include "surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <utility>

namespace {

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

std::array<int, 3> SortedVertices(const Triangle& t) {
    std::array<int, 3> v{t.pa, t.pb, t.pc};
    if (v[0] > v[1]) {
        std::swap(v[0], v[1]);
    }
    if (v[1] > v[2]) {
        std::swap(v[1], v[2]);
    }
    if (v[0] > v[1]) {
        std::swap(v[0], v[1]);
    }
    return v;
}

// Brings the first of the edges (pa,pb), (pa,pc), (pb,pc) of triangle i that
// is held by exactly two triangles to (pa, pb), exchanging pb,pc or pa,pc in
// the list; the exchange stays even when no flip follows. t1, t2 are the two
// triangles on that edge. False when no edge qualifies.
// The exchange changes no incidence, so idx stays valid.
bool BringSharedEdgeFirst(std::vector<Triangle>& vt, const TriangleIndex& idx, std::size_t i,
                          int& t1, int& t2) {
    Triangle& T = vt[i];
    if (FindTrianglesWithTheEdge(vt, idx, T.pa, T.pb, t1, t2) == 2) {
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, idx, T.pa, T.pc, t1, t2) == 2) {
        std::swap(T.pb, T.pc);
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, idx, T.pb, T.pc, t1, t2) == 2) {
        std::swap(T.pa, T.pc);
        return true;
    }
    return false;
}

// True when two triangles of vt hold the same three vertex indices; idx
// must match vt. Two such triangles are both listed for their smallest
// vertex, so only the triangles listed there are compared.
bool HasDoubleTriangles(const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    for (std::size_t t = 0; t < vt.size(); ++t) {
        const std::array<int, 3> key = SortedVertices(vt[t]);
        if (key[0] < 0 || static_cast<std::size_t>(key[0]) >= idx.incident.size()) {
            return true;  // not indexed: leave the answer to the full search
        }
        for (int u : idx.incident[static_cast<std::size_t>(key[0])]) {
            if (static_cast<std::size_t>(u) > t && SortedVertices(vt[u]) == key) {
                return true;
            }
        }
    }
    return false;
}

// The triangles that the edge query reports for the edge from a vertex to
// one of its neighbours: their count and the first two (-1 where none).
struct EdgeTriangles {
    int count = 0;
    int t1 = -1;
    int t2 = -1;
};

// The fans of the interior vertices of one triangle list: for interior
// vertex i, its neighbours in FindNeighbours order are nb[first[i - N]] to
// nb[first[i - N + 1] - 1], and edges[k] holds the triangles that
// FindTrianglesWithTheEdge reports for the edge (i, nb[k]). The sweeps move
// vertices but change no triangle, so the fans of one list serve every sweep
// until the next flip phase.
struct SurfaceFans {
    int N = 0;
    std::vector<int> first;
    std::vector<int> nb;
    std::vector<EdgeTriangles> edges;
};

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

// One vertex's part of the fans.
struct Fan {
    const int* nb;
    const EdgeTriangles* edges;
    std::size_t size;
};

Fan FanOf(const SurfaceFans& f, int i) {
    const std::size_t v = static_cast<std::size_t>(i - f.N);
    const std::size_t b = static_cast<std::size_t>(f.first[v]);
    const std::size_t e = static_cast<std::size_t>(f.first[v + 1]);
    return Fan{f.nb.data() + b, f.edges.data() + b, e - b};
}

// The contribution of one triangle (i, n, m) to the local system of the
// area-minimising step of i: the terms added to C (upper triangle: (0,0),
// (0,1), (0,2), (1,1), (1,2), (2,2)) and to S, and whether the triangle's
// doubled area is away from 0.
struct AreaTerms {
    double c[6] = {0, 0, 0, 0, 0, 0};
    double s[3] = {0, 0, 0};
    bool sound = true;
};

// What one loop of sweeps over an unchanged triangle list carries from sweep
// to sweep, and from vertex to vertex within a sweep.
//
// The step of a vertex reads only the positions of the vertex and of its
// neighbours: the weights and the new position read those from before the
// sweep, the undo check those being written. So a vertex that its step left
// in place (with no message printed) and whose neighbours and itself have not
// moved since the sweep before will be left in place again: its step is
// skipped. Likewise every value computed from positions from before a sweep
// (the cotangent of a triangle corner, the terms of a triangle in the area
// step, the area of a triangle) holds as long as none of the positions it
// was computed from has changed; it is computed again only then.
struct SweepLoop {
    SurfaceFans fans;
    int sweep = 0;                   // sweeps begun; sweeps count from 1
    std::vector<int> movedIn;        // per vertex: the last sweep that moved it, 0 none
    std::vector<int> movedBefore;    // per vertex: the one before that, 0 none
    std::vector<int> stayedIn;       // per vertex: the last sweep that left it in place, 0 none
    std::vector<PointR3> vpc;        // the positions being written by a sweep
    std::vector<double> area;        // per triangle: its area after the last sweep
    std::vector<double> cot;         // per triangle corner (3 t + k): its cotangent
    std::vector<int> cotFrom;        // per corner: the sweep whose positions gave cot, 0 none
    std::vector<int> termsFirst;     // per interior vertex: its first entry in terms
    std::vector<AreaTerms> terms;    // per interior vertex and triangle at it, as listed
    std::vector<int> termsFrom;      // per entry: the sweep whose positions gave it, 0 none
    std::vector<int> flatFirst;  // per interior vertex: its first entry in flatList
    std::vector<int> flatList;   // the triangles its flatness check tests
    std::vector<int> other;  // neighbours of a neighbour
    // The edges of the list: their ends, and per triangle its sides
    // (pa, pb), (pa, pc), (pb, pc). len holds each edge's Dist in the
    // positions before the next sweep: every side length of a sweep is
    // computed once, not once per triangle and vertex that reads it.
    std::vector<std::array<int, 2>> edgeEnds;
    std::vector<std::array<int, 3>> sides;
    std::vector<double> len;
};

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

// The triangles that the flatness check of each interior vertex tests: the
// first two triangles on each edge of its fan, each once, in the order of
// the fan.
void ListFlatnessTests(SweepLoop& loop) {
    const SurfaceFans& f = loop.fans;
    loop.flatFirst.clear();
    loop.flatList.clear();
    for (std::size_t v = 0; v + 1 < f.first.size(); ++v) {
        const std::size_t begin = loop.flatList.size();
        loop.flatFirst.push_back(static_cast<int>(begin));
        for (int k = f.first[v]; k < f.first[v + 1]; ++k) {
            const EdgeTriangles& e = f.edges[static_cast<std::size_t>(k)];
            const int onEdge[2] = {e.t1, e.t2};
            for (int h = 0; h < std::min(e.count, 2); ++h) {
                const auto end = loop.flatList.end();
                if (std::find(loop.flatList.begin() + static_cast<std::ptrdiff_t>(begin), end,
                              onEdge[h]) == end) {
                    loop.flatList.push_back(onEdge[h]);
                }
            }
        }
    }
    loop.flatFirst.push_back(static_cast<int>(loop.flatList.size()));
}

// Brings len to the positions vp: all edges at the start of a loop, after a
// sweep those with an end that the sweep moved.
void RefreshLengths(const std::vector<PointR3>& vp, SweepLoop& loop, bool all) {
    for (std::size_t e = 0; e < loop.edgeEnds.size(); ++e) {
        const std::size_t a = static_cast<std::size_t>(loop.edgeEnds[e][0]);
        const std::size_t b = static_cast<std::size_t>(loop.edgeEnds[e][1]);
        if (all || loop.movedIn[a] == loop.sweep || loop.movedIn[b] == loop.sweep) {
            loop.len[e] = Dist(vp[a], vp[b]);
        }
    }
}

// Prepares a loop of sweeps for the current list: its fans and edges, no
// sweep made, nothing computed (BeginLoop computes the lengths and areas).
void StartLoop(SweepLoop& loop, const std::vector<Triangle>& vt, const TriangleIndex& idx, int N,
               int count) {
    const std::size_t vertices = static_cast<std::size_t>(std::max(count, 0));
    BuildFans(vt, idx, N, count, loop.fans);
    loop.sweep = 0;
    loop.movedIn.assign(vertices, 0);
    loop.movedBefore.assign(vertices, 0);
    loop.stayedIn.assign(vertices, 0);
    loop.area.clear();
    loop.cot.assign(3 * vt.size(), 0.0);
    loop.cotFrom.assign(3 * vt.size(), 0);
    loop.termsFirst.clear();
    int entries = 0;
    for (int i = loop.fans.N; i < count; ++i) {
        loop.termsFirst.push_back(entries);
        if (static_cast<std::size_t>(i) < idx.incident.size()) {
            entries += static_cast<int>(idx.incident[static_cast<std::size_t>(i)].size());
        }
    }
    loop.terms.assign(static_cast<std::size_t>(entries), AreaTerms{});
    loop.termsFrom.assign(static_cast<std::size_t>(entries), 0);
    NumberEdges(vt, idx, loop);
    ListFlatnessTests(loop);
}

// The last sweep before the current one that moved vertex v (0 none).
int LastMoveBefore(const SweepLoop& loop, int v) {
    const std::size_t u = static_cast<std::size_t>(v);
    return loop.movedIn[u] == loop.sweep ? loop.movedBefore[u] : loop.movedIn[u];
}

// True when the positions from before sweep `from` of the vertices a, b, c
// are still those from before the current sweep.
bool Unmoved(const SweepLoop& loop, int from, int a, int b, int c) {
    return from != 0 && LastMoveBefore(loop, a) < from && LastMoveBefore(loop, b) < from &&
           LastMoveBefore(loop, c) < from;
}

// True when some triangle on an edge of the fan (the first and, where the
// edge has two, the second triangle of each edge in the order of the
// neighbours) has AlmostOneLine at its stored third vertex in the positions
// vpc. A triangle on two edges of the fan is tested once (the loop lists
// them): the test is pure, so the answer is the same. Only Cosinus's message
// would come once per test; when one is due, all tests are made again in
// full order with their messages (printed becomes true).
bool AnyTriangleAlmostFlat(const std::vector<PointR3>& vpc, const std::vector<Triangle>& vt,
                           int i, const Fan& fan, double margin, const SweepLoop& loop,
                           bool& printed) {
    bool flat = false;
    bool messageDue = false;
    const std::size_t v = static_cast<std::size_t>(i - loop.fans.N);
    for (int k = loop.flatFirst[v]; k < loop.flatFirst[v + 1]; ++k) {
        const Triangle& T = vt[static_cast<std::size_t>(loop.flatList[static_cast<std::size_t>(k)])];
        if (AlmostOneLineQuiet(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin, messageDue)) {
            flat = true;
        }
    }
    if (!messageDue) {
        return flat;
    }
    printed = true;
    flat = false;
    for (std::size_t k = 0; k < fan.size; ++k) {
        const EdgeTriangles& e = fan.edges[k];
        if (e.count >= 1) {
            const Triangle& T = vt[e.t1];
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin)) {
                flat = true;
            }
        }
        if (e.count >= 2) {
            const Triangle& T = vt[e.t2];
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin)) {
                flat = true;
            }
        }
    }
    return flat;
}

// FindCotangentInTheTriangle(vt[t], a, b, vp) for an edge a-b of triangle t,
// kept per corner while the triangle's vertices stay where they were (the
// value does not depend on which end of the edge asks). A triangle with a
// repeated vertex has no definite corner and is computed every time; a
// computation with a message to print is made again by the printing function
// (printed becomes true) and not kept, so every message comes as often as
// before.
double CornerCotangent(const std::vector<Triangle>& vt, int t, int a, int b,
                       const std::vector<PointR3>& vp, SweepLoop& loop, bool& printed) {
    const Triangle& T = vt[static_cast<std::size_t>(t)];
    int corner = -1;
    if (T.pa != T.pb && T.pa != T.pc && T.pb != T.pc) {
        corner = (T.pa != a && T.pa != b) ? 0 : ((T.pb != a && T.pb != b) ? 1 : 2);
    }
    const std::size_t slot = 3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(corner);
    if (corner >= 0 && Unmoved(loop, loop.cotFrom[slot], T.pa, T.pb, T.pc)) {
        return loop.cot[slot];
    }
    bool messageDue = false;
    const double cot = FindCotangentQuiet(T, a, b, vp, messageDue);
    if (messageDue) {
        printed = true;
        return FindCotangentInTheTriangle(T, a, b, vp);
    }
    if (corner >= 0) {
        loop.cot[slot] = cot;
        loop.cotFrom[slot] = loop.sweep;
    }
    return cot;
}

// Weight of neighbour j of vertex i in the Laplacian sweep; e holds the
// triangles on the edge (i, j), ni is the number of neighbours of i.
double LaplacianWeightOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         const TriangleIndex& idx, int i, int j, const EdgeTriangles& e,
                         std::size_t ni, int option, SweepLoop& loop, bool& printed) {
    switch (option) {
    case AREA_WEIGHT: {
        // TriangleArea of the triangles in their stored order, which
        // LoopMeshArea keeps for the positions before the sweep.
        if (e.count <= 0) {
            return 0.0;
        }
        double w = loop.area[static_cast<std::size_t>(e.t1)];
        if (e.count >= 2) {
            w += loop.area[static_cast<std::size_t>(e.t2)];
        }
        return w;
    }
    case COTANGENT_WEIGHT: {
        if (e.count <= 0) {
            return 0.0;
        }
        double w = 0.5 * CornerCotangent(vt, e.t1, i, j, vp, loop, printed);
        if (e.count >= 2) {
            w += 0.5 * CornerCotangent(vt, e.t2, i, j, vp, loop, printed);
        }
        return w;
    }
    case VALENCE_WEIGHT: {
        FindNeighbours(vt, idx, j, loop.other);
        const long long nj = static_cast<long long>(loop.other.size());
        return std::sqrt(static_cast<double>(static_cast<long long>(ni) * nj));
    }
    case UNIFORM_WEIGHT:
        return 1.0;
    default:
        return 0.0;
    }
}

// The terms of the triangle (i, n, m) in the local system C, S of the area
// minimiser, from the side lengths in, im and nm (Dist of the ends); sound is
// false when the triangle's doubled area is within EPS of 0 (it then counts
// with divisor 1). Written into a in place: a copy of the whole record
// through the stack costs more than the terms here.
void SetTermsOfTriangle(AreaTerms& a, const std::vector<PointR3>& vp, int n, int m, double in,
                        double im, double nm) {
    a.sound = true;
    const double d = nm;
    const double d2 = d * d;
    // e from n to m
    const double e[3] = {vp[m].x - vp[n].x, vp[m].y - vp[n].y, vp[m].z - vp[n].z};
    const double pn[3] = {vp[n].x, vp[n].y, vp[n].z};
    // TriangleArea(vp[i], vp[n], vp[m])
    double s = 2 * TriangleAreaOfSides(in, im, nm);
    if (CompareEq(s, 0)) {
        a.sound = false;
        s = 1;
    }
    // (d2 * I[r][c] - e[r] * e[c]) / s; the term of (c, r) is the term of
    // (r, c), the products being the same
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = r; c < 3; ++c) {
            const double identity = (r == c) ? 1.0 : 0.0;
            a.c[k++] = (d2 * identity - e[r] * e[c]) / s;
        }
    }
    const double pe = (pn[0] * e[0] + pn[1] * e[1]) + pn[2] * e[2];
    for (int r = 0; r < 3; ++r) {
        a.s[r] = (pe * e[r] - d2 * pn[r]) / s;
    }
}

// Adds the terms of one triangle to C and S.
void AddTerms(const AreaTerms& a, double C[3][3], double S[3]) {
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = r; c < 3; ++c) {
            C[r][c] += a.c[k];
            if (c != r) {
                C[c][r] += a.c[k];
            }
            ++k;
        }
    }
    for (int r = 0; r < 3; ++r) {
        S[r] += a.s[r];
    }
}

// True when the step of vertex i in sweep s would repeat its step of sweep
// s - 1, which left it in place.
bool StepRepeats(const SweepLoop& loop, int i, int s) {
    if (s < 2 || loop.stayedIn[static_cast<std::size_t>(i)] != s - 1) {
        return false;
    }
    const Fan fan = FanOf(loop.fans, i);
    for (std::size_t k = 0; k < fan.size; ++k) {
        if (loop.movedIn[static_cast<std::size_t>(fan.nb[k])] >= s - 1) {
            return false;
        }
    }
    return true;
}

bool SameBits(const PointR3& a, const PointR3& b) {
    return std::memcmp(&a, &b, sizeof(PointR3)) == 0;
}

// Notes what the step of vertex i did in sweep s.
void NoteStep(SweepLoop& loop, const std::vector<PointR3>& vp, int i, int s, bool printed) {
    const std::size_t u = static_cast<std::size_t>(i);
    if (!SameBits(loop.vpc[u], vp[u])) {
        loop.movedBefore[u] = loop.movedIn[u];
        loop.movedIn[u] = s;
    } else if (!printed) {
        loop.stayedIn[u] = s;
    }
}

// MeshArea(vp, vt) of the loop's list after its last sweep: the same areas
// added in the same order, the areas of triangles whose vertices did not
// move in the last sweep taken from before it.
// The side lengths are brought to the same positions first.
double LoopMeshArea(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                    SweepLoop& loop) {
    const bool known = loop.area.size() == vt.size();
    RefreshLengths(vp, loop, !known);
    loop.area.resize(vt.size());
    double area = 0.0;
    for (std::size_t t = 0; t < vt.size(); ++t) {
        const Triangle& T = vt[t];
        if (!known || loop.movedIn[static_cast<std::size_t>(T.pa)] == loop.sweep ||
            loop.movedIn[static_cast<std::size_t>(T.pb)] == loop.sweep ||
            loop.movedIn[static_cast<std::size_t>(T.pc)] == loop.sweep) {
            // TriangleArea(vp[T.pa], vp[T.pb], vp[T.pc])
            const std::array<int, 3>& side = loop.sides[t];
            loop.area[t] = TriangleAreaOfSides(loop.len[side[0]], loop.len[side[1]],
                                               loop.len[side[2]]);
        }
        area += loop.area[t];
    }
    return area;
}

// Prepares a loop of sweeps for the current list and the positions vp, with
// every side length and triangle area computed; returns MeshArea(vp, vt).
double BeginLoop(SweepLoop& loop, const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                 const TriangleIndex& idx, int N) {
    StartLoop(loop, vt, idx, N, static_cast<int>(vp.size()));
    return LoopMeshArea(vp, vt, loop);
}

// The Laplacian step of vertex i: its new position in vpc, or none.
void LaplacianStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
                   const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, int option,
                   const Fan& fan, SweepLoop& loop, bool& printed) {
    if (fan.size == 0) {
        return;
    }
    double W = 0.0;
    PointR3 P{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < fan.size; ++k) {
        const int j = fan.nb[k];
        const double w =
            LaplacianWeightOf(vp, vt, idx, i, j, fan.edges[k], fan.size, option, loop, printed);
        W += w;
        P.x += w * vp[j].x;
        P.y += w * vp[j].y;
        P.z += w * vp[j].z;
    }
    if (CompareEq(W, 0)) {
        return;
    }
    vpc[i].x = P.x / W;
    vpc[i].y = P.y / W;
    vpc[i].z = P.z / W;
    if (AnyTriangleAlmostFlat(vpc, vt, i, fan, LAPLACIAN_UNDO_MARGIN, loop, printed)) {
        vpc[i] = vp[i];
    }
}

// The area-minimising step of vertex i: its new position in vpc, or none.
void AreaStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
              const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, const Fan& fan,
              SweepLoop& loop, bool& printed) {
    if (static_cast<std::size_t>(i) >= idx.incident.size()) {
        return;  // in no triangle
    }
    double C[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double S[3] = {0, 0, 0};
    // the triangles at i, ascending, read from the index in place
    const std::vector<int>& tr = idx.incident[static_cast<std::size_t>(i)];
    bool ok = !tr.empty();
    const std::size_t first =
        static_cast<std::size_t>(loop.termsFirst[static_cast<std::size_t>(i - loop.fans.N)]);
    for (std::size_t k = 0; k < tr.size(); ++k) {
        const Triangle& T = vt[static_cast<std::size_t>(tr[k])];
        const std::array<int, 3>& side = loop.sides[static_cast<std::size_t>(tr[k])];
        // the other two vertices in stored order, and the sides from i to
        // them and between them
        int n = T.pa;
        int o = T.pb;
        std::array<int, 3> s = {side[1], side[2], side[0]};  // i == pc: ac, bc, ab
        if (i == T.pa) {
            n = T.pb;
            o = T.pc;
            s = {side[0], side[1], side[2]};  // ab, ac, bc
        } else if (i == T.pb) {
            n = T.pa;
            o = T.pc;
            s = {side[0], side[2], side[1]};  // ab, bc, ac
        }
        AreaTerms& a = loop.terms[first + k];
        int& from = loop.termsFrom[first + k];
        if (!Unmoved(loop, from, i, n, o)) {
            SetTermsOfTriangle(a, vp, n, o, loop.len[static_cast<std::size_t>(s[0])],
                               loop.len[static_cast<std::size_t>(s[1])],
                               loop.len[static_cast<std::size_t>(s[2])]);
            from = loop.sweep;
        }
        if (!a.sound) {
            ok = false;
        }
        AddTerms(a, C, S);
    }
    // A singular C has no unique minimiser: the vertex stays, and the
    // cofactor inverse never divides by a zero determinant.
    if (!ok) {
        return;
    }
    const double det = Determinant(C[0], C[1], C[2]);
    if (CompareEq(det, 0)) {
        return;
    }
    double Cinv[3][3];
    InverseMatrix(C, det, Cinv);
    PointR3 P;
    // P = -(Cinv S), each row summed (x + y) + z
    P.x = -((Cinv[0][0] * S[0] + Cinv[0][1] * S[1]) + Cinv[0][2] * S[2]);
    P.y = -((Cinv[1][0] * S[0] + Cinv[1][1] * S[1]) + Cinv[1][2] * S[2]);
    P.z = -((Cinv[2][0] * S[0] + Cinv[2][1] * S[1]) + Cinv[2][2] * S[2]);
    if (!std::isfinite(P.x) || !std::isfinite(P.y) || !std::isfinite(P.z)) {
        return;
    }
    vpc[i] = P;
    if (AnyTriangleAlmostFlat(vpc, vt, i, fan, AREA_MOVE_UNDO_MARGIN, loop, printed)) {
        vpc[i] = vp[i];
    }
}

// One sweep of the loop: the step of every interior vertex N.. in ascending
// order (the Laplacian step with the given weights, or the area-minimising
// step when laplacian is false), written into a copy that then becomes vp.
void Sweep(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N, bool laplacian,
           int option, const TriangleIndex& idx, SweepLoop& loop) {
    const int s = ++loop.sweep;
    loop.vpc = vp;
    const int count = static_cast<int>(vp.size());
    for (int i = std::max(N, 0); i < count; ++i) {
        if (StepRepeats(loop, i, s)) {
            loop.stayedIn[static_cast<std::size_t>(i)] = s;
            continue;
        }
        bool printed = false;
        const Fan fan = FanOf(loop.fans, i);
        if (laplacian) {
            LaplacianStep(vp, loop.vpc, vt, idx, i, option, fan, loop, printed);
        } else {
            AreaStep(vp, loop.vpc, vt, idx, i, fan, loop, printed);
        }
        NoteStep(loop, vp, i, s, printed);
    }
    vp.swap(loop.vpc);
}

// Sweeps while a sweep lowers the mesh area by more than threshold, at most
// MAX_SWEEPS times (then with a warning); the positions of the last sweep
// stay.
void SweepWhileAreaFalls(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                         bool laplacian, int option, double threshold, const TriangleIndex& idx,
                         SweepLoop& loop) {
    // The first change counts 1.0: with a threshold of 1.0 or more (the
    // coarse trajectory setting) no sweep runs, and the area that the loop
    // would start from is never read.
    if (!(1.0 > threshold)) {
        return;
    }
    double area = BeginLoop(loop, vp, vt, idx, N);
    double change = 1.0;
    int sweeps = 0;
    while (change > threshold) {
        if (sweeps == MAX_SWEEPS) {
            std::cout << "WARNING(23): The surface area still falls after " << MAX_SWEEPS
                      << " sweeps; going on with the surface as it is.\n";
            return;
        }
        ++sweeps;
        Sweep(vp, vt, N, laplacian, option, idx, loop);
        const double next = LoopMeshArea(vp, vt, loop);
        change = area - next;
        area = next;
    }
}

// What the flip passes of one phase know about the triangles they have
// examined. The outcome of triangle i in a pass depends on the triangle as
// stored, on the triangles at its vertices (the edge counts, the other
// triangle on the chosen edge) and on the positions, which a phase does not
// change. So a triangle that was examined without a flip is left alone in a
// later pass (where it would again find the same edge first, exchange
// nothing and not flip) as long as no triangle at one of its vertices has
// changed its vertices since, and the other triangle it read has kept its
// stored order (its area and far vertex are read in that order).
struct FlipMemo {
    long long clock = 0;
    std::vector<long long> incidenceChanged;  // per vertex: the last change of a triangle at it
    std::vector<long long> orderChanged;      // per triangle: the last change of its stored order
    std::vector<long long> quietSince;        // per triangle: examined without a flip then, 0 not
    std::vector<int> otherRead;               // per triangle: the other triangle read then, -1 none
    bool clean = false;  // the list held no duplicate triangles after the last pass
};

// Sizes the memo for the list; forgets everything when the list has
// changed its length (a removal of duplicates renumbers the triangles).
void FitMemo(FlipMemo& memo, const std::vector<Triangle>& vt, const TriangleIndex& idx) {
    if (memo.quietSince.size() != vt.size()) {
        memo.orderChanged.assign(vt.size(), 0);
        memo.quietSince.assign(vt.size(), 0);
        memo.otherRead.assign(vt.size(), -1);
        memo.clean = false;
    }
    if (memo.incidenceChanged.size() < idx.incident.size()) {
        memo.incidenceChanged.resize(idx.incident.size(), 0);
    }
}

bool InMemo(const FlipMemo& memo, int v) {
    return v >= 0 && static_cast<std::size_t>(v) < memo.incidenceChanged.size();
}

// True when triangle i would come out of this pass as it came out of its
// last examination: unchanged, without a flip.
bool StillQuiet(const FlipMemo& memo, const Triangle& T, std::size_t i) {
    const long long since = memo.quietSince[i];
    if (since == 0 || memo.orderChanged[i] >= since) {
        return false;
    }
    for (const int v : {T.pa, T.pb, T.pc}) {
        if (!InMemo(memo, v) || memo.incidenceChanged[static_cast<std::size_t>(v)] >= since) {
            return false;
        }
    }
    const int other = memo.otherRead[i];
    return other < 0 || memo.orderChanged[static_cast<std::size_t>(other)] < since;
}

void NoteIncidence(FlipMemo& memo, const Triangle& T) {
    for (const int v : {T.pa, T.pb, T.pc}) {
        if (InMemo(memo, v)) {
            memo.incidenceChanged[static_cast<std::size_t>(v)] = memo.clock;
        }
    }
}

// One pass of EdgeSwapping; with a memo, triangles that would come out of
// it unchanged are passed over, and the duplicate search is skipped after a
// pass without flips that began on a list known to hold no duplicates.
int FlipPass(std::vector<PointR3>& vp, std::vector<Triangle>& vt, TriangleIndex& idx,
             FlipMemo* memo) {
    if (memo != nullptr) {
        FitMemo(*memo, vt, idx);
    }
    int flips = 0;
    for (std::size_t i = 0; i < vt.size(); ++i) {
        if (memo != nullptr && StillQuiet(*memo, vt[i], i)) {
            continue;
        }
        const Triangle stored = vt[i];
        int t1 = -1;
        int t2 = -1;
        const bool shared = BringSharedEdgeFirst(vt, idx, i, t1, t2);
        const Triangle T = vt[i];
        if (memo != nullptr && (T.pa != stored.pa || T.pb != stored.pb || T.pc != stored.pc)) {
            memo->orderChanged[i] = ++memo->clock;
        }
        if (!shared) {
            if (memo != nullptr) {
                memo->quietSince[i] = ++memo->clock;
                memo->otherRead[i] = -1;
            }
            continue;
        }
        const int self = static_cast<int>(i);
        const int other = (t1 == self) ? t2 : t1;
        const Triangle O = vt[other];
        int plast = -1;
        bool offEdge = true;
        if (O.pa != T.pa && O.pa != T.pb) {
            plast = O.pa;
        } else if (O.pb != T.pa && O.pb != T.pb) {
            plast = O.pb;
        } else if (O.pc != T.pa && O.pc != T.pb) {
            plast = O.pc;
        } else {
            offEdge = false;  // the other triangle has no vertex off the edge: no flip
        }
        bool flip = false;
        if (offEdge) {
            // The four areas of TriangleArea from the six sides among pa, pb,
            // pc and plast, each length computed once.
            const double dab = Dist(vp[T.pa], vp[T.pb]);
            const double dac = Dist(vp[T.pa], vp[T.pc]);
            const double dbc = Dist(vp[T.pb], vp[T.pc]);
            const double dal = Dist(vp[T.pa], vp[plast]);
            const double dbl = Dist(vp[T.pb], vp[plast]);
            const double dcl = Dist(vp[T.pc], vp[plast]);
            const auto side = [&](int x, int y) {
                const auto is = [x, y](int p, int q) {
                    return (x == p && y == q) || (x == q && y == p);
                };
                if (is(T.pa, T.pb)) {
                    return dab;
                }
                if (is(T.pa, plast)) {
                    return dal;
                }
                if (is(T.pb, plast)) {
                    return dbl;
                }
                return Dist(vp[x], vp[y]);
            };
            const double a1 = TriangleAreaOfSides(dab, dac, dbc);
            const double a2 = TriangleAreaOfSides(side(O.pa, O.pb), side(O.pa, O.pc), side(O.pb, O.pc));
            const double a3 = TriangleAreaOfSides(dcl, dac, dal);  // (pc, plast, pa)
            const double a4 = TriangleAreaOfSides(dcl, dbc, dbl);  // (pc, plast, pb)
            flip = a1 + a2 > a3 + a4 && !OneLine(vp[T.pc], vp[plast], vp[T.pa]) &&
                   !OneLine(vp[T.pc], vp[plast], vp[T.pb]);
        }
        if (!flip) {
            if (memo != nullptr) {
                memo->quietSince[i] = ++memo->clock;
                memo->otherRead[i] = other;
            }
            continue;
        }
        const int pa = T.pa;
        const int pb = T.pb;
        const int pc = T.pc;
        vt[i] = Triangle{pc, plast, pa};
        vt[other] = Triangle{pc, plast, pb};
        // The later triangles of this pass query the flipped surface.
        ReplaceTriangleInIndex(idx, self, T, vt[i]);
        ReplaceTriangleInIndex(idx, other, O, vt[other]);
        ++flips;
        if (memo != nullptr) {
            const std::size_t o = static_cast<std::size_t>(other);
            ++memo->clock;
            for (const Triangle& changed : {T, O, vt[i], vt[other]}) {
                NoteIncidence(*memo, changed);
            }
            memo->orderChanged[i] = memo->clock;
            memo->orderChanged[o] = memo->clock;
            memo->quietSince[i] = 0;
            memo->quietSince[o] = 0;
        }
    }
    // A pass without flips leaves the set of triangles as it was.
    const bool unchanged = memo != nullptr && memo->clean && flips == 0;
    if (!unchanged && HasDoubleTriangles(vt, idx) && RemoveDoubleTriangles(vt) > 0) {
        RebuildTriangleIndex(idx, vt, vp.size());
    }
    if (memo != nullptr) {
        FitMemo(*memo, vt, idx);
        memo->clean = true;
    }
    return flips;
}

}  // namespace

int MinimalizeSurface(std::vector<PointR3>& VP, std::vector<Triangle>& VT, int N, int option,
                      double CH1, double CH2, bool check_lenghts, double minL, double maxL) {
    (void)check_lenghts;
    (void)minL;
    (void)maxL;
    // Built once: the flip passes keep it up to date, the sweeps change no
    // triangle.
    TriangleIndex idx = BuildTriangleIndex(VT, VP.size());
    SweepLoop loop;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx);
        SweepWhileAreaFalls(VP, VT, N, true, option, CH1, idx, loop);
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx);
        SweepWhileAreaFalls(VP, VT, N, false, option, CH2, idx, loop);
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx);
    }
    return 0;
}

int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                         int maxPasses) {
    TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return SwapEdgesUntilStable(vp, vt, N, maxPasses, idx);
}

int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int maxPasses,
                         TriangleIndex& idx) {
    (void)N;  // EdgeSwapping does not read it
    // The positions stay for the whole phase, so what a pass found for a
    // triangle holds in the next pass while nothing it read has changed.
    FlipMemo memo;
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        if (FlipPass(vp, vt, idx, &memo) == 0) {
            return passes;
        }
    }
    if (passes > 0) {
        std::cout << "WARNING(23): Edge flips still change the surface after " << maxPasses
                  << " passes; going on with the triangles as they are.\n";
    }
    return passes;
}

int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N) {
    TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return EdgeSwapping(vp, vt, N, idx);
}

int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                 TriangleIndex& idx) {
    (void)N;
    return FlipPass(vp, vt, idx, nullptr);
}

int RemoveDoubleTriangles(std::vector<Triangle>& vt) {
    // The pairwise search (each triangle from the first on against the ones
    // after it, a found pair erased and the triangle then at the same place
    // compared next) pairs the triangles of one vertex set in list order:
    // the first with the second, the third with the fourth, and so on; the
    // last of an odd number stays. The pairs of one set do not depend on the
    // other sets. So one sort by vertex set, then by place, finds every pair.
    struct Keyed {
        std::array<int, 3> key;
        std::size_t at;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(vt.size());
    for (std::size_t t = 0; t < vt.size(); ++t) {
        keyed.push_back(Keyed{SortedVertices(vt[t]), t});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.key != y.key ? x.key < y.key : x.at < y.at;
    });
    std::vector<bool> erased(vt.size(), false);
    int pairs = 0;
    for (std::size_t k = 0; k + 1 < keyed.size();) {
        if (keyed[k].key == keyed[k + 1].key) {
            erased[keyed[k].at] = true;
            erased[keyed[k + 1].at] = true;
            ++pairs;
            k += 2;
        } else {
            ++k;
        }
    }
    if (pairs == 0) {
        return 0;
    }
    std::size_t kept = 0;
    for (std::size_t t = 0; t < vt.size(); ++t) {
        if (!erased[t]) {
            vt[kept++] = vt[t];
        }
    }
    vt.resize(kept);
    return pairs;
}

int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option) {
    const TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return Laplasian(vp, vt, N, option, idx);
}

int Laplasian(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N, int option,
              const TriangleIndex& idx) {
    SweepLoop loop;
    BeginLoop(loop, vp, vt, idx, N);
    Sweep(vp, vt, N, true, option, idx, loop);
    return 0;
}

int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N) {
    const TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return AreaMinimazing(vp, vt, N, idx);
}

int AreaMinimazing(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                   const TriangleIndex& idx) {
    SweepLoop loop;
    BeginLoop(loop, vp, vt, idx, N);
    Sweep(vp, vt, N, false, 0, idx, loop);
    return 0;
}
