// Writers of crossing token lists and of the residue neighbourhoods of crossings.
#include "intersections_zOrient_Varen130715.h"
#include "line_text.h"

#include <ostream>
#include <string>

namespace {

const char* const SPAN_OPEN = "<span class=\"reduced\"> ";
const char* const SPAN_CLOSE = "</span> ";

void WriteToken(std::ostream& out, const Intersection& e, int orient) {
    out << CrossingSign(e, orient) << e.B << " ";
}

// The token list shared by both writers; no line end.
void WriteTokenList(std::ostream& out, const std::vector<Intersection>& vi, int orient,
                    int reducedAlso, const std::string& sp) {
    out << sp << " ";
    for (const Intersection& e : vi) {
        if (e.reduced == 0) {
            WriteToken(out, e, orient);
            continue;
        }
        if (reducedAlso <= 0) {
            continue;
        }
        // Mode 2 marks pruned crossings: a pair's first member (2) opens a
        // span, its second member (3) closes it, any other mark gets both.
        if (reducedAlso == 2 && e.reduced != 3) {
            out << SPAN_OPEN << "[ ";
        }
        WriteToken(out, e, orient);
        if (reducedAlso == 2 && e.reduced != 2) {
            out << "] " << SPAN_CLOSE;
        }
    }
}

}  // namespace

int WriteIntersections(const std::vector<Intersection>& vi, int orient, int reducedAlso, int outf,
                       std::ostream& file, std::string sp, std::ostream& out) {
    WriteTokenList(outf != 0 ? file : out, vi, orient, reducedAlso, sp);
    return 0;
}

int WriteIntersectionsSTDOUT(const std::vector<Intersection>& vi, int orient, int reducedAlso,
                             std::string sp, std::ostream& out) {
    WriteTokenList(out, vi, orient, reducedAlso, sp);
    return 0;
}

int FindNeighAcids(const std::vector<ChainAtom>& allchain, std::vector<Intersection>& vi) {
    for (Intersection& e : vi) {
        for (const ChainAtom& a : allchain) {
            if (Dist(e.P, a.A) < NEIGHBOURHOOD) {
                e.acids.push_back(std::to_string(a.id) + a.ac);
            }
        }
    }
    return 0;
}

int WriteNeighbours(const std::vector<Intersection>& vi, std::ostream& out) {
    for (const Intersection& e : vi) {
        out << e.B << "(" << LineText(e.ac1) << "," << LineText(e.ac2) << "):  ";
        for (const std::string& s : e.acids) {
            out << LineText(s) << ", ";
        }
        out << std::endl;
    }
    out << "------" << std::endl;
    return 0;
}
