// Tests of the JSmol and VMD scripts; the VMD scripts are also run by tclsh
// against stand-ins of the VMD commands.
#include "crossing_fixture.h"
#include "diagnostic_writers.h"
#include "pictures.h"
#include "run_command.h"
#include "scratch_directory.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A square of two triangles with a vertex coordinate near zero (written as
// it is), the bridge from vertex 0 to vertex 2; crossings pruned at places 0
// and 2, kept at 1, 3 and 4 with every direction.
struct Square {
    std::vector<PointR3> vp{{0, 0, 0}, {1.5, -4e-06, 0}, {1, 1, 0}, {0, 1, 2}};
    // Both triangles share the edge from vertex 0 to vertex 2, which the expected texts draw as
    // the bridge.
    std::vector<Triangle> vt{{0, 1, 2}, {0, 2, 3}};
    // The first argument is the triangle a crossing is drawn on. The scripts draw the two with a
    // nonzero last argument (places 0 and 2) first, in gray, then the others in order, coloured by
    // the third argument: -1 green, +1 blue, 0 yellow in the JSmol and RWB scripts, ColorIDs 14,
    // 29 and 7 in the rainbow one.
    std::vector<Intersection> vi{Crossing(0, 3, 1, 2), Crossing(1, 57, -1, 0), Crossing(1, 4, 1, 1),
                                 Crossing(0, 60, 1, 0), Crossing(1, 61, 0, 0)};
};

// N is fixed at 4; with endbr 2 the expected texts draw the bridge from vp[0] to vp[2], the
// cylinder {0 0 0} {1 1 0}.
std::string Jsmol(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                  const std::vector<Intersection>& vi, int endbr = 2) {
    std::ostringstream out;
    PrintTrianglesJSMOL(vp, vt, 4, endbr, vi, out);
    return out.str();
}

// N 4 and endbr 2 as for Jsmol; idbeg..idend is the span of residue numbers that each get a tube
// and a VDW representation.
std::string Rainbow(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                    const std::vector<Intersection>& vi, int idbeg, int idend, char chain = 'A') {
    std::ostringstream out;
    PrintTrianglesTCL_Rainbow(vp, vt, 4, 2, idbeg, idend, vi, chain, out);
    return out.str();
}

// The lines of text that begin with prefix, in order.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // With a count of prefix.size(), a line shorter than the prefix compares unequal and never
        // matches; an empty prefix matches every line.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Runs a VMD script through tclsh with the VMD stand-ins; the result's output
// starts with "OK" when every command was accepted. The script is written as
// name.tcl into a directory of its own.
CommandResult SourceInStubs(const std::string& script, const std::string& name,
                            const std::string& chain = "") {
    const ScratchDirectory dir("viewer_scripts");
    const std::string path = dir.path() + "/" + name + ".tcl";
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before tclsh starts.
    std::ofstream(path) << script;
    // LOOPSURF_TEST_SUPPORT_DIR is joined to the neighbouring literals at compile time, so it must
    // expand to a string literal; the script path is quoted as one shell word.
    std::string command =
        "/usr/bin/tclsh " LOOPSURF_TEST_SUPPORT_DIR "/vmd_stubs.tcl " + ShellQuote(path);
    if (!chain.empty()) {
        command += " " + ShellQuote(chain);
    }
    return RunCommand(command);
}

