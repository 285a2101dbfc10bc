// Tests of the output dispatch: which files each level writes, the PDB
// records, files that cannot be written and a failed planar layout.
#include "GLN.h"
#include "baricentre.h"
#include "crossing_fixture.h"
#include "loop_analysis.h"
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "mathematica_check.h"
#include "scratch_directory.h"
#include "stream_capture.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The directories of one test, removed with everything in them at its end.
class WriteToFilesTest : public testing::Test {
  protected:
    // A fresh, empty directory (with a trailing '/') for one call.
    std::string FreshDirectory() {
        const fs::path dir = fs::path(root_.path()) / std::to_string(++count_);
        fs::create_directories(dir);
        return dir.string() + "/";
    }

  private:
    ScratchDirectory root_{"output_files"};
    int count_ = 0;
};

std::set<std::string> FilesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

// What standard error says when the planar pictures of level 2 in dir are not
// made for want of a layout: one line for each.
std::string NoPlanarPictures(const std::string& dir) {
    return "ERROR: cannot write file " + dir +
           "F_PYsvgBari_p.py: the surface has no planar layout\n"
           "ERROR: cannot write file " +
           dir + "barycentric_p.m: the surface has no planar layout\n";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A square loop of four residues spanned by two triangles without interior
// vertices, tails of one residue each, a vertex coordinate near zero, a kept
// and a pruned crossing.
struct Structure {
    std::vector<ChainAtom> chain{{1, "CYS", {0, 0, 0}},
                                 {2, "ALA", {1, -4e-06, 0}},
                                 {3, "GLY", {1, 1, 0}},
                                 {4, "CYS", {0, 1, 0}}};
    std::vector<PointR3> VP{{0, 0, 0}, {1, -4e-06, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<PointR2> vpR2{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<Triangle> VT{{0, 1, 2}, {0, 2, 3}};
    std::vector<Intersection> vi1{Crossing(1, 2, -1, 0), Crossing(0, 3, 1, 1)};
    std::vector<Intersection> vi1R{Crossing(1, 2, -1, 0)};
    std::vector<SelfIntersection> vsi;
    std::string protein = "p";
    char ch = 'A';
};

// The scene of s: four boundary vertices, the second bridge residue at
// vertex 3, tails of n1 and n2 residues.
OutputScene SceneOf(Structure& s, int n1 = 1, int n2 = 1) {
    return {s.chain, s.VP, s.vpR2, s.VT, s.vi1, s.vi1R, s.vsi, 4, 3, n1, n2, s.protein, s.ch};
}

// WriteToFiles with the names the run gives them, stem "p", in dir.
int Write(Structure& s, int files, const std::string& dir) {
    const std::string stem = dir + "p";
    const std::string sur = dir + "surface_p";
    return WriteToFiles(s.chain, s.VP, s.vpR2, s.VT, s.vi1, s.vi1R, {}, 4, 3, 1, 1, "p", s.ch,
                        files, dir + "F_PYsvgBari_p.py", sur + ".jms", sur + ".m",
                        dir + "barycentric_p.m", sur + ".tcl", stem + ".pdb", sur + "_GLN1.nb",
                        sur + "_GLNt.nb", sur + "_GLN1.txt", sur + "_GLNt.txt",
                        dir + "matrixGLN_p_t1.py", dir + "matrixGLN_p_t2.py");
}

// The names of every row of the output file table for stem "p" in dir, as
// the run builds them.
OutputNames NamesIn(const std::string& dir, const std::string& suffix = "") {
    OutputNames n = MakeOutputNames("p", suffix);
    for (std::string& name : n.files) {
        name = dir + name;
    }
    return n;
}

// The name in n of the table row of key.
std::string& NameOf(OutputNames& n, const char* key) {
    const int i = OutputFileIndex(key);
    EXPECT_GE(i, 0) << key;
    return n.files.at(static_cast<std::size_t>(i < 0 ? 0 : i));
}

// WriteToFiles as the run calls it: the names of stem "p" in dir, messages
// to msg, unwritable files on standard error.
int WriteNamed(Structure& s, int files, const std::string& dir, MessageSink& msg) {
    return WriteToFiles(SceneOf(s), files, NamesIn(dir), std::cerr, msg);
}

const std::set<std::string> kLevel1{"F_PYsvgBari_p.py", "surface_p.jms"};
const std::set<std::string> kLevel2{"F_PYsvgBari_p.py", "surface_p.jms", "surface_p.m",
                                    "barycentric_p.m",  "surface_p.tcl", "p.pdb"};
const std::set<std::string> kLevel3{"F_PYsvgBari_p.py",   "surface_p.jms",     "surface_p.m",
                                    "surface_p_GLN1.nb",  "surface_p_GLNt.nb", "surface_p_GLN1.txt",
                                    "surface_p_GLNt.txt", "matrixGLN_p_t1.py", "matrixGLN_p_t2.py",
                                    "barycentric_p.m",    "surface_p.tcl",     "p.pdb"};

TEST_F(WriteToFilesTest, EachLevelWritesItsFiles) {
    struct Case {
        int files;
        const std::set<std::string>* expected;
    };
    const Case cases[] = {{INT_MIN, &kLevel1}, {-1, &kLevel1}, {0, &kLevel1}, {1, &kLevel1},
                          {2, &kLevel2},       {3, &kLevel3},  {7, &kLevel3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        Structure s;
        const std::string dir = FreshDirectory();
        ASSERT_FALSE(dir.empty());
        EXPECT_EQ(Write(s, c.files, dir), 0);
        EXPECT_EQ(FilesIn(dir), *c.expected);
        // The list of a level's files, by which a run refuses an input that
        // it would overwrite, names exactly the files the level writes.
        const std::vector<std::string> listed =
            OutputFilesOfLevel(MakeOutputNames("p", ""), c.files);
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), *c.expected);
        EXPECT_EQ(listed.size(), c.expected->size());

        // The names the run builds, handed over in one struct, give the same files.
        Structure again;
        const std::string named = FreshDirectory();
        std::ostringstream msg;
        EXPECT_EQ(WriteNamed(again, c.files, named, msg), 0);
        EXPECT_EQ(msg.str(), "");
        for (const std::string& name : *c.expected) {
            EXPECT_EQ(ReadFile(named + name), ReadFile(dir + name)) << name;
        }
        EXPECT_EQ(FilesIn(named), *c.expected);
    }
}

// Every writer sees the vertices as the caller holds them: the Mathematica
// scene snaps its own copy, the JSmol and VMD scripts write them unsnapped.
TEST_F(WriteToFilesTest, WritersGetTheirOwnVertexCopies) {
    Structure s;
    const std::string dir = FreshDirectory();
    ASSERT_EQ(Write(s, 2, dir), 0);
    EXPECT_EQ(s.VP[1].y, -4e-06);
    const std::string math = ReadFile(dir + "surface_p.m");
    EXPECT_NE(math.find("Polygon[{{{0,0,0},{1,0,0},{1,1,0}}"), std::string::npos);
    EXPECT_TRUE(MathematicaProblems(math).empty()) << JoinProblems(MathematicaProblems(math));
    EXPECT_NE(ReadFile(dir + "surface_p.jms").find("{1 -4e-06 0}"), std::string::npos);
    EXPECT_NE(ReadFile(dir + "surface_p.tcl").find("{1 -4e-06 0}"), std::string::npos);
    // The VMD script spans the chain's residue numbers 1 to 4.
    const std::string tcl = ReadFile(dir + "surface_p.tcl");
    EXPECT_NE(tcl.find("mol modselect 7 0 chain A and name CA and resid 4\n"), std::string::npos);
    EXPECT_EQ(tcl.find("mol modselect 8 "), std::string::npos);
}

// Without a planar layout neither planar picture is made: each is named on
// standard error, an earlier run's file of its name is removed (a directory
// of its name stays), the other files of the level are written, and the
// result tells of the loss.
TEST_F(WriteToFilesTest, FailedLayoutMakesNoPlanarPicture) {
    const std::set<std::string> kLevel2WithoutPlanar{"surface_p.jms", "surface_p.m",
                                                     "surface_p.tcl", "p.pdb"};
    Structure s;
    s.vpR2.clear();
    const std::string dir = FreshDirectory();
    std::ofstream(dir + "F_PYsvgBari_p.py") << "earlier run\n";
    std::ofstream(dir + "barycentric_p.m") << "earlier run\n";
    std::ostringstream msg;
    int result = 0;
    EXPECT_EQ(StandardErrorOf([&] { result = WriteNamed(s, 2, dir, msg); }), NoPlanarPictures(dir));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(msg.str(), "ERROR(23) in baricentre.\n");
    EXPECT_EQ(FilesIn(dir), kLevel2WithoutPlanar);

    // A layout shorter than the vertex list counts as failed too; at level 1
    // only the drawing script is asked for. A directory of its name stays.
    s.vpR2 = {{1, 0}, {0, 1}, {-1, 0}};
    const std::string dir2 = FreshDirectory();
    fs::create_directory(dir2 + "F_PYsvgBari_p.py");
    std::ostringstream msg2;
    EXPECT_EQ(StandardErrorOf([&] { result = WriteNamed(s, 1, dir2, msg2); }),
              "ERROR: cannot write file " + dir2 +
                  "F_PYsvgBari_p.py: the surface has no planar layout\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(msg2.str(), "ERROR(23) in baricentre.\n");
    EXPECT_EQ(FilesIn(dir2), (std::set<std::string>{"F_PYsvgBari_p.py", "surface_p.jms"}));
    EXPECT_TRUE(fs::is_directory(dir2 + "F_PYsvgBari_p.py"));

    // A layout whose points do not reach a kept crossing's triangle.
    Structure t;
    t.vi1R[0].T = 7;
    const std::string dir3 = FreshDirectory();
    std::ostringstream msg3;
    StandardErrorOf([&] { result = WriteNamed(t, 1, dir3, msg3); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FilesIn(dir3), std::set<std::string>{"surface_p.jms"});
}

// What stands at the name of a planar picture that is not made: a regular
// file (an earlier run's picture, also one with a second name) is removed,
// anything else (a directory, a symbolic link whatever it points to, a FIFO)
// is left alone as it is, and nothing is created in its place. Each planar
// picture of level 2 is tried, the other one's name left free.
TEST_F(WriteToFilesTest, StalePlanarPictureIsRemovedOnlyWhenARegularFile) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const std::string& dir);
        bool removed;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&, const std::string&) {}, true},
        {"regular file",
         [](const std::string& p, const std::string&) { std::ofstream(p) << "x\n"; }, true},
        {"hard link of another file",
         [](const std::string& p, const std::string& d) {
             std::ofstream(d + "kept.txt") << "kept\n";
             fs::create_hard_link(d + "kept.txt", p);
         },
         true},
        {"directory", [](const std::string& p, const std::string&) { fs::create_directory(p); },
         false},
        {"symbolic link to a regular file",
         [](const std::string& p, const std::string& d) {
             std::ofstream(d + "kept.txt") << "kept\n";
             fs::create_symlink("kept.txt", p);
         },
         false},
        {"dangling symbolic link",
         [](const std::string& p, const std::string&) { fs::create_symlink("nowhere.txt", p); },
         false},
        {"symbolic link to a directory",
         [](const std::string& p, const std::string& d) {
             fs::create_directory(d + "kept");
             fs::create_symlink("kept", p);
         },
         false},
        {"FIFO",
         [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         false},
    };
    for (const Case& c : cases) {
        for (const char* picture : {"F_PYsvgBari_p.py", "barycentric_p.m"}) {
            SCOPED_TRACE(std::string(c.name) + " at " + picture);
            Structure s;
            s.vpR2.clear();
            const std::string dir = FreshDirectory();
            const std::string path = dir + picture;
            c.make(path, dir);
            const std::set<std::string> before = FilesIn(dir);
            const fs::file_type kind = fs::symlink_status(path).type();
            std::ostringstream msg;
            int result = 0;
            EXPECT_EQ(StandardErrorOf([&] { result = WriteNamed(s, 2, dir, msg); }),
                      NoPlanarPictures(dir));
            EXPECT_EQ(result, -1);
            std::set<std::string> after = before;
            after.insert({"surface_p.jms", "surface_p.m", "surface_p.tcl", "p.pdb"});
            if (c.removed) {
                after.erase(picture);
            } else {
                EXPECT_EQ(fs::symlink_status(path).type(), kind);
            }
            EXPECT_EQ(FilesIn(dir), after);
            if (fs::exists(dir + "kept.txt")) {
                EXPECT_EQ(ReadFile(dir + "kept.txt"), "kept\n");
            }
        }
    }
}

// A regular file of a planar picture's name that cannot be removed stays,
// and the message says so with the system's reason. /proc/self/status
// stands for it: a regular file that nobody can remove, not even the
// superuser (a write-protected directory stops only others).
TEST_F(WriteToFilesTest, StalePlanarPictureThatCannotBeRemovedIsNamed) {
    const std::string unremovable = "/proc/self/status";
    if (!fs::is_regular_file(fs::symlink_status(unremovable))) {
        GTEST_SKIP() << "no " << unremovable << " here";
    }
    Structure s;
    s.vpR2.clear();
    const std::string dir = FreshDirectory();
    OutputNames names = NamesIn(dir);
    NameOf(names, "fnameBariPySvg") = unremovable;
    std::ostringstream msg;
    int result = 0;
    const std::string err =
        StandardErrorOf([&] { result = WriteToFiles(SceneOf(s), 1, names, std::cerr, msg); });
    EXPECT_EQ(result, -1);
    const std::string said = "ERROR: cannot write file " + unremovable +
                             ": the surface has no planar layout, and the file of that name from "
                             "before stays: ";
    EXPECT_EQ(err.substr(0, said.size()), said);
    EXPECT_GT(err.size(), said.size() + 1);  // the reason
    EXPECT_EQ(err.find('\n'), err.size() - 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(unremovable)));
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"surface_p.jms"});
}

