// Crossing code that the analysis does not call: the surface's crossings
// with itself, other distances over the surface (the Bellman-Ford form of the
// shortest paths among them) and a busy wait.
#pragma once

#include "intersections_zOrient_Varen130715.h"

#include <vector>

// SelfIntersection_Loop: the places where the surface passes through itself.
//
// Every pair of triangles t1 < t2 (t1 ascending, then t2) that shares no
// vertex index (NeigbourTriangles) is tested with IntersectionTriangles;
// one crossing edge appends si1, two append si1 then si2. More than two
// append nothing and print "WARNING(23): Strange self intersection: <k>
// edges between triangles <t1> and <t2>.\n" to standard output (or msg).
std::vector<SelfIntersection> SelfIntersection_Loop(const std::vector<PointR3>& vp,
                                                    const std::vector<Triangle>& vt,
                                                    MessageSink& msg = StandardMessages());

// IntersectionTriangles: the edges of either triangle that pass through the
// other one.
//
// Inputs:
//   t1, t2      the triangles' indices, copied into the records
//   A1, B1, C1  the positions of t1's pa, pb, pc; A2, B2, C2 those of t2
// Outputs, for each crossing edge (intersection code 1 or 2), first the
// edges of t2 (0 A2-B2, 1 B2-C2, 2 C2-A2) against t1, then those of t1
// against t2:
//   si1  the first: T the edge's triangle, E the edge, p = Dist(P, start) /
//        Dist(end, start) for the crossing point P; p = 0 for an edge whose
//        length reads as 0 (below sqrt(EPS))
//   si2  the last of the others (unwritten with fewer than two)
// Returns:
//   the number of crossing edges (0 to 6).
int IntersectionTriangles(int t1, int t2, PointR3 A1, PointR3 B1, PointR3 C1, PointR3 A2,
                          PointR3 B2, PointR3 C2, SelfIntersection& si1, SelfIntersection& si2);

// NeigbourTriangles: true when T1 and T2 share at least one vertex index.
bool NeigbourTriangles(Triangle T1, Triangle T2);

// FindTheDistanseInTriangulationT: the depth of triangle t2 in a
// last-in-first-out search from t1 over triangles sharing an edge
// (FindNeighboursTriangles): a triangle found from u gets u's depth + 1. The
// depth can exceed the least number of steps.
// Returns:
//   0 for t2 == t1; 1000 when t2 is not reached, or t1 or t2 is not an
//   index of vt.
int FindTheDistanseInTriangulationT(const std::vector<Triangle>& vt, int t1, int t2);

// FindTheDistanseInTriangulationVold: a path with the fewest edges from pa to
// pb, by a breadth-first search from pa over FindNeighbours (first-seen
// order) among the vertices 0..n-1 (neighbours outside are not entered).
// Returns:
//   pb, its parent, ..., pa; {pa} when pb == pa; empty when pb is not
//   reached, or pa or pb is outside 0..n-1.
std::vector<int> FindTheDistanseInTriangulationVold(const std::vector<Triangle>& vt, int n, int pa,
                                                    int pb);

// FindTheDistanseInTriangulationV: a surface distance from PA (in triangle t1)
// to PB (in triangle t2) along fewest-edges paths.
// Returns:
//   the least Dist(PA, vp[a]) + Dist(PB, vp[b]) + (the lengths of the path's
//   edges, added from b back to a) over the vertices a of t1 and b of t2
//   (stored order, a outer), each path found as by
//   FindTheDistanseInTriangulationVold; a b that is not reached from a
//   counts no candidate; 1000000.0 when no pair counts (also for t1 or t2
//   outside vt). A fewest-edges path need not be the shortest.
double FindTheDistanseInTriangulationV(const std::vector<Triangle>& vt,
                                       const std::vector<PointR3>& vp, int t1, int t2, PointR3 PA,
                                       PointR3 PB);

// sleepcp: busy-waits until the processor-time clock has advanced by
// milliseconds * 1000 ticks (computed in 64 bits). Returns at once for a
// non-positive wait, and as soon as the clock is unavailable.
void sleepcp(int milliseconds);

// FindTheDistanseInTriangulationBellman: shortest paths over the edges of
// the triangulation from vertex pa (Bellman-Ford), edge weight Dist.
//
// Inputs:
//   vt, vp  the surface; pa a vertex index below vp.size(); pb is not read
// Outputs:
//   distance, parent  resized to vp.size(); distances start at 1000.0 (also
//                     a ceiling: a path of 1000 or more, or no path, keeps
//                     1000.0), parents at -1
// Returns:
//   true when the distances settled: at once for no vertices, after the
//   first pass without change, or when the check after n - 1 passes finds
//   no relaxation; false when one is still possible.
// Order: passes over x = 0 .. n-1, neighbours in FindNeighbours order;
// relax y when distance[y] > Dist(vp[x], vp[y]) + distance[x] (strict).
bool FindTheDistanseInTriangulationBellman(const std::vector<Triangle>& vt,
                                           const std::vector<PointR3>& vp, int pa, int pb,
                                           std::vector<double>& distance, std::vector<int>& parent);