// Expected order: each triangle as a polygon, the last one once more, one grey colour for all, the
// bridge cylinder and its end spheres (radii 0.23 and 0.46 for four vertices), then the crossings.
// The K of polygon_intK is the crossing's place in vi, so the pruned ones appear as 0 and 2 before
// 1, 3 and 4.
TEST(PrintTrianglesJSMOL, WritesTheWholeScript) {
    Square s;
    EXPECT_EQ(Jsmol(s.vp, s.vt, s.vi), "draw polygon0 [{0 0 0} {1.5 -4e-06 0} {1 1 0}]; \n"
                                       "draw polygon1 [{0 0 0} {1 1 0} {0 1 2}]; \n"
                                       "draw polygon2 [{0 0 0} {1 1 0} {0 1 2}]; \n"
                                       "color $polygon* [xDDDDDD];\n"
                                       "draw cylinder {0 0 0} {1 1 0} radius 0.23;\n"
                                       "draw color orange;\n"
                                       "isosurface i1 center {0 0 0} color orange sphere 0.46;\n"
                                       "isosurface i2 center {1 1 0} color orange sphere 0.46;\n"
                                       "draw polygon_int0 [{0 0 0} {1.5 -4e-06 0} {1 1 0}]; \n"
                                       "color $polygon_int0 gray; \n"
                                       "draw polygon_int2 [{0 0 0} {1 1 0} {0 1 2}]; \n"
                                       "color $polygon_int2 gray; \n"
                                       "draw polygon_int1 [{0 0 0} {1 1 0} {0 1 2}]; \n"
                                       "color $polygon_int1 green; \n"
                                       "draw polygon_int3 [{0 0 0} {1.5 -4e-06 0} {1 1 0}]; \n"
                                       "color $polygon_int3 blue; \n"
                                       "draw polygon_int4 [{0 0 0} {1 1 0} {0 1 2}]; \n"
                                       "color $polygon_int4 yellow; \n");
}

