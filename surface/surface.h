// The minimal surface over the loop polygon: triangle measures and
// triangle-list queries, the initial triangulation, area minimisation and
// consistent orientation. FindTrianglesWithTheEdge, FindNeighbours and the
// incidence index TriangleIndex with its own functions are declared in
// triangle_index.h.
//
// The steps that ask many adjacency queries come in two forms of one name:
// the plain form keeps the step's fixed argument list, takes the triangle
// list alone and builds an incidence index for the call; the indexed form,
// with a TriangleIndex parameter, uses the caller's index (which must match
// the list) and gives the same result. Code that runs several steps on one
// surface builds the index once and passes it on.
//
// A step that prints messages takes the sink as its last parameter, which
// defaults to StandardMessages().
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "triangle_index.h"

#include <vector>

// ---- triangle measures and queries ----

// CentreOfPoints: the mean of the points, coordinates summed in list order and
// divided by the count; the origin for an empty list.
PointR3 CentreOfPoints(const std::vector<PointR3>& vp);

// TriangleArea: Heron's formula with a = Dist(A, B), b = Dist(A, C),
// c = Dist(B, C), p = (a + b + c) * 0.5 and q = (p - a) * p * (p - b) * (p - c)
// multiplied left to right. Exactly 0 when q - EPS < 0 (tiny, degenerate or
// rounding-negative triangles); sqrt(q) otherwise. The last bit depends on
// the order of A, B, C.
double TriangleArea(PointR3 A, PointR3 B, PointR3 C);

// TriangleAreaOfSides: the same Heron's formula from the three sides, a the
// side AB, b AC and c BC of TriangleArea: TriangleArea(A, B, C) is
// TriangleAreaOfSides(Dist(A, B), Dist(A, C), Dist(B, C)) to the last bit.
// Dist is symmetric to the last bit, so a side known from either end serves.
double TriangleAreaOfSides(double a, double b, double c);

// MeshArea: 0.0 plus TriangleArea(vp[pa], vp[pb], vp[pc]) of every triangle,
// added in list order, each triangle read in its stored order. 0 when empty.
double MeshArea(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt);

// Cosinus: cosine of the angle at C between the directions to A and to B,
// (v1 . v2) / sqrt(|v1|^2 * |v2|^2) with v1 = A - C, v2 = B - C.
// Returns -1 silently when |v1|^2 or |v2|^2 is below EPS. Prints
// "WARNING(23): We've got cosinus out of [-1,1].\n" and returns -1 when
// -1 >= cos + EPS or cos >= 1.00001; otherwise the cosine, not clamped.
double Cosinus(PointR3 A, PointR3 B, PointR3 C, MessageSink& msg = StandardMessages());

// OneLine: |1 - cos| < EPS for the angle at C, else (Cosinus evaluated a
// second time) |-1 - cos| < EPS. True for collinear points and when A or B
// coincides with C.
bool OneLine(PointR3 A, PointR3 B, PointR3 C, MessageSink& msg = StandardMessages());

// AlmostOneLine: CompareGeq(cos, 1 - prec), else (Cosinus evaluated a second
// time) CompareGeq(prec - 1, cos), for the angle at C. True when A or B
// coincides with C.
bool AlmostOneLine(PointR3 A, PointR3 B, PointR3 C, double prec,
                   MessageSink& msg = StandardMessages());

// CosinusQuiet and AlmostOneLineQuiet: the results of Cosinus and
// AlmostOneLine without the message. Where Cosinus would print its
// WARNING(23) they set messageDue to true (it is never reset), so that a
// caller can compute silently and repeat with the printing functions when a
// message is due.
double CosinusQuiet(PointR3 A, PointR3 B, PointR3 C, bool& messageDue);
bool AlmostOneLineQuiet(PointR3 A, PointR3 B, PointR3 C, double prec, bool& messageDue);

// FindCotangentInTheTriangle: cotangent of the angle of T at its vertex other
// than a and b, tan(pi/2 - acos(cos)). Returns 0 when the cosine is below
// -0.99999 or above 0.99999, or the angle is within EPS of 0, pi/2 or pi.
// When a, or else b, is not a vertex of T: prints
// "Problem in FindCotangent...(). Exit.\n" and returns -1.0.
double FindCotangentInTheTriangle(Triangle T, int a, int b, const std::vector<PointR3>& vp,
                                  MessageSink& msg = StandardMessages());

// FindCotangentQuiet: the result of FindCotangentInTheTriangle without its
// messages; messageDue becomes true where it would print one. The value
// does not depend on the order of a and b.
double FindCotangentQuiet(Triangle T, int a, int b, const std::vector<PointR3>& vp,
                          bool& messageDue);

