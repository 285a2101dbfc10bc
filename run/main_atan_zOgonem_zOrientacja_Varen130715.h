// The run driver: chain and trajectory input, chain checks, the loop polygon
// and tails, the per-frame pipeline, the smoothed run and the command line.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Every function below that prints a message (an ERROR or WARNING line, or
// another line about the input) has two forms: one that takes the message
// sink as its last parameter, and the form without it, which prints on
// StandardMessages(). Report lines are no messages: they go to standard
// output or to the trajectory table.

struct RunSettings;

// ---- chain input and checks ----

// All readers are word readers: records are runs of white-space separated
// words, line breaks carry no meaning. They read their input forward once,
// without seeking, so a pipe, a FIFO or a process substitution reads as the
// same bytes from a regular file do, and they hold no more of it than one
// block, the current frame and the last few words. No reader reserves memory
// by a number read from the input.

// Longest word that the readers take. Records hold words of a few characters;
// a run of non-blank characters longer than this (a binary file, /dev/zero)
// means that the input is not text, and reading it whole would cost memory
// in proportion to the file.
constexpr std::size_t MAX_WORD_LENGTH = 4096;

// One word of the input as the readers saw it.
struct InputWord {
    std::string text;
    long line = 0;               // 1-based line of the word
    bool starts_line = false;    // no word before it on its line
    unsigned long long seq = 0;  // place among the words of the input, from 1
};

// An input read forward, word by word, with what a message about a record
// needs: line numbers, the beginning of the line of the current record, and
// the last words read (a record that does not read is judged by the lines
// that follow it). Set in to the open stream and leave the rest as it is;
// the readers below take the same InputText from the first word to the last.
struct InputText {
    std::istream* in = nullptr;
    std::vector<char> buf;       // the block read last
    std::size_t pos = 0;         // next byte of buf
    std::size_t len = 0;         // bytes of buf that hold input
    bool drained = false;        // in has no more bytes
    bool read_error = false;     // a read failed: the input ended there unread
    long line = 1;               // line of buf[pos]
    bool word_on_line = false;   // a word of the current line has been read
    std::size_t line_begin = 0;  // where the current line begins in buf ...
    bool line_in_buf = true;     // ... unless it began in an earlier block:
    std::string carried;         // then its first bytes are kept here
    long mark_line = 0;          // line of the record being read
    std::string mark_head;       // its first bytes, once the line has ended
    bool mark_done = false;      // mark_head holds them
    std::string pending;         // rest of a word that a number stopped inside
    bool has_pending = false;
    bool ends_file = false;           // the last word read ends the input
    long item_line = 0;               // line of the last field read
    bool item_starts_line = false;    // the last field read is a whole word first on its line
    unsigned long long item_seq = 0;  // its word's place (0 for the rest of a word)
    unsigned long long words = 0;     // words read so far
    std::array<InputWord, 5> recent;  // the last words, recent[seq % 5]
    std::istringstream parse;         // one stream for the numbers that need it
    int not_text = 0;                 // 1 a NUL byte, 2 a word beyond MAX_WORD_LENGTH
    long not_text_line = 0;           // the line where it was found
};

// ChainRead: the chain file, records of five words: id, x, y, z, name.
//
// Inputs:
//   filename  file to open for reading (a regular file, a pipe, a FIFO)
// Outputs:
//   unable    true when the file cannot be opened or read to its end (a
//             directory, a device error; nothing printed), else false
//   refused   true when the file is refused with one of the messages below
//             (the chain is then empty)
// Returns:
//   the records in file order. The first id is read as a double and truncated
//   toward zero (12.7 gives 12; out of the range of int gives INT_MIN); later
//   ids by an integer extraction (12.7 reads 12 and leaves .7 for x). The last
//   record is taken whether or not white space follows it. Reading stops at
//   the first record that does not read completely (a word that is not a
//   number where a number belongs): quietly when no later line starts a
//   complete record (trailing TER, END or blank lines are harmless), else
//   with "ERROR(13): Problem with data - line <n> does not read as a record,
//   and records follow it: \"<line>\". The end.\n", where <n> is the line of
//   the record's first word and <line> its text (control characters as '?',
//   cut after 80 characters and then followed by "...").
//   Refused as well, with <n> and <line> as above:
//   - a file that ends inside a record (a number cut short, a missing word):
//     "ERROR(17): Problem with data - the file ends inside the record of line
//     <n>, which lacks a word (is the file cut short?): \"<line>\". The
//     end.\n";
//   - a record of four words on its line whose fifth word, taken as the
//     name, begins the next line and is an integer (records of a t
//     trajectory frame): "ERROR(20): Problem with data - line <n> holds four
//     words, not the five of a record (residue number, x, y, z, residue
//     name): \"<line>\". The end.\n";
//   - input that is not text (ERROR(18), below).
//   Two consecutive records with equal ids and Dist exactly 0 print
//   "ERROR(1): Problem with data - two identical atoms with id <id> in the
//   file. The end.\n" and give an empty chain (not refused).
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, bool& refused,
                                 MessageSink& msg);
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, bool& refused);

