// The segment-triangle crossing test, the side of a crossing, and the crossings
// of one tail through the surface ordered along each bond.
#include "intersections_zOrient_Varen130715.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iostream>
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

// What the crossing test computes from the triangles alone, one array per
// quantity so that the test below runs over many triangles at once: the
// rows A, B, C of each triangle, the system's columns B - A and C - A, the
// cofactors of the segment's column (which read only those two columns, as
// SolveComponent forms them for t), and the products of the determinant's
// negative terms that hold no segment component (Determinant multiplies left
// to right, and these come first).
struct TriangleSystems {
    std::vector<std::array<std::array<double, 3>, 3>> rows;
    std::vector<double> ax, ay, az;
    std::vector<double> ab0, ab1, ab2;
    std::vector<double> ac0, ac1, ac2;
    std::vector<double> cof0, cof1, cof2;
    std::vector<double> ac0ab1, ac1ab2, ab0ac2;
};

// The triangles are tested a block at a time; a block's answers go to an
// array of the caller's own, which no input array can overlap.
constexpr std::size_t kMissBlock = 64;

TriangleSystems SystemsOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt) {
    TriangleSystems s;
    for (std::vector<double>* v : {&s.ax, &s.ay, &s.az, &s.ab0, &s.ab1, &s.ab2, &s.ac0, &s.ac1, &s.ac2,
                                   &s.cof0, &s.cof1, &s.cof2, &s.ac0ab1, &s.ac1ab2, &s.ab0ac2}) {
        v->reserve(vt.size());
    }
    s.rows.reserve(vt.size());
    for (const Triangle& T : vt) {
        std::array<std::array<double, 3>, 3> r{};
        ToArray(vp[T.pa], r[0].data());
        ToArray(vp[T.pb], r[1].data());
        ToArray(vp[T.pc], r[2].data());
        double ab[3];
        double ac[3];
        for (int k = 0; k < 3; ++k) {
            ab[k] = r[1][k] - r[0][k];
            ac[k] = r[2][k] - r[0][k];
        }
        double cof[3];
        for (int i = 0; i < 3; ++i) {
            const int i1 = (i + 1) % 3;
            const int i2 = (i + 2) % 3;
            cof[i] = ab[i1] * ac[i2] - ac[i1] * ab[i2];
        }
        s.rows.push_back(r);
        s.ax.push_back(r[0][0]);
        s.ay.push_back(r[0][1]);
        s.az.push_back(r[0][2]);
        s.ab0.push_back(ab[0]);
        s.ab1.push_back(ab[1]);
        s.ab2.push_back(ab[2]);
        s.ac0.push_back(ac[0]);
        s.ac1.push_back(ac[1]);
        s.ac2.push_back(ac[2]);
        s.cof0.push_back(cof[0]);
        s.cof1.push_back(cof[1]);
        s.cof2.push_back(cof[2]);
        s.ac0ab1.push_back(ac[0] * ab[1]);
        s.ac1ab2.push_back(ac[1] * ab[2]);
        s.ab0ac2.push_back(ab[0] * ac[2]);
    }
    return s;
}

// For the triangles first .. first + count - 1 (count at most kMissBlock),
// sets missed[k] of triangle first + k to 1 when intersection(rows, la, lb, P)
// certainly returns 0 because its t lies below -EPS or above 1 + EPS,
// decided without its three divisions, and to 0 otherwise; seg is la - lb.
//
// intersection takes d = Determinant of the rows (seg_k, ab_k, ac_k), as
// formed here term by term, r = la - A, and t = (q0 r0 + q1 r1) + q2 r2 with
// q_i = cof_i / d. In exact arithmetic on these very doubles that is
// T = (cof . r) / d, and the rounding of its seven operations keeps t within
// 5e-16 M / |d| of T, M = |cof0 r0| + |cof1 r1| + |cof2 r2|. Here cof . r and
// M are summed in doubles (rounding below 4e-16 M) and t is taken as out of
// range only when T lies beyond -EPS or 1 + EPS by 1e-14 M / |d| and 1e-8 of
// EPS on top: a margin some twenty times the rounding of both sums.
// Determinants near the underflow, huge or non-finite values are left to the
// full test.
void MarkMissedTriangles(const TriangleSystems& s, std::size_t first, std::size_t count,
                         const double la[3], const double seg[3], double (&missed)[kMissBlock]) {
    const std::size_t n = std::min(count, kMissBlock);
    const double s0 = seg[0];
    const double s1 = seg[1];
    const double s2 = seg[2];
    const double l0 = la[0];
    const double l1 = la[1];
    const double l2 = la[2];
    // plain pointers to separate arrays, so that the loop runs on several
    // triangles at once
    const double* const ax = s.ax.data() + first;
    const double* const ay = s.ay.data() + first;
    const double* const az = s.az.data() + first;
    const double* const ab0 = s.ab0.data() + first;
    const double* const ab1 = s.ab1.data() + first;
    const double* const ab2 = s.ab2.data() + first;
    const double* const ac0 = s.ac0.data() + first;
    const double* const ac1 = s.ac1.data() + first;
    const double* const ac2 = s.ac2.data() + first;
    const double* const cof0 = s.cof0.data() + first;
    const double* const cof1 = s.cof1.data() + first;
    const double* const cof2 = s.cof2.data() + first;
    const double* const ac0ab1 = s.ac0ab1.data() + first;
    const double* const ac1ab2 = s.ac1ab2.data() + first;
    const double* const ab0ac2 = s.ab0ac2.data() + first;
    for (std::size_t i = 0; i < n; ++i) {
        const double plus = (s0 * ab1[i] * ac2[i] + s1 * ab2[i] * ac0[i]) + s2 * ab0[i] * ac1[i];
        const double minus = (ac0ab1[i] * s2 + ac1ab2[i] * s0) + ab0ac2[i] * s1;
        const double d = plus - minus;
        const double ad = std::fabs(d);
        const double p0 = cof0[i] * (l0 - ax[i]);
        const double p1 = cof1[i] * (l1 - ay[i]);
        const double p2 = cof2[i] * (l2 - az[i]);
        const double x = (p0 + p1) + p2;
        const double m = (std::fabs(p0) + std::fabs(p1)) + std::fabs(p2);
        const double margin = 1e-14 * m;
        const double y = std::copysign(1.0, d) * x;  // t is about y / |d|; exact
        // & and | rather than && and ||: no branch in the loop
        const bool usable = (ad > 1e-280) & (ad <= 1e300) & (m < 1e290);
        const bool out =
            (y + margin < -1.0000001e-5 * ad) | (y - margin > (1.0 + 1.0000001e-5) * ad);
        missed[i] = (usable & out) ? 1.0 : 0.0;  // a double, as the inputs
    }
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
                          const std::vector<ChainAtom>& tail, std::vector<Intersection>& vi) {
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
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 3; ++k) {
                    rows[r][k] = systems.rows[i][static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                }
            }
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
            OrderIntersections(vib, bond2[0] - bond1[0] > 0.0);
        }
        vi.insert(vi.end(), vib.begin(), vib.end());
    }
    return total;
}

int OrderIntersections(std::vector<Intersection>& vib, bool x_increasing) {
    if (vib.size() <= 1) {
        return 1;
    }
    for (std::size_t k = 0; k + 1 < vib.size(); ++k) {
        if (vib[k].B != vib[k + 1].B) {
            std::cout << "WARNING(23): Error in OrderIntersections()\n";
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
