// The caches of a loop of sweeps: side lengths, triangle areas, corner
// cotangents and area terms kept while their vertices stay, flatness tests
// listed once per vertex, and steps skipped that would repeat themselves.
#include "sweep_caches.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace surface_internal {

namespace {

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
    loop.memo.cot.assign(3 * vt.size(), 0.0);
    loop.memo.cotFrom.assign(3 * vt.size(), 0);
    loop.termsFirst.clear();
    int entries = 0;
    for (int i = loop.fans.N; i < count; ++i) {
        loop.termsFirst.push_back(entries);
        if (static_cast<std::size_t>(i) < idx.incident.size()) {
            entries += static_cast<int>(idx.incident[static_cast<std::size_t>(i)].size());
        }
    }
    loop.memo.terms.assign(static_cast<std::size_t>(entries), AreaTerms{});
    loop.memo.termsFrom.assign(static_cast<std::size_t>(entries), 0);
    NumberEdges(vt, idx, loop);
    ListFlatnessTests(loop);
}

// The last sweep before the current one that moved vertex v (0 none).
int LastMoveBefore(const StepView& view, int v) {
    const std::size_t u = static_cast<std::size_t>(v);
    return view.movedIn[u] == view.sweep ? view.movedBefore[u] : view.movedIn[u];
}

// True when the positions from before sweep `from` of the vertices a, b, c
// are still those from before the current sweep.
bool Unmoved(const StepView& view, int from, int a, int b, int c) {
    return from != 0 && LastMoveBefore(view, a) < from && LastMoveBefore(view, b) < from &&
           LastMoveBefore(view, c) < from;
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

}  // namespace

// True when some triangle on an edge of the fan (the first and, where the
// edge has two, the second triangle of each edge in the order of the
// neighbours) has AlmostOneLine at its stored third vertex in the positions
// vpc. A triangle on two edges of the fan is tested once (the loop lists
// them): the test is pure, so the answer is the same. Only Cosinus's message
// would come once per test; when one is due, all tests are made again in
// full order with their messages (printed becomes true).
bool AnyTriangleAlmostFlat(const std::vector<PointR3>& vpc, const std::vector<Triangle>& vt, int i,
                           const Fan& fan, double margin, const StepView& view, bool& printed,
                           MessageSink& msg) {
    bool flat = false;
    bool messageDue = false;
    const std::size_t v = static_cast<std::size_t>(i - view.N);
    for (int k = view.flatFirst[v]; k < view.flatFirst[v + 1]; ++k) {
        const Triangle& T =
            vt[static_cast<std::size_t>(view.flatList[static_cast<std::size_t>(k)])];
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
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin, msg)) {
                flat = true;
            }
        }
        if (e.count >= 2) {
            const Triangle& T = vt[e.t2];
            if (AlmostOneLine(vpc[T.pa], vpc[T.pb], vpc[T.pc], margin, msg)) {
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
                       const std::vector<PointR3>& vp, const StepView& view, StepMemo& memo,
                       bool& printed, MessageSink& msg) {
    const Triangle& T = vt[static_cast<std::size_t>(t)];
    int corner = -1;
    if (T.pa != T.pb && T.pa != T.pc && T.pb != T.pc) {
        corner = (T.pa != a && T.pa != b) ? 0 : ((T.pb != a && T.pb != b) ? 1 : 2);
    }
    const std::size_t slot = 3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(corner);
    if (corner >= 0 && Unmoved(view, memo.cotFrom[slot], T.pa, T.pb, T.pc)) {
        return memo.cot[slot];
    }
    bool messageDue = false;
    const double cot = FindCotangentQuiet(T, a, b, vp, messageDue);
    if (messageDue) {
        printed = true;
        return FindCotangentInTheTriangle(T, a, b, vp, msg);
    }
    if (corner >= 0) {
        memo.cot[slot] = cot;
        memo.cotFrom[slot] = view.sweep;
    }
    return cot;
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
            loop.area[t] =
                TriangleAreaOfSides(loop.len[side[0]], loop.len[side[1]], loop.len[side[2]]);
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

std::size_t FirstTermsOf(const StepView& view, int i) {
    return static_cast<std::size_t>(view.termsFirst[static_cast<std::size_t>(i - view.N)]);
}

// The terms of triangle t at i, from SetTermsOfTriangle with the other two
// vertices in stored order and the side lengths of the loop; computed again
// only when one of the three vertices has moved since.
const AreaTerms& TermsOfTriangle(const StepView& view, StepMemo& memo,
                                 const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                                 int i, std::size_t entry, int t) {
    const Triangle& T = vt[static_cast<std::size_t>(t)];
    const std::array<int, 3>& side = view.sides[static_cast<std::size_t>(t)];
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
    AreaTerms& a = memo.terms[entry];
    int& from = memo.termsFrom[entry];
    if (!Unmoved(view, from, i, n, o)) {
        SetTermsOfTriangle(a, vp, n, o, view.len[static_cast<std::size_t>(s[0])],
                           view.len[static_cast<std::size_t>(s[1])],
                           view.len[static_cast<std::size_t>(s[2])]);
        from = view.sweep;
    }
    return a;
}

bool SkipRepeatedStep(SweepLoop& loop, int i, int s) {
    if (!StepRepeats(loop, i, s)) {
        return false;
    }
    loop.stayedIn[static_cast<std::size_t>(i)] = s;
    return true;
}

double TriangleAreaBeforeSweep(const StepView& view, int t) {
    // LoopMeshArea keeps it for the positions before the sweep.
    return view.area[static_cast<std::size_t>(t)];
}

StepView ViewOf(const SweepLoop& loop) {
    return StepView{loop.fans.N, loop.sweep, loop.movedIn,    loop.movedBefore, loop.area,
                    loop.sides,  loop.len,   loop.termsFirst, loop.flatFirst,   loop.flatList};
}

}  // namespace surface_internal
