// The analysis of one structure or frame: the loop, its surface, the
// crossings of both tails and their classification, then the report and the
// files of the frame.
#include "pipeline.h"

#include "intersections_zOrient_Varen130715.h"
#include "loop_analysis.h"
#include "output_files.h"
#include "polygon.h"
#include "report_line.h"
#include "surface.h"

#include <iostream>

namespace {

// Number of middle points of the initial triangulation.
constexpr int kMiddlePoints = 6;

// Area-decrease threshold of the minimisation: coarse when the run or the
// single structure asks for the coarse trajectory precision, detailed for the
// detailed one, otherwise the single-structure value.
double ChooseThreshold(int traj, int sframe) {
    if (traj == 1 || sframe == 1) {
        return CHANGE1_TRAJ;
    }
    if (traj == 2 || sframe == 2) {
        return CHANGE1_TRAJ_DET;
    }
    return CHANGE1;
}

std::vector<Intersection> KeptCrossings(const std::vector<Intersection>& vi) {
    std::vector<Intersection> kept;
    for (const Intersection& x : vi) {
        if (x.reduced == 0) {
            kept.push_back(x);
        }
    }
    return kept;
}

}  // namespace

int AnalyseLoop(const std::vector<ChainAtom>& chain, const RunSettings& s, int control_dist,
                LoopAnalysis& a, MessageSink& msg) {
    int error = 0;
    a.VP = CreatePolygonAndTails(chain, a.tail1, a.tail2, s.begin, s.end, control_dist, error, msg);
    if (a.VP.size() <= 2) {
        if (error != 1) {
            msg << "ERROR(7): There are less than 3 points in the loop => no aim for "
                   "triangulation. The end.\n";
        }
        return -1;
    }
    a.endbridge = MakePolygonDense(a.VP, s.max_lenght, msg);
    if (a.endbridge < 0) {
        return -1;  // too many points: the densification has printed ERROR(10)
    }
    a.N = static_cast<unsigned int>(a.VP.size());
    Initialize_DiffMiddle(a.VP, a.VT, a.N, s.m, kMiddlePoints, msg);
    const double change = ChooseThreshold(s.traj, s.sframe);
    MinimalizeSurface(a.VP, a.VT, static_cast<int>(a.N), s.option, change, change,
                      s.check_lenghts_edges, s.min_lenght, s.max_lenght, msg);
    TriangleIndex idx = BuildTriangleIndex(a.VT, a.VP.size());
    a.orient = AddOrientation(a.VT, idx, msg);
    // The surface is final from here on.
    RebuildTriangleIndex(idx, a.VT, a.VP.size());

    a.inters1 = IntersectLoop_forBari(a.VP, a.VT, a.tail1, a.vi1, msg);
    a.inters2 = IntersectLoop_forBari(a.VP, a.VT, a.tail2, a.vi2, msg);
    // Pruning measures a surface distance per crossing; refuse counts that no
    // real tail has.
    for (const int t : {1, 2}) {
        const int count = t == 1 ? a.inters1 : a.inters2;
        if (count > MAX_CROSSINGS) {
            msg << "ERROR(11): Problem with data - tail " << t << " crosses the surface " << count
                << " times, more than MAX_CROSSINGS = " << MAX_CROSSINGS << ". The end.\n";
            return -1;
        }
    }
    const int firstId = chain.front().id;
    const int lastId = chain.back().id;
    // One set of shortest-path searches for both tails of this surface.
    SurfacePaths paths = PrepareSurfacePaths(a.VP, a.VT, idx);
    a.d1 = DeleteCloseIntersections(a.VP, a.VT, a.vi1, s.begin, s.end, firstId, lastId,
                                    s.uMIN_AMINO_DIST, s.uMIN_AMINO_DIST_FROM_BRIDGE,
                                    s.uMIN_AMINO_DIST_FROM_TAIL, paths);
    // Tail 2 is pruned from its free chain end towards the bridge, like tail 1.
    Reverse(a.vi2);
    a.d2 = DeleteCloseIntersections(a.VP, a.VT, a.vi2, s.begin, s.end, firstId, lastId,
                                    s.uMIN_AMINO_DIST, s.uMIN_AMINO_DIST_FROM_BRIDGE,
                                    s.uMIN_AMINO_DIST_FROM_TAIL, paths);
    Reverse(a.vi2);
    a.vi1R = KeptCrossings(a.vi1);
    a.vi2R = KeptCrossings(a.vi2);
    a.cl = GiveClassification(a.vi1R, a.vi2R, a.orient);
    return 0;
}

// The VMD script of -f 2 and above grows with the span of the residue
// numbers, not with the chain: numbers absurdly far apart would make it
// gigabytes long, so such a frame fails before anything is analysed.
bool ResidueSpanTooWide(const std::vector<ChainAtom>& chain, int files, MessageSink& msg) {
    if (files < 2 || chain.empty()) {
        return false;
    }
    const long long first = chain.front().id;
    const long long last = chain.back().id;
    const long long count = last - first + 1;
    if (count <= MAX_RESIDUE_SPAN) {
        return false;
    }
    msg << "ERROR(12): Problem with data - the residue numbers run from " << first << " to " << last
        << ", " << count << " numbers, more than MAX_RESIDUE_SPAN = " << MAX_RESIDUE_SPAN
        << " (the VMD script of -f 2 and above has two representations per number). The end.\n";
    return true;
}

int Reverse(std::vector<Intersection>& vi) {
    std::vector<Intersection> r(vi.rbegin(), vi.rend());
    vi.swap(r);
    return 0;
}

int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                     std::ostream& out, std::ostream& f_traj, std::string& cl, MessageSink& msg) {
    if (ResidueSpanTooWide(allchain, s.files, msg)) {
        return -1;
    }
    const double Rg = RadiusGiration(allchain);
    LoopAnalysis a;
    if (AnalyseLoop(allchain, s, s.control_dist, a, msg) < 0) {
        return -1;
    }
    cl = a.cl;

    const LoopMeasures n{MeshArea(a.VP, a.VT), Length(a.VP, static_cast<int>(a.N), msg), Rg};
    PrintFrameReport(s, out, f_traj, a, n);

    if (s.print_acids != 0) {
        FindNeighAcids(allchain, a.vi1);
        FindNeighAcids(allchain, a.vi2);
        out << "Neighbours for crossings:\n";
        WriteNeighbours(a.vi1, out);
        WriteNeighbours(a.vi2, out);
    }
    // A file that cannot be written does not undo the report: the frame
    // counts as analysed, and the caller learns that a file was lost.
    if (s.files > 0 && WriteToFiles(allchain, a, s.protein, s.ch, s.files,
                                    MakeOutputNames(s.protein, ""), std::cerr, msg) < 0) {
        return 1;
    }
    return 0;
}
