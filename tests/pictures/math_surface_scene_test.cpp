// Tests of the three-dimensional Mathematica scene.
#include "crossing_fixture.h"
#include "mathematica_check.h"
#include "pictures.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Every atom gets the residue name ALA; only the id and the position vary.
ChainAtom Atom(int id, double x, double y, double z) {
    return ChainAtom{id, "ALA", PointR3{x, y, z}};
}

// Four residues, a square loop surface of two triangles with one vertex
// coordinate close to zero, crossing 0 kept and crossing 1 pruned.
struct SmallScene {
    // Residue positions match the surface vertices, but the chain lines keep -4e-06 and 1.5e-05,
    // written as -4*^-06 and 1.5*^-05.
    std::vector<ChainAtom> chain{Atom(1, 0, 0, 0), Atom(2, 1, -4e-06, 0), Atom(3, 1, 1, 0),
                                 Atom(4, 0, 1, 1.5e-05)};
    std::vector<PointR3> vp{{0, 0, 0}, {1, -4e-06, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Triangle> vt{{0, 1, 2}, {0, 2, 3}};
    // Crossing 0 sits on triangle 1 with label 57. Crossing 1, on triangle 0, has a nonzero last
    // argument and is the pruned one.
    std::vector<Intersection> vi{Crossing(1, 57, -1, 0), Crossing(0, 3, 1, 2)};
};

TEST(PrintTrianglesMath, WritesTheWholeScene) {
    SmallScene s;
    std::ostringstream out;
    // The argument 2 picks a vertex: the orange line and points go from vertex 0 (0,0,0) to vertex
    // 2 (1,1,0). Surface polygons are snapped, so vertex 1 appears as {1,0,0}. The kept crossing's
    // triangle is green, with label 57 at its centroid ((0+1+0)/3, (0+1+1)/3, 0) = (0.333333,
    // 0.666667, 0); the pruned one is light grey with no label.
    PrintTrianglesMath(s.vp, s.vt, s.chain, out, 4, 2, s.vi, {});
    EXPECT_EQ(out.str(),
              "l0=Line[{{0,0,0},{1,-4*^-06,0}}];\n"
              "gl0=Graphics3D[{Thickness[0.008], RGBColor[1,0,0], l0}];\n"
              "l1=Line[{{1,-4*^-06,0},{1,1,0}}];\n"
              "gl1=Graphics3D[{Thickness[0.008], RGBColor[1,1,0], l1}];\n"
              "l2=Line[{{1,1,0},{0,1,1.5*^-05}}];\n"
              "gl2=Graphics3D[{Thickness[0.008], RGBColor[0,1,0], l2}];\n"
              "lm=Line[{{0,0,0},{1,1,0}}];\n"
              "gm=Graphics3D[{Thickness[0.015], Orange, lm}];\n"
              "gm1=Graphics3D[{PointSize[0.04], Orange, Point[{0,0,0}]}];\n"
              "gm2=Graphics3D[{PointSize[0.04], Orange, Point[{1,1,0}]}];\n"
              "gtr=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}], RGBColor[.6, .6, "
              ".6],Polygon[{{{0,0,0},{1,0,0},{1,1,0}},{{0,0,0},{1,1,0},{0,1,0}}}]}];\n"
              "gtr1=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],RGBColor[.9, .9, .9], "
              "Polygon[{{0,0,0},{1,0,0},{1,1,0}}]}];\n"
              "gtr0=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Green,Polygon[{{0,0,0},"
              "{1,1,0},{0,1,0}}]}];\n"
              "glab0=Graphics3D[Text[57,{0.333333,0.666667,0}]];\n"
              "Show[gtr,gl0,gl1,gl2,gm, gm1, gm2, gtr1,gtr0,glab0,PlotRange->All]\n");
    EXPECT_TRUE(MathematicaProblems(out.str()).empty())
        << JoinProblems(MathematicaProblems(out.str()));
    // The caller's vertices keep their unsnapped values.
    EXPECT_EQ(s.vp[1].y, -4e-06);
}

TEST(PrintTrianglesMath, ColoursTheChainAlongARainbow) {
    // Ten residues give nine segments, l0 to l8.
    std::vector<ChainAtom> chain;
    for (int i = 0; i < 10; ++i) {
        chain.push_back(Atom(i + 1, i, 0, 0));
    }
    std::vector<PointR3> vp{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    std::ostringstream out;
    PrintTrianglesMath(vp, {{0, 1, 2}}, chain, out, 3, 2, {}, {});
    // Each segment steps one channel by 0.5 along red, yellow, green and cyan towards blue, so
    // segment 8 repeats segment 7's (0, 0.5, 1).
    const char* expected[] = {"1,0,0",   "1,0.5,0", "1,1,0",   "0.5,1,0", "0,1,0",
                              "0,1,0.5", "0,1,1",   "0,0.5,1", "0,0.5,1"};
    const std::string text = out.str();
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        const std::string record = "gl" + std::to_string(n) +
                                   "=Graphics3D[{Thickness[0.008], RGBColor[" + expected[n] +
                                   "], l" + std::to_string(n) + "}];\n";
        EXPECT_NE(text.find(record), std::string::npos);
    }
    // With no crossings the Show list stops after gm2, and the one triangle still gets the grey
    // surface polygon.
    EXPECT_NE(
        text.find("gm2=Graphics3D[{PointSize[0.04], Orange, Point[{1,1,0}]}];\n"
                  "gtr=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}], RGBColor[.6, .6, "
                  ".6],Polygon[{{{0,0,0},{1,0,0},{1,1,0}}}]}];\n"
                  "Show[gtr,gl0,gl1,gl2,gl3,gl4,gl5,gl6,gl7,gl8,gm, gm1, gm2, PlotRange->All]\n"),
        std::string::npos);
}

// Short chains make the band width 0; their segments still get colours and
// the file is complete.
TEST(PrintTrianglesMath, ShortChainsAndEmptySurfacesStayComplete) {
    for (int residues = 0; residues <= 3; ++residues) {
        SCOPED_TRACE(residues);
        std::vector<ChainAtom> chain;
        for (int i = 0; i < residues; ++i) {
            chain.push_back(Atom(i, i, i, 0));
        }
        std::ostringstream out;
        // Two vertices and no triangles give an empty grey polygon list, checked for every chain
        // length from 0 to 3.
        PrintTrianglesMath({{0, 0, 0}, {1, 0, 0}}, {}, chain, out, 2, 1, {}, {});
        const std::string text = out.str();
        EXPECT_TRUE(MathematicaProblems(text).empty()) << JoinProblems(MathematicaProblems(text));
        EXPECT_NE(text.find("RGBColor[.6, .6, .6],Polygon[{}]}];\n"), std::string::npos);
        if (residues == 3) {
            // Band width 1: segment 0 red, segment 1 yellow.
            EXPECT_NE(text.find("RGBColor[1,0,0], l0"), std::string::npos);
            EXPECT_NE(text.find("RGBColor[1,1,0], l1"), std::string::npos);
        }
    }
}

TEST(WriteMathSurfaceScene, UsesTheGivenSegmentColours) {
    SmallScene s;
    std::ostringstream scene;
    WriteMathSurfaceScene(s.vp, s.vt, s.chain, scene, 2, s.vi,
                          {{0.52, 0.52, 0.6}, {0.25, 0, 0}, {1, 1, 1}});
    std::ostringstream rainbow;
    // The same scene written by PrintTrianglesMath is the reference; only the three segment
    // colours may differ.
    PrintTrianglesMath(s.vp, s.vt, s.chain, rainbow, 4, 2, s.vi, {});
    std::string expected = rainbow.str();
    // Each replacement takes the first match, which must exist: if find returned npos, replace
    // would throw.
    const auto swap = [&expected](const std::string& from, const std::string& to) {
        expected.replace(expected.find(from), from.size(), to);
    };
    // The given colours are written in default stream form, so 0.52 stays 0.52.
    swap("RGBColor[1,0,0], l0", "RGBColor[0.52,0.52,0.6], l0");
    swap("RGBColor[1,1,0], l1", "RGBColor[0.25,0,0], l1");
    swap("RGBColor[0,1,0], l2", "RGBColor[1,1,1], l2");
    EXPECT_EQ(scene.str(), expected);
}

TEST(PrintTrianglesMath, KeptCrossingHeadsFollowTheDirection) {
    SmallScene s;
    // Direction 1 colours the kept triangle blue and direction 0 colours it yellow, while -1 gives
    // green as in SmallScene.
    s.vi = {Crossing(0, 7, 1, 0), Crossing(1, 8, 0, 0), Crossing(0, 9, -1, 3)};
    std::ostringstream out;
    PrintTrianglesMath(s.vp, s.vt, s.chain, out, 4, 2, s.vi, {});
    const std::string text = out.str();
    const auto at = [&text](const std::string& piece) { return text.find(piece); };
    EXPECT_NE(at("gtr0=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Blue, Polygon["),
              std::string::npos);
    EXPECT_NE(at("gtr1=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Yellow,Polygon["),
              std::string::npos);
    // Crossing 2, whose last argument is nonzero like SmallScene's pruned crossing, is written
    // before the kept ones and shown without a label.
    EXPECT_LT(at("gtr2="), at("gtr0="));
    EXPECT_NE(at("gm2, gtr2,gtr0,glab0,gtr1,glab1,PlotRange->All]\n"), std::string::npos);
}

}  // namespace
