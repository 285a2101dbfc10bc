// The picture and analysis files of one analysed structure: the output file
// table with the writer of each file, the dispatch over its rows, and the PDB
// file of the chain.
#include "output_files.h"

#include "GLN.h"
#include "baricentre.h"
#include "line_text.h"
#include "loop_analysis.h"
#include "pictures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

namespace {

// Opens name for writing (created or truncated), hands the stream to write
// and closes it. A file that cannot be opened is named on standard error and
// its writer does not run; the caller goes on with the next file. Returns the
// number of files lost: 1 when the file could not be created or written to
// the end (named on standard error), else 0.
template <typename Write>
int WriteFile(const std::string& name, std::ostream& errors, Write write) {
    errno = 0;
    std::ofstream f(name);
    if (!f.is_open()) {
        PrintCannotWrite(name, errno, errors);
        return 1;
    }
    write(f);
    return CloseOutput(f, name, errors) < 0 ? 1 : 0;
}

// The two matrix files are open together: both are opened (created or
// truncated) in order before write fills them, and closed in the same order.
// A file that cannot be opened is named on standard error and skipped: write
// gets a stream without a buffer in its place, which takes its part of the
// output and drops it. Returns the number of the two files lost.
template <typename Write>
int WriteMatrixFiles(const std::string& name1, const std::string& name2, std::ostream& errors,
                     Write write) {
    errno = 0;
    std::ofstream f1(name1);
    const int err1 = errno;
    errno = 0;
    std::ofstream f2(name2);
    const int err2 = errno;
    int lost = 0;
    if (!f1.is_open()) {
        PrintCannotWrite(name1, err1, errors);
        ++lost;
    }
    if (!f2.is_open()) {
        PrintCannotWrite(name2, err2, errors);
        ++lost;
    }
    if (lost == 2) {
        return lost;
    }
    std::ostream skipped(nullptr);
    write(f1.is_open() ? static_cast<std::ostream&>(f1) : skipped,
          f2.is_open() ? static_cast<std::ostream&>(f2) : skipped);
    if (f1.is_open() && CloseOutput(f1, name1, errors) < 0) {
        ++lost;
    }
    if (f2.is_open() && CloseOutput(f2, name2, errors) < 0) {
        ++lost;
    }
    return lost;
}

// A planar picture file that cannot be made because the surface has no
// layout: named on standard error, and a regular file of that name (an
// earlier run's picture, which would pass for this run's) is removed; other
// things of that name (a directory, a link) are left alone. Returns 1, the
// one file lost.
int PlanarPictureNotMade(const std::string& name, std::ostream& errors) {
    const std::string reason = "the surface has no planar layout";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(name, ec);
    if (ec || !std::filesystem::is_regular_file(st)) {
        PrintNotMade(name, reason, errors);
        return 1;
    }
    if (!std::filesystem::remove(name, ec) && ec) {
        PrintNotMade(name,
                     reason + ", and the file of that name from before stays: " + ec.message(),
                     errors);
        return 1;
    }
    PrintNotMade(name, reason, errors);
    return 1;
}

// A coordinate of a PDB line: the default text of the number cut to its
// first 7 characters (cut, not rounded). A text with an exponent would lose
// it in the cut (1.85037e-17 would read 1.85037), so such a number is written
// with 3 fixed decimals before the cut (0.000).
std::string PdbCoordinate(double c) {
    std::string text = DefaultText(c);
    if (text.find('e') != std::string::npos) {
        std::ostringstream fixed;
        fixed.imbue(std::locale::classic());
        fixed << std::fixed << std::setprecision(3) << c;
        text = fixed.str();
    }
    if (text.size() > 7) {
        text.resize(7);
    }
    return text;
}

// One alpha-carbon ATOM record per residue, in chain order. The residue
// number is both the atom serial and the residue sequence number; a name of
// other than three characters becomes XXX, and so does one that holds a
// control byte (escaped, it would break the columns; raw, perhaps the line).
// Returns the system's error number of the first line that could not be
// written, 0 when none failed.
int WritePdb(std::FILE* file_pdb, const std::vector<ChainAtom>& allchain, char ch) {
    const std::string strch(1, ch);
    int err = 0;
    for (const ChainAtom& a : allchain) {
        const std::string id = std::to_string(a.id);
        const std::string ac = a.ac.size() == 3 && !HasControlByte(a.ac) ? a.ac : "XXX";
        const std::string x = PdbCoordinate(a.A.x);
        const std::string y = PdbCoordinate(a.A.y);
        const std::string z = PdbCoordinate(a.A.z);
        errno = 0;
        if (std::fprintf(file_pdb, "ATOM  %5s  CA  %s %s%4s    %8s%8s%8s  1.00  1.00 C\n",
                         id.c_str(), ac.c_str(), strch.c_str(), id.c_str(), x.c_str(), y.c_str(),
                         z.c_str()) < 0 &&
            err == 0) {
            err = errno != 0 ? errno : EIO;
        }
    }
    return err;
}

// The PDB file, written with the standard input-output functions. Returns 1
// when it could not be created or written to the end (the last buffer is
// written only by the close), after naming it on standard error; else 0.
int WritePdbFile(const std::string& name, const std::vector<ChainAtom>& allchain, char ch,
                 std::ostream& errors) {
    errno = 0;
    std::FILE* file_pdb = std::fopen(name.c_str(), "w");
    if (file_pdb == nullptr) {
        PrintCannotWrite(name, errno, errors);
        return 1;
    }
    const int err = WritePdb(file_pdb, allchain, ch);
    const bool failed = std::ferror(file_pdb) != 0;
    errno = 0;
    if (std::fclose(file_pdb) != 0 || failed) {
        PrintCannotWrite(name, err != 0 ? err : errno, errors);
        return 1;
    }
    return 0;
}

}  // namespace

