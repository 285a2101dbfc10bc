// The segment-triangle crossing test, the side of a crossing, and the crossings
// of one tail through the surface ordered along each bond.
#include "intersections_zOrient_Varen130715.h"

#include "miss_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Fills the system matrix, one row per coordinate k: (la - lb, B - A, C - A).
// Its columns are the segment vector la - lb and the triangle's edge vectors.
void BuildSystem(const double trian[3][3], const double la[3], const double lb[3],
                 double mat[3][3]) {
    for (int k = 0; k < 3; ++k) {
        mat[k][0] = la[k] - lb[k];
        mat[k][1] = trian[1][k] - trian[0][k];  // vector from A to B
        mat[k][2] = trian[2][k] - trian[0][k];  // vector from A to C
    }
}

// Component j of the solution of mat * x = r by the adjugate: the adjugate
// is the transposed cofactor matrix, so x_j sums cof(i, j) / det * r_i over
// the rows i. Cofactors by cyclic indices carry their own sign.
double SolveComponent(const double mat[3][3], double det, const double r[3], int j) {
    const int j1 = (j + 1) % 3;
    const int j2 = (j + 2) % 3;
    double q[3];
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        q[i] = (mat[i1][j1] * mat[i2][j2] - mat[i1][j2] * mat[i2][j1]) / det;
    }
    // grouping fixed: (q0*r0 + q1*r1) + q2*r2
    return (q[0] * r[0] + q[1] * r[1]) + q[2] * r[2];
}

bool IsProper(double t, double u, double v) {
    return CompareGt(t, 0.0) && CompareGt(1.0, t) && CompareGt(u, 0.0) && CompareGt(1.0, u) &&
           CompareGt(v, 0.0) && CompareGt(1.0, v) && CompareGt(1.0, u + v);
}

bool IsTouching(double t, double u, double v) {
    const bool t_in = CompareGeq(t, 0.0) && CompareGeq(1.0, t);
    // edge A-C
    if (CompareEq(u, 0.0) && CompareGeq(v, 0.0) && CompareGeq(1.0, v) && t_in) {
        return true;
    }
    // edge A-B
    if (CompareEq(v, 0.0) && CompareGeq(u, 0.0) && CompareGeq(1.0, u) && t_in) {
        return true;
    }
    // edge B-C
    if (CompareEq(u + v, 1.0) && CompareGeq(u, 0.0) && CompareGeq(1.0, u) && CompareGeq(v, 0.0) &&
        CompareGeq(1.0, v) && t_in) {
        return true;
    }
    const bool in_triangle = CompareGeq(u, 0.0) && CompareGeq(v, 0.0) && CompareGeq(1.0, u + v);
    // segment start, then segment end, on the triangle
    return (CompareEq(t, 0.0) && in_triangle) || (CompareEq(t, 1.0) && in_triangle);
}

PointR3 ToPoint(const double p[3]) {
    return PointR3{p[0], p[1], p[2]};
}

void ToArray(PointR3 p, double a[3]) {
    a[0] = p.x;
    a[1] = p.y;
    a[2] = p.z;
}

// True when one of the triangle's vertices lies at position p (pa, pb, pc).
bool HasVertexAt(const double trian[3][3], PointR3 p) {
    return PointsR3Eq(ToPoint(trian[0]), p) || PointsR3Eq(ToPoint(trian[1]), p) ||
           PointsR3Eq(ToPoint(trian[2]), p);
}

