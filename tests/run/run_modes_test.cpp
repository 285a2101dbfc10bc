// Tests of the two roads of a run: their failures are messages on the sink
// that the run passes, and nothing of them reaches standard output.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"
#include "scratch_directory.h"
#include "stream_capture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh working directory for one test, left and removed at its end.
class InScratchDirectory : public testing::Test {
  private:
    ScratchWorkingDirectory here_{"run_modes"};
};

struct FailureCase {
    const char* name;
    bool trajectory;
    const char* content;  // nullptr: no input file
    const char* messages;
};

TEST_F(InScratchDirectory, FailuresAreMessagesOnTheSink) {
    const FailureCase cases[] = {
        {"missing structure", false, nullptr,
         "ERROR(0): We couldn't open the file: in.txt. The end.\n"},
        {"missing trajectory", true, nullptr,
         "ERROR(0): We couldn't open the file: in.txt. The end.\n"},
        {"empty structure", false, "",
         "ERROR(4): Empty file in.txt or two identical atoms in the chain. The end.\n"},
        {"unknown trajectory format", true, "1 0 0 0 ALA\n",
         "ERROR(4): Empty file in.txt or it has wrong format. The end.\n"},
        {"decreasing ids", false, "2 0 0 0 ALA\n1 3.8 0 0 ALA\n",
         "ERROR(3): problem with data - id 1 is following id 2. The end.\n"},
        {"record that does not read in a trajectory", true, "t 0\n1 0 0 0\nx 1 1 1\n2 1 1 1\n",
         "ERROR(13): Problem with data - line 3 does not read as a record, and records follow "
         "it: \"x 1 1 1\". The end.\n"
         "ERROR(22): Coś pochrzanionego przy czytaniu trajektorii.\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("in.txt");
        if (c.content != nullptr) {
            std::ofstream("in.txt") << c.content;
        }
        RunSettings s;
        s.begin = 1;
        s.end = 2;
        s.protein = "in_1_2";
        s.traj = c.trajectory ? 1 : 0;
        int status = 0;
        std::string messages;
        const std::string out = StandardOutputOf([&] {
            messages = MessagesOf([&](MessageSink& m) {
                status = c.trajectory ? RunTrajectory("in.txt", s, std::cerr, m)
                                      : RunSingleStructure("in.txt", s, std::cerr, m);
            });
        });
        EXPECT_EQ(status, -1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(out, "");
    }
}

// The settings of a run of the chain file in 1 2 on the road of traj.
struct RunOutputs {
    int traj, files, smooth, smoothing_number;
};

// Runs the road of o.traj on input (whose bytes are in the file real) and
// checks what a run whose input is one of its own outputs gives, refused
// naming that output: ERROR(21) on the error stream that the run is handed
// (never on the process's own standard error) and nothing else; or, with
// refused nullptr, what a run whose input is none gives: the reader's refusal
// of chain on the sink. Either way nothing reaches standard output, the run
// fails and real keeps its bytes.
void ExpectInputAsOutput(const std::string& input, const std::string& real,
                         const std::string& chain, const RunOutputs& o, const char* refused) {
    RunSettings s;
    s.begin = 1;
    s.end = 2;
    s.protein = "in_1_2";
    s.traj = o.traj;
    s.files = o.files;
    s.smooth = o.smooth;
    s.smoothing_number = o.smoothing_number;
    int status = 0;
    std::string messages;
    std::ostringstream errors;
    std::string err;
    const std::string out = StandardOutputOf([&] {
        err = StandardErrorOf([&] {
            messages = MessagesOf([&](MessageSink& msg) {
                status = o.traj != 0 ? RunTrajectory(input, s, errors, msg)
                                     : RunSingleStructure(input, s, errors, msg);
            });
        });
    });
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");  // the run writes to the error stream it is handed
    std::ifstream in(real);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), chain);
    if (refused != nullptr) {
        EXPECT_EQ(errors.str(), "ERROR(21): Wrong arguments - the input file " + input +
                                    " is also the output file " + refused +
                                    " of this run. The end.\n");
        EXPECT_EQ(messages, "");
    } else {
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(messages.substr(0, 9), o.traj != 0 ? "ERROR(4):" : "ERROR(3):");
    }
}

