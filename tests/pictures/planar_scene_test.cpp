// Tests of the Mathematica planar scene: the golden scene of a hand-made
// surface, its structure as Mathematica reads it, and the faults it guards
// against.
#include "mathematica_check.h"
#include "pictures.h"
#include "planar_fixtures.h"

#include <gtest/gtest.h>

namespace {

std::string Scene(PlanarCase c) {
    std::ostringstream f;
    PrintTriangles_R2_ToFile(c.layout, c.vt, f, c.N, c.endbr, c.n1, c.n2, c.kept, c.vsi);
    return f.str();
}

// Golden text checked by hand against the format, among others: the loop
// edges at ramp positions k = 5 and 6 with interval 3, (1/3, 1, 0) and
// (0, 1, 0); vertex 4 written as 2.5*^-05,0 (its y of -3e-06 snapped); the
// three crossing heads Blue (with its blank), Green and Yellow; the labels at
// the centroids; the self-crossing pair of T3 from (0.5,-0.5) on edge 3-0 to
// the middle of edge 0-4, and the single one of T1 from a quarter along edge
// 4-1 to T1's centroid.
TEST(PrintTrianglesR2ToFile, GoldenSceneOfASmallSurface) {
    PlanarCase c = SmallSquare();
    std::ostringstream f;
    PrintTriangles_R2_ToFile(c.layout, c.vt, f, c.N, c.endbr, c.n1, c.n2, c.kept, c.vsi);
    const std::string golden = ReadDataFile("pictures/barycentric_small.m");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(f.str(), golden);
    EXPECT_TRUE(MathematicaProblems(f.str()).empty()) << JoinProblems(MathematicaProblems(f.str()));
    EXPECT_EQ(c.layout[4].y, 0.0);  // snapped in place
}

TEST(PrintTrianglesR2ToFile, NoLoopEdgesNoCrossings) {
    PlanarCase c = SmallSquare();
    c.endbr = 0;
    c.kept.clear();
    c.vsi.clear();
    const std::string s = Scene(c);
    EXPECT_EQ(s.find("l0="), std::string::npos);
    EXPECT_EQ(s.find("glab"), std::string::npos);
    EXPECT_NE(s.find("gm2=Graphics[{PointSize[0.05], Orange, Point[{1,0}]}];\n"),
              std::string::npos);
    const std::string show = "Show[gtr,gm, gm1, gm2, PlotRange->All]\n";
    ASSERT_GE(s.size(), show.size());
    EXPECT_EQ(s.substr(s.size() - show.size()), show);
    EXPECT_TRUE(MathematicaProblems(s).empty()) << JoinProblems(MathematicaProblems(s));
}

TEST(PrintTrianglesR2ToFile, RampIntervalZeroIsTakenAsOne) {
    // N + n1 + n2 = 3: the edges at k = 0 and 1 get (1, 0, 0) and (1, 1, 0).
    const std::string s = Scene(LoneTriangle());
    EXPECT_NE(s.find("gl0=Graphics[{Thickness[0.01], RGBColor[1,0,0], l0}];\n"), std::string::npos);
    EXPECT_NE(s.find("gl1=Graphics[{Thickness[0.01], RGBColor[1,1,0], l1}];\n"), std::string::npos);
    const std::string show = "Show[gtr,gl0,gl1,gm, gm1, gm2, PlotRange->All]\n";
    ASSERT_GE(s.size(), show.size());
    EXPECT_EQ(s.substr(s.size() - show.size()), show);
}

TEST(PrintTrianglesR2ToFile, LayoutNotCoveringTheSurfaceWritesNothing) {
    const std::vector<std::vector<PointR2>> layouts = {
        {},                                  // failed layout
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}},  // no interior vertex
    };
    for (const std::vector<PointR2>& layout : layouts) {
        SCOPED_TRACE(layout.size());
        PlanarCase c = SmallSquare();
        c.layout = layout;
        EXPECT_EQ(Scene(c), "");
    }
    PlanarCase badSelf = SmallSquare();
    badSelf.vsi = {{9, 0, 0.5}};
    EXPECT_EQ(Scene(badSelf), "");
    badSelf.vsi = {{1, 3, 0.5}};
    EXPECT_EQ(Scene(badSelf), "");
}

TEST(PrintTrianglesR2ToFile, RealSceneReadsAsMathematica) {
    const PlanarCase real = RealSurface("2ptc_I.txt", 30, 51);
    const std::string s = Scene(real);
    EXPECT_TRUE(MathematicaProblems(s).empty()) << JoinProblems(MathematicaProblems(s));
    EXPECT_NE(s.find("glab0=Graphics[Text[21,{"), std::string::npos);
}

}  // namespace
