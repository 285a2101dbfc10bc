// The miss filter of the crossing test: the triangles' own part of the test
// computed once, and the block pass that settles certain misses.
#include "miss_filter.h"

#include <algorithm>
#include <cmath>

TriangleSystems SystemsOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt) {
    TriangleSystems s;
    for (std::vector<double>* v :
         {&s.ax, &s.ay, &s.az, &s.ab0, &s.ab1, &s.ab2, &s.ac0, &s.ac1, &s.ac2, &s.cof0, &s.cof1,
          &s.cof2, &s.ac0ab1, &s.ac1ab2, &s.ab0ac2}) {
        v->reserve(vt.size());
    }
    s.rows.reserve(vt.size());
    for (const Triangle& T : vt) {
        std::array<std::array<double, 3>, 3> r{};
        r[0] = {vp[T.pa].x, vp[T.pa].y, vp[T.pa].z};
        r[1] = {vp[T.pb].x, vp[T.pb].y, vp[T.pb].z};
        r[2] = {vp[T.pc].x, vp[T.pc].y, vp[T.pc].z};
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

void TriangleRows(const TriangleSystems& s, std::size_t i, double rows[3][3]) {
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            rows[r][k] = s.rows[i][static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
        }
    }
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