struct InputAsOutputCase {
    const char* name;
    const char* input;  // the input as the run is given it; in.txt holds the chain
    const char* link;   // a second name of in.txt, or nullptr
    bool hard;          // a hard link, else a symbolic one
    RunOutputs run;
    const char* refused;  // the output named by ERROR(21), or nullptr when the run goes on
};

// clang-format off
const InputAsOutputCase kInputAsOutputCases[] = {
    {"input is the dummy file", "niewaznypliczek.txt", nullptr, false, {0, 0, 0, 0},
     "niewaznypliczek.txt"},
    {"dummy file links to the input", "in.txt", "niewaznypliczek.txt", false, {0, 0, 0, 0},
     "niewaznypliczek.txt"},
    {"another path to a level-2 file", "sub/../in.txt", "surface_in_1_2.m", true, {0, 2, 0, 0},
     "surface_in_1_2.m"},
    {"a level-2 name is no output at level 1", "in.txt", "surface_in_1_2.m", true, {0, 1, 0, 0},
     nullptr},
    {"a matrix file of level 3", "in.txt", "matrixGLN_in_1_2_t2.py", true, {0, 7, 0, 0},
     "matrixGLN_in_1_2_t2.py"},
    {"smoothed file at level 0", "in.txt", "F_PYsvgBari_in_1_2_smooth.py", false, {0, 0, 1, 0},
     "F_PYsvgBari_in_1_2_smooth.py"},
    {"smoothed file with -sm_nr", "in.txt", "surface_in_1_2_smooth.jms", true, {0, 0, 0, 4},
     "surface_in_1_2_smooth.jms"},
    {"no smoothed run, no smoothed file", "in.txt", "surface_in_1_2_smooth.jms", true, {0, 0, 0, 0},
     nullptr},
    {"a trajectory writes no dummy file", "niewaznypliczek.txt", nullptr, false, {1, 0, 0, 0},
     nullptr},
    {"trajectory table", "in.txt", "traj_in_1_2.txt", true, {1, 0, 0, 0}, "traj_in_1_2.txt"},
    {"picture file of a negative -traj", "in.txt", "surface_in_1_2.jms", false, {-1, 1, 0, 0},
     "surface_in_1_2.jms"},
    {"table of a negative -traj", "in.txt", "traj_in_1_2.txt", false, {-1, 1, 0, 0},
     "traj_in_1_2.txt"},
};
// clang-format on

// A run whose input is one of its own outputs is refused before anything is
// read or written; the input keeps its bytes. The other runs go on to the
// reader and the checks (the chain here fails them, on either road).
TEST_F(InScratchDirectory, InputThatIsAnOutputIsRefused) {
    const std::string chain = "2 0 0 0 ALA\n1 3.8 0 0 ALA\n";
    for (const InputAsOutputCase& c : kInputAsOutputCases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& e : fs::directory_iterator(".")) {
            fs::remove_all(e.path());
        }
        fs::create_directory("sub");
        const std::string real = c.link == nullptr ? c.input : "in.txt";
        std::ofstream(real) << chain;
        if (c.link != nullptr) {
            if (c.hard) {
                fs::create_hard_link(real, c.link);
            } else {
                fs::create_symlink(real, c.link);
            }
        }
        ExpectInputAsOutput(c.input, real, chain, c.run, c.refused);
    }
}

// Every byte of a file.
std::string FileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The chain of the end-to-end cases' thread1.txt as a t-format frame: tail 1
// pierces the loop 7-16 once.
const char* const kThreadedFrame =
    "t 1\n1 0.7 0.3 9.5\n2 0.7 0.3 5.7\n3 0.7 0.3 1.9\n4 0.7 0.3 -1.9\n5 4.3 0.3 -2.9\n"
    "6 7.5 0.2 -2.5\n7 6.1485 0 0\n8 4.9743 3.614 0\n9 1.9 5.8476 0\n10 -1.9 5.8476 0\n"
    "11 -4.9743 3.614 0\n12 -6.1485 0 0\n13 -4.9743 -3.614 0\n14 -1.9 -5.8476 0\n"
    "15 1.9 -5.8476 0\n16 4.9743 -3.614 0\n17 4.9743 -3.614 3.8\n18 4.9743 -3.614 7.6\n"
    "19 4.9743 -3.614 11.4\n20 4.9743 -3.614 15.2\n21 4.9743 -3.614 19\n";

