// Queries over the triangle list. Every query scans the list in index order;
// the order of the results is part of each query's contract. The surface code
// looks up adjacency only through these functions.
#include "surface.h"

namespace {

// The scans copy each triangle once from the raw array and test it in
// place: without optimisation (the sanitizer builds) this runs several times
// faster than element-wise vector access and a helper call per triangle, and
// the scans dominate the cost of building a surface.

bool HoldsVertex(Triangle t, int v) {
    return t.pa == v || t.pb == v || t.pc == v;
}

// True when (pa, pb, pc) of t is one of the six orderings of (a, b, c).
bool IsOrderingOf(Triangle t, int a, int b, int c) {
    const int perm[6][3] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
    for (const auto& q : perm) {
        if (t.pa == q[0] && t.pb == q[1] && t.pc == q[2]) {
            return true;
        }
    }
    return false;
}

}  // namespace

int FindTrianglesWithTheEdge(const std::vector<Triangle>& vt, int pa, int pb, int& t1, int& t2) {
    t1 = -1;
    t2 = -1;
    int count = 0;
    const Triangle* t = vt.data();
    const int n = static_cast<int>(vt.size());
    for (int i = 0; i < n; ++i) {
        const Triangle tri = t[i];
        // {pa, pb} is (pa, pb) or (pb, pa) of (tri.pa, tri.pb), (tri.pa, tri.pc)
        // or (tri.pb, tri.pc)
        const bool holds = (tri.pa == pa && (tri.pb == pb || tri.pc == pb)) ||
                           (tri.pb == pa && (tri.pa == pb || tri.pc == pb)) ||
                           (tri.pc == pa && (tri.pa == pb || tri.pb == pb));
        if (!holds) {
            continue;
        }
        if (count == 0) {
            t1 = i;
        } else if (count == 1) {
            t2 = i;
        }
        ++count;
    }
    return count;
}

int Add(std::vector<int>& v, int value) {
    for (int x : v) {
        if (x == value) {
            return 0;
        }
    }
    v.push_back(value);
    return 0;
}

std::vector<int> FindNeighbours(const std::vector<Triangle>& vt, int p) {
    std::vector<int> nb;
    const Triangle* t = vt.data();
    const int n = static_cast<int>(vt.size());
    for (int i = 0; i < n; ++i) {
        const Triangle tri = t[i];
        // Three independent tests; for p == pc the order is pb before pa.
        if (p == tri.pa) {
            Add(nb, tri.pb);
            Add(nb, tri.pc);
        }
        if (p == tri.pb) {
            Add(nb, tri.pa);
            Add(nb, tri.pc);
        }
        if (p == tri.pc) {
            Add(nb, tri.pb);
            Add(nb, tri.pa);
        }
    }
    return nb;
}

std::vector<int> FindTrianglesWithThePoint(const std::vector<Triangle>& vt, int p) {
    std::vector<int> tr;
    const Triangle* t = vt.data();
    const int n = static_cast<int>(vt.size());
    for (int i = 0; i < n; ++i) {
        if (HoldsVertex(t[i], p)) {
            tr.push_back(i);
        }
    }
    return tr;
}

int TriangleExists(const std::vector<Triangle>& vt, int a, int b, int c, int& t) {
    for (std::size_t i = 0; i < vt.size(); ++i) {
        if (IsOrderingOf(vt[i], a, b, c)) {
            t = static_cast<int>(i);
            return 1;
        }
    }
    return 0;
}

bool IsTriangle(const std::vector<Triangle>& vt, int a, int b, int c) {
    for (const Triangle& t : vt) {
        if (HoldsVertex(t, a) && HoldsVertex(t, b) && HoldsVertex(t, c)) {
            return true;
        }
    }
    return false;
}
