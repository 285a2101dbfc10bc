// What one analysis of a loop produces, shared by the per-frame analysis, the
// smoothed run and the report line; the run's own headers do not declare it.
#pragma once

#include "command_line.h"
#include "main_atan_zOgonem_Varen130715.h"
#include "messages.h"

#include <string>
#include <vector>

// Everything one analysis of a loop produces; the files of the loop read it
// as it is (WriteToFiles joins the two tails' lists into lists of its own).
struct LoopAnalysis {
    std::vector<ChainAtom> tail1;    // chain start to the first bridge residue, in chain order
    std::vector<ChainAtom> tail2;    // second bridge residue to the chain end, in chain order
    std::vector<PointR3> VP;         // surface vertices: the densified loop polygon, then interior
    std::vector<Triangle> VT;        // surface triangles
    int endbridge = 0;               // index in VP of the second bridge residue (the first is 0)
    unsigned int N = 0;              // loop polygon vertices, VP's size after densification
    int orient = 0;                  // 1 oriented, 0 conflict, -1 no triangle holds vertices 0, 1
    std::vector<Intersection> vi1;   // crossings of tail 1 in chain order, pruned ones marked
    std::vector<Intersection> vi2;   // crossings of tail 2 in chain order, pruned ones marked
    std::vector<Intersection> vi1R;  // the crossings of vi1 kept by the pruning (reduced 0)
    std::vector<Intersection> vi2R;  // the crossings of vi2 kept by the pruning
    int inters1 = 0;                 // crossings of tail 1 found
    int inters2 = 0;                 // crossings of tail 2 found
    int d1 = 0;                      // crossings of tail 1 marked pruned
    int d2 = 0;                      // crossings of tail 2 marked pruned
    std::string cl;                  // the classification code of the kept crossings
};

// Builds the loop polygon and the tails, spans and minimises the surface,
// orients it, finds and prunes the crossings of both tails and classifies
// them. control_dist replaces that of s: the smoothed run never tests the
// bridge length. Returns -1 (after ERROR(7) unless the polygon builder has
// printed its own message) when the loop polygon has fewer than three points,
// -1 after ERROR(10) when the densified polygon would be too large, and -1
// after ERROR(11) when a tail crosses the surface more than MAX_CROSSINGS
// times; the messages go to msg.
int AnalyseLoop(const std::vector<ChainAtom>& chain, const RunSettings& s, int control_dist,
                LoopAnalysis& a, MessageSink& msg);