// What the writers of the table read: the structure, whether its planar
// layout is complete, the chain letter of the viewer files, the streams of
// the messages, and the linking numbers of the chain, computed for the first
// linking-number file and shared by all of them (each writer would compute
// the same values to the last bit).
struct FileWriting {
    const OutputScene& scene;
    bool layout;
    char letter;
    std::ostream& errors;
    MessageSink& msg;
    std::optional<GlnValues> gln;
};

namespace {

const GlnValues& Gln(FileWriting& w) {
    if (!w.gln) {
        w.gln = GlnValuesOf(w.scene.chain, w.scene.n1, w.scene.n2);
    }
    return *w.gln;
}

// The writers of the table, one per file, each with the names of its row.
// Writers that take the vertices by value get a fresh copy each, so what one
// of them snaps reaches neither the caller's vertices nor the next writer.

// The drawing script, the first file: without a complete layout the run
// says so once, here, and neither planar picture is made.
int DrawingScript(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    if (!w.layout) {
        w.msg << "ERROR(23) in baricentre.\n";
        return PlanarPictureNotMade(names[0], w.errors);
    }
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintBari_ToPySvg(s.vpR2, s.VT, f, s.N, s.endbridge, s.n1, s.n2, s.kept, s.protein, w.msg);
    });
}

int JsmolScript(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTrianglesJSMOL(s.VP, s.VT, s.N, s.endbridge, s.crossings, f);
    });
}

int SurfaceScene(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTrianglesMath(s.VP, s.VT, s.chain, f, s.N, s.endbridge, s.crossings, s.vsi);
    });
}

int Gln1Notebook(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTrianglesMath_GLN1(s.VP, s.VT, s.chain, s.endbridge, s.crossings, Gln(w), f);
    });
}

int GlntNotebook(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTrianglesMath_GLNt(s.VP, s.VT, s.chain, s.endbridge, s.crossings, Gln(w), f);
    });
}

int Gln1List(FileWriting& w, const std::string* names) {
    return WriteFile(names[0], w.errors,
                     [&](std::ostream& f) { PrintTrianglesList_GLN1(w.scene.chain, Gln(w), f); });
}

int GlntList(FileWriting& w, const std::string* names) {
    return WriteFile(names[0], w.errors,
                     [&](std::ostream& f) { PrintTrianglesList_GLNt(w.scene.chain, Gln(w), f); });
}

// Both fragment-matrix scripts, names[0] for tail 1 and names[1] for tail 2.
int FragmentMatrixScripts(FileWriting& w, const std::string* names) {
    return WriteMatrixFiles(names[0], names[1], w.errors, [&](std::ostream& f1, std::ostream& f2) {
        PrintGLNmatrixesPY(w.scene.chain, Gln(w), f1, f2);
    });
}

// The planar scene sees the layout as the drawing script left it.
int PlanarScene(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    if (!w.layout) {
        return PlanarPictureNotMade(names[0], w.errors);
    }
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTriangles_R2_ToFile(s.vpR2, s.VT, f, s.N, s.endbridge, s.n1, s.n2, s.kept, s.vsi);
    });
}

int VmdScript(FileWriting& w, const std::string* names) {
    const OutputScene& s = w.scene;
    const int id0 = s.chain.empty() ? 0 : s.chain.front().id;
    const int id1 = s.chain.empty() ? -1 : s.chain.back().id;
    return WriteFile(names[0], w.errors, [&](std::ostream& f) {
        PrintTrianglesTCL_Rainbow(s.VP, s.VT, s.N, s.endbridge, id0, id1, s.crossings, w.letter, f);
    });
}

int PdbFile(FileWriting& w, const std::string* names) {
    return WritePdbFile(names[0], w.scene.chain, w.letter, w.errors);
}

}  // namespace

