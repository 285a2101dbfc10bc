// The report lines of an analysed loop: the full line in its pieces, the "R "
// line of all crossings, the short line, and the crossing token lists that
// they hold.
#include "report_line.h"

#include "intersections_zOrient_Varen130715.h"
#include "line_text.h"

#include <ostream>

namespace {

// Where the crossing token lists of a report go: out only (the smoothed
// run), or the stream choice of the trajectory run (traj not 0: table).
struct TokenTarget {
    bool outOnly;
    int traj;  // the run's trajectory setting: 0 out, else table
    std::ostream* out;
    std::ostream* table;
};

void Tokens(const TokenTarget& t, const std::vector<Intersection>& vi, int orient, int reducedAlso,
            const char* sp) {
    if (t.outOnly) {
        WriteIntersectionsSTDOUT(vi, orient, reducedAlso, sp, *t.out);
    } else {
        WriteIntersections(vi, orient, reducedAlso, t.traj, *t.table, sp, *t.out);
    }
}

// A full report line is, in order: the stem and the bridge residues, the
// crossing counts with the orientation flag, the token lists of all
// crossings, the counts of the kept ones, the token lists of the kept ones,
// then the classification and the measures. The pieces below write them.

// The stem and the two bridge residues. The stem's control bytes are escaped:
// the report is read line by line.
void StemAndBridgeResidues(std::ostream& o, const std::string& protein, int begin, int end) {
    o << LineText(protein) << " " << begin << " " << end << " XX ";
}

// The number of crossings of each tail and the orientation flag.
void CrossingCounts(std::ostream& o, const LoopAnalysis& a) {
    o << a.inters1 << " " << a.inters2 << " " << a.orient << " ";
}

// Every crossing of each tail, the pruned ones as plain tokens.
void AllCrossingTokens(const TokenTarget& t, const LoopAnalysis& a) {
    Tokens(t, a.vi1, a.orient, 1, "X");
    Tokens(t, a.vi2, a.orient, 1, "X");
}

// The number of kept crossings of each tail; on standard output also the
// orientation flag again.
void KeptCounts(std::ostream& o, const LoopAnalysis& a, bool inTable) {
    o << "XX " << a.inters1 - a.d1 << " " << a.inters2 - a.d2 << " ";
    if (!inTable) {
        o << a.orient << " ";
    }
}

// The kept crossings of each tail.
void KeptCrossingTokens(const TokenTarget& t, const LoopAnalysis& a) {
    Tokens(t, a.vi1, a.orient, 0, "X");
    Tokens(t, a.vi2, a.orient, 0, "X");
}

// The classification, then the surface's area and perimeter on standard
// output or the chain's radius of gyration in the table; ends the line.
void ClassificationAndMeasures(std::ostream& o, const LoopAnalysis& a, bool inTable,
                               const LoopMeasures& n) {
    o << "XX " << a.cl << " XX ";
    if (inTable) {
        o << n.Rg;
    } else {
        o << n.area << " " << n.perimeter;
    }
    o << std::endl;
}

// Everything of a full report line after the stem; o receives the pieces
// that are not token lists, inTable selects the trajectory-table variant.
void FullLineAfterStem(std::ostream& o, bool inTable, const TokenTarget& t, const LoopAnalysis& a,
                       const LoopMeasures& n) {
    CrossingCounts(o, a);
    AllCrossingTokens(t, a);
    KeptCounts(o, a, inTable);
    KeptCrossingTokens(t, a);
    ClassificationAndMeasures(o, a, inTable, n);
}

// The "R " line: a full line whose lists of all crossings mark the pruned
// ones, on out apart from its token lists. Tail 2's pairs were marked in
// reversed order, so 2 and 3 are exchanged to keep each span opening before
// the member written first.
void RLine(std::ostream& out, const std::string& protein, int begin, int end, const TokenTarget& t,
           const LoopAnalysis& a, const LoopMeasures& n) {
    out << "R ";
    StemAndBridgeResidues(out, protein, begin, end);
    CrossingCounts(out, a);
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
    KeptCounts(out, a, false);
    KeptCrossingTokens(t, a);
    ClassificationAndMeasures(out, a, false, n);
}

// The short line of forms 2 and 4.
void ShortLine(std::ostream& o, bool inTable, const TokenTarget& t, const LoopAnalysis& a) {
    o << a.inters1 - a.d1 << " " << a.inters2 - a.d2 << " ";
    Tokens(t, a.vi1, a.orient, 0, "|");
    Tokens(t, a.vi2, a.orient, 0, "|");
    if (inTable) {
        o << "| " << a.cl << std::endl;
    } else {
        o << "| \t" << a.cl << std::endl;
        o << std::endl;
    }
}

}  // namespace

void PrintFrameReport(const RunSettings& s, std::ostream& out, std::ostream& table,
                      const LoopAnalysis& a, const LoopMeasures& n) {
    const bool inTable = s.traj != 0;
    std::ostream& o = inTable ? table : out;
    const TokenTarget t{false, s.traj, &out, &table};
    switch (s.output) {
    case 0:
        StemAndBridgeResidues(out, s.protein, s.begin, s.end);
        FullLineAfterStem(o, inTable, t, a, n);
        break;
    case 1:
        out << "N ";
        StemAndBridgeResidues(out, s.protein, s.begin, s.end);
        FullLineAfterStem(o, inTable, t, a, n);
        RLine(out, s.protein, s.begin, s.end, t, a, n);
        break;
    case 3:
        FullLineAfterStem(o, inTable, t, a, n);
        break;
    case 2:
    case 4:
        ShortLine(o, inTable, t, a);
        break;
    default:
        break;
    }
    if (!inTable && s.output != 2 && s.output != 4) {
        out << std::endl;
    }
}

void PrintSmoothedReport(const RunSettings& s, std::ostream& out, const LoopAnalysis& a,
                         const LoopMeasures& n) {
    const TokenTarget t{true, 0, &out, &out};
    switch (s.output) {
    case 0:
        out << "SMOOTH_";
        StemAndBridgeResidues(out, s.protein, s.begin, s.end);
        FullLineAfterStem(out, false, t, a, n);
        break;
    case 1:
        out << "N SMOOTH_";
        StemAndBridgeResidues(out, s.protein, s.begin, s.end);
        FullLineAfterStem(out, false, t, a, n);
        break;
    case 3:
        FullLineAfterStem(out, false, t, a, n);
        break;
    default:
        break;
    }
    if (s.traj == 0) {
        out << std::endl;
    }
}
