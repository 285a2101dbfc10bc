// The two linking-number lists: one line per chain segment with its colour
// and its per-segment or cumulative linking number.
#include "GLN.h"

namespace {

// The fillers around the residue number depend on the segment number only,
// so that the "id" columns line up for segments 0 .. 999.
void WriteLine(std::ostream& f, std::size_t i, int id, const ColourRGB& c, double gln) {
    const char* filler1 = i < 10 ? "   id " : (i < 100 ? "  id " : " id ");
    const char* filler2 = i < 10 ? "   " : (i < 100 ? "  " : " ");
    f << "odzera " << i << filler1 << id << filler2 << "RGB ";
    WriteDefaultNumber(f, c.r);
    f << " ";
    WriteDefaultNumber(f, c.g);
    f << " ";
    WriteDefaultNumber(f, c.b);
    f << " \tGLN ";
    WriteDefaultNumber(f, gln);
    f << "\n";
}

// A band colour to 0.001 per component (the constants 0 and 1 of the bands
// stay as they are); the loop grey is listed as it stands.
ColourRGB Listed(const GlnLayout& layout, std::size_t i, const ColourRGB& c) {
    if (GlnKindOf(layout, i) == GLN_LOOP_SEGMENT) {
        return c;
    }
    return {GlnRoundThousandth(c.r), GlnRoundThousandth(c.g), GlnRoundThousandth(c.b)};
}

}  // namespace

void PrintTrianglesList_GLN1(const std::vector<ChainAtom>& ac, const GlnValues& g,
                             std::ostream& file_to_write) {
    // The scale needs the extremes of both tails before the first line.
    const double M = GlnScaleOf(g.tails);
    for (std::size_t i = 0; i < g.layout.segments; ++i) {
        const ColourRGB c = GlnPerSegmentColourAt(g.tails, g.layout, M, i);
        WriteLine(file_to_write, i, ac[i].id, Listed(g.layout, i, c),
                  GlnTailValueAt(g.tails, g.layout, i));
    }
}

void PrintTrianglesList_GLNt(const std::vector<ChainAtom>& ac, const GlnValues& g,
                             std::ostream& file_to_write) {
    double running = 0.0;
    for (std::size_t i = 0; i < g.layout.segments; ++i) {
        const ColourRGB c = GlnCumulativeColourAt(g, i, running);
        WriteLine(file_to_write, i, ac[i].id, Listed(g.layout, i, c), running);
    }
}

// The forms with the parameter list that every linking-number writer shares.

void PrintTrianglesList_GLN1(std::vector<PointR3> /*vp*/, const std::vector<Triangle>& /*vt*/,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write,
                             int /*N*/, int /*endbr*/, int n1, int n2,
                             const std::vector<Intersection>& /*vi*/,
                             const std::vector<SelfIntersection>& /*vsi*/) {
    PrintTrianglesList_GLN1(ac, GlnValuesOf(ac, n1, n2), file_to_write);
}

void PrintTrianglesList_GLNt(std::vector<PointR3> /*vp*/, const std::vector<Triangle>& /*vt*/,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write,
                             int /*N*/, int /*endbr*/, int n1, int n2,
                             const std::vector<Intersection>& /*vi*/,
                             const std::vector<SelfIntersection>& /*vsi*/) {
    PrintTrianglesList_GLNt(ac, GlnValuesOf(ac, n1, n2), file_to_write);
}