// Without crossings the script stops at the sphere on the bridge's second end.
TEST(PrintTrianglesJSMOL, EndsAfterTheBridgeWithoutCrossings) {
    Square s;
    const std::string text = Jsmol(s.vp, s.vt, {});
    const std::string last = "isosurface i2 center {1 1 0} color orange sphere 0.46;\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// An empty surface has no last triangle to repeat: no polygon line at all.
TEST(PrintTrianglesJSMOL, EmptySurfaceRepeatsNoTriangle) {
    Square s;
    const std::string text = Jsmol(s.vp, {}, {});
    // rfind with start 0 can match only at position 0, so this checks that the text begins with
    // the colour line and then the bridge.
    EXPECT_EQ(text.rfind("color $polygon* [xDDDDDD];\ndraw cylinder {0 0 0} {1 1 0}", 0), 0u);
    EXPECT_TRUE(LinesStarting(text, "draw polygon").empty());
}

// Bridge radii by the number of surface vertices, in all three scripts that
// use the table.
TEST(ViewerScripts, BridgeRadiiFollowTheVertexCount) {
    // srad is the sphere radius at each bridge end, crad the cylinder radius, both as they are
    // written.
    struct Case {
        std::size_t vertices;
        const char* srad;
        const char* crad;
    };
    // The steps come at 40, 75 and 100 vertices, each tried from both sides; in every case here
    // the cylinder radius is half the sphere radius.
    const Case cases[] = {{3, "0.46", "0.23"}, {39, "0.46", "0.23"}, {40, "0.6", "0.3"},
                          {74, "0.6", "0.3"},  {75, "0.8", "0.4"},   {99, "0.8", "0.4"},
                          {100, "1", "0.5"},   {500, "1", "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices);
        // All vertices sit at one point, so both bridge ends are {1 2 3}; only the size of vp
        // changes between cases, and the single triangle stays.
        std::vector<PointR3> vp(c.vertices, PointR3{1, 2, 3});
        const std::vector<Triangle> vt{{0, 1, 2}};
        const std::string srad = c.srad;
        const std::string crad = c.crad;
        const std::string jsmol = Jsmol(vp, vt, {});
        EXPECT_NE(jsmol.find("} radius " + crad + ";\n"), std::string::npos);
        EXPECT_NE(jsmol.find("isosurface i2 center {1 2 3} color orange sphere " + srad + ";\n"),
                  std::string::npos);
        std::ostringstream rgb;
        PrintTrianglesTCL_RGB(vp, vt, 4, 2, {}, 'A', rgb);
        std::ostringstream rainbow;
        PrintTrianglesTCL_Rainbow(vp, vt, 4, 2, 1, 2, {}, 'A', rainbow);
        // The RGB and rainbow scripts draw the bridge as a filled cylinder and one sphere line per
        // end.
        for (const std::string& text : {rgb.str(), rainbow.str()}) {
            EXPECT_NE(text.find("} radius " + crad + " filled yes resolution 100\n"),
                      std::string::npos);
            // Both ends are at {1 2 3}, so the same sphere line appears twice.
            EXPECT_EQ(LinesStarting(text, "draw sphere {1 2 3} radius " + srad + " resolution 100")
                          .size(),
                      2u);
        }
    }
}

// ColorIDs 0 to 29 match RainbowRamp with interval 7: id 8 is band 1 with fraction 1/7, (1 - 1/7,
// 1, 0), and ids 28 and 29 lie past the four bands and repeat id 27. Id 30 is the surface colour,
// 31 the gray of the pruned crossings, 32 black.
TEST(PrintTrianglesTCL_Rainbow, WritesTheWholeScript) {
    Square s;
    const std::string table = "color change rgb 0 1 0 0\n"
                              "color change rgb 1 1 0.142857 0\n"
                              "color change rgb 2 1 0.285714 0\n"
                              "color change rgb 3 1 0.428571 0\n"
                              "color change rgb 4 1 0.571429 0\n"
                              "color change rgb 5 1 0.714286 0\n"
                              "color change rgb 6 1 0.857143 0\n"
                              "color change rgb 7 1 1 0\n"
                              "color change rgb 8 0.857143 1 0\n"
                              "color change rgb 9 0.714286 1 0\n"
                              "color change rgb 10 0.571429 1 0\n"
                              "color change rgb 11 0.428571 1 0\n"
                              "color change rgb 12 0.285714 1 0\n"
                              "color change rgb 13 0.142857 1 0\n"
                              "color change rgb 14 0 1 0\n"
                              "color change rgb 15 0 1 0.142857\n"
                              "color change rgb 16 0 1 0.285714\n"
                              "color change rgb 17 0 1 0.428571\n"
                              "color change rgb 18 0 1 0.571429\n"
                              "color change rgb 19 0 1 0.714286\n"
                              "color change rgb 20 0 1 0.857143\n"
                              "color change rgb 21 0 1 1\n"
                              "color change rgb 22 0 0.857143 1\n"
                              "color change rgb 23 0 0.714286 1\n"
                              "color change rgb 24 0 0.571429 1\n"
                              "color change rgb 25 0 0.428571 1\n"
                              "color change rgb 26 0 0.285714 1\n"
                              "color change rgb 27 0 0.142857 1\n"
                              "color change rgb 28 0 0.142857 1\n"
                              "color change rgb 29 0 0.142857 1\n"
                              "color change rgb 30 0.97 0.93 0.7\n"
                              "color change rgb 31 0.6 0.6 0.6\n"
                              "color change rgb 32 0 0 0\n"
                              "color Display Background orange3\n";
    // Residues 5 and 6 span 1, so tube colours are 29 * 0 / 1 = 0 and 29 * 1 / 1 = 29.
    // Representations come in tube and VDW pairs numbered 0 to 3, with mol addrep between them but
    // none after the last. The bridge takes ColorID 3 and the table radii; the crossings then take
    // 31 when pruned and 14, 29 or 7 by direction.
    EXPECT_EQ(Rainbow(s.vp, s.vt, s.vi, 5, 6),
              table + "mol modstyle 0 0 Tube 0.3 40.0\n"
                      "mol modselect 0 0 chain A and resid 5\n"
                      "mol modcolor  0 0 ColorID 0\n"
                      "mol addrep 0\n"
                      "mol modstyle 1 0 VDW 0.3 40.0\n"
                      "mol modselect 1 0 chain A and name CA and resid 5\n"
                      "mol modcolor 1 0 ColorID 0\n"
                      "mol addrep 0\n"
                      "mol modstyle 2 0 Tube 0.3 40.0\n"
                      "mol modselect 2 0 chain A and resid 6\n"
                      "mol modcolor  2 0 ColorID 29\n"
                      "mol addrep 0\n"
                      "mol modstyle 3 0 VDW 0.3 40.0\n"
                      "mol modselect 3 0 chain A and name CA and resid 6\n"
                      "mol modcolor 3 0 ColorID 29\n"
                      "\nlight 2 on\n"
                      "draw material AOChalky\n"
                      "draw color 30\n\n"
                      "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                      "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                      "draw material Opaque\n"
                      "draw color 3\n"
                      "draw cylinder {0 0 0} {1 1 0} radius 0.23 filled yes resolution 100\n"
                      "draw sphere {0 0 0} radius 0.46 resolution 100\n"
                      "draw sphere {1 1 0} radius 0.46 resolution 100\n"
                      "draw color 31\n"
                      "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                      "draw color 31\n"
                      "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                      "draw color 14\n"
                      "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                      "draw color 29\n"
                      "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                      "draw color 7\n"
                      "draw triangle {0 0 0} {1 1 0} {0 1 2} \n");
}

// The ColorIDs of the tube representations, in order.
std::vector<std::string> TubeColours(const std::string& text) {
    std::vector<std::string> ids;
    // Only tube lines have two blanks after modcolor, so VDW lines are left out; the id is the
    // text after the last blank.
    for (const std::string& line : LinesStarting(text, "mol modcolor  ")) {
        ids.push_back(line.substr(line.rfind(' ') + 1));
    }
    return ids;
}

TEST(PrintTrianglesTCL_Rainbow, OneRepresentationPairPerResidueNumber) {
    Square s;
    // 5..34: one colour per number, 0 to 29.
    std::vector<std::string> expected;
    // Span 29: colour 29 * i / 29 = i for i = 0 to 29.
    for (int c = 0; c <= 29; ++c) {
        expected.push_back(std::to_string(c));
    }
    EXPECT_EQ(TubeColours(Rainbow(s.vp, s.vt, {}, 5, 34)), expected);

    // 1..59: (29 i) / 58, every second number steps up.
    const std::vector<std::string> wide = TubeColours(Rainbow(s.vp, s.vt, {}, 1, 59));
    // Span 58: 29 * i / 58 is i / 2 cut down, so i = 57 gives 28.5, written 28, and i = 58 gives
    // 29.
    ASSERT_EQ(wide.size(), 59u);
    EXPECT_EQ(wide[0], "0");
    EXPECT_EQ(wide[1], "0");
    EXPECT_EQ(wide[2], "1");
    EXPECT_EQ(wide[57], "28");
    EXPECT_EQ(wide[58], "29");

    // A gap in the chain changes nothing: every number between gets its pair.
    const std::string gap = Rainbow(s.vp, s.vt, {}, 10, 15);
    // Residue 13 is i = 3, so its tube is representation 6; residue 15 is i = 5, so its VDW is
    // representation 11.
    EXPECT_EQ(LinesStarting(gap, "mol modselect 6 0 chain A and resid 13").size(), 1u);
    EXPECT_EQ(LinesStarting(gap, "mol modstyle 11 0 VDW").size(), 1u);
}

// Spans without a colour division: one number gets colour 0 instead of a
// division by zero, a reversed span writes no representation, and spans too
// wide for a 32-bit int neither overflow nor wrap round.
TEST(PrintTrianglesTCL_Rainbow, DegenerateAndWideSpans) {
    Square s;
    struct Case {
        const char* name;
        int idbeg;
        int idend;
        std::size_t pairs;
        const char* firstSelection;
    };
    // INT_MAX to INT_MIN must come out as reversed, not as a span reached through overflow; the
    // two extreme pairs check that the numbers are written whole, INT_MIN with its sign.
    const Case cases[] = {
        {"single residue number", 7, 7, 1, "mol modselect 0 0 chain A and resid 7"},
        {"reversed", 8, 7, 0, nullptr},
        {"reversed across the whole int range", INT_MAX, INT_MIN, 0, nullptr},
        {"lowest numbers", INT_MIN, INT_MIN + 1, 2,
         "mol modselect 0 0 chain A and resid -2147483648"},
        {"highest numbers", INT_MAX - 1, INT_MAX, 2,
         "mol modselect 0 0 chain A and resid 2147483646"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Rainbow(s.vp, s.vt, {}, c.idbeg, c.idend);
        EXPECT_EQ(LinesStarting(text, "mol modstyle").size(), 2 * c.pairs);
        // There is one mol addrep fewer than representations; the test on pairs keeps 2 * 0 - 1
        // from wrapping round in size_t.
        EXPECT_EQ(LinesStarting(text, "mol addrep 0").size(), c.pairs == 0 ? 0 : 2 * c.pairs - 1);
        if (c.firstSelection != nullptr) {
            EXPECT_EQ(LinesStarting(text, "mol modselect 0 ").at(0), c.firstSelection);
        } else {
            // With no pair, the colour table runs straight into the blank line before light 2 on.
            EXPECT_NE(text.find("color Display Background orange3\n\nlight 2 on\n"),
                      std::string::npos);
        }
        const CommandResult r = SourceInStubs(text, "rainbow_span");
        EXPECT_EQ(r.status, 0) << r.output;
    }
    EXPECT_EQ(TubeColours(Rainbow(s.vp, s.vt, {}, 7, 7)), std::vector<std::string>{"0"});

    // The colour of a pair far along a span wider than an int: 29 * i alone
    // exceeds 32 bits here.
    EXPECT_EQ(ResidueColourId(4000000000LL, 4294967295LL), 27);
    EXPECT_EQ(ResidueColourId(4294967295LL, 4294967295LL), 29);
    // 29 * 100000000 / 200000000 is 14.5, given as 14: the quotient is cut, not rounded.
    EXPECT_EQ(ResidueColourId(100000000LL, 200000000LL), 14);
    EXPECT_EQ(ResidueColourId(0, 0), 0);
}

// The chain letter reaches VMD's selection as itself: Tcl would substitute
// or split at $, [, blanks, quotes and the like, so those are escaped; a
// control byte or one above 0x7E (a Latin-1 letter, a piece of a UTF-8 one)
// is written as its hex code, and the script stays plain ASCII.
TEST(PrintTrianglesTCL_Rainbow, ChainLetterIsOneTclWord) {
    Square s;
    struct Case {
        char chain;
        const char* written;
    };
    // Letters and digits stay as they are; the punctuation cases, '_' and '~' among them, get one
    // backslash; NUL, the other control bytes, DEL and bytes from 0x80 up become \x and two
    // lowercase hex digits.
    const Case cases[] = {
        {'A', "A"},        {'z', "z"},        {'7', "7"},        {'$', "\\$"},    {'[', "\\["},
        {' ', "\\ "},      {'"', "\\\""},     {';', "\\;"},      {'{', "\\{"},    {'\\', "\\\\"},
        {'_', "\\_"},      {'\xe9', "\\xe9"}, {'\x82', "\\x82"}, {'\n', "\\x0a"}, {'\x01', "\\x01"},
        {'\x7f', "\\x7f"}, {'\0', "\\x00"},   {'\x1f', "\\x1f"}, {'~', "\\~"},    {'\x80', "\\x80"},
        {'\xff', "\\xff"}};
    for (const Case& c : cases) {
        const std::string chain(1, c.chain);
        SCOPED_TRACE(chain);
        const std::string text = Rainbow(s.vp, s.vt, s.vi, 3, 5, c.chain);
        EXPECT_EQ(LinesStarting(text, "mol modselect 0 0 chain ").at(0),
                  std::string("mol modselect 0 0 chain ") + c.written + " and resid 3");
        // A NUL byte cannot be an argument of tclsh: that script is only run.
        const CommandResult r = SourceInStubs(text, "rainbow_chain", c.chain == '\0' ? "" : chain);
        EXPECT_EQ(r.status, 0) << r.output;
        // Residues 3 to 5 give 6 representations; the 7 triangles are the 2 of the surface and the
        // 5 crossings; the 33 colours are table ids 0 to 32.
        EXPECT_EQ(r.output, "OK reps=6 triangles=7 colours=33\n");
    }
}

// Unlike the two other VMD scripts, RWB colours the chain by Index, redefines ColorID 4 as the
// surface colour, uses named colours and keeps bridge radii 0.5 and 1 whatever the vertex count;
// its selection is the chain letter and a blank.
TEST(PrintTrianglesTCL_RWB, WritesTheWholeScript) {
    Square s;
    std::ostringstream out;
    PrintTrianglesTCL_RWB(s.vp, s.vt, 4, 2, s.vi, 'B', out);
    EXPECT_EQ(out.str(), "mol modstyle 0 0 Tube 0.3 40.0\n"
                         "mol modselect 0 0 chain B \n"
                         "mol modcolor 0 0 Index\n"
                         "mol addrep 0\n"
                         "mol modstyle 1 0 VDW 0.2 40.0\n"
                         "mol modselect 1 0 chain B and name CA\n"
                         "mol modcolor 1 0 Index\n"
                         "light 2 on\n"
                         "draw material AOChalky\n"
                         "color change rgb 4 0.97 0.93 0.7\n"
                         "draw color 4\n\n"
                         "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                         "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                         "draw material Opaque\n"
                         "draw color orange\n"
                         "draw cylinder {0 0 0} {1 1 0} radius 0.5 filled yes resolution 100\n"
                         "draw sphere {0 0 0} radius 1 resolution 100\n"
                         "draw sphere {1 1 0} radius 1 resolution 100\n"
                         "draw color gray\n"
                         "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                         "draw color gray\n"
                         "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                         "draw color green\n"
                         "draw triangle {0 0 0} {1 1 0} {0 1 2} \n"
                         "draw color blue\n"
                         "draw triangle {0 0 0} {1.5 -4e-06 0} {1 1 0} \n"
                         "draw color yellow\n"
                         "draw triangle {0 0 0} {1 1 0} {0 1 2} \n");
}

// The RGB script is the RWB script with an RGB colour scale and the bridge
// radii of the vertex-count table.
TEST(PrintTrianglesTCL_RGB, IsTheRwbScriptWithScaleAndTableRadii) {
    Square s;
    std::ostringstream rwb;
    PrintTrianglesTCL_RWB(s.vp, s.vt, 4, 2, s.vi, 'B', rwb);
    std::ostringstream rgb;
    PrintTrianglesTCL_RGB(s.vp, s.vt, 4, 2, s.vi, 'B', rgb);
    std::string expected = rwb.str();
    // Each swap replaces only the first occurrence, so the two sphere swaps name their centres to
    // reach each line. An ASSERT inside the lambda returns from the lambda only: a missing piece
    // is reported and the later swaps still run.
    const auto swap = [&expected](const std::string& from, const std::string& to) {
        const std::string::size_type at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    // The two colour scale lines come right after the VDW colour line; 0.240000 is written in
    // fixed form with six decimals.
    swap("mol modcolor 1 0 Index\n",
         "mol modcolor 1 0 Index\ncolor scale method RGB\ncolor scale min 0.240000\n");
    // Four vertices take 0.23 and 0.46 from the table, where RWB writes 0.5 and 1.
    swap("radius 0.5 filled", "radius 0.23 filled");
    swap("{0 0 0} radius 1 resolution", "{0 0 0} radius 0.46 resolution");
    swap("{1 1 0} radius 1 resolution", "{1 1 0} radius 0.46 resolution");
    EXPECT_EQ(rgb.str(), expected);
}

TEST(VmdScripts, RunInTclAgainstTheVmdCommands) {
    Square s;
    std::ostringstream rwb;
    PrintTrianglesTCL_RWB(s.vp, s.vt, 4, 2, s.vi, '$', rwb);
    std::ostringstream rgb;
    PrintTrianglesTCL_RGB(s.vp, s.vt, 4, 2, s.vi, ' ', rgb);
    const CommandResult a = SourceInStubs(rwb.str(), "rwb", "$");
    // Two representations (tube and VDW), the 7 triangles of the surface and the crossings, and
    // one colour change.
    EXPECT_EQ(a.output, "OK reps=2 triangles=7 colours=1\n");
    const CommandResult b = SourceInStubs(rgb.str(), "rgb", " ");
    EXPECT_EQ(b.output, "OK reps=2 triangles=7 colours=1\n");
    // Residues -3 to 40 are 44 numbers with two representations each: 88.
    const CommandResult c = SourceInStubs(Rainbow(s.vp, s.vt, s.vi, -3, 40), "rainbow");
    EXPECT_EQ(c.output, "OK reps=88 triangles=7 colours=33\n");

    // The stand-ins do reject what VMD would reject.
    const char* broken[] = {"mol modstyle 1 0 Tube 0.3 40.0\n",  // representation 1 not added
                            "draw triangle {0 0} {1 1 0} {0 1 2}\n", "color change rgb 40 1 1 1\n",
                            "mol modselect 0 0 chain A and resid x\n",
                            "draw sphere {0 0 0} radius 0,46 resolution 100\n"};
    for (const char* line : broken) {
        SCOPED_TRACE(line);
        const CommandResult r = SourceInStubs(line, "broken");
        EXPECT_EQ(r.status, 1) << r.output;
    }
}

}  // namespace
