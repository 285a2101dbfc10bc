// Edge flips: one pass of area-reducing flips over the triangles, the flip
// phase that repeats passes until none flips, and the removal of duplicate
// triangles.
#include "flip_memo.h"
#include "surface.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

using surface_internal::BeginPass;
using surface_internal::EndPass;
using surface_internal::FlipMemo;
using surface_internal::HasDoubleTriangles;
using surface_internal::KnownFreeOfDoubles;
using surface_internal::NoteFlip;
using surface_internal::NoteOrder;
using surface_internal::NoteQuiet;
using surface_internal::SortedVertices;
using surface_internal::StillQuiet;

namespace {

// Brings the first of the edges (pa,pb), (pa,pc), (pb,pc) of triangle i that
// is held by exactly two triangles to (pa, pb), exchanging pb,pc or pa,pc in
// the list; the exchange stays even when no flip follows. t1, t2 are the two
// triangles on that edge. False when no edge qualifies.
// The exchange changes no incidence, so idx stays valid.
bool BringSharedEdgeFirst(std::vector<Triangle>& vt, const TriangleIndex& idx, std::size_t i,
                          int& t1, int& t2) {
    Triangle& T = vt[i];
    if (FindTrianglesWithTheEdge(vt, idx, T.pa, T.pb, t1, t2) == 2) {
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, idx, T.pa, T.pc, t1, t2) == 2) {
        std::swap(T.pb, T.pc);
        return true;
    }
    if (FindTrianglesWithTheEdge(vt, idx, T.pb, T.pc, t1, t2) == 2) {
        std::swap(T.pa, T.pc);
        return true;
    }
    return false;
}

// One pass of EdgeSwapping; with a memo, triangles that would come out of
// it unchanged are passed over, and the duplicate search is skipped after a
// pass without flips that began on a list known to hold no duplicates.
int FlipPass(std::vector<PointR3>& vp, std::vector<Triangle>& vt, TriangleIndex& idx,
             FlipMemo* memo, MessageSink& msg) {
    BeginPass(memo, vt, idx);
    int flips = 0;
    for (std::size_t i = 0; i < vt.size(); ++i) {
        if (StillQuiet(memo, vt, i)) {
            continue;
        }
        const Triangle stored = vt[i];
        int t1 = -1;
        int t2 = -1;
        const bool shared = BringSharedEdgeFirst(vt, idx, i, t1, t2);
        const Triangle T = vt[i];
        NoteOrder(memo, i, stored, T);
        if (!shared) {
            NoteQuiet(memo, i, -1);
            continue;
        }
        const int self = static_cast<int>(i);
        const int other = (t1 == self) ? t2 : t1;
        const Triangle O = vt[other];
        int plast = -1;
        bool offEdge = true;
        if (O.pa != T.pa && O.pa != T.pb) {
            plast = O.pa;
        } else if (O.pb != T.pa && O.pb != T.pb) {
            plast = O.pb;
        } else if (O.pc != T.pa && O.pc != T.pb) {
            plast = O.pc;
        } else {
            offEdge = false;  // the other triangle has no vertex off the edge: no flip
        }
        bool flip = false;
        if (offEdge) {
            // The four areas of TriangleArea from the six sides among pa, pb,
            // pc and plast, each length computed once.
            const double dab = Dist(vp[T.pa], vp[T.pb]);
            const double dac = Dist(vp[T.pa], vp[T.pc]);
            const double dbc = Dist(vp[T.pb], vp[T.pc]);
            const double dal = Dist(vp[T.pa], vp[plast]);
            const double dbl = Dist(vp[T.pb], vp[plast]);
            const double dcl = Dist(vp[T.pc], vp[plast]);
            const auto side = [&](int x, int y) {
                const auto is = [x, y](int p, int q) {
                    return (x == p && y == q) || (x == q && y == p);
                };
                if (is(T.pa, T.pb)) {
                    return dab;
                }
                if (is(T.pa, plast)) {
                    return dal;
                }
                if (is(T.pb, plast)) {
                    return dbl;
                }
                return Dist(vp[x], vp[y]);
            };
            const double a1 = TriangleAreaOfSides(dab, dac, dbc);
            const double a2 =
                TriangleAreaOfSides(side(O.pa, O.pb), side(O.pa, O.pc), side(O.pb, O.pc));
            const double a3 = TriangleAreaOfSides(dcl, dac, dal);  // (pc, plast, pa)
            const double a4 = TriangleAreaOfSides(dcl, dbc, dbl);  // (pc, plast, pb)
            flip = a1 + a2 > a3 + a4 && !OneLine(vp[T.pc], vp[plast], vp[T.pa], msg) &&
                   !OneLine(vp[T.pc], vp[plast], vp[T.pb], msg);
        }
        if (!flip) {
            NoteQuiet(memo, i, other);
            continue;
        }
        const int pa = T.pa;
        const int pb = T.pb;
        const int pc = T.pc;
        vt[i] = Triangle{pc, plast, pa};
        vt[other] = Triangle{pc, plast, pb};
        // The later triangles of this pass query the flipped surface.
        ReplaceTriangleInIndex(idx, self, T, vt[i]);
        ReplaceTriangleInIndex(idx, other, O, vt[other]);
        ++flips;
        NoteFlip(memo, i, other, T, O, vt[i], vt[other]);
    }
    if (!KnownFreeOfDoubles(memo, flips) && HasDoubleTriangles(vt, idx) &&
        RemoveDoubleTriangles(vt) > 0) {
        RebuildTriangleIndex(idx, vt, vp.size());
    }
    EndPass(memo, vt, idx);
    return flips;
}

}  // namespace

