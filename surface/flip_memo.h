// What the edge-flip passes of one phase remember between passes, so that a
// later pass skips the triangles whose outcome cannot have changed.
#pragma once

#include "surface.h"

#include <array>
#include <cstddef>
#include <vector>

namespace surface_internal {

// The vertex indices of a triangle in ascending order.
std::array<int, 3> SortedVertices(const Triangle& t);

// What the flip passes of one phase know about the triangles they have
// examined. The outcome of triangle i in a pass depends on the triangle as
// stored, on the triangles at its vertices (the edge counts, the other
// triangle on the chosen edge) and on the positions, which a phase does not
// change. So a triangle that was examined without a flip is left alone in a
// later pass (where it would again find the same edge first, exchange
// nothing and not flip) as long as no triangle at one of its vertices has
// changed its vertices since, and the other triangle it read has kept its
// stored order (its area and far vertex are read in that order).
struct FlipMemo {
    long long clock = 0;
    std::vector<long long> incidenceChanged;  // per vertex: the last change of a triangle at it
    std::vector<long long> orderChanged;      // per triangle: the last change of its stored order
    std::vector<long long> quietSince;        // per triangle: examined without a flip then, 0 not
    std::vector<int> otherRead;               // per triangle: the other triangle read then, -1 none
    bool clean = false;  // the list held no duplicate triangles after the last pass
};

// Fits the memo to the list at the start of a pass (nothing without a memo).
void BeginPass(FlipMemo* memo, const std::vector<Triangle>& vt, const TriangleIndex& idx);

// True when triangle i would come out of this pass as it came out of its
// last examination: unchanged, without a flip. False without a memo.
bool StillQuiet(const FlipMemo* memo, const std::vector<Triangle>& vt, std::size_t i);

// Notes that the exchange of a pass rewrote the stored order of triangle i
// (when stored and now differ).
void NoteOrder(FlipMemo* memo, std::size_t i, const Triangle& stored, const Triangle& now);

// Notes that triangle i was examined without a flip, having read the other
// triangle on its edge (-1 none).
void NoteQuiet(FlipMemo* memo, std::size_t i, int other);

// Notes the flip of triangles i and other from T, O to the flipped Ti, To.
void NoteFlip(FlipMemo* memo, std::size_t i, int other, const Triangle& T, const Triangle& O,
              const Triangle& Ti, const Triangle& To);

// True when the pass that ends cannot have left duplicate triangles: it made
// no flip and began on a list known to hold none.
bool KnownFreeOfDoubles(const FlipMemo* memo, int flips);

// Fits the memo to the list as the pass leaves it, known free of duplicates.
void EndPass(FlipMemo* memo, const std::vector<Triangle>& vt, const TriangleIndex& idx);

// True when two triangles of vt hold the same three vertex indices; idx
// must match vt. A quick test before the full search for duplicates.
bool HasDoubleTriangles(const std::vector<Triangle>& vt, const TriangleIndex& idx);

}  // namespace surface_internal