// ChainRead without the refusal flag: a refused file gives an empty chain.
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable, MessageSink& msg);
std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable);

// Every reader refuses input that is not text when it reads a word with a
// NUL byte, "ERROR(18): Problem with data - line <n> holds a NUL byte: the
// file is not text. The end.\n", or a word longer than MAX_WORD_LENGTH,
// "ERROR(18): Problem with data - line <n> holds a word of more than
// MAX_WORD_LENGTH = 4096 characters: the file is not text. The end.\n"; it
// stops reading there.

// T_ChainReadFirst: recognises the trajectory format from the first words.
//
// Returns:
//   0  t format: first word "t"; timeS = the next word (empty when missing)
//   1  xyz format: second word "generated"; two more words are skipped and
//      time = the leading base-10 digits of the first word (strtol, wrapped
//      modulo 2^32 into an int; 0 without digits)
//   -1 neither, or the first word (or, for the xyz test, the second) ends
//      the input
//   -2 the input is not text: the ERROR(18) message is printed
// The input is left at the first record of the first frame. A read that
// fails ends the input; the reader sets read_error, prints nothing for it,
// and the frame readers then fail their frame (failed set, -1) without a
// message: the caller says that the file could not be read.
int T_ChainReadFirst(InputText& file_to_read, std::string& timeS, double& time, MessageSink& msg);
int T_ChainReadFirst(InputText& file_to_read, std::string& timeS, double& time);

// T_ChainRead0: one frame of the t format: records id, x, y, z up to the word
// "t", which is followed by the next frame's time word.
//
// Outputs:
//   end     set when the input ended or the frame failed; cleared otherwise
//   failed  set (with end) when the frame does not read and it is said why:
//           a record that does not read, with a later line that starts a
//           record or a frame: "ERROR(13): Problem with data - line <n> does
//           not read as a record, and records follow it: \"<line>\". The
//           end.\n" (as ChainRead prints it); an input that ends inside a
//           record, ERROR(17) as ChainRead prints it; input that is not text,
//           ERROR(18). Cleared otherwise
//   chain   the frame's records before the end, ids by an integer extraction
//           from the start of the id word (12.7 gives 12, beyond int the
//           nearest bound), names empty. A record reads when its id word has
//           leading digits and its three coordinates read as numbers (the last
//           one may end the input); a record that does not read is not kept,
//           and with nothing readable after it (trailing lines) the input
//           quietly ends there
// Returns:
//   the word after "t" (the next frame's time), or "" when the frame ended
//   the reading.
// Prints "First number in the file isn't integer. We round it.\n" when the
// first id word of the frame, read as a double, differs from its truncation.
std::string T_ChainRead0(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed, MessageSink& msg);
std::string T_ChainRead0(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                         bool& failed);

// T_ChainRead1: one frame of the xyz format, its header already consumed.
//
// Inputs/outputs:
//   nr_of_atoms  in: the frame's atom count (0 or negative reads no record);
//                out: the next frame's count
// Outputs:
//   end    set at the end of the input or on a format error
//   chain  records with id = 1-based place in the frame, empty names
// Returns:
//   0  frame read; end set at the end of the input: no word after the frame,
//      or a count that does not read with neither itself nor a later line
//      starting a record or a header (trailing lines)
//   -1 a record, or the three words after the next count, did not read (the
//      end of the input after the last z or the third word is no failure; a
//      count that ends the input lacks its three words): prints "Wrong format
//      of an input file. Stop.\n"; or the next count does not read and itself
//      or a later line starts a record or a header: prints "ERROR(14):
//      Problem with data - line <n> does not begin with the next frame's atom
//      count, and records follow it (does the count of the frame before match
//      its records?): \"<line>\". The end.\n"; or the input is not text
//      (ERROR(18)). end is set; the records read so far stay in chain
int T_ChainRead1(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms, MessageSink& msg);
int T_ChainRead1(InputText& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms);