// True when some record of v has its crossing point at p.
bool HoldsPoint(const std::vector<Intersection>& v, PointR3 p) {
    for (const Intersection& e : v) {
        if (PointsR3Eq(e.P, p)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int intersection(const double trian[3][3], const double la[3], const double lb[3], double P[3]) {
    double mat[3][3];
    BuildSystem(trian, la, lb, mat);
    const double detmat = Determinant(mat[0], mat[1], mat[2]);
    if (detmat == 0.0) {
        return 0;
    }
    const double r[3] = {la[0] - trian[0][0], la[1] - trian[0][1], la[2] - trian[0][2]};
    const double t = SolveComponent(mat, detmat, r, 0);
    // The meeting point of line and plane is written before any test.
    for (int k = 0; k < 3; ++k) {
        P[k] = (lb[k] - la[k]) * t + la[k];
    }
    // Every crossing, proper or touching, has CompareGeq(t, 0) and
    // CompareGeq(1, t), and CompareGeq(u, 0): u and v are solved only when
    // the tests before them leave a crossing possible (most triangles fail
    // already on t).
    if (!CompareGeq(t, 0.0) || !CompareGeq(1.0, t)) {
        return 0;
    }
    const double u = SolveComponent(mat, detmat, r, 1);
    if (!CompareGeq(u, 0.0)) {
        return 0;
    }
    const double v = SolveComponent(mat, detmat, r, 2);
    if (IsProper(t, u, v)) {
        return 1;
    }
    if (IsTouching(t, u, v)) {
        return 2;
    }
    return 0;
}

int DirectionOfIntersection(const double trian[3][3], const double la[3], const double lb[3]) {
    double ab[3];
    double bc[3];
    for (int k = 0; k < 3; ++k) {
        ab[k] = trian[1][k] - trian[0][k];  // vector from A to B
        bc[k] = trian[2][k] - trian[1][k];  // vector from B to C
    }
    double n[3];
    VectorProduct(ab, bc, n);  // right-hand normal of A -> B -> C
    // Auxiliary segment from the normal's tip to the bond vector's tip, both
    // placed at A.
    double lan[3];
    double lbn[3];
    for (int k = 0; k < 3; ++k) {
        lan[k] = trian[0][k] + n[k];
        lbn[k] = (trian[0][k] + lb[k]) - la[k];
    }
    double mat[3][3];
    BuildSystem(trian, lan, lbn, mat);
    const double detmat = Determinant(mat[0], mat[1], mat[2]);
    if (detmat == 0.0) {
        return 0;
    }
    const double r[3] = {lan[0] - trian[0][0], lan[1] - trian[0][1], lan[2] - trian[0][2]};
    const double t = SolveComponent(mat, detmat, r, 0);
    if (!CompareGeq(t, 0.0)) {
        return 1;
    }
    if (CompareGeq(1.0, t)) {
        return -1;
    }
    return 1;
}

int IntersectLoop_forBari(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          const std::vector<ChainAtom>& tail, std::vector<Intersection>& vi,
                          MessageSink& msg) {
    if (tail.size() < 2) {
        return 0;
    }
    const std::size_t last_bond = tail.size() - 2;
    // Most bonds pass by most triangles' planes: the part of the test that
    // the triangle alone decides is computed once per triangle, and a bond
    // whose t is clearly out of range is settled without the full test.
    TriangleSystems systems = SystemsOf(vp, vt);
    int total = 0;
    for (std::size_t j = 0; j <= last_bond; ++j) {
        double bond1[3];
        double bond2[3];
        ToArray(tail[j].A, bond1);
        ToArray(tail[j + 1].A, bond2);
        const double seg[3] = {bond1[0] - bond2[0], bond1[1] - bond2[1], bond1[2] - bond2[2]};
        std::vector<Intersection> vib;
        int inters = 0;
        double missed[kMissBlock];
        for (std::size_t i = 0; i < vt.size(); ++i) {
            if (i % kMissBlock == 0) {
                MarkMissedTriangles(systems, i, vt.size() - i, bond1, seg, missed);
            }
            if (missed[i % kMissBlock] != 0.0) {
                continue;  // code 0: no record, whatever the bond
            }
            double rows[3][3];
            TriangleRows(systems, i, rows);
            double point[3] = {0.0, 0.0, 0.0};
            int code = intersection(rows, bond1, bond2, point);
            // The bridge residue is itself a surface vertex: the triangles that
            // meet at a tail end lying on the surface give no crossing.
            if (j == 0 && HasVertexAt(rows, tail[0].A)) {
                code = 0;
            }
            if (j == last_bond && HasVertexAt(rows, tail.back().A)) {
                continue;
            }
            const PointR3 p = ToPoint(point);
            if (code == 2) {
                // One touching contact counts once, from the first report.
                if (HoldsPoint(vib, p) || HoldsPoint(vi, p)) {
                    continue;
                }
            } else if (code != 1) {
                continue;
            }
            ++inters;
            Intersection rec;
            rec.T = static_cast<int>(i);
            rec.B = tail[j].id;
            rec.ac1 = tail[j].ac;
            rec.ac2 = tail[j + 1].ac;
            rec.dir = DirectionOfIntersection(rows, bond1, bond2);
            rec.P = p;
            vib.push_back(rec);
        }
        total += inters;
        if (vib.size() > 1) {
            OrderIntersections(vib, bond2[0] - bond1[0] > 0.0, msg);
        }
        vi.insert(vi.end(), vib.begin(), vib.end());
    }
    return total;
}

int OrderIntersections(std::vector<Intersection>& vib, bool x_increasing, MessageSink& msg) {
    if (vib.size() <= 1) {
        return 1;
    }
    for (std::size_t k = 0; k + 1 < vib.size(); ++k) {
        if (vib[k].B != vib[k + 1].B) {
            msg << "WARNING(23): Error in OrderIntersections()\n";
            return -1;
        }
    }
    std::vector<double> x(vib.size());
    std::vector<std::size_t> order(vib.size());
    for (std::size_t k = 0; k < vib.size(); ++k) {
        x[k] = vib[k].P.x;
        order[k] = k;
    }
    // Bubble sort swapping only on a strict >, so equal x keep discovery order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t k = 0; k + 1 < x.size(); ++k) {
            if (x[k] > x[k + 1]) {
                std::swap(x[k], x[k + 1]);
                std::swap(order[k], order[k + 1]);
                swapped = true;
            }
        }
    }
    std::vector<Intersection> sorted;
    sorted.reserve(vib.size());
    if (x_increasing) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            sorted.push_back(vib[order[k]]);
        }
    } else {
        for (std::size_t k = order.size(); k > 0; --k) {
            sorted.push_back(vib[order[k - 1]]);
        }
    }
    vib = sorted;
    return 0;
}
