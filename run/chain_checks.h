// The chain checks: residue numbers in order, sane distances of consecutive
// alpha carbons, the bridge residues present, the frames of a trajectory alike.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <vector>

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
int ChainControl(const std::vector<ChainAtom>& chain, int cd,
                 MessageSink& msg = StandardMessages());

// BridgeResiduesInChain: true when residues numbered begin and end are in
// the chain. A number between the chain's first and last ones that no
// residue has prints "ERROR(16): Wrong arguments - no residue of the chain is
// numbered <r>, so it cannot close the loop. The end.\n" (begin checked
// first) and gives false. Numbers outside the chain's first and last ones,
// and an empty chain, give true without output: the loop builder reports
// them (ERROR(6), ERROR(7)).
bool BridgeResiduesInChain(const std::vector<ChainAtom>& chain, int begin, int end,
                           MessageSink& msg = StandardMessages());

// SameResidueNumbers: true when the chain's residue numbers are, in order,
// those of reference (the first frame of a trajectory). Otherwise prints
// "ERROR(15): Problem with data - this frame has <n> residues, the first frame
// <m>. The end.\n" when the counts differ, else "ERROR(15): Problem with data
// - residue <i> of this frame is numbered <a>, in the first frame <b>. The
// end.\n" for the first place i (1-based) where they differ, and gives false.
bool SameResidueNumbers(const std::vector<ChainAtom>& chain, const std::vector<int>& reference,
                        MessageSink& msg = StandardMessages());
