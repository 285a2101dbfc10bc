// Repairs of a triangulation: splitting long and collapsing short edges,
// removing flat triangles and three-triangle caps; listings of irregular
// edges, the triangles adjacent to a triangle, and a loose triangle query.
#include "surface_extras.h"

#include <cstddef>

namespace {

// The three edges of a triangle in the order every repair examines them:
// (pa,pb), (pa,pc), (pb,pc); other[e] is the vertex off edge e.
struct TriangleEdges {
    int x[3];
    int y[3];
    int other[3];
};

TriangleEdges EdgesOf(Triangle t) {
    return TriangleEdges{{t.pa, t.pa, t.pb}, {t.pb, t.pc, t.pc}, {t.pc, t.pb, t.pa}};
}

// The first of t's vertices pa, pb, pc that is neither a nor b; -1 when every
// vertex lies on the edge (a triangle with a repeated vertex).
int FarVertex(Triangle t, int a, int b) {
    const int v[3] = {t.pa, t.pb, t.pc};
    for (int x : v) {
        if (x != a && x != b) {
            return x;
        }
    }
    return -1;
}

PointR3 Midpoint(PointR3 A, PointR3 B) {
    return PointR3{(A.x + B.x) * 0.5, (A.y + B.y) * 0.5, (A.z + B.z) * 0.5};
}

// Number of edge sides (every triangle, each of its three edges) whose
// length passes the test; an inner edge counts once per triangle holding it.
template <typename LengthTest>
int CountEdgeSides(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                   LengthTest counts) {
    int count = 0;
    for (const Triangle& t : vt) {
        const TriangleEdges e = EdgesOf(t);
        for (int k = 0; k < 3; ++k) {
            if (counts(Dist(vp[e.x[k]], vp[e.y[k]]))) {
                ++count;
            }
        }
    }
    return count;
}

// ---- division of long edges ----

// Upper bound on the division passes. Divisions that end need a few passes
// per halving of the longest edge; only a long edge that cannot be divided
// away keeps them going.
constexpr int MAX_DIVIDE_PASSES = 1000;

// Finds an edge between two vertices below N that is longer than 2 * maxL in
// a triangle whose third vertex is N or above. Such a triangle never gets
// both other edges down to maxL: each split leaves the edge with a new
// interior vertex opposite, so the division would not end. Returns false
// when there is none.
bool FindEndlessEdge(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                     double maxL, int& x, int& y) {
    for (const Triangle& t : vt) {
        const TriangleEdges e = EdgesOf(t);
        for (int k = 0; k < 3; ++k) {
            if (e.x[k] < N && e.y[k] < N && e.other[k] >= N &&
                Dist(vp[e.x[k]], vp[e.y[k]]) > 2 * maxL) {
                x = e.x[k];
                y = e.y[k];
                return true;
            }
        }
    }
    return false;
}

// Splits the first long edge of triangle i that is not a boundary edge.
// Returns 1 after a split, 0 when no edge qualifies, -1 (with the
// diagnostic) when the edge cannot be split.
int DivideFirstLongEdge(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double maxL,
                        std::size_t i, MessageSink& msg) {
    const TriangleEdges e = EdgesOf(vt[i]);
    for (int k = 0; k < 3; ++k) {
        const int a1 = e.x[k];
        const int a2 = e.y[k];
        if (a1 < N && a2 < N) {
            continue;  // a boundary edge never changes
        }
        if (!(Dist(vp[a1], vp[a2]) > maxL)) {
            continue;
        }
        int t1 = -1;
        int t2 = -1;
        const int count = FindTrianglesWithTheEdge(vt, a1, a2, t1, t2);
        const int b1 = count == 2 ? FarVertex(vt[t1], a1, a2) : -1;
        const int b2 = count == 2 ? FarVertex(vt[t2], a1, a2) : -1;
        if (count != 2 || b1 < 0 || b2 < 0) {
            msg << "N=" << N << ",a1,a2=" << a1 << "," << a2 << ", i=" << i << "\n"
                << "Ile znalezionych T=" << count << "\n"
                << "Problem in DivideLongEdges().\n";
            return -1;
        }
        const int p = static_cast<int>(vp.size());
        vp.push_back(Midpoint(vp[a1], vp[a2]));
        vt[t1] = Triangle{a1, b1, p};
        vt[t2] = Triangle{a2, b1, p};
        vt.push_back(Triangle{a1, b2, p});
        vt.push_back(Triangle{a2, b2, p});
        return 1;
    }
    return 0;
}

// ---- collapse of short edges ----

// Vertex numbers of the fixed collapse diagnostics.
constexpr int WATCH_KEEP = 566;
constexpr int WATCH_DROP = 1067;
constexpr int WATCH_OTHER = 1005;

void PrintTrianglesOf(const std::vector<Triangle>& vt, int v, MessageSink& msg) {
    for (int t : FindTrianglesWithThePoint(vt, v)) {
        msg << "T" << t << "=(" << vt[t].pa << "," << vt[t].pb << "," << vt[t].pc << "), ";
    }
}

// The triangles of the watched vertices; when is " PRZED:\n" or " PO:\n".
void PrintWatchedTriangles(const std::vector<Triangle>& vt, const char* when, MessageSink& msg) {
    msg << "\nTrojkaty z " << WATCH_KEEP << when;
    PrintTrianglesOf(vt, WATCH_KEEP, msg);
    msg << "\nTrojkaty z " << WATCH_DROP << when;
    PrintTrianglesOf(vt, WATCH_DROP, msg);
    msg << "\nTrojkaty z " << WATCH_OTHER << when;
    PrintTrianglesOf(vt, WATCH_OTHER, msg);
}

// Collapses the edge {keep, drop} (keep < drop). Returns the number of
// erased triangles before position i (1 or 2; i itself holds the edge), or
// -1 with the message when the edge is not held by exactly two triangles.
int CollapseEdge(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int keep, int drop,
                 std::size_t i, std::vector<int>& emptyIdsVP, MessageSink& msg) {
    int t1 = -1;
    int t2 = -1;
    if (FindTrianglesWithTheEdge(vt, keep, drop, t1, t2) != 2) {
        msg << "Problem in JoinShortEdges().\n";
        return -1;
    }
    const bool watched = keep == WATCH_KEEP && drop == WATCH_DROP;
    if (watched) {
        PrintWatchedTriangles(vt, " PRZED:\n", msg);
    }
    const std::size_t s1p = FindTrianglesWithThePoint(vt, keep).size();
    const std::size_t s2p = FindTrianglesWithThePoint(vt, drop).size();
    vt.erase(vt.begin() + t2);  // the later one first keeps t1 in place
    vt.erase(vt.begin() + t1);
    if (keep >= N) {
        vp[keep] = Midpoint(vp[keep], vp[drop]);
    }
    emptyIdsVP.push_back(drop);
    vp[drop] = PointR3{-1.0, -1.0, -1.0};  // the slot stays; it belongs to no triangle
    for (Triangle& t : vt) {
        if (t.pa == drop) {
            t.pa = keep;
        } else if (t.pb == drop) {
            t.pb = keep;
        } else if (t.pc == drop) {
            t.pc = keep;
        }
    }
    const std::size_t s1k = FindTrianglesWithThePoint(vt, keep).size();
    const std::size_t s2k = FindTrianglesWithThePoint(vt, drop).size();
    if (s1p + s2p != s1k + s2k + 4) {
        msg << "**Nie zgadza sie join dla krawedzi (" << keep << "," << drop
            << "). Kolejne s1p->s1k, s2p->s2k: " << s1p << "->" << s1k << ", " << s2p << "->" << s2k
            << "\n";
    }
    if (watched) {
        PrintWatchedTriangles(vt, " PO:\n", msg);
    }
    return (static_cast<std::size_t>(t1) <= i ? 1 : 0) +
           (static_cast<std::size_t>(t2) <= i ? 1 : 0);
}

// One pass of collapses. Returns the number of collapses, or -1.
int JoinPass(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double minL,
             std::vector<int>& emptyIdsVP, bool& watchedEdgeSeen, MessageSink& msg) {
    int collapses = 0;
    std::size_t i = 0;
    // The bound is tested against the current size: collapses erase triangles.
    while (i < vt.size()) {
        const TriangleEdges e = EdgesOf(vt[i]);
        int erasedUpToI = 0;
        bool collapsed = false;
        for (int k = 0; k < 3 && !collapsed; ++k) {
            const int x = e.x[k];
            const int y = e.y[k];
            if ((x < N && y < N) || !(minL > Dist(vp[x], vp[y]))) {
                continue;
            }
            const int keep = x < y ? x : y;
            const int drop = x < y ? y : x;
            erasedUpToI = CollapseEdge(vp, vt, N, keep, drop, i, emptyIdsVP, msg);
            if (erasedUpToI < 0) {
                return -1;
            }
            collapsed = true;
            ++collapses;
            int u1 = -1;
            int u2 = -1;
            if (!watchedEdgeSeen &&
                FindTrianglesWithTheEdge(vt, WATCH_KEEP, WATCH_OTHER, u1, u2) > 2) {
                watchedEdgeSeen = true;
                msg << "**Pierwszy raz >2 trojkaty po skasowaniu krawedzi=(" << keep << "," << drop
                    << ").\n";
            }
        }
        // Go on with the first triangle not yet examined: the one after i,
        // moved down by the erased triangles at or before i.
        i = i + 1 - static_cast<std::size_t>(erasedUpToI);
    }
    return collapses;
}

// ---- caps ----

// True when A and B are at most reach apart.
bool Within(PointR3 A, PointR3 B, double reach) {
    return Dist(A, B) <= reach;
}

}  // namespace

