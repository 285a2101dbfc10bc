// Writers that the analysis does not call: dumps of points and triangles, a
// plain PDB chain, a Mathematica scene of the surface with both tails, and
// VMD scripts in named colours.
// Each writer to standard output takes the sink as its last parameter, which
// defaults to StandardMessages().
#pragma once

#include "pictures.h"

#include <cstdio>
#include <ostream>
#include <vector>

// PrintPoints: "PUNKTY: \n", then "(" x "," y "," z "), " for every point on
// one line, then a flushed line end, to standard output.
void PrintPoints(const std::vector<PointR3>& vp, MessageSink& msg = StandardMessages());

// PrintTriangles: a Mathematica scene of the surface to standard output:
//   "l=Line[{" the first N vertices "{x,y,z}" joined by ",", then ",{" vertex
//   0 "}" (the boundary closed) "}];\n"
//   "g1=Graphics3D[{Thickness[0.02], Pink, l}];\n"
//   "g2=Graphics3D[Polygon[{" every triangle "{{A},{B},{C}}" joined by ","
//   "}]];\n"
//   "Show[g1,g2,PlotRange->All]\n"
// Numbers through MathText, coordinates not snapped. Only existing vertices
// are read: N is limited to 0..vp.size(); vertex 0 goes without the comma
// when no vertex precedes it (N = 0) and is left out for an empty vp.
void PrintTriangles(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt, const int N,
                    MessageSink& msg = StandardMessages());

// PrintTrianglesToFile: the text of PrintTriangles, to file_to_write.
void PrintTrianglesToFile(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          std::ostream& file_to_write, const int N);

// PrintChainToPDB: one line per residue, in chain order, with the format
// "ATOM  %5d  CA  XXX A%4d    %5.3f%5.3f%5.3f  1.00  1.00 C\n" (id, id, x, y,
// z of A). Nothing is written to a null handle; the caller opens and closes.
void PrintChainToPDB(const std::vector<ChainAtom>& chain, std::FILE* file_to_write);

// PrintTriangles2: "(" pa ", " pb ", " pc ")\n" for every triangle, to
// standard output. vp is not read.
void PrintTriangles2(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                     MessageSink& msg = StandardMessages());

// PrintTrianglesWithTailsToFile: a Mathematica scene of the surface (vp, a
// private copy, snapped first), the two tails and the surface self-crossings.
//
// Lines, numbers through MathText:
//   l1..l4  the boundary in four arcs with q1 = N/4, q2 = N/2, q3 = 3N/4:
//           0..q1-1, q1-1..q2-1, q2-1..q3-1, q3-1..N-1 and vertex 0; for
//           N below 4 an arc starting at -1 starts at 0 (N limited to
//           0..vp.size(), as in PrintTriangles)
//   gc1..gc4, gtr  the arcs' graphics and the surface polygons
//   ls1, {f, g, h}, gt1  tail 1 (at least 2 residues) as an interpolated
//           curve, chain positions unsnapped; the gt1 line has no line end
//   ls2, {f, g, h}, gt2  tail 2 likewise
//   lsi<T>, gsi<T>  per self-crossing, in list order: a segment from its
//           point to that of the last later record of the same triangle
//           (both then used up), or to the triangle's centroid; records with
//           T outside vt or E outside 0..2 are not drawn
//   "Show[gc1,gc2,gc3,gc4,gtr," the gt and gsi names, each with ",",
//   "PlotRange->All]\n"
void PrintTrianglesWithTailsToFile(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                                   const std::vector<ChainAtom>& tail1,
                                   const std::vector<ChainAtom>& tail2, std::ostream& file_to_write,
                                   const int N, const std::vector<SelfIntersection>& vsi);

// PrintTrianglesTCL_RWB / PrintTrianglesTCL_RGB: simpler VMD scripts without
// the colour table, in named colours.
void PrintTrianglesTCL_RWB(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                           const int N, const int endbr, const std::vector<Intersection>& vi,
                           char chain, std::ostream& file_to_write);
void PrintTrianglesTCL_RGB(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                           const int N, const int endbr, const std::vector<Intersection>& vi,
                           char chain, std::ostream& file_to_write);
