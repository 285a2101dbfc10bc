// Planar layout of the surface: the boundary pinned to a regular polygon,
// every interior vertex at the mean of its neighbours, then drawn in towards
// the centre.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <vector>

// Most bytes that the planar layout's linear system may take during its
// elimination, counted block by block with the allocator's overhead
// (GaussSparse): 768 MiB, so that a whole run, the rest of it and the heap's
// fragmentation included, stays within about 1 GiB (bench/bounds.sh). The
// surfaces of compact loops take a few MB even at 20000 points; long thin
// loops (hairpins, rings) fill the elimination far more, and one whose
// elimination would take more gets no layout (a message, then the run goes
// on as after any failed layout) instead of exhausting memory.
constexpr long long MAX_LAYOUT_BYTES = 768LL * 1024 * 1024;

// PrepareBaricentre: the planar position of every surface vertex.
//
// Inputs:
//   vt  the surface triangles
//   N   number of boundary vertices (0 to N-1, in boundary order)
//   m   number of surface vertices
// Returns:
//   m points, index-aligned with the vertex list, coordinates below EPS in
//   absolute value set to 0; empty when a linear system has no usable pivot
//   ("Problem z Gaussem.\n"), a solution cannot be read, or m <= N; empty
//   when the elimination would take more than max_bytes (MAX_LAYOUT_BYTES
//   unless given; "The planar layout is not made: its linear system would
//   take more than MAX_LAYOUT_BYTES = <max_bytes> bytes.\n").
std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m,
                                       long long max_bytes = MAX_LAYOUT_BYTES,
                                       MessageSink& msg = StandardMessages());

// EvenBarricentre: pulls every point towards the centroid M of all points.
//
// Inputs:
//   vp2  the layout; N  number of boundary points (the first N of vp2)
// Outputs:
//   vp2  each point moved along its line to M until its distance from M is
//        dist * tanh(dist / maxDist), maxDist the largest DistR2 of a
//        boundary point from M; a point whose DistR2 from M is 0 (closer
//        than about 0.00316) counts dist 0.001 and lands almost on M, a point
//        at M stays. With maxDist 0 (N <= 0, or every boundary point at M)
//        no point moves.
// Returns:
//   0, or -1 (nothing changed) when vp2 has fewer than N points.
int EvenBarricentre(std::vector<PointR2>& vp2, int N);

// LayoutCoversSurface: true when a planar writer can draw the surface from
// the layout vp without reading a point that does not exist.
//
// Inputs:
//   vp     the layout (PrepareBaricentre gives all m points or none)
//   vt     the surface triangles
//   endbr  index of the second bridge residue; the writers read vp[0..endbr]
//   vi     crossings, each naming a triangle of vt
//   vsi    self-crossings, each naming a triangle of vt and its edge
// Returns:
//   true when vp is not empty, 0 <= endbr < vp.size(), every corner of every
//   triangle indexes vp, every crossing's T and every self-crossing's T index
//   vt and every self-crossing's E is 0, 1 or 2; false otherwise (an empty
//   or short layout after a failed layout in particular).
bool LayoutCoversSurface(const std::vector<PointR2>& vp, const std::vector<Triangle>& vt, int endbr,
                         const std::vector<Intersection>& vi,
                         const std::vector<SelfIntersection>& vsi);