// Files that cannot be created, or not written to the end (a full disk shows
// only at the close), are each named on standard error with the system's
// reason; the others are still written, and the result tells of the loss.
TEST_F(WriteToFilesTest, UnwritableFilesAreNamedAndSkipped) {
    Structure s;
    const std::string dir = FreshDirectory();
    const std::string none = dir + "missing/";
    fs::create_directory(dir + "surface_p.m");
    fs::create_symlink("/dev/full", dir + "surface_p.tcl");
    fs::create_symlink("/dev/full", dir + "p.pdb");
    OutputNames names = NamesIn(dir);
    NameOf(names, "fnameBariPySvg") = none + "F_PYsvgBari_p.py";
    std::ostringstream msg;
    std::ostringstream errors;
    int result = 0;
    // The names go to the stream handed in, nothing to standard error.
    EXPECT_EQ(StandardErrorOf([&] { result = WriteToFiles(SceneOf(s), 2, names, errors, msg); }),
              "");
    const std::string err = errors.str();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(msg.str(), "");
    EXPECT_EQ(err, "ERROR: cannot write file " + none +
                       "F_PYsvgBari_p.py: No such file or directory\n"
                       "ERROR: cannot write file " +
                       dir +
                       "surface_p.m: Is a directory\n"
                       "ERROR: cannot write file " +
                       dir +
                       "surface_p.tcl: No space left on device\n"
                       "ERROR: cannot write file " +
                       dir + "p.pdb: No space left on device\n");
    EXPECT_FALSE(ReadFile(dir + "surface_p.jms").empty());
    EXPECT_FALSE(ReadFile(dir + "barycentric_p.m").empty());

    // Nothing can be opened at all: every file of level 3 is named.
    const std::string all = StandardErrorOf([&] {
        EXPECT_EQ(WriteToFiles(s.chain, s.VP, s.vpR2, s.VT, s.vi1, s.vi1R, {}, 4, 3, 1, 1, "p",
                               s.ch, 3, none + "a", none + "b", none + "c", none + "d", none + "e",
                               none + "f", none + "g", none + "h", none + "i", none + "j",
                               none + "k", none + "l"),
                  -1);
    });
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        EXPECT_NE(all.find(none + name + ": No such file or directory\n"), std::string::npos)
            << name;
    }
}

