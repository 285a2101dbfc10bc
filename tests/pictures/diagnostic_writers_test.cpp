// Tests of the diagnostic writers: the point and triangle dumps, the plain
// PDB chain and the Mathematica scene with tails and self-crossings.
#include "diagnostic_writers.h"
#include "mathematica_check.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first line of a text, without its line end.
std::string FirstLine(const std::string& text) {
    // When the text has no line end, find gives npos and substr keeps the whole text, so a
    // one-line output is compared as it is.
    return text.substr(0, text.find('\n'));
}

// Atoms are numbered 1, 2, ... in point order, each with an empty residue name; Chain({{9, 9, 9}})
// gives the single atom {1, "", (9, 9, 9)}.
std::vector<ChainAtom> Chain(const std::vector<PointR3>& points) {
    std::vector<ChainAtom> chain;
    for (std::size_t i = 0; i < points.size(); ++i) {
        chain.push_back({static_cast<int>(i) + 1, "", points[i]});
    }
    return chain;
}

// The "PUNKTY: " header has its own line, and each point after it is followed by ", ", so an empty
// list still writes the header and an empty second line; 1e-05 keeps the stream's default exponent
// form.
TEST(PrintPoints, OneLineInTheDefaultFormat) {
    std::ostringstream msg;
    PrintPoints({{0, 1.5, -2}, {1e-05, 3, 4}}, msg);
    EXPECT_EQ(msg.str(), "PUNKTY: \n(0,1.5,-2), (1e-05,3,4), \n");
    std::ostringstream msg2;
    PrintPoints({}, msg2);
    EXPECT_EQ(msg2.str(), "PUNKTY: \n\n");
}

TEST(PrintTriangles2, VertexIndices) {
    std::ostringstream msg;
    // The empty point list shows that only the index triples are written, one per line, without
    // looking up any vertex.
    PrintTriangles2({}, {{0, 1, 2}, {2, 1, 3}}, msg);
    EXPECT_EQ(msg.str(), "(0, 1, 2)\n(2, 1, 3)\n");
}

// The x of 1.5e-05 is written as 1.5*^-05, Mathematica's exponent form, not as 0.
const std::vector<PointR3> kTriangle = {{0, 0, 0}, {1.5e-05, 1, 0}, {0, 1, -2.5}};

// With N = 3 the boundary line runs through vertices 0, 1 and 2 and back to 0. Each triangle
// becomes one polygon of its three points in index order, so {2, 0, 1} starts at (0, 1, -2.5).
TEST(PrintTriangles, SceneToStreamAndStandardOutput) {
    const std::string want = "l=Line[{{0,0,0},{1.5*^-05,1,0},{0,1,-2.5},{0,0,0}}];\n"
                             "g1=Graphics3D[{Thickness[0.02], Pink, l}];\n"
                             "g2=Graphics3D[Polygon[{{{0,0,0},{1.5*^-05,1,0},{0,1,-2.5}},"
                             "{{0,1,-2.5},{0,0,0},{1.5*^-05,1,0}}}]];\n"
                             "Show[g1,g2,PlotRange->All]\n";
    const std::vector<Triangle> vt = {{0, 1, 2}, {2, 0, 1}};
    std::ostringstream file;
    PrintTrianglesToFile(kTriangle, vt, file, 3);
    EXPECT_EQ(file.str(), want);
    // MathematicaProblems lists what it finds wrong in the text; an empty list means the scene
    // passed the check.
    EXPECT_EQ(MathematicaProblems(file.str()), std::vector<std::string>{});
    std::ostringstream msg;
    // PrintTriangles takes N before the stream and must give the same text as the file writer.
    PrintTriangles(kTriangle, vt, 3, msg);
    EXPECT_EQ(msg.str(), want);
}

