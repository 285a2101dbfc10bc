// Tests of the two linking-number notebooks.
#include "GLN.h"
#include "crossing_fixture.h"
#include "gln_fixtures.h"
#include "mathematica_check.h"
#include "pictures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Writer = void (*)(std::vector<PointR3>, const std::vector<Triangle>&,
                        const std::vector<ChainAtom>&, std::ostream&, int, int, int, int,
                        const std::vector<Intersection>&, const std::vector<SelfIntersection>&);

// A surface over the loop of the threaded chain: the polygon ac[2] .. ac[6]
// with a centre vertex; one coordinate too large to be snapped but small
// enough to need an exponent, crossings kept and pruned.
struct Scene {
    std::vector<ChainAtom> ac = ThreadedChain();
    std::vector<PointR3> vp{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0}, {1, 1, 1.5e-05}};
    std::vector<Triangle> vt{{0, 1, 5}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 0, 5}};
    std::vector<Intersection> vi{Crossing(0, 1, -1, 0), Crossing(2, 7, 1, 2), Crossing(1, 8, 1, 0)};
    int endbr = 4;
};

std::string Write(Writer w, const Scene& s, int n1, int n2) {
    std::ostringstream out;
    w(s.vp, s.vt, s.ac, out, 5, s.endbr, n1, n2, s.vi, {});
    return out.str();
}

// The colour text of every "gl" n record, in segment order.
std::vector<std::string> SegmentColours(const std::string& text) {
    std::vector<std::string> colours;
    for (const std::string& line : TextLines(text)) {
        if (line.rfind("gl", 0) == 0 && line.size() > 2 && line[2] >= '0' && line[2] <= '9') {
            const std::size_t from = line.find("RGBColor[") + 9;
            colours.push_back(line.substr(from, line.find(']', from) - from));
        }
    }
    return colours;
}

// Every record but the colours of the chain segments.
std::string WithoutSegmentColours(const std::string& text) {
    std::string out;
    for (const std::string& line : TextLines(text)) {
        std::string l = line;
        if (l.rfind("gl", 0) == 0 && l.size() > 2 && l[2] >= '0' && l[2] <= '9') {
            const std::size_t from = l.find("RGBColor[") + 9;
            l.erase(from, l.find(']', from) - from);
        }
        out += l + "\n";
    }
    return out;
}

// Both notebook writers, in the form that computes its values afresh.
const Writer kNotebooks[] = {&PrintTrianglesMath_GLN1, &PrintTrianglesMath_GLNt};

TEST(PrintTrianglesMathGLN, SceneEqualsTheSurfaceFileBesidesTheChainColours) {
    const Scene s;
    std::ostringstream surface;
    PrintTrianglesMath(s.vp, s.vt, s.ac, surface, 5, s.endbr, s.vi, {});
    for (Writer w : kNotebooks) {
        const std::string text = Write(w, s, THREADED_N1, THREADED_N2);
        EXPECT_TRUE(MathematicaProblems(text).empty()) << JoinProblems(MathematicaProblems(text));
        EXPECT_EQ(WithoutSegmentColours(text), WithoutSegmentColours(surface.str()));
        EXPECT_NE(text.find("1.5*^-05"), std::string::npos);
        const std::vector<std::string> colours = SegmentColours(text);
        ASSERT_EQ(colours.size(), 8u);
        for (std::size_t n = 2; n < 6; ++n) {
            EXPECT_EQ(colours[n], "0.52,0.52,0.6");
        }
    }
}

// The notebooks colour each tail segment as the list beside them does, only
// unrounded.
TEST(PrintTrianglesMathGLN, ColoursAreThoseOfTheListsUnrounded) {
    const Scene s;
    const struct {
        Writer notebook;
        Writer list;
    } pairs[] = {{&PrintTrianglesMath_GLN1, &PrintTrianglesList_GLN1},
                 {&PrintTrianglesMath_GLNt, &PrintTrianglesList_GLNt}};
    for (const auto& p : pairs) {
        const std::vector<std::string> colours =
            SegmentColours(Write(p.notebook, s, THREADED_N1, THREADED_N2));
        const std::vector<std::string> lines =
            TextLines(Write(p.list, s, THREADED_N1, THREADED_N2));
        ASSERT_EQ(colours.size(), lines.size());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            SCOPED_TRACE(lines[n]);
            std::istringstream listed(lines[n].substr(lines[n].find("RGB ") + 4));
            std::istringstream drawn(colours[n]);
            double lr, lg, lb, dr, dg, db;
            char comma;
            listed >> lr >> lg >> lb;
            drawn >> dr >> comma >> dg >> comma >> db;
            EXPECT_NEAR(dr, lr, 0.0005);  // the lists round to 0.001
            EXPECT_NEAR(dg, lg, 0.0005);
            EXPECT_NEAR(db, lb, 0.0005);
        }
    }
}

TEST(PrintTrianglesMathGLN, DegenerateTailsAndLoops) {
    Scene s;
    // Both tails their bridge residue alone: every segment is a loop segment.
    for (Writer w : kNotebooks) {
        for (const std::string& c : SegmentColours(Write(w, s, 1, 1))) {
            EXPECT_EQ(c, "0.52,0.52,0.6");
        }
    }
    // A loop polyline of one residue (ac[3] alone, n1 = 3, n2 = 6): every
    // value is 0 and both notebooks draw the tails white.
    for (Writer w : kNotebooks) {
        const std::vector<std::string> colours = SegmentColours(Write(w, s, 3, 6));
        ASSERT_EQ(colours.size(), 8u);
        EXPECT_EQ(colours[0], "1,1,1");
        EXPECT_EQ(colours[2], "0.52,0.52,0.6");
        EXPECT_EQ(colours[7], "1,1,1");
    }
    // A flat chain gives the per-segment scale 0; its tails are white, not
    // 0/0.
    s.ac = PlanarChain();
    const std::string text = Write(&PrintTrianglesMath_GLN1, s, THREADED_N1, THREADED_N2);
    EXPECT_TRUE(MathematicaProblems(text).empty()) << JoinProblems(MathematicaProblems(text));
    EXPECT_EQ(SegmentColours(text)[0], "1,1,1");
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

}  // namespace
