// The analysis of one structure or frame and its report, and the smoothed
// run that repeats the analysis on smoothed copies of the chain.
#include "baricentre.h"
#include "intersections_zOrient_Varen130715.h"
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "surface.h"

#include <iostream>
#include <utility>

namespace {

// Number of middle points of the initial triangulation.
constexpr int kMiddlePoints = 6;

// Everything one analysis of a loop produces. WriteLoopFiles appends the
// tail-2 lists to vi1 and vi1R, after the report has been printed.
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

// Builds the loop polygon and the tails, spans and minimises the surface,
// orients it, finds and prunes the crossings of both tails and classifies
// them. control_dist replaces that of s: the smoothed run never tests the
// bridge length. Returns -1 (after ERROR(7) unless the polygon builder has
// printed its own message) when the loop polygon has fewer than three points,
// -1 after ERROR(10) when the densified polygon would be too large, and -1
// after ERROR(11) when a tail crosses the surface more than MAX_CROSSINGS
// times; the messages go to msg.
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

// Where the crossing token lists of a report go: standard output only, or
// the stream choice of the trajectory run (traj not 0: file).
struct TokenTarget {
    bool stdoutOnly;
    int traj;  // the run's trajectory setting: 0 standard output, else file
    std::ostream* file;
};

void Tokens(const TokenTarget& t, const std::vector<Intersection>& vi, int orient, int reducedAlso,
            const char* sp) {
    if (t.stdoutOnly) {
        WriteIntersectionsSTDOUT(vi, orient, reducedAlso, sp);
    } else {
        WriteIntersections(vi, orient, reducedAlso, t.traj, *t.file, sp);
    }
}

// Measures printed at the end of a report line: area and perimeter on
// standard output, radius of gyration in the trajectory table.
struct LoopMeasures {
    double area;       // MeshArea of the surface
    double perimeter;  // Length of the densified loop polygon
    double Rg;         // radius of gyration of the chain
};

void PieceA(std::ostream& o, const std::string& protein, int begin, int end) {
    o << protein << " " << begin << " " << end << " XX ";
}

void PieceB(std::ostream& o, const LoopAnalysis& a) {
    o << a.inters1 << " " << a.inters2 << " " << a.orient << " ";
}

void PieceD(std::ostream& o, const LoopAnalysis& a, bool table) {
    o << "XX " << a.inters1 - a.d1 << " " << a.inters2 - a.d2 << " ";
    if (!table) {
        o << a.orient << " ";
    }
}

void PieceE(const TokenTarget& t, const LoopAnalysis& a) {
    Tokens(t, a.vi1, a.orient, 0, "X");
    Tokens(t, a.vi2, a.orient, 0, "X");
}

void PieceF(std::ostream& o, const LoopAnalysis& a, bool table, const LoopMeasures& n) {
    o << "XX " << a.cl << " XX ";
    if (table) {
        o << n.Rg;
    } else {
        o << n.area << " " << n.perimeter;
    }
    o << std::endl;
}

// Pieces (b) to (f) of a full report line; o receives the pieces that are
// not token lists, table selects the trajectory-table variant.
void FullLineTail(std::ostream& o, bool table, const TokenTarget& t, const LoopAnalysis& a,
                  const LoopMeasures& n) {
    PieceB(o, a);
    Tokens(t, a.vi1, a.orient, 1, "X");
    Tokens(t, a.vi2, a.orient, 1, "X");
    PieceD(o, a, table);
    PieceE(t, a);
    PieceF(o, a, table, n);
}

// The "R " line: all crossings with the pruned ones marked. Tail 2's pairs
// were marked in reversed order, so 2 and 3 are exchanged to keep each span
// opening before the member written first.
void RLine(const std::string& protein, int begin, int end, const TokenTarget& t,
           const LoopAnalysis& a, const LoopMeasures& n) {
    std::cout << "R ";
    PieceA(std::cout, protein, begin, end);
    PieceB(std::cout, a);
    Tokens(t, a.vi1, a.orient, 2, "X");
    std::vector<Intersection> swapped = a.vi2;
    for (Intersection& x : swapped) {
        if (x.reduced == 2) {
            x.reduced = 3;
        } else if (x.reduced == 3) {
            x.reduced = 2;
        }
    }
    Tokens(t, swapped, a.orient, 2, "X");
    PieceD(std::cout, a, false);
    PieceE(t, a);
    PieceF(std::cout, a, false, n);
}

// The short line of forms 2 and 4.
void ShortLine(std::ostream& o, bool table, const TokenTarget& t, const LoopAnalysis& a) {
    o << a.inters1 - a.d1 << " " << a.inters2 - a.d2 << " ";
    Tokens(t, a.vi1, a.orient, 0, "|");
    Tokens(t, a.vi2, a.orient, 0, "|");
    if (table) {
        o << "| " << a.cl << std::endl;
    } else {
        o << "| \t" << a.cl << std::endl;
        o << std::endl;
    }
}

void EmptyLine() {
    std::cout << std::endl;
}

// Writes the picture and analysis files of an analysed loop: the crossing
// lists of both tails joined (tail 1, then tail 2), the planar layout of the
// surface, and the twelve names built from the stem, with suffix ("" or
// "_smooth") before each extension. Returns what WriteToFiles returns: 0, or
// -1 when a file could not be written.
int WriteLoopFiles(const std::vector<ChainAtom>& chain, LoopAnalysis& a, const std::string& protein,
                   char ch, int files, const std::string& suffix, MessageSink& msg) {
    a.vi1R.insert(a.vi1R.end(), a.vi2R.begin(), a.vi2R.end());
    a.vi1.insert(a.vi1.end(), a.vi2.begin(), a.vi2.end());
    const int N = static_cast<int>(a.N);
    std::vector<PointR2> vpR2 = PrepareBaricentre(a.VT, N, static_cast<int>(a.VP.size()), msg);
    EvenBarricentre(vpR2, N);
    const std::vector<SelfIntersection> vsi;
    const int n1 = static_cast<int>(a.tail1.size());
    const int n2 = static_cast<int>(a.tail2.size());
    return WriteToFiles(chain, a.VP, vpR2, a.VT, a.vi1, a.vi1R, vsi, N, a.endbridge, n1, n2,
                        protein, ch, files, MakeOutputNames(protein, suffix), msg);
}

// The settings of one analysis from the parameters of the two prescribed
// per-frame entry points, which share them in this order.
RunSettings FrameSettings(int begin, int end, int control_dist, std::string protein, char ch,
                          int output, int traj, int sframe, unsigned int m, int option,
                          bool check_lenghts_edges, double min_lenght, double max_lenght,
                          int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                          int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files) {
    RunSettings s;
    s.begin = begin;
    s.end = end;
    s.control_dist = control_dist;
    s.protein = std::move(protein);
    s.ch = ch;
    s.output = output;
    s.traj = traj;
    s.sframe = sframe;
    s.m = m;
    s.option = option;
    s.check_lenghts_edges = check_lenghts_edges;
    s.min_lenght = min_lenght;
    s.max_lenght = max_lenght;
    s.uMIN_AMINO_DIST = uMIN_AMINO_DIST;
    s.uMIN_AMINO_DIST_FROM_BRIDGE = uMIN_AMINO_DIST_FROM_BRIDGE;
    s.uMIN_AMINO_DIST_FROM_TAIL = uMIN_AMINO_DIST_FROM_TAIL;
    s.print_acids = print_acids;
    s.files = files;
    return s;
}

}  // namespace

OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix) {
    OutputNames n;
    n.fnameBariPySvg = "F_PYsvgBari_" + protein + suffix + ".py";
    n.fnameJSMOL = "surface_" + protein + suffix + ".jms";
    n.fnameMathSurf = "surface_" + protein + suffix + ".m";
    n.fnameMathBari = "barycentric_" + protein + suffix + ".m";
    n.fnameTCL = "surface_" + protein + suffix + ".tcl";
    n.fnamePDB = protein + suffix + ".pdb";
    n.fnameGLN1_Math = "surface_" + protein + "_GLN1" + suffix + ".nb";
    n.fnameGLNt_Math = "surface_" + protein + "_GLNt" + suffix + ".nb";
    n.fnameGLN1_list = "surface_" + protein + "_GLN1" + suffix + ".txt";
    n.fnameGLNt_list = "surface_" + protein + "_GLNt" + suffix + ".txt";
    n.fnameGLNmatrix1 = "matrixGLN_" + protein + "_t1" + suffix + ".py";
    n.fnameGLNmatrix2 = "matrixGLN_" + protein + "_t2" + suffix + ".py";
    return n;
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

bool ResidueSpanTooWide(const std::vector<ChainAtom>& chain, int files) {
    return ResidueSpanTooWide(chain, files, StandardMessages());
}

int Reverse(std::vector<Intersection>& vi) {
    std::vector<Intersection> r(vi.rbegin(), vi.rend());
    vi.swap(r);
    return 0;
}

int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                     std::ostream& f_traj, std::string& cl, MessageSink& msg) {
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
    const bool table = s.traj != 0;
    std::ostream& o = table ? f_traj : std::cout;
    const TokenTarget t{false, s.traj, &f_traj};
    switch (s.output) {
    case 0:
        PieceA(std::cout, s.protein, s.begin, s.end);
        FullLineTail(o, table, t, a, n);
        break;
    case 1:
        std::cout << "N ";
        PieceA(std::cout, s.protein, s.begin, s.end);
        FullLineTail(o, table, t, a, n);
        RLine(s.protein, s.begin, s.end, t, a, n);
        break;
    case 3:
        FullLineTail(o, table, t, a, n);
        break;
    case 2:
    case 4:
        ShortLine(o, table, t, a);
        break;
    default:
        break;
    }
    if (!table && s.output != 2 && s.output != 4) {
        EmptyLine();
    }

    if (s.print_acids != 0) {
        FindNeighAcids(allchain, a.vi1);
        FindNeighAcids(allchain, a.vi2);
        std::cout << "Neighbours for crossings:\n";
        WriteNeighbours(a.vi1);
        WriteNeighbours(a.vi2);
    }
    // A file that cannot be written does not undo the report: the frame
    // counts as analysed, and the caller learns that a file was lost.
    if (s.files > 0 && WriteLoopFiles(allchain, a, s.protein, s.ch, s.files, "", msg) < 0) {
        return 1;
    }
    return 0;
}