// The square loop with tails of two residues before the first bridge residue
// and after the second (n1 = n2 = 3); the first goes down through the
// square, the second up.
Structure ThreadedStructure() {
    Structure s;
    s.chain = {{1, "ALA", {0.5, 0.5, 3}},  {2, "ALA", {0.5, 0.5, -3}}, {3, "CYS", {0, 0, 0}},
               {4, "ALA", {1, -4e-06, 0}}, {5, "GLY", {1, 1, 0}},      {6, "CYS", {0, 1, 0}},
               {7, "ALA", {0.3, 0.6, -3}}, {8, "ALA", {0.3, 0.6, 3}}};
    return s;
}

std::string Written(void (*writer)(std::vector<PointR3>, const std::vector<Triangle>&,
                                   const std::vector<ChainAtom>&, std::ostream&, int, int, int, int,
                                   const std::vector<Intersection>&,
                                   const std::vector<SelfIntersection>&),
                    const Structure& s, int n1, int n2) {
    std::ostringstream out;
    writer(s.VP, s.VT, s.chain, out, 4, 3, n1, n2, s.vi1, {});
    return out.str();
}

// Level 3: each linking-number file holds what its writer writes for the
// structure, from the caller's unsnapped vertices.
TEST_F(WriteToFilesTest, LinkingNumberFilesOfLevel3) {
    Structure s = ThreadedStructure();
    const std::string dir = FreshDirectory();
    const std::string sur = dir + "surface_p";
    ASSERT_EQ(WriteToFiles(s.chain, s.VP, s.vpR2, s.VT, s.vi1, s.vi1R, {}, 4, 3, 3, 3, "p", s.ch, 3,
                           dir + "F_PYsvgBari_p.py", sur + ".jms", sur + ".m",
                           dir + "barycentric_p.m", sur + ".tcl", dir + "p.pdb", sur + "_GLN1.nb",
                           sur + "_GLNt.nb", sur + "_GLN1.txt", sur + "_GLNt.txt",
                           dir + "matrixGLN_p_t1.py", dir + "matrixGLN_p_t2.py"),
              0);
    EXPECT_EQ(s.VP[1].y, -4e-06);
    EXPECT_EQ(FilesIn(dir), kLevel3);
    EXPECT_EQ(ReadFile(sur + "_GLN1.nb"), Written(&PrintTrianglesMath_GLN1, s, 3, 3));
    EXPECT_EQ(ReadFile(sur + "_GLNt.nb"), Written(&PrintTrianglesMath_GLNt, s, 3, 3));
    EXPECT_EQ(ReadFile(sur + "_GLN1.txt"), Written(&PrintTrianglesList_GLN1, s, 3, 3));
    EXPECT_EQ(ReadFile(sur + "_GLNt.txt"), Written(&PrintTrianglesList_GLNt, s, 3, 3));
    for (const char* nb : {"_GLN1.nb", "_GLNt.nb"}) {
        const std::string text = ReadFile(sur + nb);
        EXPECT_TRUE(MathematicaProblems(text).empty()) << JoinProblems(MathematicaProblems(text));
        EXPECT_NE(text.find("Polygon[{{{0,0,0},{1,0,0},{1,1,0}}"), std::string::npos);
    }
    std::ostringstream t1, t2;
    PrintGLNmatrixesPY(s.VP, s.VT, s.chain, t1, t2, 4, 3, 3, 3, s.vi1, {});
    EXPECT_EQ(ReadFile(dir + "matrixGLN_p_t1.py"), t1.str());
    EXPECT_EQ(ReadFile(dir + "matrixGLN_p_t2.py"), t2.str());
    EXPECT_NE(t1.str().find("def draw_gln_matrices(win_axis):"), std::string::npos);
    EXPECT_NE(t2.str().find("\tx_min, x_max = 6, 7\n"), std::string::npos);

    // Tails of their bridge residue alone: every segment is a loop segment,
    // and both matrix files are created empty.
    Structure bare;
    const std::string dir2 = FreshDirectory();
    Write(bare, 3, dir2);
    EXPECT_EQ(ReadFile(dir2 + "surface_p_GLN1.txt"),
              "odzera 0   id 1   RGB 0.52 0.52 0.6 \tGLN 0\n"
              "odzera 1   id 2   RGB 0.52 0.52 0.6 \tGLN 0\n"
              "odzera 2   id 3   RGB 0.52 0.52 0.6 \tGLN 0\n");
    EXPECT_EQ(ReadFile(dir2 + "matrixGLN_p_t1.py"), "");
    EXPECT_EQ(ReadFile(dir2 + "matrixGLN_p_t2.py"), "");
}