// ChainControl: checks id order and consecutive alpha-carbon distances.
//
// Inputs:
//   chain  checked pair by pair from its start
//   cd     0: only the minimum against ABS_MIN_AC_DIST; otherwise the minimum
//          against MIN_AC_DIST, then the maximum against MAX_AC_DIST
// Returns:
//   1  passes (also for fewer than two residues)
//   -1 id(i) > id(i+1) for the first such pair: prints "ERROR(3): problem with
//      data - id <id(i+1)> is following id <id(i)>. The end.\n"; this wins
//      over any distance failure
//   -2 "ERROR(2): problem with data - dist between ids <a>-<b> is too small:
//      <min> < ABS_MIN_AC_DIST = 0.1. The end.\n" (cd 0; with cd not 0
//      "< MIN_AC_DIST = 2"), or "... is too big: <max> > MAX_AC_DIST = 4.2.
//      The end.\n"; <a>-<b> is the earliest pair with that extreme
//      (comparisons strict, NaN distances ignored)
int ChainControl(const std::vector<ChainAtom>& chain, int cd, MessageSink& msg);
int ChainControl(const std::vector<ChainAtom>& chain, int cd);

// BridgeResiduesInChain: true when residues numbered begin and end are in
// the chain. A number between the chain's first and last ones that no
// residue has prints "ERROR(16): Wrong arguments - no residue of the chain is
// numbered <r>, so it cannot close the loop. The end.\n" (begin checked
// first) and gives false. Numbers outside the chain's first and last ones,
// and an empty chain, give true without output: the loop builder reports
// them (ERROR(6), ERROR(7)).
bool BridgeResiduesInChain(const std::vector<ChainAtom>& chain, int begin, int end,
                           MessageSink& msg);
bool BridgeResiduesInChain(const std::vector<ChainAtom>& chain, int begin, int end);

// SameResidueNumbers: true when the chain's residue numbers are, in order,
// those of reference (the first frame of a trajectory). Otherwise prints
// "ERROR(15): Problem with data - this frame has <n> residues, the first frame
// <m>. The end.\n" when the counts differ, else "ERROR(15): Problem with data
// - residue <i> of this frame is numbered <a>, in the first frame <b>. The
// end.\n" for the first place i (1-based) where they differ, and gives false.
bool SameResidueNumbers(const std::vector<ChainAtom>& chain, const std::vector<int>& reference,
                        MessageSink& msg);
bool SameResidueNumbers(const std::vector<ChainAtom>& chain, const std::vector<int>& reference);

// ---- loop polygon and tails ----

// CreatePolygonAndTails: cuts the chain into the loop polygon and two tails.
//
// Inputs:
//   chain         ids never decreasing (passed ChainControl)
//   begin, end    bridge residue numbers; need not occur in the chain
//   control_dist  non-zero: the bridge length must lie within MIN_CYST and
//                 MAX_CYST (CompareGt against each)
// Outputs:
//   tail1  chain start up to and including the first residue with id >= begin
//   tail2  from the second bridge residue (last loop residue) to the chain end
//   error  1 when a message was printed, else 0
// Returns:
//   the alpha-carbon positions of the loop residues: from the first residue
//   with id >= begin while id <= end. Empty with error 1 and both tails empty
//   on "ERROR(6): Wrong arguments in the program'(begin,end)=(<begin>,<end>)'.
//   The end.\n" (begin or end outside the first and last ids, or begin > end);
//   empty with error 1 and tail2 empty on "ERROR(8): There is no MOSTEK
//   CYSTEINOWY - distance between chosen atoms is greater than 10 (<d>).\n" or
//   "... is smaller than 3.3 (<d>).\n"; empty with error 0 when no residue is
//   numbered between begin and end, or the chain is empty.
std::vector<PointR3> CreatePolygonAndTails(const std::vector<ChainAtom>& chain,
                                           std::vector<ChainAtom>& tail1,
                                           std::vector<ChainAtom>& tail2, int begin, int end,
                                           int control_dist, int& error, MessageSink& msg);
