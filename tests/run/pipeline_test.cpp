// Tests of the per-frame pipeline and the smoothed run: their bounds on
// absurd input, and the long-parameter-list forms against the settings forms the run calls.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"
#include "scratch_directory.h"
#include "stream_capture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs statement() in a fresh, empty working directory and returns every
// file it left there, by name.
template <class Statement>
std::map<std::string, std::string> FilesLeftBy(const std::string& name, Statement&& statement) {
    const ScratchWorkingDirectory here("pipeline_" + name);
    statement();
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        std::ifstream in(e.path());
        std::ostringstream text;
        text << in.rdbuf();
        files[e.path().filename().string()] = text.str();
    }
    return files;
}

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

// The run's settings for the ring: the loop from residue 1 to 12, the
// bridge length not checked, everything else at its default.
RunSettings RingSettings() {
    RunSettings s;
    s.begin = 1;
    s.end = 12;
    s.control_dist = 0;
    s.protein = "ring_1_12";
    s.ch = '2';
    return s;
}

// The analysis as the run calls it: returns its result; the report, on the
// stream handed for standard output, goes to report, the messages to msg.
// Nothing reaches standard output itself.
int Analyse(const std::vector<ChainAtom>& chain, std::string& cl, std::string& report,
            std::string& msg) {
    std::ostringstream out;
    std::ostringstream table;
    int result = 0;
    const std::string written = StandardOutputOf([&] {
        msg = MessagesOf([&](MessageSink& m) {
            result = ObrobJednaKlatke(chain, RingSettings(), out, table, cl, m);
        });
    });
    EXPECT_EQ(written, "");
    EXPECT_EQ(table.str(), "");
    report = out.str();
    return result;
}

TEST(ObrobJednaKlatke, RefusesATailWithMoreCrossingsThanTheBound) {
    std::string cl = "before";
    std::string report, msg;
    EXPECT_EQ(Analyse(ThreadedRing(MAX_CROSSINGS + 1), cl, report, msg), -1);
    EXPECT_EQ(msg,
              "ERROR(11): Problem with data - tail 2 crosses the surface 1001 times, more than "
              "MAX_CROSSINGS = 1000. The end.\n");
    EXPECT_EQ(report, "");
    EXPECT_EQ(cl, "before");
}

TEST(ObrobJednaKlatke, AnalysesAThreadedTailBelowTheBound) {
    // Three crossings of alternating sides, all pruned (a close pair, then one
    // near the bridge).
    std::string cl;
    std::string report, msg;
    EXPECT_EQ(Analyse(ThreadedRing(3), cl, report, msg), 0);
    EXPECT_EQ(report,
              "ring_1_12 1 12 XX 0 3 1 X X -13 +14 -15 XX 0 0 1 X X XX  L0 XX 108 37.2699\n\n");
    EXPECT_EQ(msg, "");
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
        std::ostringstream msg;
        const bool refused = ResidueSpanTooWide(chain, c.files, msg);
        const std::string out = msg.str();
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
    // The long form prints its messages on standard output.
    const std::string out = StandardOutputOf([&] {
        EXPECT_EQ(ObrobJednaKlatke(chain, 1, 12, 0, "ring_1_12", '2', 0, 0, 0, table, 1, 1, false,
                                   0.0, 5.0, MIN_AMINO_DIST, MIN_AMINO_DIST_FROM_BRIDGE,
                                   MIN_AMINO_DIST_FROM_TAIL, 0, 2, cl),
                  -1);
    });
    EXPECT_EQ(out.rfind("ERROR(12): ", 0), 0u);
    EXPECT_EQ(cl, "before");
}