// A line end in the input's name stays inside the table's first header line
// (written \x0a): every header line starts with '#', and the frame line
// follows them. The table itself is named with the stem's own bytes.
TEST_F(InScratchDirectory, LineEndInTheInputNameStaysInItsHeaderLine) {
    std::ofstream("tr\nx.txt") << kThreadedFrame;
    RunSettings s;
    s.begin = 7;
    s.end = 16;
    s.protein = "tr\nx_7_16";
    s.traj = 1;
    s.output = 4;
    int status = 0;
    const std::string messages =
        MessagesOf([&](MessageSink& m) { status = RunTrajectory("tr\nx.txt", s, std::cerr, m); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(FileText("traj_tr\nx_7_16.txt"),
              "#Path to the analyzed file: tr\\x0ax.txt\n"
              "#Id_begin_chain id_end_chain id_begin_loop id_end_loop: 1 21 7 16\n"
              "#More detailed algorithm: False\n"
              "#More detailed output: False\n"
              "#Checked distances in the chain: True\n"
              "#Minimal distance between crossings (not to be reduced): 10\n"
              "#Minimal distance between crossing and tail end (not to be reduced): 3\n"
              "#Minimal distance between crossing and loop (not to be reduced): 3\n"
              "1\t1 0 | -3 | | L-1N\n");
}

// kThreadedFrame with the time word time and the last residue numbered 22.
std::string RenumberedFrame(const std::string& time) {
    std::string f = kThreadedFrame;
    f.replace(f.find("t 1\n"), 4, "t " + time + "\n");
    f.replace(f.find("\n21 "), 4, "\n22 ");
    return f;
}

// The first frame that holds records gives the residue numbers that every
// analysed frame must have, also when -step skips it; a frame without records
// gives none. Values of the 0/1 options below 0 act as 1 and the table says so.
TEST_F(InScratchDirectory, TrajectoryReferenceAndSettings) {
    struct Case {
        const char* name;
        std::string content;
        int step, control_dist, trajout;
        const char* frame_lines;  // the table after its header
        const char* header;       // a header line the table must hold
    };
    const std::string frame = kThreadedFrame;
    const std::string again = std::string(kThreadedFrame).replace(0, 4, "t 2\n");
    const Case cases[] = {
        {"a skipped first frame gives the numbers", frame + RenumberedFrame("2"), 2, 1, 0,
         "2\tERROR\n", "#Checked distances in the chain: True\n"},
        {"an empty first frame gives none", "t 0\n" + RenumberedFrame("1") + again, 1, 1, 0,
         "0\tERROR\n1\t1 0 | -3 | | L-1N\n2\tERROR\n", "#More detailed output: False\n"},
        {"an empty skipped frame gives none", "t 0\n" + frame + RenumberedFrame("2"), 2, 1, 0,
         "1\t1 0 | -3 | | L-1N\n", "#More detailed output: False\n"},
        {"negative -cd and -trajout act as 1", frame, 1, -1, -1, "1\t1 0 | -3 | | L-1N\n",
         "#More detailed output: True\n#Checked distances in the chain: True\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("ref.txt") << c.content;
        RunSettings s;
        s.begin = 7;
        s.end = 16;
        s.protein = "ref_7_16";
        s.traj = 1;
        s.output = 4;
        s.step = c.step;
        s.control_dist = c.control_dist;
        s.trajout = c.trajout;
        int status = 0;
        MessagesOf([&](MessageSink& m) { status = RunTrajectory("ref.txt", s, std::cerr, m); });
        EXPECT_EQ(status, 0);
        const std::string table = FileText("traj_ref_7_16.txt");
        const std::size_t body = table.find("\n", table.rfind("#Minimal")) + 1;
        EXPECT_EQ(table.substr(body), c.frame_lines);
        EXPECT_NE(table.find(c.header), std::string::npos);
    }
}

struct NamedFailureCase {
    const char* name;
    bool trajectory;
    const char* input;
    const char* content;  // nullptr: no input file
    const char* stem;
    const char* in_the_way;  // a directory of this name, or nullptr
    const char* messages;
    const char* errors;  // the error stream that the run is handed
};

// clang-format off
const NamedFailureCase kNamedFailureCases[] = {
    {"cannot open", false, "a\x1b[2Jb.txt", nullptr, "a\x1b[2Jb_1_2", nullptr,
     "ERROR(0): We couldn't open the file: a\\x1b[2Jb.txt. The end.\n", ""},
    {"empty structure", false, "e\tf.txt", "", "e\tf_1_2", nullptr,
     "ERROR(4): Empty file e\\x09f.txt or two identical atoms in the chain. The end.\n", ""},
    {"unknown trajectory format", true, "e\rf.txt", "", "e\rf_1_2", nullptr,
     "ERROR(4): Empty file e\\x0df.txt or it has wrong format. The end.\n", ""},
    {"input is the table", true, "traj_x\x01_1_2.txt", "t 1\n", "x\x01_1_2", nullptr, "",
     "ERROR(21): Wrong arguments - the input file traj_x\\x01_1_2.txt is also the output file "
     "traj_x\\x01_1_2.txt of this run. The end.\n"},
    {"table in the way", true, "d\x7f.txt", "t 1\n1 0 0 0\n", "d\x7f_1_2",
     "traj_d\x7f_1_2.txt", "",
     "ERROR: cannot write file traj_d\\x7f_1_2.txt: Is a directory\n"},
};
// clang-format on

// The messages that name the input file or an output file write the name's
// control bytes as \xNN, on either stream.
TEST_F(InScratchDirectory, MessagesNamingAFileEscapeItsControlBytes) {
    for (const NamedFailureCase& c : kNamedFailureCases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& e : fs::directory_iterator(".")) {
            fs::remove_all(e.path());
        }
        if (c.content != nullptr) {
            std::ofstream(c.input) << c.content;
        }
        if (c.in_the_way != nullptr) {
            fs::create_directory(c.in_the_way);
        }
        RunSettings s;
        s.begin = 1;
        s.end = 2;
        s.protein = c.stem;
        s.traj = c.trajectory ? 1 : 0;
        int status = 0;
        std::string messages;
        std::ostringstream errors;
        const std::string stray = StandardErrorOf([&] {
            messages = MessagesOf([&](MessageSink& m) {
                status = c.trajectory ? RunTrajectory(c.input, s, errors, m)
                                      : RunSingleStructure(c.input, s, errors, m);
            });
        });
        EXPECT_EQ(status, -1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(errors.str(), c.errors);
        EXPECT_EQ(stray, "");  // the run writes to the error stream it is handed
    }
}

// The files that level level of -f writes for the stem in_1_2, with suffix
// ("" or "_smooth") before the extension, as a user finds them.
std::vector<std::string> LevelFiles(int level, const std::string& x) {
    std::vector<std::string> names;
    if (level >= 1) {
        names.insert(names.end(),
                     {"F_PYsvgBari_in_1_2" + x + ".py", "surface_in_1_2" + x + ".jms"});
    }
    if (level >= 2) {
        names.insert(names.end(), {"surface_in_1_2" + x + ".m", "barycentric_in_1_2" + x + ".m",
                                   "surface_in_1_2" + x + ".tcl", "in_1_2" + x + ".pdb"});
    }
    if (level >= 3) {
        names.insert(names.end(),
                     {"surface_in_1_2_GLN1" + x + ".nb", "surface_in_1_2_GLNt" + x + ".nb",
                      "surface_in_1_2_GLN1" + x + ".txt", "surface_in_1_2_GLNt" + x + ".txt",
                      "matrixGLN_in_1_2_t1" + x + ".py", "matrixGLN_in_1_2_t2" + x + ".py"});
    }
    return names;
}

// One mode of a run and every name that it writes; every other name that
// some mode writes is no output of it.
struct RunMode {
    const char* name;
    RunOutputs run;
    std::vector<std::string> outputs;
};

std::vector<RunMode> AllModes() {
    const auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const std::vector<std::string>& p : parts) {
            all.insert(all.end(), p.begin(), p.end());
        }
        return all;
    };
    const std::vector<std::string> dummy = {"niewaznypliczek.txt"};
    const std::vector<std::string> table = {"traj_in_1_2.txt"};
    return {
        {"single structure, -f 0", {0, 0, 0, 0}, dummy},
        {"single structure, -f 1", {0, 1, 0, 0}, join({dummy, LevelFiles(1, "")})},
        {"single structure, -f 2", {0, 2, 0, 0}, join({dummy, LevelFiles(2, "")})},
        {"single structure, -f 3", {0, 3, 0, 0}, join({dummy, LevelFiles(3, "")})},
        {"smoothed run at -f 0", {0, 0, 1, 0}, join({dummy, LevelFiles(1, "_smooth")})},
        {"smoothed run (-sm_nr) at -f 2",
         {0, 2, 0, 4},
         join({dummy, LevelFiles(2, ""), LevelFiles(2, "_smooth")})},
        {"smoothed run at -f 3",
         {0, 3, 1, 0},
         join({dummy, LevelFiles(3, ""), LevelFiles(3, "_smooth")})},
        {"trajectory", {1, 0, 1, 0}, table},
        {"negative -traj, -f 1 (no smoothed run)", {-1, 1, 1, 0}, join({table, LevelFiles(1, "")})},
        {"negative -traj, -f 2", {-3, 2, 0, 0}, join({table, LevelFiles(2, "")})},
        {"negative -traj, -f 3", {-1, 3, 0, 0}, join({table, LevelFiles(3, "")})},
    };
}

// How the input of a run reaches an output's name: it is that name, the
// name is a symbolic or a hard link to it, or the input is a symbolic link
// to the file of that name.
enum class Way { ByName, Symlink, HardLink, InputSymlink };

// Every file of every mode that is the input, whether given by the output's
// name, through a symbolic link either way or through a hard link, is
// refused with ERROR(21) naming it, and the input keeps its bytes; a name
// that the mode does not write, hard-linked to the input, lets the run go on
// to its reader (whose refusal of the chain ends it).
TEST_F(InScratchDirectory, EveryOutputOfEveryModeIsRefused) {
    const std::string chain = "2 0 0 0 ALA\n1 3.8 0 0 ALA\n";
    std::vector<std::string> every;
    for (const RunMode& m : AllModes()) {
        every.insert(every.end(), m.outputs.begin(), m.outputs.end());
    }
    for (const RunMode& m : AllModes()) {
        for (const std::string& name : every) {
            const bool output =
                std::find(m.outputs.begin(), m.outputs.end(), name) != m.outputs.end();
            for (const Way way : {Way::ByName, Way::Symlink, Way::HardLink, Way::InputSymlink}) {
                if (!output && way != Way::HardLink) {
                    continue;
                }
                const char* const how[] = {"by name", "through a symlink", "through a hard link",
                                           "as a symlink to it"};
                SCOPED_TRACE(std::string(m.name) + ": " + name + " " + how[static_cast<int>(way)]);
                for (const fs::directory_entry& e : fs::directory_iterator(".")) {
                    fs::remove_all(e.path());
                }
                const std::string input = way == Way::ByName ? name : "in.txt";
                const std::string real = way == Way::InputSymlink ? name : input;
                std::ofstream(real) << chain;
                if (way == Way::Symlink) {
                    fs::create_symlink(input, name);
                } else if (way == Way::HardLink) {
                    fs::create_hard_link(input, name);
                } else if (way == Way::InputSymlink) {
                    fs::create_symlink(name, input);
                }
                ExpectInputAsOutput(input, real, chain, m.run, output ? name.c_str() : nullptr);
            }
        }
    }
}

}  // namespace