int DivideLongEdges(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double maxL,
                    std::vector<int>& emptyIdsVP, MessageSink& msg) {
    (void)emptyIdsVP;  // new vertices are always appended
    if (maxL <= 0.0) {
        // Halving never brings an edge below a non-positive length: the
        // passes would not end.
        msg << "Problem in DivideLongEdges(): maximal length " << maxL << " is not above 0.\n";
        return -1;
    }
    int bx = -1;
    int by = -1;
    if (FindEndlessEdge(vp, vt, N, maxL, bx, by)) {
        msg << "Problem in DivideLongEdges(): edge (" << bx << "," << by
            << ") between loop vertices is longer than twice " << maxL
            << ", so the division would not end.\n";
        return -1;
    }
    msg << "Na poczatku divide - Single edges:\n";
    WriteSingleEdgesOutOfLoop(vt, N, msg);
    const int T = static_cast<int>(vt.size());
    msg << "All edges: " << 3 * T / 2
        << ", too long: " << CountEdgeSides(vp, vt, [maxL](double d) { return d > maxL; }) / 2
        << "\n"
        << "HEJ ";
    for (int r = 1;; ++r) {
        msg << "Dziele:" << r << ". ";
        int divisions = 0;
        // Triangles appended by a split are visited in the same pass.
        for (std::size_t i = 0; i < vt.size(); ++i) {
            const int res = DivideFirstLongEdge(vp, vt, N, maxL, i, msg);
            if (res < 0) {
                return -1;
            }
            divisions += res;
        }
        msg << "Podzielilam:" << divisions << " * ";
        if (divisions == 0) {
            break;
        }
        if (r == MAX_DIVIDE_PASSES) {
            msg << "\nProblem in DivideLongEdges(): edges still longer than " << maxL << " after "
                << MAX_DIVIDE_PASSES << " passes.\n";
            return -1;
        }
    }
    msg << "\n"
        << "#\n"
        << "Na koncu divide - Single edges:\n";
    WriteSingleEdgesOutOfLoop(vt, N, msg);
    return 0;
}