std::vector<PointR3> CreatePolygonAndTails(const std::vector<ChainAtom>& chain,
                                           std::vector<ChainAtom>& tail1,
                                           std::vector<ChainAtom>& tail2, int begin, int end,
                                           int control_dist, int& error);

// Largest number of points that the densified loop polygon may have. The
// bundled real loops have up to 327; whole-proteome model sets hold chains of
// 2700 residues and experimental chains are longer still. A compact loop of
// 20000 residues is analysed in well under a minute and a few hundred MB at
// the default options (bench/bounds.sh); the planar layout of the picture
// files has a bound of its own (MAX_LAYOUT_BYTES). The bound stops absurd
// input: a far-off coordinate or a tiny -cl maximum would densify the polygon
// into millions of points, and such a polygon fails its frame at once.
constexpr int MAX_POLYGON_POINTS = 20000;

// MakePolygonDense: inserts points into long edges and along the bridge.
//
// Every edge i -> i+1 longer than max_lenght (strict) is cut into k + 1 equal
// pieces, k = int(d / max_lenght); then the bridge from the last point back to
// the first is cut the same way without the strict test (a bridge of exactly
// max_lenght gets its midpoint). A point is ((B - A) * j) / (k + 1) + A per
// coordinate. max_lenght <= 0 inserts no point anywhere, nor does a NaN length.
// The points are counted before any is made: when the polygon would have more
// than MAX_POLYGON_POINTS (an infinite length counts as infinitely many), it
// prints "ERROR(10): Problem with data - the loop polygon would have <count>
// points, more than MAX_POLYGON_POINTS = 20000 (coordinates too far apart or
// -cl maximum too small). The end.\n" and returns -1 with vp unchanged.
// Returns:
//   endbridge, the index of the second bridge residue (the given last point)
//   in the new list; -1 for an empty list, which stays empty, or after the
//   ERROR(10) message.
int MakePolygonDense(std::vector<PointR3>& vp, double max_lenght, MessageSink& msg);
int MakePolygonDense(std::vector<PointR3>& vp, double max_lenght);

// Length: perimeter of the closed polygon of the first N points: the edges
// i -> i+1 summed in order, the closing edge 0 -> N-1 added last. 0 for
// N <= 1; N > size prints "ERROR(23): Internal error in Length(). \n" and
// returns -1.0.
double Length(const std::vector<PointR3>& vp, int N, MessageSink& msg);
double Length(const std::vector<PointR3>& vp, int N);

// RadiusGiration: sqrt(sum of Dist(centre, A)^2 / n) over the chain in order;
// 0 for an empty chain.
double RadiusGiration(const std::vector<ChainAtom>& chain);

// SmoothChain: k passes (none for k <= 0) of ((A(i-1) + A(i)) + A(i+1)) / 3 on
// every interior residue, computed from the positions before the pass; the
// ends, ids and names are unchanged; fewer than three residues stay as they
// are. Always returns 0.
int SmoothChain(std::vector<ChainAtom>& chain, int k);

// ---- per-frame pipeline and smoothed run ----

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
bool ResidueSpanTooWide(const std::vector<ChainAtom>& chain, int files, MessageSink& msg);
bool ResidueSpanTooWide(const std::vector<ChainAtom>& chain, int files);

// ObrobJednaKlatke: analyses one structure or trajectory frame and prints its
// report (to standard output when traj is 0, otherwise partly to f_traj).
// Stores the classification in cl. Returns 0; 1 when the frame was analysed
// and reported but one of its files (files above 0) could not be written
// (named on standard error); -1 when files is 2 or above and the chain spans
// more than MAX_RESIDUE_SPAN residue numbers, the loop polygon has fewer than
// three points, its densification would exceed MAX_POLYGON_POINTS or a tail
// crosses the surface more than MAX_CROSSINGS times (cl then keeps its value).
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, int begin, int end, int control_dist,
                     std::string protein, char ch, int output, int traj, int sframe,
                     std::ostream& f_traj, unsigned int m, int option, bool check_lenghts_edges,
                     double min_lenght, double max_lenght, int uMIN_AMINO_DIST,
                     int uMIN_AMINO_DIST_FROM_BRIDGE, int uMIN_AMINO_DIST_FROM_TAIL,
                     int print_acids, int files, std::string& cl);

