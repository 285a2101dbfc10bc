// The steps of one interior vertex: the Laplacian step towards the weighted
// mean of its neighbours and the area-minimising step that solves the local
// system of its triangles; either is undone when it leaves a triangle flat.
#include "vertex_steps.h"

#include <cmath>
#include <cstddef>

namespace surface_internal {

namespace {

// A moved vertex is put back when a triangle at it has an angle at its stored
// third vertex this close to 0 or 180 degrees (cosine within the margin of +-1).
constexpr double LAPLACIAN_UNDO_MARGIN = 0.2;
constexpr double AREA_MOVE_UNDO_MARGIN = 0.02;

enum LaplacianWeight {
    AREA_WEIGHT = 0,
    COTANGENT_WEIGHT = 1,
    VALENCE_WEIGHT = 2,
    UNIFORM_WEIGHT = 3
};

// Weight of neighbour j of vertex i in the Laplacian sweep; e holds the
// triangles on the edge (i, j), ni is the number of neighbours of i.
double LaplacianWeightOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         const TriangleIndex& idx, int i, int j, const EdgeTriangles& e,
                         std::size_t ni, int option, const StepView& view, StepMemo& memo,
                         bool& printed, MessageSink& msg) {
    switch (option) {
    case AREA_WEIGHT: {
        // TriangleArea of the triangles in their stored order, positions
        // from before the sweep.
        if (e.count <= 0) {
            return 0.0;
        }
        double w = TriangleAreaBeforeSweep(view, e.t1);
        if (e.count >= 2) {
            w += TriangleAreaBeforeSweep(view, e.t2);
        }
        return w;
    }
    case COTANGENT_WEIGHT: {
        if (e.count <= 0) {
            return 0.0;
        }
        double w = 0.5 * CornerCotangent(vt, e.t1, i, j, vp, view, memo, printed, msg);
        if (e.count >= 2) {
            w += 0.5 * CornerCotangent(vt, e.t2, i, j, vp, view, memo, printed, msg);
        }
        return w;
    }
    case VALENCE_WEIGHT: {
        FindNeighbours(vt, idx, j, memo.other);
        const long long nj = static_cast<long long>(memo.other.size());
        return std::sqrt(static_cast<double>(static_cast<long long>(ni) * nj));
    }
    case UNIFORM_WEIGHT:
        return 1.0;
    default:
        return 0.0;
    }
}

// Adds the terms of one triangle to C and S.
void AddTerms(const AreaTerms& a, double C[3][3], double S[3]) {
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = r; c < 3; ++c) {
            C[r][c] += a.c[k];
            if (c != r) {
                C[c][r] += a.c[k];
            }
            ++k;
        }
    }
    for (int r = 0; r < 3; ++r) {
        S[r] += a.s[r];
    }
}

}  // namespace

// The Laplacian step of vertex i: its new position in vpc, or none.
void LaplacianStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
                   const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, int option,
                   const Fan& fan, const StepView& view, StepMemo& memo, bool& printed,
                   MessageSink& msg) {
    if (fan.size == 0) {
        return;
    }
    double W = 0.0;
    PointR3 P{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < fan.size; ++k) {
        const int j = fan.nb[k];
        const double w = LaplacianWeightOf(vp, vt, idx, i, j, fan.edges[k], fan.size, option, view,
                                           memo, printed, msg);
        W += w;
        P.x += w * vp[j].x;
        P.y += w * vp[j].y;
        P.z += w * vp[j].z;
    }
    if (CompareEq(W, 0)) {
        return;
    }
    vpc[i].x = P.x / W;
    vpc[i].y = P.y / W;
    vpc[i].z = P.z / W;
    if (AnyTriangleAlmostFlat(vpc, vt, i, fan, LAPLACIAN_UNDO_MARGIN, view, printed, msg)) {
        vpc[i] = vp[i];
    }
}

// The area-minimising step of vertex i: its new position in vpc, or none.
void AreaStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
              const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, const Fan& fan,
              const StepView& view, StepMemo& memo, bool& printed, MessageSink& msg) {
    if (static_cast<std::size_t>(i) >= idx.incident.size()) {
        return;  // in no triangle
    }
    double C[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double S[3] = {0, 0, 0};
    // the triangles at i, ascending, read from the index in place; the terms
    // of each are those of the triangle (i, n, m) with n, m its other two
    // vertices in stored order
    const std::vector<int>& tr = idx.incident[static_cast<std::size_t>(i)];
    bool ok = !tr.empty();
    const std::size_t first = FirstTermsOf(view, i);
    for (std::size_t k = 0; k < tr.size(); ++k) {
        const AreaTerms& a = TermsOfTriangle(view, memo, vp, vt, i, first + k, tr[k]);
        if (!a.sound) {
            ok = false;
        }
        AddTerms(a, C, S);
    }
    // A singular C has no unique minimiser: the vertex stays, and the
    // cofactor inverse never divides by a zero determinant.
    if (!ok) {
        return;
    }
    const double det = Determinant(C[0], C[1], C[2]);
    if (CompareEq(det, 0)) {
        return;
    }
    double Cinv[3][3];
    InverseMatrix(C, det, Cinv);
    PointR3 P;
    // P = -(Cinv S), each row summed (x + y) + z
    P.x = -((Cinv[0][0] * S[0] + Cinv[0][1] * S[1]) + Cinv[0][2] * S[2]);
    P.y = -((Cinv[1][0] * S[0] + Cinv[1][1] * S[1]) + Cinv[1][2] * S[2]);
    P.z = -((Cinv[2][0] * S[0] + Cinv[2][1] * S[1]) + Cinv[2][2] * S[2]);
    if (!std::isfinite(P.x) || !std::isfinite(P.y) || !std::isfinite(P.z)) {
        return;
    }
    vpc[i] = P;
    if (AnyTriangleAlmostFlat(vpc, vt, i, fan, AREA_MOVE_UNDO_MARGIN, view, printed, msg)) {
        vpc[i] = vp[i];
    }
}

}  // namespace surface_internal
