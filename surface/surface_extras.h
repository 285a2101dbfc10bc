// Surface code that the analysis does not call: alternative triangulations,
// mesh repairs, edge diagnostics and a loose triangle query. Each function
// that prints takes the sink as its last parameter, which defaults to
// StandardMessages().
#pragma once

#include "surface.h"

#include <vector>

// ---- alternative triangulations ----

// Initialize: rings and a fan, without middle points.
//
// Inputs:
//   vp  the N boundary vertices; N must equal vp.size()
//   m   number of rings; a value outside 1..10 means 1
// Outputs:
//   vp  ring s vertex j at s*N + j (s = 1..m), centre (the centroid of the
//       boundary) at N*(m+1)
//   vt  emptied, then ring 1's triangles, ring 2's, ..., then the fan
//       (m*N + j, N*(m+1), m*N + (j+1) % N) for j = 0..N-1
// Returns:
//   0; -1 with "Wrong arguments of Initialize().End.\n" when N != vp.size()
//   (vt empty, vp unchanged).
int Initialize(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
               unsigned int m, MessageSink& msg = StandardMessages());

// Initialize_Varen: a zig-zag strip over the polygon, every strip triangle
// split into three at its centroid.
//
// Strip triangles, from the triple (0, N-1, 1): (0, N-1, 1), (N-1, N-2, 1),
// (1, N-2, 2), (N-2, N-3, 2), ... (an even step moves the first corner to the
// second and the second one back by one, an odd step the first corner to the
// third and the third one forward by one). For each triple (p0, p1, p2) the
// centroid of its three points is appended as vertex q, then the triangles
// (q, p0, p1), (q, p1, p2), (q, p2, p0).
// Outputs (N >= 3):
//   vp  N - 2 centroids appended;  vt  emptied, then 3*(N - 2) triangles
// Returns:
//   0; for N < 3 nothing is built (vt empty) and the result is 0;
//   -1 with "Wrong arguments of Initialize().End.\n" when N != vp.size().
// m is not used.
int Initialize_Varen(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
                     unsigned int m, MessageSink& msg = StandardMessages());

// Initialize_Mobius: a twisted band over the existing points, h = vp.size()/2:
// appends (i, i+1, h+i) and (h+i, (h+i+1) % (2h), i+1) for i = 0..h-1 to vt
// (which is not emptied); no vertex is added. The band's first rung closes
// reversed, so on four or more points it cannot be oriented. Returns 0.
int Initialize_Mobius(std::vector<PointR3>& vp, std::vector<Triangle>& vt);

// ---- mesh repairs and edge diagnostics ----

// DivideLongEdges: splits edges longer than maxL at their midpoints until
// none is left. Edges between two boundary vertices (both below N) stay.
//
// Passes r = 1, 2, ... over the triangles in list order (triangles appended
// during a pass are visited in it): of the edges (pa,pb), (pa,pc), (pb,pc),
// the first with Dist > maxL, held by exactly two triangles t1 < t2 with far
// vertices b1, b2, is split: midpoint p = (a1 + a2) * 0.5 appended to vp, t1
// becomes (a1, b1, p), t2 (a2, b1, p), (a1, b2, p) and (a2, b2, p) are
// appended. At most one split per visited triangle. The passes end with the
// first pass that splits nothing.
// Prints to standard output: "Na poczatku divide - Single edges:\n" with
// WriteSingleEdgesOutOfLoop, "All edges: <3T/2>, too long: <count/2>\n",
// "HEJ ", per pass "Dziele:<r>. " and "Podzielilam:<splits> * ", at the end
// "\n#\nNa koncu divide - Single edges:\n" with WriteSingleEdgesOutOfLoop.
// Returns:
//    0  no edge is longer than maxL any more
//   -1  a long edge is not held by exactly two triangles, or one of its two
//       triangles has no third vertex off the edge: prints
//       "N=<N>,a1,a2=<a1>,<a2>, i=<i>\nIle znalezionych T=<count>\n"
//       "Problem in DivideLongEdges().\n"; the splits made so far stay
//   -1  maxL <= 0 (every split would make new long edges): prints
//       "Problem in DivideLongEdges(): maximal length <maxL> is not above 0.\n"
//       and changes nothing
//   -1  an edge (x,y) between vertices below N is longer than 2 * maxL in a
//       triangle whose third vertex is N or above (the other two edges can
//       never both reach maxL): prints "Problem in DivideLongEdges(): edge
//       (<x>,<y>) between loop vertices is longer than twice <maxL>, so the
//       division would not end.\n" and changes nothing
//   -1  edges are still too long after 1000 passes (loop edges a little
//       shorter than 2 * maxL can keep their triangles splitting): prints
//       "\nProblem in DivideLongEdges(): edges still longer than <maxL> after
//       1000 passes.\n"; the splits made so far stay
// emptyIdsVP is not used.
int DivideLongEdges(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double maxL,
                    std::vector<int>& emptyIdsVP, MessageSink& msg = StandardMessages());