int JoinShortEdges(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double minL,
                   std::vector<int>& emptyIdsVP, MessageSink& msg) {
    msg << "Na poczatku join - Single edges:\n";
    WriteSingleEdgesOutOfLoop(vt, N, msg);
    msg << "Na poczatku join - edges with >2 triangles:\n";
    WriteEdgesIn3Triangles(vt, msg);
    const int T = static_cast<int>(vt.size());
    msg << "All edges: " << 3 * T / 2
        << ", too short: " << CountEdgeSides(vp, vt, [minL](double d) { return minL > d; }) / 2
        << "\n";
    bool watchedEdgeSeen = false;
    while (!vt.empty()) {
        const int collapses = JoinPass(vp, vt, N, minL, emptyIdsVP, watchedEdgeSeen, msg);
        if (collapses < 0) {
            return -1;
        }
        if (collapses == 0) {
            break;
        }
    }
    msg << "Na koncu join - Single edges:\n";
    WriteSingleEdgesOutOfLoop(vt, N, msg);
    msg << "Na koncu join - edges with >2 triangles:\n";
    WriteEdgesIn3Triangles(vt, msg);
    return 0;
}

int RemoveTrianglesOneLines(const std::vector<PointR3>& vp, std::vector<Triangle>& vt,
                            MessageSink& msg) {
    int removed = 0;
    std::size_t i = 0;
    while (i < vt.size()) {
        const Triangle t = vt[i];
        if (OneLine(vp[t.pa], vp[t.pb], vp[t.pc], msg)) {
            // the triangle that moves into slot i is examined next
            vt.erase(vt.begin() + static_cast<std::ptrdiff_t>(i));
            msg << "RemovedOneLine---\n";
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

int DeleteCaps(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double maxL,
               MessageSink& msg) {
    const int n = static_cast<int>(vp.size());
    const double reach = 2 * maxL;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                int t = -1;
                if (!Within(vp[i], vp[j], reach) || !Within(vp[i], vp[k], reach) ||
                    !Within(vp[j], vp[k], reach) || TriangleExists(vt, i, j, k, t) == 1) {
                    continue;
                }
                for (int l = (N > 0 ? N : 0); l < n; ++l) {
                    if (l == i || l == j || l == k || !Within(vp[l], vp[i], reach) ||
                        !Within(vp[l], vp[j], reach) || !Within(vp[l], vp[k], reach)) {
                        continue;
                    }
                    int tij = -1;
                    int tik = -1;
                    int tjk = -1;
                    if (TriangleExists(vt, i, j, l, tij) == 0 ||
                        TriangleExists(vt, i, k, l, tik) == 0 ||
                        TriangleExists(vt, j, k, l, tjk) == 0) {
                        continue;
                    }
                    vt[tij] = Triangle{i, j, k};
                    const int later = tik > tjk ? tik : tjk;
                    const int earlier = tik > tjk ? tjk : tik;
                    vt.erase(vt.begin() + later);
                    vt.erase(vt.begin() + earlier);
                    msg << "\nSkasowalam daszek (" << l << ") nad (" << i << "," << j << "," << k
                        << ").\n";
                    break;
                }
            }
        }
    }
    msg << "\n";
    return 0;
}