// ObrobJednaKlatke with its settings in one struct, as the run calls it: the
// parameters above are the fields of s of the same names (smoothing_number,
// step, trajout, smooth and adv are not read); messages go to msg.
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                     std::ostream& f_traj, std::string& cl, MessageSink& msg);

// Reverse: replaces vi by copies of its elements in reverse order. Always 0.
int Reverse(std::vector<Intersection>& vi);

// CalculateSmoothChainAndSurface: repeats the analysis on smoothed copies of
// the chain with k, k/2, ... passes (k from num_smoothing when it lies in
// 1..100, else 16) until a classification equals cl; reports that attempt.
// Returns 2*k after the halving that followed the match, 0 when no attempt
// matched, -1 when files is 2 or above and the chain spans more than
// MAX_RESIDUE_SPAN residue numbers (before any attempt), or when an attempt's
// loop polygon has fewer than three points or would exceed MAX_POLYGON_POINTS,
// or a tail crosses its surface more than MAX_CROSSINGS times, or when a file
// of the matching attempt could not be written (after its report and its other
// files; named on standard error).
int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing);

// CalculateSmoothChainAndSurface with its settings in one struct, as the run
// calls it: the parameters above are the fields of s of the same names,
// num_smoothing is s.smoothing_number; messages go to msg.
int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                                   const std::string& cl, MessageSink& msg);

// ---- picture and analysis files ----

// The twelve output file names of one analysed structure, as WriteToFiles
// names its parameters.
struct OutputNames {
    std::string fnameBariPySvg;   // "F_PYsvgBari_" stem ".py"
    std::string fnameJSMOL;       // "surface_" stem ".jms"
    std::string fnameMathSurf;    // "surface_" stem ".m"
    std::string fnameMathBari;    // "barycentric_" stem ".m"
    std::string fnameTCL;         // "surface_" stem ".tcl"
    std::string fnamePDB;         // stem ".pdb"
    std::string fnameGLN1_Math;   // "surface_" stem "_GLN1.nb"
    std::string fnameGLNt_Math;   // "surface_" stem "_GLNt.nb"
    std::string fnameGLN1_list;   // "surface_" stem "_GLN1.txt"
    std::string fnameGLNt_list;   // "surface_" stem "_GLNt.txt"
    std::string fnameGLNmatrix1;  // "matrixGLN_" stem "_t1.py"
    std::string fnameGLNmatrix2;  // "matrixGLN_" stem "_t2.py"
};

// MakeOutputNames: the names above for the stem protein, with suffix just
// before each extension ("" for the analysis of a structure or frame,
// "_smooth" for the smoothed run: "surface_<stem>_GLN1_smooth.nb").
OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix);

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
//   n1, n2     tail sizes; protein the name stem; ch the chain letter
// Returns:
//   0, or -1 when a file could not be created or written to the end: each
//   such file is named on standard error (PrintCannotWrite) and the other
//   files are still written.
// PDB line: "ATOM  %5s  CA  %s %s%4s    %8s%8s%8s  1.00  1.00 C\n" with the
// residue number (twice), the name (XXX unless it has 3 characters), the
// chain letter and the three coordinates, each the default text cut to 7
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
                 MessageSink& msg);

// OutputFilesOfLevel: the names of names that WriteToFiles writes at level
// files, in the order it writes them: the drawing script and the JSmol script
// at every level (1 and below), from level 2 on also the Mathematica 3-D
// scene, at level 3 and above the six linking-number files, and then the
// Mathematica planar scene, the VMD script and the PDB file.
std::vector<std::string> OutputFilesOfLevel(const OutputNames& names, int files);

// PrintCannotWrite: names an output file that could not be created or written
// to the end on standard error, in one line: "ERROR: cannot write file <name>:
// <reason>\n", the reason being the system's text for the error number err
// (that of EIO when err is 0).
void PrintCannotWrite(const std::string& name, int err);

// PrintNotMade: names an output file asked for that the run cannot make, on
// standard error, in the form of PrintCannotWrite: "ERROR: cannot write file
// <name>: <reason>\n".
void PrintNotMade(const std::string& name, const std::string& reason);

// CloseOutput: closes the output file f, called name, and checks it: a full
// disk shows only when the last buffer is written by the close. Returns 0, or
// -1 after PrintCannotWrite when any write to f failed.
int CloseOutput(std::ofstream& f, const std::string& name);