// JoinShortEdges: collapses edges shorter than minL until none is left.
// Edges between two boundary vertices (both below N) stay.
//
// Passes while triangles are left, over the triangles in list order: of the
// edges (pa,pb), (pa,pc), (pb,pc), the first with minL > Dist is collapsed
// (at most one per triangle and pass). keep = the smaller, drop = the larger
// index; the edge must be held by exactly two triangles, which are erased
// (the later first); keep moves to the midpoint (keep + drop) * 0.5 unless it
// is a boundary vertex; drop is appended to emptyIdsVP, set to (-1, -1, -1)
// and replaced by keep (first occurrence) in every triangle. The pass then
// goes on with the first triangle it has not yet examined. The passes end
// after a pass without a collapse.
// Prints to standard output the single edges (WriteSingleEdgesOutOfLoop) and
// the edges in more than two triangles (WriteEdgesIn3Triangles) before and
// after, "All edges: <3T/2>, too short: <count/2>\n", a line
// "**Nie zgadza sie join dla krawedzi (...)" when the triangle counts of keep
// and drop do not fall by 4 together, and fixed diagnostics around a collapse
// of 566 with 1067 and at the first edge 566-1005 in more than two triangles.
// Returns:
//    0  no edge is shorter than minL any more
//   -1  a short edge is not held by exactly two triangles: prints
//       "Problem in JoinShortEdges().\n"; the collapses made so far stay
int JoinShortEdges(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double minL,
                   std::vector<int>& emptyIdsVP, MessageSink& msg = StandardMessages());

// RemoveTrianglesOneLines: erases every triangle whose points are collinear or
// has two coinciding points (OneLine(vp[pa], vp[pb], vp[pc])), printing
// "RemovedOneLine---\n" for each. Returns the number removed.
int RemoveTrianglesOneLines(const std::vector<PointR3>& vp, std::vector<Triangle>& vt,
                            MessageSink& msg = StandardMessages());

// DeleteCaps: replaces three triangles {i,j,l}, {i,k,l}, {j,k,l} around an
// interior apex l (l >= N) by their base (i, j, k).
//
// For every vertex triple i < j < k (all vertices) with pairwise distances at
// most 2*maxL that is not yet a triangle, the first apex l >= N outside the
// triple within 2*maxL of i, j and k whose three triangles exist: (i, j, k)
// is written into the slot of {i,j,l}, the slots of {i,k,l} and {j,k,l} are
// erased (larger index first) and "\nSkasowalam daszek (<l>) nad
// (<i>,<j>,<k>).\n" is printed. The apex stays in vp without triangles.
// Ends by printing "\n". Visits every vertex quadruple. Returns 0.
int DeleteCaps(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, double maxL,
               MessageSink& msg = StandardMessages());

// WriteSingleEdgesOutOfLoop: for every triangle j and its edges (x,y) in the
// order (pa,pb), (pa,pc), (pb,pc), z the third vertex: when x or y is N or
// above and the edge is not held by exactly two triangles, prints
// "Edge (<x>,<y>) only in T<j>=(<x>,<y>,<z>).\n" to standard output.
// Returns 0.
int WriteSingleEdgesOutOfLoop(const std::vector<Triangle>& vt, int N,
                              MessageSink& msg = StandardMessages());

// WriteEdgesIn3Triangles: for every triangle and its edges in the same order,
// when more than two triangles hold the edge prints
// "Edge (<x>,<y>) in <count> triangles.\n" to standard output (once per
// triangle holding it). Returns 0.
int WriteEdgesIn3Triangles(const std::vector<Triangle>& vt, MessageSink& msg = StandardMessages());

// FindNeighboursTriangles: the triangles across the edges (pa,pb), (pa,pc),
// (pb,pc) of triangle tr, in this order, for every edge held by exactly two
// triangles. 0 to 3 entries; empty when tr is not an index of vt.
std::vector<int> FindNeighboursTriangles(const std::vector<Triangle>& vt, int tr);

// IsTriangle: true when some triangle has each of a, b, c among its three
// vertices.
bool IsTriangle(const std::vector<Triangle>& vt, int a, int b, int c);
