// Pruning of a crossing list: close pairs of opposite direction, then
// crossings near a bridge residue or a chain end.
#include "intersections_zOrient_Varen130715.h"
#include "triangle_index.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Index of the first kept crossing after position i, or vi.size().
std::size_t NextKept(const std::vector<Intersection>& vi, std::size_t i) {
    std::size_t k = i + 1;
    while (k < vi.size() && vi[k].reduced != 0) {
        ++k;
    }
    return k;
}

// |a - b| as a double, with the difference formed in 64 bits so that no
// residue numbers near the int limits overflow.
double AbsDiff(std::int64_t a, std::int64_t b) {
    return std::fabs(static_cast<double>(a - b));
}

// True when a kept crossing of bond B lies too near a bridge residue or a
// chain end. The bond's second residue (B + 1) is measured against the
// first bridge residue and the chain start, its first residue (B) against
// the second bridge residue and the chain end.
bool NearAnEnd(int B, int bridgeFirst, int bridgeSecond, int firstResidue, int lastResidue,
               int from_bridge, int from_tail) {
    const std::int64_t b = B;
    const double br = static_cast<double>(from_bridge);
    const double tl = static_cast<double>(from_tail);
    return AbsDiff(b + 1, bridgeFirst) < br || AbsDiff(b, bridgeSecond) < br ||
           AbsDiff(b + 1, firstResidue) < tl || AbsDiff(b, lastResidue) < tl;
}

}  // namespace

int DeleteTheClosestPair(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         std::vector<Intersection>& vi, int uMIN_AMINO_DIST) {
    if (vi.empty()) {
        return 0;
    }
    SurfacePaths paths = PrepareSurfacePaths(vp, vt, BuildTriangleIndex(vt, vp.size()));
    return DeleteTheClosestPair(vp, vt, vi, uMIN_AMINO_DIST, paths);
}

int DeleteTheClosestPair(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         std::vector<Intersection>& vi, int uMIN_AMINO_DIST, SurfacePaths& paths) {
    if (vi.empty()) {
        return 0;
    }
    double mindist = static_cast<double>(uMIN_AMINO_DIST);
    bool found = false;
    std::size_t ci = 0;
    std::size_t cj = 0;
    for (std::size_t i = 0; i < vi.size(); ++i) {
        if (vi[i].reduced != 0) {
            continue;
        }
        const std::size_t j = NextKept(vi, i);
        if (j == vi.size()) {
            continue;
        }
        const double gap = AbsDiff(vi[i].B, vi[j].B);
        const std::int64_t dirs = std::int64_t{vi[i].dir} * vi[j].dir;
        // A strictly smaller gap is needed to replace a candidate: the first
        // of equally close pairs wins.
        if (gap < mindist && vi[i].dist < MIN_TR_DIST && dirs == -1) {
            found = true;
            ci = i;
            cj = j;
            mindist = gap;
        }
    }
    if (!found) {
        return 0;
    }
    vi[ci].reduced = 2;
    vi[cj].reduced = 3;
    // Keep dist of the kept crossing before the pair pointing at the next
    // kept crossing, which now lies after the pair.
    std::size_t bef = ci;
    while (bef > 0 && vi[bef - 1].reduced != 0) {
        --bef;
    }
    const std::size_t aft = NextKept(vi, cj);
    if (bef > 0 && aft < vi.size()) {
        Intersection& b = vi[bef - 1];
        const Intersection& a = vi[aft];
        b.dist = FindTheDistanseInTriangulationWeights(vt, vp, b.T, a.T, b.P, a.P, paths);
    }
    return 1;
}

int DeleteCloseIntersections(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                             std::vector<Intersection>& vi, int beginBr, int endBr, int beginPr,
                             int endPr, int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                             int uMIN_AMINO_DIST_FROM_TAIL) {
    if (vi.empty()) {
        return 0;
    }
    SurfacePaths paths = PrepareSurfacePaths(vp, vt, BuildTriangleIndex(vt, vp.size()));
    return DeleteCloseIntersections(vp, vt, vi, beginBr, endBr, beginPr, endPr, uMIN_AMINO_DIST,
                                    uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, paths);
}

int DeleteCloseIntersections(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                             std::vector<Intersection>& vi, int beginBr, int endBr, int beginPr,
                             int endPr, int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                             int uMIN_AMINO_DIST_FROM_TAIL, SurfacePaths& paths) {
    if (vi.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < vi.size(); ++i) {
        const Intersection& next = vi[i + 1];
        vi[i].dist =
            FindTheDistanseInTriangulationWeights(vt, vp, vi[i].T, next.T, vi[i].P, next.P, paths);
        vi[i].reduced = 0;
    }
    vi.back().dist = -1.0;
    vi.back().reduced = 0;

    int count = 0;
    while (DeleteTheClosestPair(vp, vt, vi, uMIN_AMINO_DIST, paths) == 1) {
        count += 2;
    }
    for (Intersection& e : vi) {
        if (e.reduced == 0 && NearAnEnd(e.B, beginBr, endBr, beginPr, endPr,
                                        uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL)) {
            e.reduced = 1;
            ++count;
        }
    }
    return count;
}