// ---- command line and run modes ----

// Every setting of the command line, with its default. Built once per run;
// the per-frame analysis and the smoothed run read their settings from it.
struct RunSettings {
    int files = 0;            // -f
    int print_acids = 0;      // -pa
    int option = 1;           // -l
    unsigned int m = 1;       // -d
    double min_lenght = 0.0;  // -cl, first value
    double max_lenght = 5.0;  // -cl, second value
    bool check_lenghts_edges = false;
    int output = 0;                                                // -o
    int control_dist = 1;                                          // -cd
    int traj = 0;                                                  // -traj
    int sframe = 0;                                                // -sframe
    int step = 1;                                                  // -step
    int trajout = 0;                                               // -trajout
    int smooth = 0;                                                // -sm
    int smoothing_number = 0;                                      // -sm_nr
    int uMIN_AMINO_DIST = MIN_AMINO_DIST;                          // -redAC
    int uMIN_AMINO_DIST_FROM_BRIDGE = MIN_AMINO_DIST_FROM_BRIDGE;  // -redBr
    int uMIN_AMINO_DIST_FROM_TAIL = MIN_AMINO_DIST_FROM_TAIL;      // -redEnd
    int adv = 0;                                                   // -adv, read and unused
    int begin = 0;        // first bridge residue (after ordering)
    int end = 0;          // second bridge residue
    std::string protein;  // output name stem
    char ch = ' ';        // chain letter
};

// ParseCommandLine: turns argv into settings, the stem and the chain letter.
// Returns 1 when the run goes on; 0 when it must end with exit status 0 after
// the usage text (on out); -1 when it must end with exit status 255 after an
// ERROR(9) message (on err).
// A word in the place of an option name that is none is skipped alone (the
// next word is then read as a name) after "WARNING(24): '<word>' is not an
// option; skipped.\n" on err, a last word as well; a last word that is an
// option name, left without its value, gets "WARNING(25): option '<name>'
// has no value; ignored.\n". A value that reads as the option's number only
// in part (a word after the number: "0.5" or "1e0" for an integer option), or
// that is none of the values the option knows, gets "WARNING(26): option
// '<name>' value '<word>' is not <known values>; used as <value>.\n", the
// value being the known one with the same effect where there is one ("-f 7"
// is used as 3), else the number read; the setting itself is what the scan
// gives without the warning. The run goes on after each of these.
int ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     RunSettings& s);

// MakeStem: the name stem and chain letter from the three typed arguments.
// Any '/' or '\' of the two residue arguments becomes '_', so every output
// file stays in the working directory.
std::string MakeStem(const std::string& file, const std::string& arg2, const std::string& arg3,
                     char& ch);

// RunOutputFiles: every file in the working directory that a run of s may
// write: "niewaznypliczek.txt" for a single structure (traj 0), else the
// trajectory table "traj_<stem>.txt"; the files of level s.files when it is
// above 0 (every frame of a negative -traj writes the same ones); for a
// single structure with smooth or smoothing_number above 0 the smoothed
// run's "_smooth" files of level s.files (those of level 1 at 1 and below).
std::vector<std::string> RunOutputFiles(const RunSettings& s);

// RunSingleStructure / RunTrajectory: the two roads of a run. Return the
// process's status: 0, or -1 (exit status 255) on every failure: the input
// file is one of the files that the run may write (RunOutputFiles: the same
// file, also through a link or another path; "ERROR(21): Wrong arguments -
// the input file <file> is also the output file <name> of this run. The
// end.\n" on standard error before anything is read or written), the input
// file cannot be opened (ERROR(0)) or holds no chain or no known format
// (ERROR(4)), the chain or the analysis fails, or an output file that the
// run writes (the trajectory table, a picture or linking-number file) could
// not be created or written to the end. Such a file is named on standard
// error and the run goes on with the rest, except for a trajectory table that
// cannot be created: the run then ends before any frame is read. The empty
// "niewaznypliczek.txt" of a single structure is not checked.
int RunSingleStructure(const std::string& file, const RunSettings& s, MessageSink& msg);
int RunSingleStructure(const std::string& file, const RunSettings& s);
int RunTrajectory(const std::string& file, const RunSettings& s, MessageSink& msg);
int RunTrajectory(const std::string& file, const RunSettings& s);
