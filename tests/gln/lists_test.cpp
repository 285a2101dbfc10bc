// Tests of the two linking-number lists.
#include "GLN.h"
#include "gln_fixtures.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Gln1List(const std::vector<ChainAtom>& ac, int n1, int n2) {
    std::ostringstream out;
    PrintTrianglesList_GLN1({}, {}, ac, out, 0, 0, n1, n2, {}, {});
    return out.str();
}

std::string GlntList(const std::vector<ChainAtom>& ac, int n1, int n2) {
    std::ostringstream out;
    PrintTrianglesList_GLNt({}, {}, ac, out, 0, 0, n1, n2, {}, {});
    return out.str();
}

// The text after "GLN " of a line.
std::string ValueOf(const std::string& line) {
    return line.substr(line.find("\tGLN ") + 5);
}

std::string Text(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

// In one plane every linking number is 0, so the scale of the per-segment
// list is 0 and would divide 0 by 0: its tail segments are white, like 0 on
// every other scale.
TEST(PrintTrianglesListGLN, PlanarChainListsWhiteTailsAndGreyLoop) {
    const std::string expected = "odzera 0   id 1   RGB 1 1 1 \tGLN 0\n"
                                 "odzera 1   id 2   RGB 1 1 1 \tGLN 0\n"
                                 "odzera 2   id 3   RGB 0.52 0.52 0.6 \tGLN 0\n"
                                 "odzera 3   id 4   RGB 0.52 0.52 0.6 \tGLN 0\n"
                                 "odzera 4   id 5   RGB 0.52 0.52 0.6 \tGLN 0\n"
                                 "odzera 5   id 6   RGB 0.52 0.52 0.6 \tGLN 0\n"
                                 "odzera 6   id 7   RGB 1 1 1 \tGLN 0\n"
                                 "odzera 7   id 8   RGB 1 1 1 \tGLN 0\n";
    EXPECT_EQ(Gln1List(PlanarChain(), THREADED_N1, THREADED_N2), expected);
    EXPECT_EQ(GlntList(PlanarChain(), THREADED_N1, THREADED_N2), expected);
}

TEST(PrintTrianglesListGLN, FillersFollowTheSegmentNumber) {
    // 102 residues numbered from 995: the residue numbers change width at
    // segment 5, the fillers at segments 10 and 100.
    std::vector<ChainAtom> ac;
    for (int i = 0; i < 102; ++i) {
        ac.push_back(GlnAtom(995 + i, 3.8 * i, 0, 0));
    }
    for (const std::string& text : {Gln1List(ac, 1, 1), GlntList(ac, 1, 1)}) {
        const std::vector<std::string> lines = TextLines(text);
        ASSERT_EQ(lines.size(), 101u);
        EXPECT_EQ(lines[0], "odzera 0   id 995   RGB 0.52 0.52 0.6 \tGLN 0");
        EXPECT_EQ(lines[9], "odzera 9   id 1004   RGB 0.52 0.52 0.6 \tGLN 0");
        EXPECT_EQ(lines[10], "odzera 10  id 1005  RGB 0.52 0.52 0.6 \tGLN 0");
        EXPECT_EQ(lines[99], "odzera 99  id 1094  RGB 0.52 0.52 0.6 \tGLN 0");
        EXPECT_EQ(lines[100], "odzera 100 id 1095 RGB 0.52 0.52 0.6 \tGLN 0");
    }
}

TEST(PrintTrianglesListGLN, OneLinePerSegmentWhateverTheTails) {
    const std::vector<ChainAtom> ac = ThreadedChain();
    const int sizes[][2] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}, {5, 4}, {4, 6}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "+" + std::to_string(s[1]));
        EXPECT_EQ(TextLines(Gln1List(ac, s[0], s[1])).size(), 8u);
        EXPECT_EQ(TextLines(GlntList(ac, s[0], s[1])).size(), 8u);
    }
    EXPECT_EQ(Gln1List({}, 1, 1), "");
    EXPECT_EQ(Gln1List({GlnAtom(1, 0, 0, 0)}, 1, 1), "");
}

TEST(PrintTrianglesListGLN, CumulativeListRestartsAtEachTail) {
    const std::vector<ChainAtom> ac = ThreadedChain();
    const std::vector<std::string> per = TextLines(Gln1List(ac, THREADED_N1, THREADED_N2));
    const std::vector<std::string> cum = TextLines(GlntList(ac, THREADED_N1, THREADED_N2));
    ASSERT_EQ(per.size(), 8u);
    ASSERT_EQ(cum.size(), 8u);
    const std::vector<PointR3> loop{ac[3].A, ac[4].A, ac[5].A, ac[6].A};
    const double g0 = GlnOfSegment(ac, 0, loop), g1 = GlnOfSegment(ac, 1, loop);
    const double g6 = GlnOfSegment(ac, 6, loop), g7 = GlnOfSegment(ac, 7, loop);
    // Segment 0 runs down through the square, segment 7 up through it.
    EXPECT_LT(g0, 0.0);
    EXPECT_GT(g7, 0.0);
    EXPECT_EQ(ValueOf(per[0]), Text(g0));
    EXPECT_EQ(ValueOf(per[7]), Text(g7));
    // The last tail-1 line sums tail 1; the first tail-2 line shows its own
    // value only.
    EXPECT_EQ(ValueOf(cum[1]), Text(g0 + g1));
    EXPECT_EQ(ValueOf(cum[6]), ValueOf(per[6]));
    EXPECT_EQ(ValueOf(cum[7]), Text(g6 + g7));
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(per[i].substr(per[i].find("RGB")), "RGB 0.52 0.52 0.6 \tGLN 0");
        EXPECT_EQ(cum[i].substr(cum[i].find("RGB")), "RGB 0.52 0.52 0.6 \tGLN 0");
    }
    // The largest value of both tails is the darkest blue of the per-segment
    // scale; the colours carry three decimals, the values six digits.
    ASSERT_GT(g7, -g0);
    EXPECT_EQ(per[7], "odzera 7   id 8   RGB 0 0 0.25 \tGLN " + Text(g7));
    EXPECT_EQ(per[0].substr(0, per[0].find("\tGLN")), "odzera 0   id 1   RGB 0.818 0 0 ");
}

}  // namespace
