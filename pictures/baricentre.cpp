// Planar layout of the surface: boundary on a regular polygon, interior
// vertices from two uniform-weight linear systems, then a tanh pull towards
// the centroid.
#include "baricentre.h"

#include "baricentre_steps.h"
#include "picture_rules.h"
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <iostream>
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
    if (!IsAugmented(M)) {
        return {};
    }
    const std::size_t n = M.size();
    std::vector<double> v(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        if (CompareEq(M[j][j], 0.0)) {
            std::cout << "ZERO in Gauss Matrix (" << j << ").\n";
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

std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m) {
    // For N <= 0 the polygon is empty and R is never used.
    const double R = N > 0 ? 1.0 / std::sin(kTwoPi / static_cast<double>(N)) : 0.0;
    std::vector<PointR2> polygon = CreateNPolygon(N, R);
    std::vector<double> polx;
    std::vector<double> poly;
    for (const PointR2& p : polygon) {
        polx.push_back(p.x);
        poly.push_back(p.y);
    }

    GaussMatrix MX;
    GaussMatrix MY;
    if (m > N) {
        const TriangleIndex idx = BuildTriangleIndex(vt, static_cast<std::size_t>(m));
        CreateMatrixesK(MX, vt, idx, polx, N, m);
        CreateMatrixesK(MY, vt, idx, poly, N, m);
    }
    const int gx = Gauss(MX);
    const int gy = Gauss(MY);
    if (gx + gy < 0) {
        std::cout << "Problem z Gaussem.\n";
        return {};
    }
    const std::vector<double> solx = ReadGaussSolutions(MX);
    const std::vector<double> soly = ReadGaussSolutions(MY);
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