// FindTrianglesWithThePoint: indices of the triangles of which p is pa, pb or
// pc, ascending. Empty when p is in no triangle.
std::vector<int> FindTrianglesWithThePoint(const std::vector<Triangle>& vt, int p);

// Indexed form: the list the index holds for p (empty outside the index).
std::vector<int> FindTrianglesWithThePoint(const std::vector<Triangle>& vt,
                                           const TriangleIndex& idx, int p);

// FindNeighbours into a caller's vector: nb is cleared and then filled as the
// indexed FindNeighbours fills its result, so a loop can reuse one vector.
void FindNeighbours(const std::vector<Triangle>& vt, const TriangleIndex& idx, int p,
                    std::vector<int>& nb);

// Add: appends value to v unless v already holds it. Always 0.
int Add(std::vector<int>& v, int value);

// TriangleExists: 1 when (pa, pb, pc) of some triangle is one of the six
// orderings of (a, b, c); t is set to the first such index. Otherwise 0 and
// t is left as it was.
int TriangleExists(const std::vector<Triangle>& vt, int a, int b, int c, int& t);

// ---- initial triangulation ----

// Initialize_DiffMiddle: spans a first triangulation over the N boundary
// points in vp.
//
// Inputs:
//   vp   the N boundary vertices in boundary order
//   N    must equal vp.size()
//   m    number of rings between the boundary and the centroid; above 2 means 1
//   ile  number of middle points when N > 2 * ile; ile < 1 always gives the fan
// Outputs:
//   vp   ring s vertex j at s*N + j, centre at N*(m+1), middle point k at
//        N*(m+1) + 1 + k
//   vt   emptied, then: ring 1's triangles, ring 2's, then the fan
//        (r+j, c, r+(j+1)%N), or the arcs' triangles (x, pmc[k], x+1) followed
//        by (pmc[k], pmc[k'], b), (pmc[k], pmc[k'], c) for every k
// Returns:
//   0; -1 with "ERROR(23): Wrong arguments of Initialize_DiffMiddle(). There
//   will be next errors and then the end.\n" when N != vp.size() (vt empty,
//   vp unchanged).
int Initialize_DiffMiddle(std::vector<PointR3>& vp, std::vector<Triangle>& vt, const unsigned int N,
                          unsigned int m, int ile, MessageSink& msg = StandardMessages());

// AppendRing: appends ring s (1 <= s <= m) of a ring triangulation over the
// n boundary points vp[0..n-1], with its triangles towards the previous ring
// (the boundary for s = 1).
//
// Outputs:
//   vp  ring point j at index s*n + j, per coordinate
//       ((M - vp[j]) * s) / (m + 1) + vp[j]: the fraction s/(m+1) of the way
//       from boundary point j to M (the previous rings must already be there)
//   vt  per j: (off + j, off + j1, off + n + j1), (off + j, off + n + j,
//       off + n + j1), with off = (s - 1)*n and j1 = (j + 1) % n
void AppendRing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int n, int m, int s,
                PointR3 M);

// ---- minimisation ----

// Upper bound on the sweeps of one smoothing or area-minimising phase. Real
// loops settle within a few hundred sweeps (387 at most over the bundled real
// traces, every weight type and density), compact synthetic loops of 2000
// residues (bench/synthetic_loop.py) within 1200. The area threshold is
// absolute, so on coordinates scaled up (tens of angstroms between residues
// and more, which only -cd 0 lets through) rounding and the sheer area keep
// each sweep's gain above it for tens of thousands of sweeps or for good.
// With this bound a 2000-point polygon scaled by 1e6 takes 3 s, 26 s with
// -d 2 -f 3 -sm 1 (bench/bounds.sh).
constexpr int MAX_SWEEPS = 3000;

// MinimalizeSurface: three cycles of (flip passes until none flips, Laplasian
// sweeps while the area falls by more than CH1, flip passes, AreaMinimazing
// sweeps while the area falls by more than CH2, flip passes). A flip phase
// stops after 1000 passes at most and then prints one WARNING(23) line; a
// sweep phase stops after MAX_SWEEPS sweeps at most and then prints
// "WARNING(23): The surface area still falls after 3000 sweeps; going on with
// the surface as it is.\n".
// Vertices 0 to N-1 never move. check_lenghts, minL and maxL are not used.
// Returns 0.
int MinimalizeSurface(std::vector<PointR3>& VP, std::vector<Triangle>& VT, int N, int option,
                      double CH1, double CH2, bool check_lenghts, double minL, double maxL,
                      MessageSink& msg = StandardMessages());

