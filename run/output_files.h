// The picture and analysis files of one analysed structure, and the messages
// about output files that cannot be written.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "output_names.h"

#include <fstream>
#include <string>
#include <vector>

// ViewerChainLetter: the chain letter that the PDB file and the VMD script
// carry: ch itself when it is a printable ASCII character (a blank
// included), else 'X'. The letter is the last byte of the input's name, which
// may be a control byte, a Latin-1 letter or a piece of a UTF-8 one: Jmol
// takes a PDB file holding such a byte for a binary file and loads nothing.
// Both files get the same letter, so that the script's chain selections
// match the file's atoms.
char ViewerChainLetter(char ch);

// WriteToFiles: writes the files of level files (option -f) for one analysed
// structure into the named files, each opened (created or truncated), filled
// by its writer and closed before the next:
//   every level  fnameBariPySvg (drawing script of the planar layout; only
//                when vpR2 holds a point for every vertex that it draws,
//                otherwise "ERROR(23) in baricentre.\n" on standard output
//                and the file is not made, see below), fnameJSMOL (JSmol
//                script); levels 1 and below stop here
//   level 2 on   fnameMathSurf (Mathematica 3-D scene), then at level 3 and
//                above fnameGLN1_Math, fnameGLNt_Math (linking-number
//                notebooks), fnameGLN1_list, fnameGLNt_list (linking-number
//                lists) and fnameGLNmatrix1 with fnameGLNmatrix2 (fragment-
//                matrix scripts of tail 1 and tail 2, open together and
//                filled by one writer; a tail of one residue leaves its file
//                empty), then fnameMathBari (Mathematica planar scene; like
//                the drawing script, only with the layout), fnameTCL (VMD
//                script), fnamePDB (alpha-carbon ATOM records)
// A planar picture file that is not made for want of a layout is named on
// standard error in place of the file (PrintNotMade) and counts as a lost
// file; a regular file of its name, left by an earlier run, is removed, so
// that nothing that looks like this run's picture stays behind.
//
// Inputs:
//   allchain   the chain (the smoothed copy in the smoothed run)
//   VP, VT     the surface; N boundary vertices, vertex endbridge the second
//              bridge residue
//   vpR2       the planar layout, index-aligned with VP, or empty; the two
//              planar writers snap it in place
//   vi1, vi1R  the combined crossing list (tail 1, then tail 2, pruned ones
//              included) and the combined kept list
//   vsi        surface self-crossings, handed on
//   n1, n2     tail sizes; protein the name stem; ch the chain letter (as
//              ViewerChainLetter gives it to the PDB file and the VMD script)
// Returns:
//   0, or -1 when a file could not be created or written to the end: each
//   such file is named on standard error (PrintCannotWrite) and the other
//   files are still written.
// PDB line: "ATOM  %5s  CA  %s %s%4s    %8s%8s%8s  1.00  1.00 C\n" with the
// residue number (twice), the name (XXX unless it has 3 characters and no
// control byte: the file is read by columns and line by line), the chain
// letter and the three coordinates, each the default text cut to 7
// characters; a text with an exponent is replaced by 3 fixed decimals first.
int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 std::string protein, char ch, int files, std::string fnameBariPySvg,
                 std::string fnameJSMOL, std::string fnameMathSurf, std::string fnameMathBari,
                 std::string fnameTCL, std::string fnamePDB, std::string fnameGLN1_Math,
                 std::string fnameGLNt_Math, std::string fnameGLN1_list, std::string fnameGLNt_list,
                 std::string fnameGLNmatrix1, std::string fnameGLNmatrix2);

// WriteToFiles with the twelve names in one struct, as the run calls it; the
// "ERROR(23) in baricentre." message goes to msg, the names of files that
// cannot be written to standard error.
int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 const std::string& protein, char ch, int files, const OutputNames& names,
                 MessageSink& msg = StandardMessages());

// PrintCannotWrite: names an output file that could not be created or written
// to the end on standard error, in one line: "ERROR: cannot write file <name>:
// <reason>\n", the name with its control bytes escaped (LineText), the reason
// being the system's text for the error number err (that of EIO when err is
// 0).
void PrintCannotWrite(const std::string& name, int err);

// PrintNotMade: names an output file asked for that the run cannot make, on
// standard error, in the form of PrintCannotWrite: "ERROR: cannot write file
// <name>: <reason>\n", the name escaped as there.
void PrintNotMade(const std::string& name, const std::string& reason);

// CloseOutput: closes the output file f, called name, and checks it: a full
// disk shows only when the last buffer is written by the close. Returns 0, or
// -1 after PrintCannotWrite when any write to f failed.
int CloseOutput(std::ofstream& f, const std::string& name);
