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

std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m,
                                       long long max_bytes, MessageSink& msg) {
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
    const int g = GaussSparse(S, max_bytes);
    if (g == -2) {
        msg << "The planar layout is not made: its linear system would take more than "
               "MAX_LAYOUT_BYTES = "
            << max_bytes << " bytes.\n";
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
