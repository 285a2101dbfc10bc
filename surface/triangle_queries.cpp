// Queries over the triangle list and its incidence index. Every scan runs
// over the list in index order, every indexed query over the ascending
// triangle indices of one vertex, so both report the same triangles in the
// same order; the order of the results is part of each query's contract. The
// surface code looks up adjacency only through these functions.
#include "surface.h"

#include <algorithm>

namespace {

// The scans copy each triangle once from the raw array and test it in
// place: without optimisation (the sanitizer builds) this runs several times
// faster than element-wise vector access and a helper call per triangle.

bool HoldsVertex(Triangle t, int v) {
    return t.pa == v || t.pb == v || t.pc == v;
}

// {pa, pb} is (pa, pb) or (pb, pa) of (tri.pa, tri.pb), (tri.pa, tri.pc) or
// (tri.pb, tri.pc). Every such triangle holds pa.
bool HoldsEdge(Triangle tri, int pa, int pb) {
    return (tri.pa == pa && (tri.pb == pb || tri.pc == pb)) ||
           (tri.pb == pa && (tri.pa == pb || tri.pc == pb)) ||
           (tri.pc == pa && (tri.pa == pb || tri.pb == pb));
}

// Counts a triangle found on an edge: the first two are kept in t1, t2.
void CountEdgeTriangle(int i, int& count, int& t1, int& t2) {
    if (count == 0) {
        t1 = i;
    } else if (count == 1) {
        t2 = i;
    }
    ++count;
}

// The neighbours that triangle tri adds for vertex p: three independent
// tests; for p == pc the order is pb before pa.
void AddNeighboursFrom(Triangle tri, int p, std::vector<int>& nb) {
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

// The triangles listed for vertex v, or nothing when v is outside the index.
const std::vector<int>* IncidentOrNull(const TriangleIndex& idx, int v) {
    if (v < 0 || static_cast<std::size_t>(v) >= idx.incident.size()) {
        return nullptr;
    }
    return &idx.incident[static_cast<std::size_t>(v)];
}

// Adds triangle t to the ascending list of v, growing the index when v lies
// beyond it; nothing for a negative v or a t already listed.
void Attach(TriangleIndex& idx, int v, int t) {
    if (v < 0) {
        return;
    }
    const std::size_t u = static_cast<std::size_t>(v);
    if (u >= idx.incident.size()) {
        idx.incident.resize(u + 1);
    }
    std::vector<int>& list = idx.incident[u];
    const auto at = std::lower_bound(list.begin(), list.end(), t);
    if (at == list.end() || *at != t) {
        list.insert(at, t);
    }
}

void Detach(TriangleIndex& idx, int v, int t) {
    if (v < 0 || static_cast<std::size_t>(v) >= idx.incident.size()) {
        return;
    }
    std::vector<int>& list = idx.incident[static_cast<std::size_t>(v)];
    const auto at = std::lower_bound(list.begin(), list.end(), t);
    if (at != list.end() && *at == t) {
        list.erase(at);
    }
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
        // the test of HoldsEdge, written out for the unoptimised builds
        const bool holds = (tri.pa == pa && (tri.pb == pb || tri.pc == pb)) ||
                           (tri.pb == pa && (tri.pa == pb || tri.pc == pb)) ||
                           (tri.pc == pa && (tri.pa == pb || tri.pb == pb));
        if (holds) {
            CountEdgeTriangle(i, count, t1, t2);
        }
    }
    return count;
}

int FindTrianglesWithTheEdge(const std::vector<Triangle>& vt, const TriangleIndex& idx, int pa,
                             int pb, int& t1, int& t2) {
    t1 = -1;
    t2 = -1;
    int count = 0;
    const std::vector<int>* list = IncidentOrNull(idx, pa);
    if (list == nullptr) {
        return 0;
    }
    const Triangle* t = vt.data();
    for (int i : *list) {
        if (HoldsEdge(t[i], pa, pb)) {
            CountEdgeTriangle(i, count, t1, t2);
        }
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
        // the tests of AddNeighboursFrom, written out for the unoptimised
        // builds; for p == pc the order is pb before pa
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

std::vector<int> FindNeighbours(const std::vector<Triangle>& vt, const TriangleIndex& idx, int p) {
    std::vector<int> nb;
    FindNeighbours(vt, idx, p, nb);
    return nb;
}

void FindNeighbours(const std::vector<Triangle>& vt, const TriangleIndex& idx, int p,
                    std::vector<int>& nb) {
    nb.clear();
    const std::vector<int>* list = IncidentOrNull(idx, p);
    if (list == nullptr) {
        return;
    }
    nb.reserve(2 * list->size());
    const Triangle* t = vt.data();
    for (int i : *list) {
        AddNeighboursFrom(t[i], p, nb);
    }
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

std::vector<int> FindTrianglesWithThePoint(const std::vector<Triangle>& vt,
                                           const TriangleIndex& idx, int p) {
    (void)vt;  // the index lists exactly the triangles that hold p
    const std::vector<int>* list = IncidentOrNull(idx, p);
    return list == nullptr ? std::vector<int>{} : *list;
}

TriangleIndex BuildTriangleIndex(const std::vector<Triangle>& vt, std::size_t vertexCount) {
    TriangleIndex idx;
    RebuildTriangleIndex(idx, vt, vertexCount);
    return idx;
}

void RebuildTriangleIndex(TriangleIndex& idx, const std::vector<Triangle>& vt,
                          std::size_t vertexCount) {
    std::size_t size = vertexCount;
    for (const Triangle& t : vt) {
        const int top = std::max(t.pa, std::max(t.pb, t.pc));
        if (top >= 0 && static_cast<std::size_t>(top) >= size) {
            size = static_cast<std::size_t>(top) + 1;
        }
    }
    idx.incident.resize(size);
    // Each list is sized first, so that it is filled without growing.
    std::vector<int> count(size, 0);
    for (const Triangle& t : vt) {
        const int v[3] = {t.pa, t.pb, t.pc};
        for (int k = 0; k < 3; ++k) {
            if (v[k] >= 0 && !(k >= 1 && v[k] == v[0]) && !(k == 2 && v[k] == v[1])) {
                ++count[static_cast<std::size_t>(v[k])];
            }
        }
    }
    for (std::size_t u = 0; u < size; ++u) {
        idx.incident[u].clear();
        idx.incident[u].reserve(static_cast<std::size_t>(count[u]));
    }
    // Triangles in ascending order, so every list is built ascending; a
    // vertex that a triangle holds twice lists it once.
    const int n = static_cast<int>(vt.size());
    for (int i = 0; i < n; ++i) {
        const Triangle t = vt[static_cast<std::size_t>(i)];
        const int v[3] = {t.pa, t.pb, t.pc};
        for (int k = 0; k < 3; ++k) {
            if (v[k] < 0 || (k >= 1 && v[k] == v[0]) || (k == 2 && v[k] == v[1])) {
                continue;
            }
            idx.incident[static_cast<std::size_t>(v[k])].push_back(i);
        }
    }
}

void ReplaceTriangleInIndex(TriangleIndex& idx, int t, Triangle before, Triangle after) {
    const int old_v[3] = {before.pa, before.pb, before.pc};
    for (int v : old_v) {
        if (!HoldsVertex(after, v)) {
            Detach(idx, v, t);
        }
    }
    const int new_v[3] = {after.pa, after.pb, after.pc};
    for (int v : new_v) {
        Attach(idx, v, t);
    }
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
