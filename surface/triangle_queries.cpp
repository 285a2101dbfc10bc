// Queries over the triangle list. Every query scans the list in index order;
// the order of the results is part of each query's contract.
#include "surface.h"

namespace {

// True when triangle t holds the undirected edge {a, b}.
bool HoldsEdge(const Triangle& t, int a, int b) {
    return (t.pa == a && t.pb == b) || (t.pa == b && t.pb == a) || (t.pa == a && t.pc == b) ||
           (t.pa == b && t.pc == a) || (t.pb == a && t.pc == b) || (t.pb == b && t.pc == a);
}

}  // namespace

int FindTrianglesWithTheEdge(const std::vector<Triangle>& vt, int pa, int pb, int& t1, int& t2) {
    t1 = -1;
    t2 = -1;
    int count = 0;
    for (std::size_t i = 0; i < vt.size(); ++i) {
        if (!HoldsEdge(vt[i], pa, pb)) {
            continue;
        }
        if (count == 0) {
            t1 = static_cast<int>(i);
        } else if (count == 1) {
            t2 = static_cast<int>(i);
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
    for (const Triangle& t : vt) {
        // Three independent tests; for p == pc the order is pb before pa.
        if (p == t.pa) {
            Add(nb, t.pb);
            Add(nb, t.pc);
        }
        if (p == t.pb) {
            Add(nb, t.pa);
            Add(nb, t.pc);
        }
        if (p == t.pc) {
            Add(nb, t.pb);
            Add(nb, t.pa);
        }
    }
    return nb;
}