int WriteSingleEdgesOutOfLoop(const std::vector<Triangle>& vt, int N, MessageSink& msg) {
    for (std::size_t j = 0; j < vt.size(); ++j) {
        const TriangleEdges e = EdgesOf(vt[j]);
        for (int k = 0; k < 3; ++k) {
            if (e.x[k] < N && e.y[k] < N) {
                continue;
            }
            int t1 = -1;
            int t2 = -1;
            if (FindTrianglesWithTheEdge(vt, e.x[k], e.y[k], t1, t2) != 2) {
                msg << "Edge (" << e.x[k] << "," << e.y[k] << ") only in T" << j << "=(" << e.x[k]
                    << "," << e.y[k] << "," << e.other[k] << ").\n";
            }
        }
    }
    return 0;
}

int WriteEdgesIn3Triangles(const std::vector<Triangle>& vt, MessageSink& msg) {
    for (const Triangle& t : vt) {
        const TriangleEdges e = EdgesOf(t);
        for (int k = 0; k < 3; ++k) {
            int t1 = -1;
            int t2 = -1;
            const int count = FindTrianglesWithTheEdge(vt, e.x[k], e.y[k], t1, t2);
            if (count > 2) {
                msg << "Edge (" << e.x[k] << "," << e.y[k] << ") in " << count << " triangles.\n";
            }
        }
    }
    return 0;
}

std::vector<int> FindNeighboursTriangles(const std::vector<Triangle>& vt, int tr) {
    std::vector<int> nb;
    if (tr < 0 || static_cast<std::size_t>(tr) >= vt.size()) {
        return nb;
    }
    const TriangleEdges e = EdgesOf(vt[tr]);
    for (int k = 0; k < 3; ++k) {
        int t1 = -1;
        int t2 = -1;
        if (FindTrianglesWithTheEdge(vt, e.x[k], e.y[k], t1, t2) == 2) {
            nb.push_back(t1 == tr ? t2 : t1);
        }
    }
    return nb;
}

bool IsTriangle(const std::vector<Triangle>& vt, int a, int b, int c) {
    for (const Triangle& t : vt) {
        const auto holds = [&t](int v) { return t.pa == v || t.pb == v || t.pc == v; };
        if (holds(a) && holds(b) && holds(c)) {
            return true;
        }
    }
    return false;
}