// The form for an analysed loop joins the crossing lists of the two tails,
// tail 1 first, into lists of its own, lays the surface out and writes what
// the scene form writes for the joined lists; the analysis stays as it was.
TEST_F(WriteToFilesTest, AnalysedLoopShowsBothTails) {
    // The square with a vertex in its middle, which the layout needs.
    Structure t = ThreadedStructure();
    t.VP.push_back({0.5, 0.5, 0});
    t.VT = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    LoopAnalysis a;
    a.tail1.assign(t.chain.begin(), t.chain.begin() + 3);
    a.tail2.assign(t.chain.end() - 3, t.chain.end());
    a.VP = t.VP;
    a.VT = t.VT;
    a.N = 4;
    a.endbridge = 3;
    a.vi1 = {Crossing(0, 1, 1, 0)};
    a.vi2 = {Crossing(2, 7, -1, 0), Crossing(3, 8, 1, 1)};
    a.vi1R = {a.vi1[0]};
    a.vi2R = {a.vi2[0]};
    const LoopAnalysis before = a;
    const std::string dir = FreshDirectory();
    std::ostringstream msg;
    std::ostringstream errors;
    ASSERT_EQ(WriteToFiles(t.chain, a, "p", 'A', 2, NamesIn(dir), errors, msg), 0)
        << errors.str() << msg.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(a.vi1.size(), before.vi1.size());
    EXPECT_EQ(a.vi1R.size(), before.vi1R.size());
    EXPECT_EQ(a.vi2.size(), before.vi2.size());

    Structure joined = t;
    joined.vi1 = {a.vi1[0], a.vi2[0], a.vi2[1]};
    joined.vi1R = {a.vi1[0], a.vi2[0]};
    joined.vpR2 = PrepareBaricentre(a.VT, 4, 5);
    ASSERT_EQ(joined.vpR2.size(), 5u);
    EvenBarricentre(joined.vpR2, 4);
    const std::string expected = FreshDirectory();
    std::ostringstream msg2;
    ASSERT_EQ(WriteToFiles(SceneOf(joined, 3, 3), 2, NamesIn(expected), errors, msg2), 0);
    EXPECT_EQ(msg.str(), msg2.str());
    EXPECT_EQ(FilesIn(dir), kLevel2);
    for (const std::string& name : kLevel2) {
        EXPECT_EQ(ReadFile(dir + name), ReadFile(expected + name)) << name;
    }
    // Tail 2's crossings are in the files: the JSmol script draws every
    // crossing, pruned ones included.
    Structure tail1Only = joined;
    tail1Only.vi1 = a.vi1;
    tail1Only.vi1R = a.vi1R;
    const std::string without = FreshDirectory();
    std::ostringstream msg3;
    WriteToFiles(SceneOf(tail1Only, 3, 3), 2, NamesIn(without), errors, msg3);
    EXPECT_NE(ReadFile(without + "surface_p.jms"), ReadFile(dir + "surface_p.jms"));
    EXPECT_NE(ReadFile(without + "F_PYsvgBari_p.py"), ReadFile(dir + "F_PYsvgBari_p.py"));
}

