// The analysis of one structure or frame with its report, and the smoothed
// run that repeats it on smoothed copies of the chain.
#pragma once

#include "command_line.h"
#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <ostream>
#include <string>
#include <vector>

// Largest number of crossings of one tail through the surface. Real tails
// cross a handful of times (6 at most over the bundled real traces), long
// tails through a compact 2000-residue loop a few hundred. Pruning measures a
// distance over the surface for every crossing and compares the crossings
// pairwise: both tails at this bound on a 2000-point polygon take under a
// second, five with -d 2 -f 3 -pa 1 -sm 1; ten times as many take half a
// minute. A tail above this bound fails the frame with "ERROR(11): Problem
// with data - tail <1 or 2> crosses the surface <count> times, more than
// MAX_CROSSINGS = 1000. The end.\n".
constexpr int MAX_CROSSINGS = 1000;

// Largest number of residue numbers, from the chain's first to its last one,
// that the VMD script (-f 2 and above) may cover: it holds two representations
// per number, gaps included, about 300 bytes. Real chains number at most a few
// ten thousand residues; at this bound the script has 30 MB and takes a tenth
// of a second. A run of -f 2 or above whose chain spans more numbers fails its
// frame before the analysis with "ERROR(12): Problem with data - the residue
// numbers run from <first> to <last>, <count> numbers, more than
// MAX_RESIDUE_SPAN = 100000 (the VMD script of -f 2 and above has two
// representations per number). The end.\n"; a run that writes no VMD script
// is not limited.
constexpr long long MAX_RESIDUE_SPAN = 100000;

// ResidueSpanTooWide: true, after the ERROR(12) message, when files is 2 or
// above and the chain's residue numbers from its first to its last (in 64-bit,
// last - first + 1) are more than MAX_RESIDUE_SPAN; false without output
// otherwise (also for an empty chain or a last number below the first).
bool ResidueSpanTooWide(const std::vector<ChainAtom>& chain, int files,
                        MessageSink& msg = StandardMessages());

// ObrobJednaKlatke: analyses one structure or trajectory frame with the
// settings of s (begin, end, control_dist, protein, ch, output, traj,
// sframe, m, option, check_lenghts_edges, min_lenght, max_lenght,
// uMIN_AMINO_DIST, uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL,
// print_acids and files; smoothing_number, step, trajout, smooth and adv are
// not read) and prints its report (PrintFrameReport: to out when traj is 0,
// otherwise partly to f_traj), and with print_acids the neighbour lists on
// out; messages go to msg, the names of files that cannot be written to
// standard error.
// Stores the classification in cl. Returns 0; 1 when the frame was analysed
// and reported but one of its files (files above 0) could not be written
// (named on standard error); -1 when files is 2 or above and the chain spans
// more than MAX_RESIDUE_SPAN residue numbers, the loop polygon has fewer than
// three points, its densification would exceed MAX_POLYGON_POINTS or a tail
// crosses the surface more than MAX_CROSSINGS times (cl then keeps its value).
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                     std::ostream& out, std::ostream& f_traj, std::string& cl,
                     MessageSink& msg = StandardMessages());

// Reverse: replaces vi by copies of its elements in reverse order. Always 0.
int Reverse(std::vector<Intersection>& vi);

// CalculateSmoothChainAndSurface: repeats the analysis on smoothed copies of
// the chain with k, k/2, ... passes (k from s.smoothing_number when it lies
// in 1..100, else 16) until a classification equals cl; reports that attempt
// on out (PrintSmoothedReport) and writes its files. The other settings are
// those that ObrobJednaKlatke reads, control_dist and print_acids aside;
// messages go to msg, the names of files that cannot be written to standard
// error.
// Returns 2*k after the halving that followed the match, 0 when no attempt
// matched, -1 when files is 2 or above and the chain spans more than
// MAX_RESIDUE_SPAN residue numbers (before any attempt), or when an attempt's
// loop polygon has fewer than three points or would exceed MAX_POLYGON_POINTS,
// or a tail crosses its surface more than MAX_CROSSINGS times, or when a file
// of the matching attempt could not be written (after its report and its other
// files; named on standard error).
int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                                   std::ostream& out, const std::string& cl,
                                   MessageSink& msg = StandardMessages());
