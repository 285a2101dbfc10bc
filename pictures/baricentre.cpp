// Planar layout of the surface: boundary on a regular polygon, interior
// vertices from two uniform-weight linear systems, then a tanh pull towards
// the centroid.
#include "baricentre.h"

#include "baricentre_steps.h"
#include "picture_rules.h"
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// 2*pi as the double the layout's angles are built from.
constexpr double kTwoPi = 6.283185307179586;

// Smallest magnitude the elimination accepts as a pivot, and above which it
// reduces a row; entries of this magnitude or less are left in place.
constexpr double kPivotMin = 1e-5;

// True when every row of M holds exactly one entry more than M has rows.
bool IsAugmented(const GaussMatrix& M) {
    for (const std::vector<double>& row : M) {
        if (row.size() != M.size() + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<PointR2> CreateNPolygon2(int N, double a, double b) {
    std::vector<PointR2> polygon;
    if (N <= 0) {
        return polygon;
    }
    const double phi = kTwoPi / static_cast<double>(N);
    for (int i = 0; i < N; ++i) {
        const double angle = static_cast<double>(i) * phi;
        polygon.push_back({a * std::cos(angle), b * std::sin(angle)});
    }
    return polygon;
}

std::vector<PointR2> CreateNPolygon(int N, double R) {
    return CreateNPolygon2(N, R, R);
}

int CreateMatrixesK(GaussMatrix& M, const std::vector<Triangle>& vt, const std::vector<double>& res,
                    int N, int m) {
    if (m <= N) {
        return 0;
    }
    const TriangleIndex idx = BuildTriangleIndex(vt, static_cast<std::size_t>(m));
    return CreateMatrixesK(M, vt, idx, res, N, m);
}

int CreateMatrixesK(GaussMatrix& M, const std::vector<Triangle>& vt, const TriangleIndex& idx,
                    const std::vector<double>& res, int N, int m) {
    if (m <= N) {
        return 0;
    }
    const int n = m - N;
    std::vector<int> nb;
    std::vector<int> boundary;
    for (int i = N; i < m; ++i) {
        std::vector<double> row(static_cast<std::size_t>(n) + 1, 0.0);
        FindNeighbours(vt, idx, i, nb);
        if (nb.empty()) {
            // A vertex in no triangle is pinned to the origin.
            row[static_cast<std::size_t>(i - N)] = 1.0;
            M.push_back(row);
            continue;
        }
        // A vertex j other than i shares an edge with i exactly when some
        // triangle holds both, that is when j is one of i's neighbours; so
        // the neighbour list decides every coefficient and boundary term.
        boundary.clear();
        for (int j : nb) {
            if (j == i) {
                continue;  // only a triangle holding i twice lists i itself
            }
            if (j >= N && j < m) {
                row[static_cast<std::size_t>(j - N)] = -1.0;
            } else if (j >= 0 && j < N && j < static_cast<int>(res.size())) {
                boundary.push_back(j);
            }
        }
        row[static_cast<std::size_t>(i - N)] = static_cast<double>(nb.size());
        // The boundary terms are added in ascending vertex order.
        std::sort(boundary.begin(), boundary.end());
        double rhs = 0.0;
        for (int j : boundary) {
            rhs += res[static_cast<std::size_t>(j)];
        }
        row[static_cast<std::size_t>(n)] = rhs;
        M.push_back(row);
    }
    return 0;
}

int Gauss(GaussMatrix& M) {
    if (!IsAugmented(M)) {
        return -1;
    }
    const std::size_t n = M.size();
    for (std::size_t s = 0; s < n; ++s) {
        // The first usable row from the diagonal down, not the largest one.
        std::size_t r = s;
        while (r < n && !(std::fabs(M[r][s]) > kPivotMin)) {
            ++r;
        }
        if (r == n) {
            return -1;
        }
        if (r > s) {
            std::swap(M[s], M[r]);
        }
        for (std::size_t k = s + 1; k < n; ++k) {
            if (!(std::fabs(M[k][s]) > kPivotMin)) {
                continue;  // small entries stay, uncleared
            }
            const double q = M[k][s] / M[s][s];
            for (std::size_t j = s; j <= n; ++j) {
                M[k][j] = M[k][j] - M[s][j] * q;
            }
        }
    }
    return 0;
}

std::vector<double> ReadGaussSolutions(const GaussMatrix& M) {
    return ReadGaussSolutions(M, StandardMessages());
}

std::vector<double> ReadGaussSolutions(const GaussMatrix& M, MessageSink& msg) {
    if (!IsAugmented(M)) {
        return {};
    }
    const std::size_t n = M.size();
    std::vector<double> v(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        if (CompareEq(M[j][j], 0.0)) {
            msg << "ZERO in Gauss Matrix (" << j << ").\n";
            return {};
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        double d = M[i][n];
        for (std::size_t j = i + 1; j < n; ++j) {
            d = d - M[i][j] * v[j];
        }
        v[i] = d / M[i][i];
    }
    return v;
}

SparseSystem CreateSparseK(const std::vector<Triangle>& vt, const TriangleIndex& idx,
                           const std::vector<std::vector<double>>& res, int N, int m) {
    SparseSystem S;
    if (m <= N) {
        return S;
    }
    const int n = m - N;
    S.n = n;
    S.rows.resize(static_cast<std::size_t>(n));
    S.head.assign(static_cast<std::size_t>(n), 0);
    S.rhs.assign(res.size(), std::vector<double>(static_cast<std::size_t>(n), 0.0));
    std::vector<int> nb;
    std::vector<int> boundary;
    for (int i = N; i < m; ++i) {
        const std::size_t r = static_cast<std::size_t>(i - N);
        std::vector<SparseEntry>& row = S.rows[r];
        FindNeighbours(vt, idx, i, nb);
        if (nb.empty()) {
            row.push_back({i - N, 1.0});  // pinned to the origin
            continue;
        }
        boundary.clear();
        for (int j : nb) {
            if (j == i) {
                continue;
            }
            if (j >= N && j < m) {
                row.push_back({j - N, -1.0});
            } else if (j >= 0 && j < N) {
                boundary.push_back(j);
            }
        }
        row.push_back({i - N, static_cast<double>(nb.size())});
        std::sort(row.begin(), row.end(),
                  [](const SparseEntry& a, const SparseEntry& b) { return a.col < b.col; });
        std::sort(boundary.begin(), boundary.end());
        for (std::size_t c = 0; c < res.size(); ++c) {
            double sum = 0.0;
            for (int j : boundary) {
                if (j < static_cast<int>(res[c].size())) {
                    sum += res[c][static_cast<std::size_t>(j)];
                }
            }
            S.rhs[c][r] = sum;
        }
    }
    return S;
}

SparseSystem ToSparse(const GaussMatrix& M) {
    SparseSystem S;
    if (!IsAugmented(M)) {
        return S;
    }
    const std::size_t n = M.size();
    S.n = static_cast<int>(n);
    S.rows.resize(n);
    S.head.assign(n, 0);
    S.rhs.assign(1, std::vector<double>(n, 0.0));
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t j = 0; j < n; ++j) {
            const double v = M[r][j];
            if (v != 0.0 || std::signbit(v)) {
                S.rows[r].push_back({static_cast<int>(j), v});
            }
        }
        S.rhs[0][r] = M[r][n];
    }
    return S;
}

namespace {

// Row k minus q times the pivot row, over the columns right of s. The dense
// elimination computes every column s..n; here a column that neither row
// stores is left out, which matches it: a column absent from both holds +0 in
// the dense rows and +0 - (+0 * q) is +0 for any finite q. A column that
// only one row stores is computed with the other's +0, as the dense rows do.
// A q that is not finite would turn even those +0 into NaN, so then every
// column is computed. Column s itself is not: it is never read again.
void ReduceRow(std::vector<SparseEntry>& out, const std::vector<SparseEntry>& row, std::size_t a,
               const std::vector<SparseEntry>& pivot, std::size_t b, double q, int s, int n) {
    out.clear();
    if (std::isfinite(q)) {
        out.reserve((row.size() - a) + (pivot.size() - b));
        while (a < row.size() || b < pivot.size()) {
            if (b == pivot.size() || (a < row.size() && row[a].col < pivot[b].col)) {
                out.push_back({row[a].col, row[a].value - 0.0 * q});
                ++a;
            } else if (a == row.size() || pivot[b].col < row[a].col) {
                out.push_back({pivot[b].col, 0.0 - pivot[b].value * q});
                ++b;
            } else {
                out.push_back({row[a].col, row[a].value - pivot[b].value * q});
                ++a;
                ++b;
            }
        }
        return;
    }
    out.reserve(static_cast<std::size_t>(n - s - 1));
    for (int j = s + 1; j < n; ++j) {
        double x = 0.0;
        double y = 0.0;
        if (a < row.size() && row[a].col == j) {
            x = row[a++].value;
        }
        if (b < pivot.size() && pivot[b].col == j) {
            y = pivot[b++].value;
        }
        out.push_back({j, x - y * q});
    }
}

}  // namespace

int GaussSparse(SparseSystem& S, long long max_entries) {
    const int n = S.n;
    S.order.clear();
    if (n <= 0) {
        return 0;
    }
    const std::size_t un = static_cast<std::size_t>(n);
    // place[p]: the place of physical row p; order: the row at each place.
    std::vector<int> order(un);
    std::vector<int> place(un);
    long long entries = 0;
    // bucket[c]: the rows whose first entry still to be read lies in column c.
    std::vector<std::vector<int>> bucket(un);
    for (std::size_t p = 0; p < un; ++p) {
        order[p] = static_cast<int>(p);
        place[p] = static_cast<int>(p);
        const std::vector<SparseEntry>& row = S.rows[p];
        entries += static_cast<long long>(row.size());
        if (S.head[p] < row.size()) {
            bucket[static_cast<std::size_t>(row[S.head[p]].col)].push_back(static_cast<int>(p));
        }
    }
    if (entries > max_entries) {
        return -2;
    }
    std::vector<SparseEntry> reduced;
    for (int s = 0; s < n; ++s) {
        std::vector<int>& rows = bucket[static_cast<std::size_t>(s)];
        // The pivot: of the rows with a usable entry in column s, the one
        // that stands first; every row above place s is a pivot row already.
        int pr = -1;
        for (int p : rows) {
            const double v =
                S.rows[static_cast<std::size_t>(p)][S.head[static_cast<std::size_t>(p)]].value;
            if (std::fabs(v) > kPivotMin && (pr < 0 || place[static_cast<std::size_t>(p)] <
                                                           place[static_cast<std::size_t>(pr)])) {
                pr = p;
            }
        }
        if (pr < 0) {
            return -1;
        }
        const std::size_t upr = static_cast<std::size_t>(pr);
        const int r = place[upr];
        if (r > s) {
            const int other = order[static_cast<std::size_t>(s)];
            order[static_cast<std::size_t>(s)] = pr;
            order[static_cast<std::size_t>(r)] = other;
            place[static_cast<std::size_t>(other)] = r;
            place[upr] = s;
        }
        const std::vector<SparseEntry>& pivot = S.rows[upr];
        const std::size_t ph = S.head[upr];
        const double pv = pivot[ph].value;
        for (int p : rows) {
            if (p == pr) {
                continue;
            }
            const std::size_t up = static_cast<std::size_t>(p);
            std::vector<SparseEntry>& row = S.rows[up];
            const double v = row[S.head[up]].value;
            if (std::fabs(v) > kPivotMin) {
                const double q = v / pv;
                ReduceRow(reduced, row, S.head[up] + 1, pivot, ph + 1, q, s, n);
                entries +=
                    static_cast<long long>(reduced.size()) - static_cast<long long>(row.size());
                row.swap(reduced);
                S.head[up] = 0;
                for (std::vector<double>& rhs : S.rhs) {
                    rhs[up] = rhs[up] - rhs[upr] * q;
                }
                if (entries > max_entries) {
                    return -2;
                }
            } else {
                ++S.head[up];  // small entries stay, unreduced and unread
            }
            if (S.head[up] < row.size()) {
                bucket[static_cast<std::size_t>(row[S.head[up]].col)].push_back(p);
            }
        }
        std::vector<int>().swap(rows);
    }
    S.order = order;
    return 0;
}

std::vector<double> ReadSparseSolutions(const SparseSystem& S, std::size_t c, MessageSink& msg) {
    const std::size_t n = S.order.size();
    if (n == 0 || n != static_cast<std::size_t>(S.n) || c >= S.rhs.size()) {
        return {};
    }
    // The pivot of place j is the first entry of its row from head on.
    const auto pivotOf = [&S](std::size_t j) -> const SparseEntry& {
        const std::size_t p = static_cast<std::size_t>(S.order[j]);
        return S.rows[p][S.head[p]];
    };
    for (std::size_t j = 0; j < n; ++j) {
        if (CompareEq(pivotOf(j).value, 0.0)) {
            msg << "ZERO in Gauss Matrix (" << j << ").\n";
            return {};
        }
    }
    // The dense substitution also subtracts M[i][j] * v[j] for the +0
    // entries not stored; with a finite v[j] that can change only the sign of
    // a zero d, and so of a zero solution.
    std::vector<double> v(n, 0.0);
    for (std::size_t i = n; i-- > 0;) {
        const std::size_t p = static_cast<std::size_t>(S.order[i]);
        const std::vector<SparseEntry>& row = S.rows[p];
        double d = S.rhs[c][p];
        for (std::size_t a = S.head[p] + 1; a < row.size(); ++a) {
            d = d - row[a].value * v[static_cast<std::size_t>(row[a].col)];
        }
        v[i] = d / row[S.head[p]].value;
    }
    return v;
}

std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m) {
    return PrepareBaricentre(vt, N, m, StandardMessages());
}

std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m,
                                       MessageSink& msg) {
    // For N <= 0 the polygon is empty and R is never used.
    const double R = N > 0 ? 1.0 / std::sin(kTwoPi / static_cast<double>(N)) : 0.0;
    std::vector<PointR2> polygon = CreateNPolygon(N, R);
    std::vector<double> polx;
    std::vector<double> poly;
    for (const PointR2& p : polygon) {
        polx.push_back(p.x);
        poly.push_back(p.y);
    }

    // The x and the y system share their matrix, so one elimination serves
    // both: its every step is the one that each system's own elimination
    // would take, and so are the values of both right-hand sides.
    SparseSystem S;
    if (m > N) {
        const TriangleIndex idx = BuildTriangleIndex(vt, static_cast<std::size_t>(m));
        S = CreateSparseK(vt, idx, {polx, poly}, N, m);
    }
    const int g = GaussSparse(S, MAX_LAYOUT_ENTRIES);
    if (g == -2) {
        msg << "The planar layout is not made: its linear system would hold more than "
               "MAX_LAYOUT_ENTRIES = "
            << MAX_LAYOUT_ENTRIES << " entries.\n";
        return {};
    }
    if (g < 0) {
        msg << "Problem z Gaussem.\n";
        return {};
    }
    const std::vector<double> solx = ReadSparseSolutions(S, 0, msg);
    const std::vector<double> soly = ReadSparseSolutions(S, 1, msg);
    if (solx.empty() || soly.empty()) {
        return {};
    }

    std::vector<PointR2> layout = polygon;
    for (std::size_t k = 0; k < solx.size() && k < soly.size(); ++k) {
        layout.push_back({solx[k], soly[k]});
    }
    SnapNearZero(layout);
    return layout;
}