// The two matrix files are open together; one that cannot be opened, or not
// written to the end, does not keep the other from being written.
TEST_F(WriteToFilesTest, OneUnwritableMatrixFileSkipsOnlyItself) {
    Structure s = ThreadedStructure();
    const std::string dir = FreshDirectory();
    const std::string none = dir + "missing/";
    fs::create_symlink("/dev/full", dir + "full.py");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string lost = k < 2 ? none + "t.py" : dir + "full.py";
        const std::string kept = dir + "t" + std::to_string(k) + ".py";
        const std::string t1 = k % 2 == 0 ? lost : kept;
        const std::string t2 = k % 2 == 0 ? kept : lost;
        const std::string err = StandardErrorOf([&] {
            EXPECT_EQ(WriteToFiles(s.chain, s.VP, s.vpR2, s.VT, s.vi1, s.vi1R, {}, 4, 3, 3, 3, "p",
                                   s.ch, 3, dir + "a", dir + "b", dir + "c", dir + "d", dir + "e",
                                   dir + "f", dir + "g", dir + "h", dir + "i", dir + "j", t1, t2),
                      -1);
        });
        EXPECT_EQ(err,
                  "ERROR: cannot write file " + lost +
                      (k < 2 ? ": No such file or directory\n" : ": No space left on device\n"));
        EXPECT_NE(ReadFile(kept).find("def draw_gln_matrices"), std::string::npos);
    }
}

