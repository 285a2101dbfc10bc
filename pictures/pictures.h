// The picture writers: the cairo drawing script of the planar layout, the
// JSmol and VMD scripts and the Mathematica scenes.
// Each writer writes to a stream that its caller has opened and closes.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "number_texts.h"
#include "picture_rules.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// ---- planar drawing script (Python with cairo) ----

// PrintBari_ToPySvg: a Python script that draws the planar layout vp with
// cairo into 'barycentric_<protein>.svg' (320 x 256): triangles, pierced
// triangles by dir, loop edges in rainbow colours at k = n1 + s + 1, bridge,
// and one arrow and label per crossing in the right margin.
//
// Inputs:
//   vp       the layout, snapped in place (the caller's layout changes)
//   vi       the combined list of kept crossings; only dir and B are read
//   protein  the stem, written inside a single-quoted Python literal with
//            backslash, quote and control characters escaped
// Returns:
//   0, or -1 after "ERROR(23)\n" on standard output (or msg), with nothing written
//   and vp unchanged, when the layout does not cover the surface
//   (LayoutCoversSurface, and N points at least): an empty layout in
//   particular.
int PrintBari_ToPySvg(std::vector<PointR2>& vp, const std::vector<Triangle>& vt, std::ostream& f,
                      const int N, int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                      std::string protein, MessageSink& msg = StandardMessages());

// ---- JSmol and VMD scripts ----

// PrintTrianglesJSMOL: the surface, the bridge and the pierced triangles of
// the combined crossing list vi as a JSmol script. N is not read. The last
// triangle is drawn twice (under its own index and the next one); an empty
// triangle list repeats nothing. vp must hold vertices 0 and endbr.
void PrintTrianglesJSMOL(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         const int N, const int endbr, const std::vector<Intersection>& vi,
                         std::ostream& file_to_write);

// PrintTrianglesTCL_Rainbow: a VMD script with a rainbow colour table, one
// tube and one sphere representation per residue number idbeg..idend (every
// integer between them, gaps in the chain included; none when idend < idbeg),
// then the surface, the bridge and the pierced triangles. N is not read. The
// chain letter is written with a backslash before it unless it is an ASCII
// letter or digit, so that Tcl reads it as itself.
void PrintTrianglesTCL_Rainbow(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                               const int N, const int endbr, int idbeg, int idend,
                               const std::vector<Intersection>& vi, char chain,
                               std::ostream& file_to_write);

// ResidueColourId: the VMD ColorID of the representation pair i of a span of
// residue numbers span = idend - idbeg >= 0: (29 * i) / span in 64-bit
// integer division, from 0 at the first number to 29 at the last; 0 when the
// span is 0 (a single residue number).
std::int64_t ResidueColourId(std::int64_t i, std::int64_t span);

// ---- Mathematica scenes ----

// WriteMathSurfaceScene: the three-dimensional scene of one structure (chain
// segments, bridge, surface, pierced triangles with labels, Show line) with
// the chain segment n drawn in segment_colours[n]. vp is a private copy and
// is snapped here; chain positions are written as they are. Numbers with an
// exponent are written in Mathematica's form (MathText).
void WriteMathSurfaceScene(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                           const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int endbr,
                           const std::vector<Intersection>& vi,
                           const std::vector<ColourRGB>& segment_colours);

// PrintTrianglesMath: the scene above with the chain in rainbow colours along
// its length. N and vsi are not read.
void PrintTrianglesMath(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                        int endbr, const std::vector<Intersection>& vi,
                        const std::vector<SelfIntersection>& vsi);

// PrintTriangles_R2_ToFile: the planar layout as a Mathematica 2-D scene:
// loop edges in rainbow colours at k = n1 + s, bridge, surface, pierced
// triangles by dir with their residue numbers, self-crossing segments and
// the Show line. Every number is written in MathText form.
//
// Inputs:
//   vp   the layout, snapped in place (the caller's layout changes)
//   vi   the combined list of kept crossings; only dir and B are read
//   vsi  self-crossings (empty in every run)
// Writes nothing at all, and leaves vp unchanged, when the layout does not
// cover the surface (LayoutCoversSurface): after a failed layout the file
// stays empty.
void PrintTriangles_R2_ToFile(std::vector<PointR2>& vp, const std::vector<Triangle>& vt,
                              std::ostream& file_to_write, const int N, int endbr, int n1, int n2,
                              const std::vector<Intersection>& vi,
                              const std::vector<SelfIntersection>& vsi);