// Together the cases show that the boundary line lists vertices 0 to N - 1, cut at the vertex
// count, and closes back to vertex 0. N of 0 or below gives vertex 0 alone, N = 1 gives it twice,
// and no vertices give an empty list.
TEST(PrintTriangles, BoundaryLineForOddN) {
    struct Case {
        const char* name;
        std::vector<PointR3> vp;
        int N;
        const char* line;
    };
    const Case cases[] = {
        {"one vertex, closed by itself", kTriangle, 1, "l=Line[{{0,0,0},{0,0,0}}];"},
        {"no boundary: vertex 0 alone", kTriangle, 0, "l=Line[{{0,0,0}}];"},
        {"N beyond the vertices", kTriangle, 7,
         "l=Line[{{0,0,0},{1.5*^-05,1,0},{0,1,-2.5},{0,0,0}}];"},
        {"negative N", kTriangle, -2, "l=Line[{{0,0,0}}];"},
        {"no vertices", {}, 3, "l=Line[{}];"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream file;
        PrintTrianglesToFile(c.vp, {}, file, c.N);
        // Only the boundary line is compared, and with no triangles the whole text must still pass
        // the Mathematica check.
        EXPECT_EQ(FirstLine(file.str()), c.line);
        EXPECT_EQ(MathematicaProblems(file.str()), std::vector<std::string>{});
    }
}

TEST(PrintChainToPDB, FixedColumns) {
    // The PDB writer takes a C FILE*, so its output goes to a temporary file that is read back.
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The residue number fills both the serial and the residue columns. The names CYS and "" both
    // come out as XXX, with atom CA in chain A.
    PrintChainToPDB({{7, "CYS", {1.5, 2.5, 3.5}}, {12, "", {-12.25, 0, 100.5}}}, f);
    // Reading must start from the beginning, since writing leaves the position at the end of the
    // file.
    std::rewind(f);
    std::string text;
    char buf[256];
    // fgets keeps each line end, so the joined text can match the expected lines exactly.
    while (std::fgets(buf, sizeof buf, f) != nullptr) {
        text += buf;
    }
    std::fclose(f);
    // Coordinates of at least 5 characters run into each other.
    EXPECT_EQ(text, "ATOM      7  CA  XXX A   7    1.5002.5003.500  1.00  1.00 C\n"
                    "ATOM     12  CA  XXX A  12    -12.2500.000100.500  1.00  1.00 C\n");
    PrintChainToPDB({{1, "", {}}}, nullptr);  // nothing to write to
}

// Eight boundary points; vertex 2's z and vertex 5's y are snapped to 0.
std::vector<PointR3> Octagon() {
    // Vertices are (j, 1, 0) for j = 0..7 before the two small offsets are set.
    std::vector<PointR3> vp;
    for (int j = 0; j < 8; ++j) {
        vp.push_back({static_cast<double>(j), 1, 0});
    }
    vp[2].z = 3e-06;
    // This replaces vertex 5's y of 1, so after snapping the vertex is written as (5, 0, 0).
    vp[5].y = -7e-06;
    return vp;
}

TEST(PrintTrianglesWithTailsToFile, SurfaceOnly) {
    // Tails of one residue (their bridge residue) are not drawn.
    std::ostringstream file;
    // With N = 8 the boundary is split into four arcs that share their end vertices: 0-1, 1-3,
    // 3-5, and 5-7 back to 0. Each arc has its own colour.
    PrintTrianglesWithTailsToFile(Octagon(), {{0, 1, 2}}, Chain({{9, 9, 9}}), Chain({{8, 8, 8}}),
                                  file, 8, {});
    EXPECT_EQ(file.str(), "l1=Line[{{0,1,0},{1,1,0}}];\n"
                          "l2=Line[{{1,1,0},{2,1,0},{3,1,0}}];\n"
                          "l3=Line[{{3,1,0},{4,1,0},{5,0,0}}];\n"
                          "l4=Line[{{5,0,0},{6,1,0},{7,1,0},{0,1,0}}];\n"
                          "gc1=Graphics3D[{Thickness[0.02], RGBColor[.45,.15,1], l1}];\n"
                          "gc2=Graphics3D[{Thickness[0.02], RGBColor[.55,.05,.85], l2}];\n"
                          "gc3=Graphics3D[{Thickness[0.02], RGBColor[.75,0,.65], l3}];\n"
                          "gc4=Graphics3D[{Thickness[0.02], RGBColor[1,.1,.5], l4}];\n"
                          "gtr=Graphics3D[Polygon[{{{0,1,0},{1,1,0},{2,1,0}}}]];\n"
                          "Show[gc1,gc2,gc3,gc4,gtr,PlotRange->All]\n");
    EXPECT_EQ(MathematicaProblems(file.str()), std::vector<std::string>{});
}

// A square 0..3 of side 2 around vertex 4.
const std::vector<PointR3> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}};
// Triangle i joins boundary vertices i and i + 1 (mod 4) to the centre vertex 4. The self-crossing
// points in TailsAndSelfCrossings are traced from this order.
const std::vector<Triangle> kSquareFan = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};

