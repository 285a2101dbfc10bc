// Tests of the per-frame pipeline's bounds on absurd input.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A flat ring of twelve residues (ids 1 to 12, radius 6) followed by a tail
// whose every bond pierces the ring's surface near its centre, each at its
// own point.
std::vector<ChainAtom> ThreadedRing(int crossings) {
    std::vector<ChainAtom> chain;
    const double pi = std::acos(-1.0);
    for (int j = 0; j < 12; ++j) {
        const double a = j * 2 * pi / 12;
        chain.push_back({j + 1, "GLY", {6 * std::cos(a), 6 * std::sin(a), 0}});
    }
    for (int i = 0; i <= crossings; ++i) {
        const double z = (i % 2 == 0) ? 1.9 : -1.9;
        chain.push_back({13 + i, "ALA", {0.3 + 0.001 * (i % 1000), 0.3 + 0.001 * (i / 1000), z}});
    }
    return chain;
}

int Analyse(const std::vector<ChainAtom>& chain, std::string& cl) {
    std::ostringstream table;
    return ObrobJednaKlatke(chain, 1, 12, 0, "ring_1_12", '2', 0, 0, 0, table, 1, 1, false, 0.0,
                            5.0, MIN_AMINO_DIST, MIN_AMINO_DIST_FROM_BRIDGE,
                            MIN_AMINO_DIST_FROM_TAIL, 0, 0, cl);
}

TEST(ObrobJednaKlatke, RefusesATailWithMoreCrossingsThanTheBound) {
    std::string cl = "before";
    testing::internal::CaptureStdout();
    EXPECT_EQ(Analyse(ThreadedRing(MAX_CROSSINGS + 1), cl), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR(11): Problem with data - tail 2 crosses the surface 1001 times, more than "
              "MAX_CROSSINGS = 1000. The end.\n");
    EXPECT_EQ(cl, "before");
}

TEST(ObrobJednaKlatke, AnalysesAThreadedTailBelowTheBound) {
    // Three crossings of alternating sides, all pruned (a close pair, then one
    // near the bridge).
    std::string cl;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Analyse(ThreadedRing(3), cl), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ring_1_12 1 12 XX 0 3 1 X X -13 +14 -15 XX 0 0 1 X X XX  L0 XX 108 37.2699\n\n");
    EXPECT_EQ(cl, " L0");
}

TEST(ResidueSpanTooWide, RefusesSpansAboveTheBoundOnlyWhenTheVmdScriptIsWritten) {
    struct Case {
        int files;
        int first;
        int last;
        const char* message;  // nullptr: accepted without output
    };
    const Case cases[] = {
        {2, 1, 100000, nullptr},
        {2, 1, 100001,
         "ERROR(12): Problem with data - the residue numbers run from 1 to 100001, 100001 numbers, "
         "more than MAX_RESIDUE_SPAN = 100000 (the VMD script of -f 2 and above has two "
         "representations per number). The end.\n"},
        {3, -2147483647 - 1, 2147483647,
         "ERROR(12): Problem with data - the residue numbers run from -2147483648 to 2147483647, "
         "4294967296 numbers, more than MAX_RESIDUE_SPAN = 100000 (the VMD script of -f 2 and "
         "above has two representations per number). The end.\n"},
        {1, 1, 92110000, nullptr},
        {0, 1, 92110000, nullptr},
        {2, 92110000, 1, nullptr},  // descending numbers: the script covers none
    };
    for (const Case& c : cases) {
        const std::vector<ChainAtom> chain = {{c.first, "GLY", {0, 0, 0}},
                                              {c.last, "GLY", {3.8, 0, 0}}};
        testing::internal::CaptureStdout();
        const bool refused = ResidueSpanTooWide(chain, c.files);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(refused, c.message != nullptr) << c.files << " " << c.first << " " << c.last;
        EXPECT_EQ(out, c.message == nullptr ? "" : c.message);
    }
    EXPECT_FALSE(ResidueSpanTooWide({}, 3));
}

TEST(ObrobJednaKlatke, RefusesAWideNumberingBeforeTheAnalysisAtFileLevelTwo) {
    std::vector<ChainAtom> chain = ThreadedRing(3);
    chain.back().id = 200000;
    std::string cl = "before";
    std::ostringstream table;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ObrobJednaKlatke(chain, 1, 12, 0, "ring_1_12", '2', 0, 0, 0, table, 1, 1, false, 0.0,
                               5.0, MIN_AMINO_DIST, MIN_AMINO_DIST_FROM_BRIDGE,
                               MIN_AMINO_DIST_FROM_TAIL, 0, 2, cl),
              -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("ERROR(12): ", 0), 0u);
    EXPECT_EQ(cl, "before");
}

}  // namespace
