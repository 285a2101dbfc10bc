// Fragment-matrix writers that the run does not call: a standalone
// matplotlib script of one matrix and both matrices as text.
#pragma once

#include "GLN.h"

#include <ostream>
#include <vector>

// PrintGLNmatrixPY_toFile: the drawing of PrintGLNmatrixPY_toFileTornel as
// a standalone script that shows a figure (with the fragment under the pointer in its status text
// and the coordinates of a click printed); the marker radius switches at 25 instead of 20. Nothing
// in the run calls it.
void PrintGLNmatrixPY_toFile(const GlnFragmentMatrix& links, std::ostream& file_to_write, int n);

// PrintGLNmatrixes: both matrices as text, tail 1 to file_to_write1 and
// tail 2 to file_to_write2: a header
//   "chain_size " n " xmin,ymin,min,xmax,ymax,max " jmin " " imin " " min " "
//   jmax " " imax " " max "\n"
// (n the tail size, the extremes over the cells above the diagonal in row
// order, strict as in PrintGLNmatrixPY_toFileTornel), then one line per such cell, row by row:
//   j " " i " GLN " value " RGB " r " " g " " b "\n".
// Nothing in the run calls it.
void PrintGLNmatrixes(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                      const std::vector<ChainAtom>& ac, std::ostream& file_to_write1,
                      std::ostream& file_to_write2, int N, int endbr, int n1, int n2,
                      const std::vector<Intersection>& vi,
                      const std::vector<SelfIntersection>& vsi);
