// The linking-number writers fed with values computed once give, byte for
// byte, the files of the forms that compute their values afresh (the
// cumulative writers of those forms compute each segment as they go).
#include "GLN.h"
#include "gln_fixtures.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One input chain with its two tail sizes, labelled so a failing comparison names the chain it
// came from.
struct SharedCase {
    const char* name;
    RealStructure s;
};

// Real chains with long and short tails, the threaded chain, a flat one, and
// tail sizes that leave no tail or no loop.
std::vector<SharedCase> SharedCases() {
    // The last two cases reach the edges of the layout: tails of 1 and 1 leave no tail segment,
    // and tails of 3 and 6 leave a loop polyline of a single residue.
    std::vector<SharedCase> cases = {
        {"4zxb_E 8-26, a tail of 775", ReadRealStructure("4zxb_E.txt", 8, 26)},
        {"1v2k_T 22-157", ReadRealStructure("1v2k_T.txt", 22, 157)},
        {"2ptc_I 30-51", ReadRealStructure("2ptc_I.txt", 30, 51)},
        {"threaded", {ThreadedChain(), THREADED_N1, THREADED_N2}},
        {"flat", {PlanarChain(), THREADED_N1, THREADED_N2}},
        {"no tails", {ThreadedChain(), 1, 1}},
        {"one-residue loop", {ThreadedChain(), 3, 6}},
    };
    return cases;
}

TEST(SharedGlnValues, WritersGiveTheBytesOfTheirFreshForms) {
    // A fan of three triangles around vertex 3; the 1.5e-05 coordinate is small enough to need an
    // exponent, so the number formatting is compared too.
    const std::vector<PointR3> vp = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1.5e-05, 0.5, 0.5}};
    const std::vector<Triangle> vt = {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    for (const SharedCase& c : SharedCases()) {
        SCOPED_TRACE(c.name);
        const RealStructure& r = c.s;
        ASSERT_FALSE(r.ac.empty());
        // Computed once per case and handed to every shared writer below, while each fresh writer
        // recomputes the values from r.ac, r.n1 and r.n2.
        const GlnValues g = GlnValuesOf(r.ac, r.n1, r.n2);
        using Writer =
            void (*)(std::vector<PointR3>, const std::vector<Triangle>&,
                     const std::vector<ChainAtom>&, std::ostream&, int, int, int, int,
                     const std::vector<Intersection>&, const std::vector<SelfIntersection>&);
        using Shared = void (*)(const std::vector<PointR3>&, const std::vector<Triangle>&,
                                const RealStructure&, const GlnValues&, std::ostream&);
        // Each pair holds a fresh writer and a captureless lambda that adapts the shared writer to
        // one signature, so the loop can call both forms alike.
        const struct {
            Writer fresh;
            Shared shared;
        } writers[] = {
            {&PrintTrianglesMath_GLN1,
             [](const std::vector<PointR3>& p, const std::vector<Triangle>& t,
                const RealStructure& x, const GlnValues& v,
                std::ostream& f) { PrintTrianglesMath_GLN1(p, t, x.ac, 2, {}, v, f); }},
            {&PrintTrianglesMath_GLNt,
             [](const std::vector<PointR3>& p, const std::vector<Triangle>& t,
                const RealStructure& x, const GlnValues& v,
                std::ostream& f) { PrintTrianglesMath_GLNt(p, t, x.ac, 2, {}, v, f); }},
            {&PrintTrianglesList_GLN1,
             [](const std::vector<PointR3>&, const std::vector<Triangle>&, const RealStructure& x,
                const GlnValues& v, std::ostream& f) { PrintTrianglesList_GLN1(x.ac, v, f); }},
            {&PrintTrianglesList_GLNt,
             [](const std::vector<PointR3>&, const std::vector<Triangle>&, const RealStructure& x,
                const GlnValues& v, std::ostream& f) { PrintTrianglesList_GLNt(x.ac, v, f); }}};
        for (const auto& w : writers) {
            std::ostringstream fresh;
            std::ostringstream shared;
            w.fresh(vp, vt, r.ac, fresh, 3, 2, r.n1, r.n2, {}, {});
            w.shared(vp, vt, r, g, shared);
            EXPECT_EQ(shared.str(), fresh.str());
            // Equal output would prove nothing if both writers printed nothing.
            EXPECT_FALSE(fresh.str().empty());
        }
        std::ostringstream fresh1, fresh2, shared1, shared2;
        // The Python matrix writer fills two streams, so each stream is compared with its fresh
        // counterpart separately.
        PrintGLNmatrixesPY(vp, vt, r.ac, fresh1, fresh2, 3, 2, r.n1, r.n2, {}, {});
        PrintGLNmatrixesPY(r.ac, g, shared1, shared2);
        EXPECT_EQ(shared1.str(), fresh1.str());
        EXPECT_EQ(shared2.str(), fresh2.str());
    }
}

}  // namespace
