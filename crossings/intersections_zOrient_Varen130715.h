// Crossings of the tails through the surface: the segment-triangle test and
// its direction, the crossings of a tail, surface distances and pruning, the
// classification string and the writers of crossing and neighbour lists.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "triangle_index.h"

#include <ostream>
#include <string>
#include <vector>

// ---- segment-triangle test ----

// intersection: does the segment la -> lb pass through the triangle?
//
// Inputs:
//   trian   rows A, B, C: the positions of the triangle's pa, pb, pc
//   la, lb  segment start and end
// Outputs:
//   P       the point where the segment's line meets the triangle's plane,
//           written whenever the system determinant is not exactly 0 (also
//           when the result is 0); left untouched when it is 0
// Returns:
//   0  no crossing: determinant exactly 0 (parallel segment, zero-length
//      segment, degenerate triangle), the meeting point outside, or NaN input
//   1  proper crossing: t, u, v in [EPS, 1 - EPS] and u + v <= 1 - EPS
//   2  touching crossing: within EPS (in parameter units) of an edge, a vertex
//      or a segment end, tested as the groups edge A-C, A-B, B-C, segment
//      start, segment end
// The system t*(la - lb) + u*(B - A) + v*(C - A) = la - A is solved by the
// adjugate: with cof(i, j) the cofactor by cyclic indices (as InverseMatrix),
//   t = ((cof(0,0)/det)*r0 + (cof(1,0)/det)*r1) + (cof(2,0)/det)*r2,
// u and v likewise with columns 1 and 2 (grouping fixed).
// P[k] = (lb[k] - la[k])*t + la[k].
int intersection(const double trian[3][3], const double la[3], const double lb[3], double P[3]);

// DirectionOfIntersection: the side from which la -> lb passes the triangle.
//
// Returns:
//   +1  the segment runs along the right-hand normal n = (B - A) x (C - B)
//       of the stored order pa -> pb -> pc
//   -1  it runs against it; also when it is parallel to the plane, when
//       0 < n.d < EPS*|n|^2/(1 + EPS) and when n.d > |n|^2*(1 + 1/EPS)
//       (d = lb - la)
//    0  the auxiliary system has a determinant of exactly 0 (collinear
//       triangle vertices, or n.d == |n|^2)
// Rule: the auxiliary segment from A + n to (A + lb) - la is solved like
// intersection, t only; -1 exactly when -EPS < t < 1 + EPS.
int DirectionOfIntersection(const double trian[3][3], const double la[3], const double lb[3]);

// ---- crossings of a tail ----

// IntersectLoop_forBari: appends one record per crossing of a tail bond
// through a triangle, in chain order.
//
// Inputs:
//   vp, vt  the finished, oriented surface
//   tail    residues in chain order; bond j joins tail[j] and tail[j + 1]
// Outputs:
//   vi      appended to, never cleared
// Returns:
//   the number of records appended (0 for a tail of fewer than two residues).
// Rules, per bond in tail order and per triangle in index order:
//   - first bond: a triangle with a vertex equal (PointsR3Eq) to tail[0].A
//     gives no crossing; last bond: a triangle with a vertex equal to the
//     last residue's position is skipped (a one-bond tail gets both rules);
//   - a touching crossing (code 2) whose point equals the P of a record of
//     this bond or of any record already in vi is dropped; proper crossings
//     (code 1) are never tested for duplicates;
//   - a new record: T, B = tail[j].id, ac1, ac2, empty acids, dir from
//     DirectionOfIntersection, P; dist -1.0 and reduced 0 until pruning.
// Each bond's records are ordered by OrderIntersections (x growing when
// bond2.x - bond1.x > 0.0) and appended as a block.
int IntersectLoop_forBari(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          const std::vector<ChainAtom>& tail, std::vector<Intersection>& vi,
                          MessageSink& msg = StandardMessages());

// OrderIntersections: orders the crossings of one bond along the bond.
//
// Returns:
//    1  at most one element, nothing done
//    0  sorted: stable ascending by P.x, then the whole order reversed when
//       x_increasing is false (equal x then come in reverse discovery order)
//   -1  two neighbouring elements differ in B: prints
//       "WARNING(23): Error in OrderIntersections()\n" to standard output (or
//       msg) and leaves the list unchanged
int OrderIntersections(std::vector<Intersection>& vib, bool x_increasing,
                       MessageSink& msg = StandardMessages());

