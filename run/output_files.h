// The picture and analysis files of one analysed structure, and the messages
// about output files that cannot be written.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"
#include "output_names.h"

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

struct LoopAnalysis;  // loop_analysis.h

// What the files of one analysed structure show. The fields refer to the
// caller's data, which must outlive the call.
struct OutputScene {
    const std::vector<ChainAtom>& chain;  // the chain (the smoothed copy in the smoothed run)
    const std::vector<PointR3>& VP;       // surface vertices: N boundary ones, then interior
    std::vector<PointR2>& vpR2;           // planar layout, index-aligned with VP, or empty; the two
                                          // planar writers snap it in place
    const std::vector<Triangle>& VT;      // surface triangles
    const std::vector<Intersection>& crossings;  // both tails' crossings, tail 1 then tail 2,
                                                 // pruned ones included
    const std::vector<Intersection>& kept;       // both tails' kept crossings, likewise
    const std::vector<SelfIntersection>& vsi;    // surface self-crossings, handed on
    int N;                                       // boundary vertices
    int endbridge;                               // vertex of the second bridge residue
    int n1;                                      // tail 1 size, its bridge residue included
    int n2;                                      // tail 2 size, likewise
    const std::string& protein;                  // the name stem written inside the files
    char ch;  // chain letter, as ViewerChainLetter gives it to the PDB file and the VMD script
};

// WriteToFiles: writes the files of the rows of OutputFileTable that level
// files (option -f) writes (WrittenAtLevel) for the structure of scene, in
// the rows' order, under the names of names (names.files[i] for row i): each
// file opened (created or truncated), filled by its row's writer and closed
// before the next. The two fragment-matrix scripts are opened together and
// filled by one writer; a tail of one residue leaves its file empty.
// The planar writers get the kept crossings, the other writers all of them;
// writers that take the vertices by value get a fresh copy each.
// The two planar pictures (the drawing script and the Mathematica planar
// scene) are made only when vpR2 holds a point for every vertex that they
// draw. Otherwise "ERROR(23) in baricentre.\n" goes to msg at the drawing
// script, and each planar picture asked for is named on errors in place of
// the file (PrintNotMade) and counts as a lost file; a regular file of its
// name, left by an earlier run, is removed, so that nothing that looks like
// this run's picture stays behind.
// Returns:
//   0, or -1 when a file could not be created or written to the end: each
//   such file is named on errors (PrintCannotWrite) and the other files are
//   still written; -1 without output when names does not hold one name for
//   each row.
// PDB line: "ATOM  %5s  CA  %s %s%4s    %8s%8s%8s  1.00  1.00 C\n" with the
// residue number (twice), the name (XXX unless it has 3 characters and no
// control byte: the file is read by columns and line by line), the chain
// letter and the three coordinates, each the default text cut to 7
// characters; a text with an exponent is replaced by 3 fixed decimals first.
int WriteToFiles(const OutputScene& scene, int files, const OutputNames& names,
                 std::ostream& errors, MessageSink& msg);

// WriteToFiles for an analysed loop, as the run calls it: the files show the
// crossing lists of both tails joined (tail 1, then tail 2), the planar
// layout that PrepareBaricentre and EvenBarricentre give the surface (their
// messages on msg), no self-crossings, and the tail sizes of a. Returns what
// the form above returns.
int WriteToFiles(const std::vector<ChainAtom>& chain, const LoopAnalysis& a,
                 const std::string& protein, char ch, int files, const OutputNames& names,
                 std::ostream& errors, MessageSink& msg);

// ViewerChainLetter: the chain letter that the PDB file and the VMD script
// carry: ch itself when it is a printable ASCII character (a blank
// included), else 'X'. The letter is the last byte of the input's name, which
// may be a control byte, a Latin-1 letter or a piece of a UTF-8 one: Jmol
// takes a PDB file holding such a byte for a binary file and loads nothing.
// Both files get the same letter, so that the script's chain selections
// match the file's atoms.
char ViewerChainLetter(char ch);

// The three functions below print on errors, which the run hands in as
// standard error.

// PrintCannotWrite: names an output file that could not be created or written
// to the end on errors, in one line: "ERROR: cannot write file <name>:
// <reason>\n", the name with its control bytes escaped (LineText), the reason
// being the system's text for the error number err (that of EIO when err is
// 0).
void PrintCannotWrite(const std::string& name, int err, std::ostream& errors);

// PrintNotMade: names an output file asked for that the run cannot make, on
// errors, in the form of PrintCannotWrite: "ERROR: cannot write file
// <name>: <reason>\n", the name escaped as there.
void PrintNotMade(const std::string& name, const std::string& reason, std::ostream& errors);

// CloseOutput: closes the output file f, called name, and checks it: a full
// disk shows only when the last buffer is written by the close. Returns 0, or
// -1 after PrintCannotWrite when any write to f failed.
int CloseOutput(std::ofstream& f, const std::string& name, std::ostream& errors);
