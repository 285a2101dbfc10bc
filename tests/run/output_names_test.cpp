// Tests of the output file names: the names of each row of the output file
// table and the files that each level lists.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The keys of the table's rows in the order of WriteToFiles' name
// parameters.
const char* const kKeys[] = {"fnameBariPySvg", "fnameJSMOL",      "fnameMathSurf",
                             "fnameMathBari",  "fnameTCL",        "fnamePDB",
                             "fnameGLN1_Math", "fnameGLNt_Math",  "fnameGLN1_list",
                             "fnameGLNt_list", "fnameGLNmatrix1", "fnameGLNmatrix2"};

// The names of n in the order of WriteToFiles' name parameters.
std::vector<std::string> Fields(const OutputNames& n) {
    std::vector<std::string> fields;
    for (const char* key : kKeys) {
        const int i = OutputFileIndex(key);
        EXPECT_GE(i, 0) << key;
        if (i >= 0 && static_cast<std::size_t>(i) < n.files.size()) {
            fields.push_back(n.files[static_cast<std::size_t>(i)]);
        }
    }
    return fields;
}

// The smoothed run's names carry "_smooth" just before the extension.
TEST(MakeOutputNames, PlainAndSmoothNames) {
    EXPECT_EQ(MakeOutputNames("p", "").files.size(), OutputFileTable().size());
    EXPECT_EQ(Fields(MakeOutputNames("1abc_5_40", "")),
              (std::vector<std::string>{"F_PYsvgBari_1abc_5_40.py", "surface_1abc_5_40.jms",
                                        "surface_1abc_5_40.m", "barycentric_1abc_5_40.m",
                                        "surface_1abc_5_40.tcl", "1abc_5_40.pdb",
                                        "surface_1abc_5_40_GLN1.nb", "surface_1abc_5_40_GLNt.nb",
                                        "surface_1abc_5_40_GLN1.txt", "surface_1abc_5_40_GLNt.txt",
                                        "matrixGLN_1abc_5_40_t1.py", "matrixGLN_1abc_5_40_t2.py"}));
    EXPECT_EQ(Fields(MakeOutputNames("p", "_smooth")),
              (std::vector<std::string>{"F_PYsvgBari_p_smooth.py", "surface_p_smooth.jms",
                                        "surface_p_smooth.m", "barycentric_p_smooth.m",
                                        "surface_p_smooth.tcl", "p_smooth.pdb",
                                        "surface_p_GLN1_smooth.nb", "surface_p_GLNt_smooth.nb",
                                        "surface_p_GLN1_smooth.txt", "surface_p_GLNt_smooth.txt",
                                        "matrixGLN_p_t1_smooth.py", "matrixGLN_p_t2_smooth.py"}));
    EXPECT_EQ(OutputFileIndex("fnameNone"), -1);
}

// Each level lists its files in the order in which they are written: the
// planar drawing script and the JSmol script first, the linking-number files
// between the 3-D scene and the planar scene, the PDB file last.
TEST(OutputFilesOfLevel, FilesInWritingOrder) {
    const std::vector<std::string> level1{"F_PYsvgBari_p.py", "surface_p.jms"};
    const std::vector<std::string> level2{"F_PYsvgBari_p.py", "surface_p.jms", "surface_p.m",
                                          "barycentric_p.m",  "surface_p.tcl", "p.pdb"};
    const std::vector<std::string> level3{
        "F_PYsvgBari_p.py",  "surface_p.jms",      "surface_p.m",        "surface_p_GLN1.nb",
        "surface_p_GLNt.nb", "surface_p_GLN1.txt", "surface_p_GLNt.txt", "matrixGLN_p_t1.py",
        "matrixGLN_p_t2.py", "barycentric_p.m",    "surface_p.tcl",      "p.pdb"};
    const struct {
        int files;
        const std::vector<std::string>* expected;
    } cases[] = {{INT_MIN, &level1}, {0, &level1}, {1, &level1},      {2, &level2},
                 {3, &level3},       {4, &level3}, {INT_MAX, &level3}};
    const OutputNames names = MakeOutputNames("p", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        EXPECT_EQ(OutputFilesOfLevel(names, c.files), *c.expected);
    }
}

}  // namespace