// ---- surface distance and pruning ----

// Start value of every vertex distance of the shortest-path searches over
// the surface edges; also a ceiling, since a vertex at this value never
// lowers a neighbour that is still at it.
constexpr double SURFACE_PATH_START = 1000.0;

// SurfacePaths: the edge graph of one finished surface and the shortest-path
// searches made on it so far, one per source vertex. Vertex y is a
// neighbour of x when a triangle holds both (in FindNeighbours order), the
// edge weighs Dist(vp[x], vp[y]). Built by PrepareSurfacePaths for a surface
// that no longer changes; the searches it keeps are valid for that surface
// only, so a new surface (another frame, another smoothing attempt) needs a
// new one.
struct SurfacePaths {
    std::vector<int> first;      // neighbours of x: next[first[x]] .. next[first[x+1] - 1]
    std::vector<int> next;       // neighbour vertices
    std::vector<double> weight;  // Dist(vp[x], vp[next[k]]) for each next[k]
    std::vector<std::vector<double>> distance;  // per source vertex, once searched
    std::vector<char> searched;                 // 1 where distance holds the search of that source
};

// PrepareSurfacePaths: the edge graph of the surface (vp, vt), with idx the
// incidence index of vt; no search made yet. Neighbours outside vp are left
// out.
SurfacePaths PrepareSurfacePaths(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                                 const TriangleIndex& idx);

// FindTheDistanseInTriangulationDijkstra: the distances that
// FindTheDistanseInTriangulationBellman (crossings_extras.h) ends with for
// source pa, to the last
// bit, by Dijkstra's search over g: start value and ceiling 1000.0, the same
// sums Dist(vp[x], vp[y]) + distance[x] and the same strict test. Both searches
// reach the least value of the path sums added left to right, because the
// weights are not negative and rounded addition is monotone; for the same
// reason the Bellman-Ford passes always settle. Returns true; distance is
// resized to the vertex count. pa must be a vertex of g.
bool FindTheDistanseInTriangulationDijkstra(const SurfacePaths& g, int pa,
                                            std::vector<double>& distance);

// SurfaceDistancesFrom: the distances from source over g, searched on the
// first request and kept in g for every later one.
const std::vector<double>& SurfaceDistancesFrom(SurfacePaths& g, int source);

// FindTheDistanseInTriangulationWeights: the surface distance from PA (in
// triangle t1) to PB (in triangle t2).
//
// Returns:
//   the least (Dist(PA, vp[a]) + path(a, b)) + Dist(vp[b], PB) over the
//   vertices a of t1 and b of t2, pairs taken in the stored order pa, pb, pc
//   (a outer), path(a, b) the distance of the Bellman-Ford search from a
//   (found by FindTheDistanseInTriangulationDijkstra, which settles always,
//   so every pair counts); 100000.0 when no sum is below that (NaN
//   coordinates). Always through a vertex, also when t1 == t2; an
//   unreachable b counts 1000.0 as its path length.
double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB);

// The same distance with the searches of paths (prepared for vp, vt), which
// keeps every search it makes for the later calls.
double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB, SurfacePaths& paths);

// DeleteTheClosestPair: drops the one pair of neighbouring kept crossings
// that is closest in residue numbers.
//
// A pair (i, j), j the next kept crossing after kept i, qualifies when
// |B_i - B_j| < the smallest gap so far (uMIN_AMINO_DIST to begin with),
// dist of i < MIN_TR_DIST and dir_i * dir_j == -1. Ties go to the first
// pair in list order.
// Outputs:
//   vi  the pair's reduced becomes 2 (i) and 3 (j); when kept crossings
//       exist before i (bef, the last one) and after j (aft, the first one),
//       bef's dist becomes the surface distance from bef to aft
// Returns:
//   1 a pair was dropped, 0 none qualifies (or vi is empty).
int DeleteTheClosestPair(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         std::vector<Intersection>& vi, int uMIN_AMINO_DIST);

// The same with the searches of paths (prepared for vp, vt).
int DeleteTheClosestPair(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         std::vector<Intersection>& vi, int uMIN_AMINO_DIST, SurfacePaths& paths);