// With N = 4 the arcs are vertex 0 alone, 0-1, 1-2, and 2-3 back to 0.
const char* const kSquareHead = "l1=Line[{{0,0,0}}];\n"
                                "l2=Line[{{0,0,0},{2,0,0}}];\n"
                                "l3=Line[{{2,0,0},{2,2,0}}];\n"
                                "l4=Line[{{2,2,0},{0,2,0},{0,0,0}}];\n"
                                "gc1=Graphics3D[{Thickness[0.02], RGBColor[.45,.15,1], l1}];\n"
                                "gc2=Graphics3D[{Thickness[0.02], RGBColor[.55,.05,.85], l2}];\n"
                                "gc3=Graphics3D[{Thickness[0.02], RGBColor[.75,0,.65], l3}];\n"
                                "gc4=Graphics3D[{Thickness[0.02], RGBColor[1,.1,.5], l4}];\n"
                                "gtr=Graphics3D[Polygon[{{{0,0,0},{2,0,0},{1,1,0}},"
                                "{{2,0,0},{2,2,0},{1,1,0}},{{2,2,0},{0,2,0},{1,1,0}},"
                                "{{0,2,0},{0,0,0},{1,1,0}}}]];\n";

// Each tail of two or more residues becomes a point list joined by linear interpolation and
// plotted over t from 1 to its point count, the first in SunsetColors and the second in
// BlueGreenYellow; 1.5e-06 stays unsnapped. Neither gt line ends with a line end, so whatever
// follows continues on the same line.
const char* const kSquareTails =
    "ls1={{1,1,-1},{1,1,1.5*^-06}};\n"
    "{f, g, h} = Map[Interpolation[#, InterpolationOrder -> 1] &, Transpose[ls1]];\n"
    "gt1=ParametricPlot3D[{f[t], g[t], h[t]}, {t, 1, 2}, PlotStyle -> {Thickness[0.008]}, "
    "ColorFunction -> \"SunsetColors\"];"
    "ls2={{0.5,0.5,1},{0.5,0.5,-1},{0.5,0.6,-2}};\n"
    "{f, g, h} = Map[Interpolation[#, InterpolationOrder -> 1] &, Transpose[ls2]];\n"
    "gt2=ParametricPlot3D[{f[t], g[t], h[t]}, {t, 1, 3}, PlotStyle -> {Thickness[0.008]}, "
    "ColorFunction -> \"BlueGreenYellow\"];";

