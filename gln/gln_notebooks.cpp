// The two linking-number notebooks: the Mathematica surface scene with the
// chain coloured by linking number instead of along a rainbow.
#include "GLN.h"
#include "pictures.h"

#include <utility>

void PrintTrianglesMath_GLN1(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, int endbr,
                             const std::vector<Intersection>& vi, const GlnValues& g,
                             std::ostream& file_to_write) {
    // The scale needs the extremes of both tails before the first colour.
    const double M = GlnScaleOf(g.tails);
    std::vector<ColourRGB> colours;
    for (std::size_t i = 0; i < g.layout.segments; ++i) {
        colours.push_back(GlnPerSegmentColourAt(g.tails, g.layout, M, i));
    }
    WriteMathSurfaceScene(std::move(vp), vt, ac, file_to_write, endbr, vi, colours);
}

void PrintTrianglesMath_GLNt(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, int endbr,
                             const std::vector<Intersection>& vi, const GlnValues& g,
                             std::ostream& file_to_write) {
    double running = 0.0;
    std::vector<ColourRGB> colours;
    for (std::size_t i = 0; i < g.layout.segments; ++i) {
        colours.push_back(GlnCumulativeColourAt(g, i, running));
    }
    WriteMathSurfaceScene(std::move(vp), vt, ac, file_to_write, endbr, vi, colours);
}

// The forms with the parameter list that every linking-number writer shares.

void PrintTrianglesMath_GLN1(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write,
                             int /*N*/, int endbr, int n1, int n2,
                             const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& /*vsi*/) {
    PrintTrianglesMath_GLN1(std::move(vp), vt, ac, endbr, vi, GlnValuesOf(ac, n1, n2),
                            file_to_write);
}

void PrintTrianglesMath_GLNt(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                             const std::vector<ChainAtom>& ac, std::ostream& file_to_write,
                             int /*N*/, int endbr, int n1, int n2,
                             const std::vector<Intersection>& vi,
                             const std::vector<SelfIntersection>& /*vsi*/) {
    PrintTrianglesMath_GLNt(std::move(vp), vt, ac, endbr, vi, GlnValuesOf(ac, n1, n2),
                            file_to_write);
}
