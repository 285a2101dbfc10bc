// Places where the surface passes through itself: an edge of one triangle
// crossing another triangle that shares no vertex with it.
#include "crossings_extras.h"

#include <cstddef>

namespace {

void ToArray(PointR3 A, double a[3]) {
    a[0] = A.x;
    a[1] = A.y;
    a[2] = A.z;
}

// Tests the edges of triangle `edges` (row i to row (i + 1) % 3) against
// triangle `face` and records each crossing edge with T = t: the first one
// found overall in si1, later ones in si2.
void RecordCrossingEdges(int t, const double edges[3][3], const double face[3][3], int& amount,
                         SelfIntersection& si1, SelfIntersection& si2) {
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        double P[3] = {0.0, 0.0, 0.0};
        const int code = intersection(face, edges[i], edges[i1], P);
        if (code != 1 && code != 2) {
            continue;
        }
        const PointR3 start{edges[i][0], edges[i][1], edges[i][2]};
        const PointR3 end{edges[i1][0], edges[i1][1], edges[i1][2]};
        const double length = Dist(end, start);
        // An edge shorter than the tolerance reads as length 0: its crossing
        // is put at the edge's start.
        const double p = length == 0.0 ? 0.0 : Dist(PointR3{P[0], P[1], P[2]}, start) / length;
        SelfIntersection& si = amount == 0 ? si1 : si2;
        si = SelfIntersection{t, i, p};
        ++amount;
    }
}

}  // namespace

int IntersectionTriangles(int t1, int t2, PointR3 A1, PointR3 B1, PointR3 C1, PointR3 A2,
                          PointR3 B2, PointR3 C2, SelfIntersection& si1, SelfIntersection& si2) {
    double tri1[3][3];
    double tri2[3][3];
    ToArray(A1, tri1[0]);
    ToArray(B1, tri1[1]);
    ToArray(C1, tri1[2]);
    ToArray(A2, tri2[0]);
    ToArray(B2, tri2[1]);
    ToArray(C2, tri2[2]);
    int amount = 0;
    RecordCrossingEdges(t2, tri2, tri1, amount, si1, si2);
    RecordCrossingEdges(t1, tri1, tri2, amount, si1, si2);
    return amount;
}

bool NeigbourTriangles(Triangle T1, Triangle T2) {
    const int a[3] = {T1.pa, T1.pb, T1.pc};
    const int b[3] = {T2.pa, T2.pb, T2.pc};
    for (int x : a) {
        for (int y : b) {
            if (x == y) {
                return true;
            }
        }
    }
    return false;
}

std::vector<SelfIntersection> SelfIntersection_Loop(const std::vector<PointR3>& vp,
                                                    const std::vector<Triangle>& vt,
                                                    MessageSink& msg) {
    std::vector<SelfIntersection> vsi;
    for (std::size_t t1 = 0; t1 < vt.size(); ++t1) {
        for (std::size_t t2 = t1 + 1; t2 < vt.size(); ++t2) {
            const Triangle T1 = vt[t1];
            const Triangle T2 = vt[t2];
            if (NeigbourTriangles(T1, T2)) {
                continue;  // triangles with a common vertex are never tested
            }
            SelfIntersection si1;
            SelfIntersection si2;
            const int k = IntersectionTriangles(static_cast<int>(t1), static_cast<int>(t2),
                                                vp[T1.pa], vp[T1.pb], vp[T1.pc], vp[T2.pa],
                                                vp[T2.pb], vp[T2.pc], si1, si2);
            if (k == 1) {
                vsi.push_back(si1);
            } else if (k == 2) {
                vsi.push_back(si1);
                vsi.push_back(si2);
            } else if (k > 2) {
                msg << "WARNING(23): Strange self intersection: " << k
                    << " edges between triangles " << t1 << " and " << t2 << ".\n";
            }
        }
    }
    return vsi;
}
