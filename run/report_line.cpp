// The report lines of an analysed loop: the full line in its pieces, the "R "
// line of all crossings, the short line, and the crossing token lists that
// they hold.
#include "report_line.h"

#include "intersections_zOrient_Varen130715.h"
#include "line_text.h"

#include <iostream>

namespace {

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

// The stem's control bytes are escaped: the report is read line by line.
void PieceA(std::ostream& o, const std::string& protein, int begin, int end) {
    o << LineText(protein) << " " << begin << " " << end << " XX ";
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

}  // namespace

void PrintFrameReport(const RunSettings& s, std::ostream& f_traj, const LoopAnalysis& a,
                      const LoopMeasures& n) {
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
}

void PrintSmoothedReport(const RunSettings& s, const LoopAnalysis& a, const LoopMeasures& n) {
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
}