// SwapEdgesUntilStable: one flip phase of MinimalizeSurface (maxPasses 1000):
// EdgeSwapping again and again until a pass makes no flip, but at most
// maxPasses passes. When the last allowed pass still flips, prints
// "WARNING(23): Edge flips still change the surface after <maxPasses> passes;
// going on with the triangles as they are.\n". Returns the passes made (0
// when maxPasses < 1, without a message).
int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int maxPasses,
                         MessageSink& msg = StandardMessages());

// Indexed form; idx is kept matching vt.
int SwapEdgesUntilStable(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int maxPasses,
                         TriangleIndex& idx, MessageSink& msg = StandardMessages());

// EdgeSwapping: one pass of area-reducing edge flips over the triangles in
// index order, each read as currently stored. Per triangle the first of the
// edges (pa,pb), (pa,pc), (pb,pc) held by exactly two triangles is brought to
// (pa,pb) by exchanging pb,pc or pa,pc (kept even without a flip); the flip
// to (pc, plast, pa), (pc, plast, pb) happens when A1 + A2 > A3 + A4 and
// neither new triangle is on one line. Ends with RemoveDoubleTriangles.
// Returns the number of flips. N is not used.
int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                 MessageSink& msg = StandardMessages());

// Indexed form: idx is updated after each flip, so the later triangles of the
// pass are queried on the flipped surface, and rebuilt after duplicate pairs
// have been removed; it matches vt on return.
int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N,
                 TriangleIndex& idx, MessageSink& msg = StandardMessages());

// RemoveDoubleTriangles: for every pair i < j of triangles with the same three
// vertex indices in any order, erases j and then i and goes on comparing the
// triangle that moved to position i. Returns the number of pairs removed; of
// three copies, the third stays.
int RemoveDoubleTriangles(std::vector<Triangle>& vt);

// Laplasian: one smoothing sweep of the interior vertices N.. in ascending
// order. Weights (option): 0 areas of the edge's triangles, 1 half the sum of
// the opposite cotangents, 2 sqrt(n_i * n_j), 3 uniform, other values 0 (no
// vertex moves). Weights and targets come from the positions before the
// sweep; a move is undone when a triangle at the vertex, read in the copy being
// written, has AlmostOneLine(..., 0.2). Returns 0.
int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option,
              MessageSink& msg = StandardMessages());

// Indexed form (the sweep changes no triangle).
int Laplasian(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N, int option,
              const TriangleIndex& idx, MessageSink& msg = StandardMessages());

// AreaMinimazing: one sweep moving each interior vertex N.. to the solution of
// C P = -S of its local area functional (positions before the sweep). The
// vertex stays when it has no triangle, one of its triangles has doubled area
// within EPS of 0, CompareEq(Determinant(C), 0) holds, the new position is not
// finite, or a triangle at the vertex then has AlmostOneLine(..., 0.02).
// Returns 0.
int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N,
                   MessageSink& msg = StandardMessages());

// Indexed form (the sweep changes no triangle).
int AreaMinimazing(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                   const TriangleIndex& idx, MessageSink& msg = StandardMessages());

// ---- orientation ----

// AddOrientation: rewrites the first triangle holding vertices 0 and 1 as
// (0, 1, x) and propagates its orientation depth first over the edges.
// Returns 1 without contradiction, 0 at the first contradiction (triangles
// fixed up to then keep their new orders), -1 with "WARNING(23): BULLSHEET.
// Niemozliwy problem w AddOrientation() - ..." when no triangle holds 0 and 1
// (vt unchanged).
int AddOrientation(std::vector<Triangle>& vt, MessageSink& msg = StandardMessages());

// Indexed form. The orientation only rewrites vertex orders, so idx matches
// vt before and after.
int AddOrientation(std::vector<Triangle>& vt, const TriangleIndex& idx,
                   MessageSink& msg = StandardMessages());

// PropageOrientation: orients every not yet done triangle reachable from t,
// visiting for each triangle its edges (pa,pb), (pa,pc), (pb,pc) in this order
// and everything reachable through one edge before the next (depth first, on
// an explicit stack). Returns 1, 0 at the first done neighbour whose order
// contradicts the required one, or -1 with "ERROR(23): in PropageOrientation!
// \n" when t is outside the list or done has fewer flags than vt triangles.
int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                       MessageSink& msg = StandardMessages());

// Indexed form.
int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done,
                       const TriangleIndex& idx, MessageSink& msg = StandardMessages());

// Orient: T2's vertices as (b, a, c) when T1 runs from a to b, else (a, b, c);
// c is the first of T2's pa, pb, pc that is neither a nor b (T2's pc when
// there is none).
Triangle Orient(Triangle T1, Triangle T2, int a, int b);

// TheSameOrientation: (T1.pa, T1.pb) equals (T2.pa, T2.pb), (T2.pb, T2.pc) or
// (T2.pc, T2.pa).
bool TheSameOrientation(Triangle T1, Triangle T2);
