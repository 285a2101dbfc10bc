// The loop polygon and the two tails, its densification, chain measures and
// chain smoothing.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <vector>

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
                                           int control_dist, int& error,
                                           MessageSink& msg = StandardMessages());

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
int MakePolygonDense(std::vector<PointR3>& vp, double max_lenght,
                     MessageSink& msg = StandardMessages());

// Length: perimeter of the closed polygon of the first N points: the edges
// i -> i+1 summed in order, the closing edge 0 -> N-1 added last. 0 for
// N <= 1; N > size prints "ERROR(23): Internal error in Length(). \n" and
// returns -1.0.
double Length(const std::vector<PointR3>& vp, int N, MessageSink& msg = StandardMessages());

// RadiusGiration: sqrt(sum of Dist(centre, A)^2 / n) over the chain in order;
// 0 for an empty chain.
double RadiusGiration(const std::vector<ChainAtom>& chain);

// SmoothChain: k passes (none for k <= 0) of ((A(i-1) + A(i)) + A(i+1)) / 3 on
// every interior residue, computed from the positions before the pass; the
// ends, ids and names are unchanged; fewer than three residues stay as they
// are. Always returns 0.
int SmoothChain(std::vector<ChainAtom>& chain, int k);