// DeleteCloseIntersections: prunes one crossing list, in list order.
//
// Inputs:
//   beginBr, endBr  residue numbers of the first and second bridge residue
//   beginPr, endPr  residue numbers of the chain's first and last residue
// Steps:
//   1. dist of every element but the last = the surface distance to the
//      next element, -1.0 on the last; reduced 0 everywhere
//   2. DeleteTheClosestPair until it returns 0
//   3. every crossing still kept is marked 1 when, tested in this order,
//      |B + 1 - beginBr| < uMIN_AMINO_DIST_FROM_BRIDGE,
//      |B - endBr| < uMIN_AMINO_DIST_FROM_BRIDGE,
//      |B + 1 - beginPr| < uMIN_AMINO_DIST_FROM_TAIL or
//      |B - endPr| < uMIN_AMINO_DIST_FROM_TAIL
//      (differences in 64-bit integers, so no residue numbers overflow)
// Returns:
//   the number of crossings marked (reduced not 0); 0 for an empty list.
int DeleteCloseIntersections(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                             std::vector<Intersection>& vi, int beginBr, int endBr, int beginPr,
                             int endPr, int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                             int uMIN_AMINO_DIST_FROM_TAIL);

// The same with the searches of paths (prepared for vp, vt); the run prunes
// both tails of one surface with one paths, so a source vertex is searched
// once per surface.
int DeleteCloseIntersections(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                             std::vector<Intersection>& vi, int beginBr, int endBr, int beginPr,
                             int endPr, int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                             int uMIN_AMINO_DIST_FROM_TAIL, SurfacePaths& paths);

// ---- classification ----

// CrossingSign: the sign of crossing e in the classification and in the
// token lists: "*" when orient is 0; else "+" for dir 1, "-" for dir -1, ""
// otherwise.
const char* CrossingSign(const Intersection& e, int orient);

// GiveClassification: the classification string of the kept crossings of
// tail 1 (vi1) and tail 2 (vi2). Reads only the list sizes and dir.
//
// sign(e): CrossingSign(e, orient).
// LS(v): two neighbouring elements have equal dir (0 included).
// part(v): LS: count then every sign; else the first sign then the count.
// Returns:
//   both empty       " L0" (the only form with a blank)
//   only vi1         "L" or "LS", part(vi1), "N"
//   only vi2         "L" or "LS", part(vi2), "C"
//   both             "L" or "LS" per list, then part(vi1) "," part(vi2)
std::string GiveClassification(const std::vector<Intersection>& vi1,
                               const std::vector<Intersection>& vi2, int orient);

// ---- writers ----

// The token-list and neighbour-list writers below write report text, not
// messages: each writes to the stream it is handed (out), which is
// StandardMessages() (standard output, where the run's report goes) when the
// caller names none.

// WriteIntersections: writes the crossing token list to file when outf is
// not 0, else to out. No line end is written. Always 0.
//
// The list is sp, " ", then per element in list order:
//   reduced 0                        its token
//   reduced != 0, reducedAlso <= 0   nothing
//   reduced != 0, reducedAlso == 2   unless reduced is 3:
//                                    "<span class=\"reduced\"> [ ", then the
//                                    token, then unless reduced is 2:
//                                    "] </span> "
//   reduced != 0, other reducedAlso  its token
// A token is the sign (CrossingSign), B in decimal and " ".
int WriteIntersections(const std::vector<Intersection>& vi, int orient, int reducedAlso, int outf,
                       std::ostream& file, std::string sp, std::ostream& out = StandardMessages());

// WriteIntersectionsSTDOUT: the same token list, always to out.
int WriteIntersectionsSTDOUT(const std::vector<Intersection>& vi, int orient, int reducedAlso,
                             std::string sp, std::ostream& out = StandardMessages());

// FindNeighAcids: appends to each element's acids every residue of allchain
// (in chain order) with Dist(P, A) < NEIGHBOURHOOD, as the residue number in
// decimal followed directly by the residue name. Existing entries stay.
// Always 0.
int FindNeighAcids(const std::vector<ChainAtom>& allchain, std::vector<Intersection>& vi);

// WriteNeighbours: to out, one flushed line per element, B "(" ac1 "," ac2
// "):  " and every acids entry followed by ", "; then "------" and a flushed
// line end (also for an empty list). The residue names come from the input:
// their control bytes are written \xNN (LineText), so that each crossing
// keeps one line. Always 0.
int WriteNeighbours(const std::vector<Intersection>& vi, std::ostream& out = StandardMessages());
