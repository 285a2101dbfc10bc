// The picture and analysis files of one analysed structure: which files each
// level of -f writes, in which order, and the PDB file of the chain.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "GLN.h"
#include "pictures.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

// Opens name for writing (created or truncated) and hands the stream to
// write. A file that cannot be opened is skipped in silence: its writer does
// not run, and the caller goes on with the next file.
template <typename Write>
void WriteFile(const std::string& name, Write write) {
    std::ofstream f(name);
    if (!f.is_open()) {
        return;
    }
    write(f);
}

// The two matrix files are open together: both are opened (created or
// truncated) in order before write fills them, and closed in the same order.
// A file that cannot be opened is skipped: write gets a stream without a
// buffer in its place, which takes its part of the output and drops it.
template <typename Write>
void WriteMatrixFiles(const std::string& name1, const std::string& name2, Write write) {
    std::ofstream f1(name1);
    std::ofstream f2(name2);
    if (!f1.is_open() && !f2.is_open()) {
        return;
    }
    std::ostream skipped(nullptr);
    write(f1.is_open() ? static_cast<std::ostream&>(f1) : skipped,
          f2.is_open() ? static_cast<std::ostream&>(f2) : skipped);
    f1.close();
    f2.close();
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
// other than three characters becomes XXX.
void WritePdb(std::FILE* file_pdb, const std::vector<ChainAtom>& allchain, char ch) {
    const std::string strch(1, ch);
    for (const ChainAtom& a : allchain) {
        const std::string id = std::to_string(a.id);
        const std::string ac = a.ac.size() == 3 ? a.ac : "XXX";
        const std::string x = PdbCoordinate(a.A.x);
        const std::string y = PdbCoordinate(a.A.y);
        const std::string z = PdbCoordinate(a.A.z);
        std::fprintf(file_pdb, "ATOM  %5s  CA  %s %s%4s    %8s%8s%8s  1.00  1.00 C\n",
                     id.c_str(), ac.c_str(), strch.c_str(), id.c_str(), x.c_str(), y.c_str(),
                     z.c_str());
    }
}

}  // namespace

int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 std::string protein, char ch, int files, std::string fnameBariPySvg,
                 std::string fnameJSMOL, std::string fnameMathSurf, std::string fnameMathBari,
                 std::string fnameTCL, std::string fnamePDB, std::string fnameGLN1_Math,
                 std::string fnameGLNt_Math, std::string fnameGLN1_list,
                 std::string fnameGLNt_list, std::string fnameGLNmatrix1,
                 std::string fnameGLNmatrix2) {
    // The drawing script needs a complete planar layout; a failed layout is
    // empty, and then the file is not touched at all.
    if (vpR2.size() >= VP.size()) {
        WriteFile(fnameBariPySvg, [&](std::ostream& f) {
            PrintBari_ToPySvg(vpR2, VT, f, N, endbridge, n1, n2, vi1R, protein);
        });
    } else {
        std::cout << "ERROR(23) in baricentre.\n";
    }
    WriteFile(fnameJSMOL, [&](std::ostream& f) {
        PrintTrianglesJSMOL(VP, VT, N, endbridge, vi1, f);
    });
    if (files <= 1) {
        return 0;
    }

    // Writers that take the vertices by value get a fresh copy each, so what
    // one of them snaps reaches neither VP nor the next writer.
    WriteFile(fnameMathSurf, [&](std::ostream& f) {
        PrintTrianglesMath(VP, VT, allchain, f, N, endbridge, vi1, vsi);
    });

    // Level 3 and above: the linking-number files, each written and closed
    // before the next, each writer with a fresh copy of VP. The five writers
    // read the same linking numbers of the chain; they are computed once
    // here (each writer would compute the same values to the last bit).
    if (files != 2) {
        const GlnValues gln = GlnValuesOf(allchain, n1, n2);
        WriteFile(fnameGLN1_Math, [&](std::ostream& f) {
            PrintTrianglesMath_GLN1(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        WriteFile(fnameGLNt_Math, [&](std::ostream& f) {
            PrintTrianglesMath_GLNt(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        WriteFile(fnameGLN1_list, [&](std::ostream& f) {
            PrintTrianglesList_GLN1(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        WriteFile(fnameGLNt_list, [&](std::ostream& f) {
            PrintTrianglesList_GLNt(VP, VT, allchain, f, N, endbridge, n1, n2, vi1, vsi, gln);
        });
        WriteMatrixFiles(fnameGLNmatrix1, fnameGLNmatrix2, [&](std::ostream& f1, std::ostream& f2) {
            PrintGLNmatrixesPY(VP, VT, allchain, f1, f2, N, endbridge, n1, n2, vi1, vsi, gln);
        });
    }

    // The planar scene is written whatever became of the drawing script; it
    // sees the layout as the drawing script left it.
    WriteFile(fnameMathBari, [&](std::ostream& f) {
        PrintTriangles_R2_ToFile(vpR2, VT, f, N, endbridge, n1, n2, vi1R, vsi);
    });

    const int id0 = allchain.empty() ? 0 : allchain.front().id;
    const int id1 = allchain.empty() ? -1 : allchain.back().id;
    WriteFile(fnameTCL, [&](std::ostream& f) {
        PrintTrianglesTCL_Rainbow(VP, VT, N, endbridge, id0, id1, vi1, ch, f);
    });

    std::FILE* file_pdb = std::fopen(fnamePDB.c_str(), "w");
    if (file_pdb != nullptr) {
        WritePdb(file_pdb, allchain, ch);
        std::fclose(file_pdb);
    }
    return 0;
}