// Settings that differ from the defaults wherever the report or the analysis
// shows them, so that a setting handed to the wrong place changes the output.
std::vector<RunSettings> UnusualSettings() {
    std::vector<RunSettings> all;
    RunSettings a = RingSettings();
    a.output = 1;  // both report lines
    a.print_acids = 1;
    a.uMIN_AMINO_DIST = 1;  // nothing pruned
    a.uMIN_AMINO_DIST_FROM_BRIDGE = 0;
    a.uMIN_AMINO_DIST_FROM_TAIL = 0;
    a.sframe = 2;
    a.m = 2;
    a.option = 2;
    a.max_lenght = 3.0;
    all.push_back(a);
    RunSettings b = RingSettings();
    b.output = 3;
    b.traj = 2;  // the table variant
    b.begin = 2;
    b.protein = "ring_2_12";
    b.check_lenghts_edges = true;
    b.min_lenght = 0.5;
    b.control_dist = 1;
    b.uMIN_AMINO_DIST_FROM_TAIL = 1;
    all.push_back(b);
    RunSettings c = RingSettings();
    c.output = 4;
    c.traj = -1;
    c.uMIN_AMINO_DIST_FROM_BRIDGE = 1;
    all.push_back(c);
    return all;
}

// The 21-parameter form reports on standard output exactly what the form
// with the settings struct reports on the stream it is handed, messages
// included.
TEST(ObrobJednaKlatke, LongFormMatchesTheSettingsForm) {
    const std::vector<ChainAtom> chain = ThreadedRing(3);
    for (const RunSettings& s : UnusualSettings()) {
        SCOPED_TRACE(s.output);
        std::string cl1 = "before", cl2 = "before";
        std::ostringstream table1, table2;
        int r1 = 0, r2 = 0;
        const std::string out1 = StandardOutputOf([&] {
            r1 = ObrobJednaKlatke(chain, s.begin, s.end, s.control_dist, s.protein, s.ch, s.output,
                                  s.traj, s.sframe, table1, s.m, s.option, s.check_lenghts_edges,
                                  s.min_lenght, s.max_lenght, s.uMIN_AMINO_DIST,
                                  s.uMIN_AMINO_DIST_FROM_BRIDGE, s.uMIN_AMINO_DIST_FROM_TAIL,
                                  s.print_acids, s.files, cl1);
        });
        // The report and the messages on one stream, as the long form
        // prints both on standard output.
        std::ostringstream out2;
        r2 = ObrobJednaKlatke(chain, s, out2, table2, cl2, out2);
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(out1, out2.str());
        EXPECT_EQ(table1.str(), table2.str());
        EXPECT_EQ(cl1, cl2);
        EXPECT_NE(out1 + table1.str(), "");
    }
}

// Likewise for the smoothed run, whose files are compared too.
TEST(CalculateSmoothChainAndSurface, LongFormMatchesTheSettingsForm) {
    const std::vector<ChainAtom> chain = ThreadedRing(3);
    std::vector<RunSettings> all = UnusualSettings();
    all[0].smoothing_number = 7;
    all[1].traj = 0;
    all[1].files = 2;
    all[2].smoothing_number = 1;  // no attempt: nothing written
    for (const RunSettings& s : all) {
        SCOPED_TRACE(s.output);
        int r1 = 0, r2 = 0;
        std::string out1, out2;
        const auto files1 = FilesLeftBy("long", [&] {
            out1 = StandardOutputOf([&] {
                r1 = CalculateSmoothChainAndSurface(
                    chain, s.begin, s.end, s.control_dist, s.protein, s.ch, s.output, s.traj,
                    s.sframe, s.m, s.option, s.check_lenghts_edges, s.min_lenght, s.max_lenght,
                    s.uMIN_AMINO_DIST, s.uMIN_AMINO_DIST_FROM_BRIDGE, s.uMIN_AMINO_DIST_FROM_TAIL,
                    s.print_acids, s.files, " L0", s.smoothing_number);
            });
        });
        const auto files2 = FilesLeftBy("settings", [&] {
            std::ostringstream out;
            r2 = CalculateSmoothChainAndSurface(chain, s, out, " L0", out);
            out2 = out.str();
        });
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(out1, out2);
        EXPECT_EQ(files1, files2);
        EXPECT_EQ(files1.empty(), s.smoothing_number == 1);
    }
}

}  // namespace