int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int maxPasses,
                         TriangleIndex& idx, MessageSink& msg) {
    (void)N;  // EdgeSwapping does not read it
    // The positions stay for the whole phase, so what a pass found for a
    // triangle holds in the next pass while nothing it read has changed.
    FlipMemo memo;
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        if (FlipPass(vp, vt, idx, &memo, msg) == 0) {
            return passes;
        }
    }
    if (passes > 0) {
        msg << "WARNING(23): Edge flips still change the surface after " << maxPasses
            << " passes; going on with the triangles as they are.\n";
    }
    return passes;
}

int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                 TriangleIndex& idx, MessageSink& msg) {
    (void)N;
    return FlipPass(vp, vt, idx, nullptr, msg);
}

int RemoveDoubleTriangles(std::vector<Triangle>& vt) {
    // The pairwise search (each triangle from the first on against the ones
    // after it, a found pair erased and the triangle then at the same place
    // compared next) pairs the triangles of one vertex set in list order:
    // the first with the second, the third with the fourth, and so on; the
    // last of an odd number stays. The pairs of one set do not depend on the
    // other sets. So one sort by vertex set, then by place, finds every pair.
    struct Keyed {
        std::array<int, 3> key;
        std::size_t at;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(vt.size());
    for (std::size_t t = 0; t < vt.size(); ++t) {
        keyed.push_back(Keyed{SortedVertices(vt[t]), t});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.key != y.key ? x.key < y.key : x.at < y.at;
    });
    std::vector<bool> erased(vt.size(), false);
    int pairs = 0;
    for (std::size_t k = 0; k + 1 < keyed.size();) {
        if (keyed[k].key == keyed[k + 1].key) {
            erased[keyed[k].at] = true;
            erased[keyed[k + 1].at] = true;
            ++pairs;
            k += 2;
        } else {
            ++k;
        }
    }
    if (pairs == 0) {
        return 0;
    }
    std::size_t kept = 0;
    for (std::size_t t = 0; t < vt.size(); ++t) {
        if (!erased[t]) {
            vt[kept++] = vt[t];
        }
    }
    vt.resize(kept);
    return pairs;
}

// The forms without an index: each builds the incidence index of the
// triangle list for the one call and hands it to the indexed form.

int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int maxPasses,
                         MessageSink& msg) {
    TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return SwapEdgesUntilStable(vp, vt, N, maxPasses, idx, msg);
}

int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                 MessageSink& msg) {
    TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return EdgeSwapping(vp, vt, N, idx, msg);
}