int EvenBarricentre(std::vector<PointR2>& vp2, int N) {
    if (N > 0 && vp2.size() < static_cast<std::size_t>(N)) {
        return -1;
    }
    const PointR2 M = CentreOfPointsR2(vp2);
    double maxDist = 0.0;
    for (int i = 0; i < N; ++i) {
        const double d = DistR2(M, vp2[static_cast<std::size_t>(i)]);
        if (d > maxDist) {
            maxDist = d;
        }
    }
    if (!(maxDist > 0.0)) {
        // tanh(dist / 0) would be 1: every point keeps its place.
        return 0;
    }
    for (PointR2& p : vp2) {
        double dist = DistR2(M, p);
        if (CompareEq(dist, 0.0)) {
            dist = 0.001;
        }
        // The point moves towards M until it lies distn from it.
        const double distn = dist * std::tanh(dist / maxDist);
        const double f = (dist - distn) / dist;
        p.x = (M.x - p.x) * f + p.x;
        p.y = (M.y - p.y) * f + p.y;
    }
    return 0;
}

bool LayoutCoversSurface(const std::vector<PointR2>& vp, const std::vector<Triangle>& vt, int endbr,
                         const std::vector<Intersection>& vi,
                         const std::vector<SelfIntersection>& vsi) {
    const auto inLayout = [&vp](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < vp.size();
    };
    const auto inSurface = [&vt](int t) {
        return t >= 0 && static_cast<std::size_t>(t) < vt.size();
    };
    if (!inLayout(0) || !inLayout(endbr)) {
        return false;
    }
    for (const Triangle& t : vt) {
        if (!inLayout(t.pa) || !inLayout(t.pb) || !inLayout(t.pc)) {
            return false;
        }
    }
    for (const Intersection& x : vi) {
        if (!inSurface(x.T)) {
            return false;
        }
    }
    for (const SelfIntersection& x : vsi) {
        if (!inSurface(x.T) || x.E < 0 || x.E > 2) {
            return false;
        }
    }
    return true;
}