// Edge k of a triangle runs from its k-th vertex to its (k + 1) mod 3-th vertex, and t moves along
// it. Triangle 1 is (1, 2, 4): edge 0 at 0.5 goes from (2, 0, 0) to (2, 2, 0), giving (2, 1, 0),
// and edge 2 at 0.5 goes from (1, 1, 0) to (2, 0, 0), giving (1.5, 0.5, 0). Triangle 3 is (3, 0,
// 4): edge 2 at 0.25 goes from (1, 1, 0) to (0, 2, 0), giving (0.75, 1.25, 0), which is joined to
// the centroid (1/3, 1, 0).
TEST(PrintTrianglesWithTailsToFile, TailsAndSelfCrossings) {
    // Tail positions are written unsnapped. Triangle 1 has two records (one
    // segment between them), triangle 3 one (a segment to its centroid); the
    // records naming triangle 9 or edge 5 are not drawn.
    const std::vector<SelfIntersection> vsi = {
        {1, 0, 0.5}, {3, 2, 0.25}, {9, 0, 0.0}, {1, 2, 0.5}, {3, 5, 0.1}};
    std::ostringstream file;
    PrintTrianglesWithTailsToFile(kSquare, kSquareFan, Chain({{1, 1, -1}, {1, 1, 1.5e-06}}),
                                  Chain({{0.5, 0.5, 1}, {0.5, 0.5, -1}, {0.5, 0.6, -2}}), file, 4,
                                  vsi);
    EXPECT_EQ(file.str(), std::string(kSquareHead) + kSquareTails +
                              "lsi1=Line[{{2,1,0},{1.5,0.5,0}}];\n"
                              "gsi1=Graphics3D[{Thickness[0.005], RGBColor[.9,.9,.0], lsi1}];\n"
                              "lsi3=Line[{{0.75,1.25,0},{0.333333,1,0}}];\n"
                              "gsi3=Graphics3D[{Thickness[0.005], RGBColor[.9,.9,.0], lsi3}];\n"
                              "Show[gc1,gc2,gc3,gc4,gtr,gt1,gt2,gsi1,gsi3,PlotRange->All]\n");
    EXPECT_EQ(MathematicaProblems(file.str()), std::vector<std::string>{});
}

TEST(PrintTrianglesWithTailsToFile, ShowFollowsTheLastTailOnItsLine) {
    // Without self-crossings the Show line continues the gt2 line.
    std::ostringstream file;
    PrintTrianglesWithTailsToFile(kSquare, kSquareFan, Chain({{1, 1, -1}, {1, 1, 1.5e-06}}),
                                  Chain({{0.5, 0.5, 1}, {0.5, 0.5, -1}, {0.5, 0.6, -2}}), file, 4,
                                  {});
    // Because kSquareTails ends without a line end, Show is appended straight after gt2's
    // semicolon.
    EXPECT_EQ(file.str(), std::string(kSquareHead) + kSquareTails +
                              "Show[gc1,gc2,gc3,gc4,gtr,gt1,gt2,PlotRange->All]\n");
}

// In every case below four arcs are written, even with no triangles and no tails; an arc with
// nothing to show is an empty Line.
TEST(PrintTrianglesWithTailsToFile, ArcsOfASmallBoundary) {
    struct Case {
        const char* name;
        std::vector<PointR3> vp;
        int N;
        const char* arcs;
    };
    const std::vector<PointR3> three = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Case cases[] = {
        {"three vertices", three, 3,
         "l1=Line[{}];\nl2=Line[{{0,0,0}}];\nl3=Line[{{0,0,0},{1,0,0}}];\n"
         "l4=Line[{{1,0,0},{0,1,0},{0,0,0}}];\n"},
        {"N beyond the vertices", three, 10,
         "l1=Line[{}];\nl2=Line[{{0,0,0}}];\nl3=Line[{{0,0,0},{1,0,0}}];\n"
         "l4=Line[{{1,0,0},{0,1,0},{0,0,0}}];\n"},
        {"one vertex", three, 1,
         "l1=Line[{}];\nl2=Line[{}];\nl3=Line[{}];\nl4=Line[{{0,0,0},{0,0,0}}];\n"},
        {"no boundary", three, 0,
         "l1=Line[{}];\nl2=Line[{}];\nl3=Line[{}];\nl4=Line[{{0,0,0}}];\n"},
        {"no vertices", {}, 0, "l1=Line[{}];\nl2=Line[{}];\nl3=Line[{}];\nl4=Line[{}];\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream file;
        // There are no triangles, tails or self-crossings, so only the boundary arcs vary with N.
        PrintTrianglesWithTailsToFile(c.vp, {}, {}, {}, file, c.N, {});
        const std::string text = file.str();
        // Everything before gc1= is the arc definitions alone.
        EXPECT_EQ(text.substr(0, text.find("gc1=")), c.arcs);
        EXPECT_EQ(MathematicaProblems(text), std::vector<std::string>{});
    }
}

}  // namespace