constexpr const char* kLineOfX =
    "ATOM      1  CA  ALA X   1           1       2       3  1.00  1.00 C\n";

TEST_F(WriteToFilesTest, PdbRecords) {
    struct Case {
        const char* name;
        ChainAtom atom;
        char ch;
        const char* line;
    };
    const Case cases[] = {
        {"fields that fit",
         {5, "CYS", {12.3456789, -12.3456789, 1.5}},
         'A',
         "ATOM      5  CA  CYS A   5     12.3457 -12.345     1.5  1.00  1.00 C\n"},
        {"cut, not rounded",
         {-3, "GLY", {-1234.5678, 0, 99.99999}},
         'B',
         "ATOM     -3  CA  GLY B  -3     -1234.5       0     100  1.00  1.00 C\n"},
        {"exponents become fixed decimals",
         {7, "ALA", {1.85037e-17, -1.5e-05, 1234567.0}},
         '7',
         "ATOM      7  CA  ALA 7   7       0.000  -0.000 1234567  1.00  1.00 C\n"},
        {"names of other lengths",
         {10000, "", {1, 2, 3}},
         'A',
         "ATOM  10000  CA  XXX A10000           1       2       3  1.00  1.00 C\n"},
        {"two-letter name",
         {100000, "AB", {1, 2, 3}},
         'A',
         "ATOM  100000  CA  XXX A100000           1       2       3  1.00  1.00 C\n"},
        {"four-letter name",
         {1, "ALAX", {1, 2, 3}},
         '$',
         "ATOM      1  CA  XXX $   1           1       2       3  1.00  1.00 C\n"},
        // A chain letter that is no printable ASCII character (the last byte
        // of a Latin-1 or UTF-8 name, a control byte) is written X, which
        // Jmol reads as text; a blank stays.
        {"Latin-1 letter", {1, "ALA", {1, 2, 3}}, '\xe9', kLineOfX},
        {"last byte of a UTF-8 letter", {1, "ALA", {1, 2, 3}}, '\xa9', kLineOfX},
        {"control byte", {1, "ALA", {1, 2, 3}}, '\n', kLineOfX},
        {"delete", {1, "ALA", {1, 2, 3}}, '\x7f', kLineOfX},
        {"last control byte", {1, "ALA", {1, 2, 3}}, '\x1f', kLineOfX},
        {"last printable character",
         {1, "ALA", {1, 2, 3}},
         '~',
         "ATOM      1  CA  ALA ~   1           1       2       3  1.00  1.00 C\n"},
        {"blank",
         {1, "ALA", {1, 2, 3}},
         ' ',
         "ATOM      1  CA  ALA     1           1       2       3  1.00  1.00 C\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Structure s;
        s.chain = {c.atom};
        s.ch = c.ch;
        const std::string dir = FreshDirectory();
        Write(s, 2, dir);
        EXPECT_EQ(ReadFile(dir + "p.pdb"), c.line);
        // The VMD script selects the chain by the letter that the PDB file
        // holds (checked where the letter stands in its column and needs no
        // escape in Tcl).
        const unsigned char letter = static_cast<unsigned char>(c.line[21]);
        if (std::isalnum(letter) != 0) {
            const std::string tcl = ReadFile(dir + "surface_p.tcl");
            EXPECT_NE(tcl.find(std::string(" 0 chain ") + c.line[21] + " and"), std::string::npos);
        }
    }

    // Records follow the chain; an empty chain gives an empty file.
    Structure s;
    const std::string dir = FreshDirectory();
    Write(s, 2, dir);
    EXPECT_EQ(ReadFile(dir + "p.pdb"),
              "ATOM      1  CA  CYS A   1           0       0       0  1.00  1.00 C\n"
              "ATOM      2  CA  ALA A   2           1  -0.000       0  1.00  1.00 C\n"
              "ATOM      3  CA  GLY A   3           1       1       0  1.00  1.00 C\n"
              "ATOM      4  CA  CYS A   4           0       1       0  1.00  1.00 C\n");
    s.chain.clear();
    const std::string empty = FreshDirectory();
    Write(s, 2, empty);
    EXPECT_EQ(ReadFile(empty + "p.pdb"), "");
}

}  // namespace

namespace {

// The Mathematica files (scenes and linking-number notebooks) that the
// end-to-end cases expect from real runs read as the intended scenes.
TEST(WriteToFilesOnRealRuns, MathematicaFilesRead) {
    const fs::path cases = fs::path(LOOPSURF_SOURCE_DIR) / "tests" / "e2e" / "cases";
    int checked = 0;
    for (const fs::directory_entry& c : fs::directory_iterator(cases)) {
        const fs::path files = c.path() / "files";
        if (!fs::is_directory(files)) {
            continue;
        }
        for (const fs::directory_entry& f : fs::directory_iterator(files)) {
            // The linking-number notebooks are Mathematica input text too.
            if (f.path().extension() != ".m" && f.path().extension() != ".nb") {
                continue;
            }
            SCOPED_TRACE(f.path().string());
            const std::string text = ReadFile(f.path().string());
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(MathematicaProblems(text).empty())
                << JoinProblems(MathematicaProblems(text));
            ++checked;
        }
    }
    EXPECT_GE(checked, 4);
}

}  // namespace