int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, int begin, int end, int control_dist,
                     std::string protein, char ch, int output, int traj, int sframe,
                     std::ostream& f_traj, unsigned int m, int option, bool check_lenghts_edges,
                     double min_lenght, double max_lenght, int uMIN_AMINO_DIST,
                     int uMIN_AMINO_DIST_FROM_BRIDGE, int uMIN_AMINO_DIST_FROM_TAIL,
                     int print_acids, int files, std::string& cl) {
    const RunSettings s =
        FrameSettings(begin, end, control_dist, std::move(protein), ch, output, traj, sframe, m,
                      option, check_lenghts_edges, min_lenght, max_lenght, uMIN_AMINO_DIST,
                      uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, print_acids, files);
    return ObrobJednaKlatke(allchain, s, f_traj, cl, StandardMessages());
}

int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                                   const std::string& cl, MessageSink& msg) {
    // control_dist is not used: a smoothed chain is never rejected for its
    // bridge length; nor print_acids: neighbour lists are printed for the
    // unsmoothed run only.
    if (ResidueSpanTooWide(allchain, s.files, msg)) {
        return -1;
    }
    const int num_smoothing = s.smoothing_number;
    int k = (num_smoothing >= 1 && num_smoothing <= 100) ? num_smoothing : 16;
    std::string newcl = "OwsiANKA";  // equals no classification
    LoopAnalysis a;
    std::vector<ChainAtom> allchainCopy;
    while (newcl != cl) {
        if (k == 1) {
            return 0;
        }
        allchainCopy = allchain;
        SmoothChain(allchainCopy, k);
        a = LoopAnalysis{};
        if (AnalyseLoop(allchainCopy, s, 0, a, msg) < 0) {
            return -1;
        }
        newcl = a.cl;
        k = k / 2;
    }

    const LoopMeasures n{MeshArea(a.VP, a.VT), Length(a.VP, static_cast<int>(a.N), msg), 0.0};
    const TokenTarget t{true, 0, &std::cout};
    switch (s.output) {
    case 0:
        std::cout << "SMOOTH_";
        PieceA(std::cout, s.protein, s.begin, s.end);
        FullLineTail(std::cout, false, t, a, n);
        break;
    case 1:
        std::cout << "N SMOOTH_";
        PieceA(std::cout, s.protein, s.begin, s.end);
        FullLineTail(std::cout, false, t, a, n);
        break;
    case 3:
        FullLineTail(std::cout, false, t, a, n);
        break;
    default:
        break;
    }
    if (s.traj == 0) {
        EmptyLine();
    }
    // The matching attempt's files are written whatever the level: at 0 or
    // below the level-1 files. The stem inside the files stays the plain one.
    // The smoothed run is the last step of a run, so a file of it that cannot
    // be written fails the run, after its report and its other files.
    if (WriteLoopFiles(allchainCopy, a, s.protein, s.ch, s.files, "_smooth", msg) < 0) {
        return -1;
    }
    return 2 * k;
}

int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing) {
    RunSettings s =
        FrameSettings(begin, end, control_dist, std::move(protein), ch, output, traj, sframe, m,
                      option, check_lenghts_edges, min_lenght, max_lenght, uMIN_AMINO_DIST,
                      uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, print_acids, files);
    s.smoothing_number = num_smoothing;
    return CalculateSmoothChainAndSurface(allchain, s, cl, StandardMessages());
}