const std::vector<OutputFileRow>& OutputFileTable() {
    // key, level, prefix, infix, extension, writer. Level 1: the drawing
    // script of the planar layout and the JSmol script; level 2 adds the
    // Mathematica 3-D scene, the Mathematica planar scene, the VMD script
    // and the PDB file; level 3 adds the linking-number notebooks and lists
    // and the fragment-matrix scripts of tail 1 and tail 2.
    static const std::vector<OutputFileRow> table = {
        {"fnameBariPySvg", 1, "F_PYsvgBari_", "", ".py", &DrawingScript},
        {"fnameJSMOL", 1, "surface_", "", ".jms", &JsmolScript},
        {"fnameMathSurf", 2, "surface_", "", ".m", &SurfaceScene},
        {"fnameGLN1_Math", 3, "surface_", "_GLN1", ".nb", &Gln1Notebook},
        {"fnameGLNt_Math", 3, "surface_", "_GLNt", ".nb", &GlntNotebook},
        {"fnameGLN1_list", 3, "surface_", "_GLN1", ".txt", &Gln1List},
        {"fnameGLNt_list", 3, "surface_", "_GLNt", ".txt", &GlntList},
        {"fnameGLNmatrix1", 3, "matrixGLN_", "_t1", ".py", &FragmentMatrixScripts},
        {"fnameGLNmatrix2", 3, "matrixGLN_", "_t2", ".py", nullptr},  // with the row above
        {"fnameMathBari", 2, "barycentric_", "", ".m", &PlanarScene},
        {"fnameTCL", 2, "surface_", "", ".tcl", &VmdScript},
        {"fnamePDB", 2, "", "", ".pdb", &PdbFile},
    };
    return table;
}

int WriteToFiles(const OutputScene& scene, int files, const OutputNames& names,
                 std::ostream& errors, MessageSink& msg) {
    const std::vector<OutputFileRow>& table = OutputFileTable();
    if (names.files.size() != table.size()) {
        return -1;
    }
    // The two planar pictures need a complete layout; a failed layout is
    // empty, and then neither is made.
    const bool layout =
        scene.vpR2.size() >= scene.VP.size() &&
        (scene.N <= 0 || scene.vpR2.size() >= static_cast<std::size_t>(scene.N)) &&
        LayoutCoversSurface(scene.vpR2, scene.VT, scene.endbridge, scene.kept, scene.vsi);
    FileWriting w{scene, layout, ViewerChainLetter(scene.ch), errors, msg, std::nullopt};
    // Files that cannot be created or written to the end, each named on
    // errors; the other files are still written.
    int lost = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].write != nullptr && WrittenAtLevel(table[i], files)) {
            lost += table[i].write(w, &names.files[i]);
        }
    }
    return lost == 0 ? 0 : -1;
}

int WriteToFiles(const std::vector<ChainAtom>& chain, const LoopAnalysis& a,
                 const std::string& protein, char ch, int files, const OutputNames& names,
                 std::ostream& errors, MessageSink& msg) {
    // The files show both tails: tail 1's lists, then tail 2's.
    std::vector<Intersection> bothKept = a.vi1R;
    bothKept.insert(bothKept.end(), a.vi2R.begin(), a.vi2R.end());
    std::vector<Intersection> bothCrossings = a.vi1;
    bothCrossings.insert(bothCrossings.end(), a.vi2.begin(), a.vi2.end());
    const int N = static_cast<int>(a.N);
    std::vector<PointR2> vpR2 =
        PrepareBaricentre(a.VT, N, static_cast<int>(a.VP.size()), MAX_LAYOUT_BYTES, msg);
    EvenBarricentre(vpR2, N);
    const std::vector<SelfIntersection> vsi;
    const OutputScene scene{chain,
                            a.VP,
                            vpR2,
                            a.VT,
                            bothCrossings,
                            bothKept,
                            vsi,
                            N,
                            a.endbridge,
                            static_cast<int>(a.tail1.size()),
                            static_cast<int>(a.tail2.size()),
                            protein,
                            ch};
    return WriteToFiles(scene, files, names, errors, msg);
}

char ViewerChainLetter(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return c >= 0x20 && c < 0x7f ? ch : 'X';
}

void PrintCannotWrite(const std::string& name, int err, std::ostream& errors) {
    PrintNotMade(name, std::strerror(err != 0 ? err : EIO), errors);
}

void PrintNotMade(const std::string& name, const std::string& reason, std::ostream& errors) {
    errors << "ERROR: cannot write file " << LineText(name) << ": " << reason << std::endl;
}

int CloseOutput(std::ofstream& f, const std::string& name, std::ostream& errors) {
    // A write that failed while the writer ran leaves its data in the buffer;
    // the close tries it once more and so sets errno afresh.
    const bool failed = f.fail();
    const int before = errno;
    errno = 0;
    f.close();
    if (!failed && !f.fail()) {
        return 0;
    }
    PrintCannotWrite(name, errno != 0 ? errno : before, errors);
    return -1;
}
