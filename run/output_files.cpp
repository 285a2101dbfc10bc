// The picture and analysis files of one analysed structure: which files each
// level of -f writes, in which order, and the PDB file of the chain.
#include "output_files.h"

#include "GLN.h"
#include "baricentre.h"
#include "line_text.h"
#include "pictures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <utility>

namespace {

// Opens name for writing (created or truncated), hands the stream to write
// and closes it. A file that cannot be opened is named on standard error and
// its writer does not run; the caller goes on with the next file. Returns the
// number of files lost: 1 when the file could not be created or written to
// the end (named on standard error), else 0.
template <typename Write> int WriteFile(const std::string& name, Write write) {
    errno = 0;
    std::ofstream f(name);
    if (!f.is_open()) {
        PrintCannotWrite(name, errno);
        return 1;
    }
    write(f);
    return CloseOutput(f, name) < 0 ? 1 : 0;
}

// The two matrix files are open together: both are opened (created or
// truncated) in order before write fills them, and closed in the same order.
// A file that cannot be opened is named on standard error and skipped: write
// gets a stream without a buffer in its place, which takes its part of the
// output and drops it. Returns the number of the two files lost.
template <typename Write>
int WriteMatrixFiles(const std::string& name1, const std::string& name2, Write write) {
    errno = 0;
    std::ofstream f1(name1);
    const int err1 = errno;
    errno = 0;
    std::ofstream f2(name2);
    const int err2 = errno;
    int lost = 0;
    if (!f1.is_open()) {
        PrintCannotWrite(name1, err1);
        ++lost;
    }
    if (!f2.is_open()) {
        PrintCannotWrite(name2, err2);
        ++lost;
    }
    if (lost == 2) {
        return lost;
    }
    std::ostream skipped(nullptr);
    write(f1.is_open() ? static_cast<std::ostream&>(f1) : skipped,
          f2.is_open() ? static_cast<std::ostream&>(f2) : skipped);
    if (f1.is_open() && CloseOutput(f1, name1) < 0) {
        ++lost;
    }
    if (f2.is_open() && CloseOutput(f2, name2) < 0) {
        ++lost;
    }
    return lost;
}

// A planar picture file that cannot be made because the surface has no
// layout: named on standard error, and a regular file of that name (an
// earlier run's picture, which would pass for this run's) is removed; other
// things of that name (a directory, a link) are left alone. Returns 1, the
// one file lost.
int PlanarPictureNotMade(const std::string& name) {
    const std::string reason = "the surface has no planar layout";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(name, ec);
    if (ec || !std::filesystem::is_regular_file(st)) {
        PrintNotMade(name, reason);
        return 1;
    }
    if (!std::filesystem::remove(name, ec) && ec) {
        PrintNotMade(name,
                     reason + ", and the file of that name from before stays: " + ec.message());
        return 1;
    }
    PrintNotMade(name, reason);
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
int WritePdbFile(const std::string& name, const std::vector<ChainAtom>& allchain, char ch) {
    errno = 0;
    std::FILE* file_pdb = std::fopen(name.c_str(), "w");
    if (file_pdb == nullptr) {
        PrintCannotWrite(name, errno);
        return 1;
    }
    const int err = WritePdb(file_pdb, allchain, ch);
    const bool failed = std::ferror(file_pdb) != 0;
    errno = 0;
    if (std::fclose(file_pdb) != 0 || failed) {
        PrintCannotWrite(name, err != 0 ? err : errno);
        return 1;
    }
    return 0;
}

}  // namespace

char ViewerChainLetter(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return c >= 0x20 && c < 0x7f ? ch : 'X';
}

void PrintCannotWrite(const std::string& name, int err) {
    PrintNotMade(name, std::strerror(err != 0 ? err : EIO));
}

void PrintNotMade(const std::string& name, const std::string& reason) {
    std::cerr << "ERROR: cannot write file " << LineText(name) << ": " << reason << std::endl;
}

int CloseOutput(std::ofstream& f, const std::string& name) {
    // A write that failed while the writer ran leaves its data in the buffer;
    // the close tries it once more and so sets errno afresh.
    const bool failed = f.fail();
    const int before = errno;
    errno = 0;
    f.close();
    if (!failed && !f.fail()) {
        return 0;
    }
    PrintCannotWrite(name, errno != 0 ? errno : before);
    return -1;
}

int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 const std::string& protein, char ch, int files, const OutputNames& names,
                 MessageSink& msg) {
    // Files that cannot be created or written to the end, each named on
    // standard error; the other files are still written.
    int lost = 0;
    const char letter = ViewerChainLetter(ch);
    // The two planar pictures need a complete layout; a failed layout is
    // empty, and then neither is made.
    const bool layout = vpR2.size() >= VP.size() &&
                        (N <= 0 || vpR2.size() >= static_cast<std::size_t>(N)) &&
                        LayoutCoversSurface(vpR2, VT, endbridge, vi1R, vsi);
    if (layout) {
        lost += WriteFile(names.fnameBariPySvg, [&](std::ostream& f) {
            PrintBari_ToPySvg(vpR2, VT, f, N, endbridge, n1, n2, vi1R, protein, msg);
        });
    } else {
        msg << "ERROR(23) in baricentre.\n";
        lost += PlanarPictureNotMade(names.fnameBariPySvg);
    }
    lost += WriteFile(names.fnameJSMOL,
                      [&](std::ostream& f) { PrintTrianglesJSMOL(VP, VT, N, endbridge, vi1, f); });
    if (files <= 1) {
        return lost == 0 ? 0 : -1;
    }

    // Writers that take the vertices by value get a fresh copy each, so what
    // one of them snaps reaches neither VP nor the next writer.
    lost += WriteFile(names.fnameMathSurf, [&](std::ostream& f) {
        PrintTrianglesMath(VP, VT, allchain, f, N, endbridge, vi1, vsi);
    });

    // Level 3 and above: the linking-number files, each written and closed
    // before the next, each writer with a fresh copy of VP. The five writers
    // read the same linking numbers of the chain; they are computed once
    // here (each writer would compute the same values to the last bit).
    if (files != 2) {
        const GlnValues gln = GlnValuesOf(allchain, n1, n2);
        lost += WriteFile(names.fnameGLN1_Math, [&](std::ostream& f) {
            PrintTrianglesMath_GLN1(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        lost += WriteFile(names.fnameGLNt_Math, [&](std::ostream& f) {
            PrintTrianglesMath_GLNt(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        lost += WriteFile(names.fnameGLN1_list, [&](std::ostream& f) {
            PrintTrianglesList_GLN1(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        lost += WriteFile(names.fnameGLNt_list, [&](std::ostream& f) {
            PrintTrianglesList_GLNt(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        const auto matrices = [&](std::ostream& f1, std::ostream& f2) {
            PrintGLNmatrixesPY(VP, VT, allchain, f1, f2, N, endbridge, n1, n2, vi1, vsi, gln);
        };
        lost += WriteMatrixFiles(names.fnameGLNmatrix1, names.fnameGLNmatrix2, matrices);
    }

    // The planar scene sees the layout as the drawing script left it.
    if (layout) {
        lost += WriteFile(names.fnameMathBari, [&](std::ostream& f) {
            PrintTriangles_R2_ToFile(vpR2, VT, f, N, endbridge, n1, n2, vi1R, vsi);
        });
    } else {
        lost += PlanarPictureNotMade(names.fnameMathBari);
    }

    const int id0 = allchain.empty() ? 0 : allchain.front().id;
    const int id1 = allchain.empty() ? -1 : allchain.back().id;
    lost += WriteFile(names.fnameTCL, [&](std::ostream& f) {
        PrintTrianglesTCL_Rainbow(VP, VT, N, endbridge, id0, id1, vi1, letter, f);
    });

    lost += WritePdbFile(names.fnamePDB, allchain, letter);
    return lost == 0 ? 0 : -1;
}

// The form with the twelve names as parameters of their own: it gathers them
// into OutputNames and hands them to the form above.

int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 std::string protein, char ch, int files, std::string fnameBariPySvg,
                 std::string fnameJSMOL, std::string fnameMathSurf, std::string fnameMathBari,
                 std::string fnameTCL, std::string fnamePDB, std::string fnameGLN1_Math,
                 std::string fnameGLNt_Math, std::string fnameGLN1_list, std::string fnameGLNt_list,
                 std::string fnameGLNmatrix1, std::string fnameGLNmatrix2) {
    OutputNames names;
    names.fnameBariPySvg = std::move(fnameBariPySvg);
    names.fnameJSMOL = std::move(fnameJSMOL);
    names.fnameMathSurf = std::move(fnameMathSurf);
    names.fnameMathBari = std::move(fnameMathBari);
    names.fnameTCL = std::move(fnameTCL);
    names.fnamePDB = std::move(fnamePDB);
    names.fnameGLN1_Math = std::move(fnameGLN1_Math);
    names.fnameGLNt_Math = std::move(fnameGLNt_Math);
    names.fnameGLN1_list = std::move(fnameGLN1_list);
    names.fnameGLNt_list = std::move(fnameGLNt_list);
    names.fnameGLNmatrix1 = std::move(fnameGLNmatrix1);
    names.fnameGLNmatrix2 = std::move(fnameGLNmatrix2);
    return WriteToFiles(allchain, VP, vpR2, VT, vi1, vi1R, vsi, N, endbridge, n1, n2, protein, ch,
                        files, names, StandardMessages());
}
