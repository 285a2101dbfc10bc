// Consistent orientation of the surface: the start triangle on the boundary
// edge 0-1 and the depth-first propagation of its vertex order.
#include "surface.h"

namespace {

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
int NeighbourAcross(const std::vector<Triangle>& vt, const TriangleIndex& idx, int t, int a,
                    int b) {
    int t1 = -1;
    int t2 = -1;
    if (FindTrianglesWithTheEdge(vt, idx, a, b, t1, t2) < 2) {
        return -1;
    }
    return (t1 == t) ? t2 : t1;
}

// Reads triangle t's edges and finds all three neighbours before anything
// below t is changed.
PropagationFrame EnterTriangle(const std::vector<Triangle>& vt, const TriangleIndex& idx, int t) {
    PropagationFrame f;
    f.t = t;
    const Triangle T = vt[t];
    const int a[3] = {T.pa, T.pa, T.pb};
    const int b[3] = {T.pb, T.pc, T.pc};
    for (int e = 0; e < 3; ++e) {
        f.a[e] = a[e];
        f.b[e] = b[e];
        f.neighbour[e] = NeighbourAcross(vt, idx, t, a[e], b[e]);
    }
    return f;
}

bool OutOfRange(const std::vector<Triangle>& vt, int t, const std::vector<bool>& done) {
    return t < 0 || static_cast<std::size_t>(t) >= vt.size() || done.size() < vt.size();
}

}  // namespace

int AddOrientation(std::vector<Triangle>& vt, const TriangleIndex& idx, MessageSink& msg) {
    std::vector<bool> done(vt.size(), false);
    int start = -1;
    int unused = -1;
    if (FindTrianglesWithTheEdge(vt, idx, 0, 1, start, unused) == 0) {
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
    return PropageOrientation(vt, start, done, idx, msg);
}

int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                       const TriangleIndex& idx, MessageSink& msg) {
    if (OutOfRange(vt, t, done)) {
        msg << "ERROR(23): in PropageOrientation! \n";
        return -1;
    }
    // An explicit stack in place of recursion: the top frame is the triangle
    // being handled, the frames below it the triangles it was reached from.
    // Depth reaches the triangle count on long strips.
    std::vector<PropagationFrame> stack;
    stack.push_back(EnterTriangle(vt, idx, t));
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
        stack.push_back(EnterTriangle(vt, idx, u));  // f is not used after this
    }
    return 1;
}

Triangle Orient(Triangle T1, Triangle T2, int a, int b) {
    int c = T2.pc;
    if (T2.pa != a && T2.pa != b) {
        c = T2.pa;
    } else if (T2.pb != a && T2.pb != b) {
        c = T2.pb;
    }
    const bool runsFromAToB =
        (T1.pa == a && T1.pb == b) || (T1.pb == a && T1.pc == b) || (T1.pc == a && T1.pa == b);
    Triangle r;
    r.pa = runsFromAToB ? b : a;
    r.pb = runsFromAToB ? a : b;
    r.pc = c;
    return r;
}

bool TheSameOrientation(Triangle T1, Triangle T2) {
    return (T1.pa == T2.pa && T1.pb == T2.pb) || (T1.pa == T2.pb && T1.pb == T2.pc) ||
           (T1.pa == T2.pc && T1.pb == T2.pa);
}

// The forms without an index: each builds the incidence index of the
// triangle list for the one call and hands it to the indexed form.

int AddOrientation(std::vector<Triangle>& vt, MessageSink& msg) {
    const TriangleIndex idx = BuildTriangleIndex(vt, 0);
    return AddOrientation(vt, idx, msg);
}

int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                       MessageSink& msg) {
    const TriangleIndex idx = BuildTriangleIndex(vt, 0);
    return PropageOrientation(vt, t, done, idx, msg);
}
