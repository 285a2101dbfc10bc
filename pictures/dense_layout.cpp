// The layout's linear systems as dense augmented matrices: the plain form of
// the elimination, which the run does not call; the tests hold the run's
// compact store to it.
#include "dense_layout.h"

#include "surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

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
        while (r < n && !(std::fabs(M[r][s]) > LAYOUT_PIVOT_MIN)) {
            ++r;
        }
        if (r == n) {
            return -1;
        }
        if (r > s) {
            std::swap(M[s], M[r]);
        }
        for (std::size_t k = s + 1; k < n; ++k) {
            if (!(std::fabs(M[k][s]) > LAYOUT_PIVOT_MIN)) {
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
