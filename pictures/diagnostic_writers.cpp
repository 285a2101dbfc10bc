// Writers that the analysis does not call: dumps of points and triangles, a
// plain PDB chain, a Mathematica scene of the surface with both tails and
// the surface's self-crossings, and the VMD scripts in named colours.
#include "diagnostic_writers.h"

#include "surface.h"
#include "vmd_script_parts.h"

#include <cstddef>
#include <ostream>

using pictures_internal::BridgeRadii;
using pictures_internal::RadiiFor;
using pictures_internal::TclChain;
using pictures_internal::VmdSurfaceBridgeCrossings;

namespace {

// The number of boundary vertices that can be read: N limited to 0..size.
int ReadableBoundary(const std::vector<PointR3>& vp, int N) {
    if (N < 0) {
        return 0;
    }
    const std::size_t n = static_cast<std::size_t>(N);
    return static_cast<int>(n < vp.size() ? n : vp.size());
}

// A point as Mathematica reads it: x "," y "," z, no blanks.
void WriteMathPoint(std::ostream& out, PointR3 A) {
    out << MathText(A.x) << "," << MathText(A.y) << "," << MathText(A.z);
}

// Vertices first..last (inclusive; first below 0 starts at 0), each as
// "{" point "}", joined by ",". Returns how many were written.
int WriteMathVertexRun(std::ostream& out, const std::vector<PointR3>& vp, int first, int last) {
    int written = 0;
    for (int i = first < 0 ? 0 : first; i <= last; ++i) {
        out << (written > 0 ? ",{" : "{");
        WriteMathPoint(out, vp[i]);
        out << "}";
        ++written;
    }
    return written;
}

// Closes a boundary line at vertex 0: ",{" vertex 0 "}", without the comma
// when no vertex precedes it, and nothing when there is no vertex 0.
void WriteClosingVertex(std::ostream& out, const std::vector<PointR3>& vp, int before) {
    if (vp.empty()) {
        return;
    }
    out << (before > 0 ? ",{" : "{");
    WriteMathPoint(out, vp[0]);
    out << "}";
}

// Every triangle as "{{A},{B},{C}}" (the positions of pa, pb, pc), joined by ",".
void WriteMathPolygons(std::ostream& out, const std::vector<PointR3>& vp,
                       const std::vector<Triangle>& vt) {
    for (std::size_t t = 0; t < vt.size(); ++t) {
        out << (t > 0 ? ",{{" : "{{");
        WriteMathPoint(out, vp[vt[t].pa]);
        out << "},{";
        WriteMathPoint(out, vp[vt[t].pb]);
        out << "},{";
        WriteMathPoint(out, vp[vt[t].pc]);
        out << "}}";
    }
}

void WriteTrianglesScene(std::ostream& out, const std::vector<PointR3>& vp,
                         const std::vector<Triangle>& vt, int N) {
    out << "l=Line[{";
    const int n = ReadableBoundary(vp, N);
    WriteClosingVertex(out, vp, WriteMathVertexRun(out, vp, 0, n - 1));
    out << "}];\n";
    out << "g1=Graphics3D[{Thickness[0.02], Pink, l}];\n";
    out << "g2=Graphics3D[Polygon[{";
    WriteMathPolygons(out, vp, vt);
    out << "}]];\n";
    out << "Show[g1,g2,PlotRange->All]\n";
}

// ---- the scene with tails ----

// The boundary in four arcs l1..l4, each beginning with the last vertex of the
// one before; l4 closes the polygon at vertex 0. Quarters of n = N limited to
// the vertex list; for n below 4 an arc that would begin at vertex -1 begins
// at vertex 0, and the arcs before it are empty.
void WriteBoundaryArcs(std::ostream& out, const std::vector<PointR3>& vp, int N) {
    const int n = ReadableBoundary(vp, N);
    const int q1 = n / 4;
    const int q2 = n / 2;
    const int q3 = 3 * n / 4;
    out << "l1=Line[{";
    WriteMathVertexRun(out, vp, 0, q1 - 1);
    out << "}];\n";
    out << "l2=Line[{";
    WriteMathVertexRun(out, vp, q1 - 1, q2 - 1);
    out << "}];\n";
    out << "l3=Line[{";
    WriteMathVertexRun(out, vp, q2 - 1, q3 - 1);
    out << "}];\n";
    out << "l4=Line[{";
    WriteClosingVertex(out, vp, WriteMathVertexRun(out, vp, q3 - 1, n - 1));
    out << "}];\n";
}

// One tail as an interpolated curve: "ls<k>=", the f, g, h interpolations and
// "gt<k>=" (the last without a line end). Tails of fewer than two residues
// are not drawn. Appends "gt<k>," to names.
void WriteTailCurve(std::ostream& out, const std::vector<ChainAtom>& tail, int k,
                    const char* colours, std::string& names) {
    if (tail.size() < 2) {
        return;
    }
    out << "ls" << k << "={";
    for (std::size_t i = 0; i < tail.size(); ++i) {
        out << (i > 0 ? ",{" : "{");
        WriteMathPoint(out, tail[i].A);  // chain positions are written as they are
        out << "}";
    }
    out << "};\n";
    out << "{f, g, h} = Map[Interpolation[#, InterpolationOrder -> 1] &, Transpose[ls" << k
        << "]];\n";
    out << "gt" << k << "=ParametricPlot3D[{f[t], g[t], h[t]}, {t, 1, " << tail.size()
        << "}, PlotStyle -> {Thickness[0.008]}, ColorFunction -> \"" << colours << "\"];";
    names += "gt" + std::to_string(k) + ",";
}

// The point at fraction p along edge E of triangle t (0 pa->pb, 1 pb->pc,
// 2 pc->pa): first corner + p * (second corner - first corner).
PointR3 PointOnEdge(const std::vector<PointR3>& vp, Triangle t, int E, double p) {
    const int from[3] = {t.pa, t.pb, t.pc};
    const int to[3] = {t.pb, t.pc, t.pa};
    const PointR3 A = vp[from[E]];
    const PointR3 B = vp[to[E]];
    return PointR3{A.x + p * (B.x - A.x), A.y + p * (B.y - A.y), A.z + p * (B.z - A.z)};
}

// One segment per self-crossing: to its partner (the last later record in the
// same triangle) or, without one, to the triangle's centroid. Records that
// name no triangle of vt or no edge 0..2 are not drawn. Appends "gsi<T>," to
// names.
void WriteSelfCrossings(std::ostream& out, const std::vector<PointR3>& vp,
                        const std::vector<Triangle>& vt, const std::vector<SelfIntersection>& vsi,
                        std::string& names) {
    std::vector<SelfIntersection> vsicopy;
    for (const SelfIntersection& si : vsi) {
        if (si.T >= 0 && static_cast<std::size_t>(si.T) < vt.size() && si.E >= 0 && si.E <= 2) {
            vsicopy.push_back(si);
        }
    }
    while (!vsicopy.empty()) {
        const SelfIntersection si1 = vsicopy.front();
        const Triangle t = vt[si1.T];
        std::size_t partner = 0;  // 0: none (the first element is si1 itself)
        for (std::size_t i = vsicopy.size() - 1; i > 0; --i) {
            if (vsicopy[i].T == si1.T) {
                partner = i;
                break;
            }
        }
        const PointR3 S1 = PointOnEdge(vp, t, si1.E, si1.p);
        const PointR3 S2 = partner > 0 ? PointOnEdge(vp, t, vsicopy[partner].E, vsicopy[partner].p)
                                       : CentreOfPoints({vp[t.pa], vp[t.pb], vp[t.pc]});
        out << "lsi" << si1.T << "=Line[{{";
        WriteMathPoint(out, S1);
        out << "},{";
        WriteMathPoint(out, S2);
        out << "}}];\n";
        out << "gsi" << si1.T << "=Graphics3D[{Thickness[0.005], RGBColor[.9,.9,.0], lsi" << si1.T
            << "}];\n";
        names += "gsi" + std::to_string(si1.T) + ",";
        if (partner > 0) {
            vsicopy.erase(vsicopy.begin() + static_cast<std::ptrdiff_t>(partner));
        }
        vsicopy.erase(vsicopy.begin());
    }
}

// The head of the RWB and RGB scripts: a tube and an alpha-carbon sphere
// representation of the whole chain, coloured by atom index.
void NamedColourHead(std::ostream& f, const std::string& chain) {
    f << "mol modstyle 0 0 Tube 0.3 40.0\n";
    f << "mol modselect 0 0 chain " << chain << " \n";
    f << "mol modcolor 0 0 Index\n";
    f << "mol addrep 0\n";
    f << "mol modstyle 1 0 VDW 0.2 40.0\n";
    f << "mol modselect 1 0 chain " << chain << " and name CA\n";
    f << "mol modcolor 1 0 Index\n";
}

// The RWB and RGB scripts after their heads: a pale surface, the bridge in
// orange and the pierced triangles in named colours.
void NamedColourBody(std::ostream& f, const std::vector<PointR3>& vp,
                     const std::vector<Triangle>& vt, int endbr,
                     const std::vector<Intersection>& vi, const BridgeRadii& r) {
    f << "light 2 on\n";
    f << "draw material AOChalky\n";
    f << "color change rgb 4 0.97 0.93 0.7\n";
    f << "draw color 4\n\n";
    VmdSurfaceBridgeCrossings(f, vp, vt, endbr, vi, r, "orange",
                              {"gray", "blue", "green", "yellow"});
}

}  // namespace

void PrintPoints(const std::vector<PointR3>& vp, MessageSink& msg) {
    msg << "PUNKTY: \n";
    for (const PointR3& p : vp) {
        msg << "(" << p.x << "," << p.y << "," << p.z << "), ";
    }
    msg << std::endl;
}

void PrintTriangles(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt, const int N,
                    MessageSink& msg) {
    WriteTrianglesScene(msg, vp, vt, N);
}

void PrintTrianglesToFile(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          std::ostream& file_to_write, const int N) {
    WriteTrianglesScene(file_to_write, vp, vt, N);
}

void PrintChainToPDB(const std::vector<ChainAtom>& chain, std::FILE* file_to_write) {
    if (file_to_write == nullptr) {
        return;
    }
    for (const ChainAtom& a : chain) {
        // Columns: serial and residue number both the residue number, residue
        // name always XXX, chain always A; each coordinate with three decimals
        // in at least 5 characters, so coordinates of 10 or more, or negative
        // ones, run into each other and shift the rest of the line.
        std::fprintf(file_to_write, "ATOM  %5d  CA  XXX A%4d    %5.3f%5.3f%5.3f  1.00  1.00 C\n",
                     a.id, a.id, a.A.x, a.A.y, a.A.z);
    }
}

void PrintTriangles2(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                     MessageSink& msg) {
    (void)vp;  // only the indices are listed
    for (const Triangle& t : vt) {
        msg << "(" << t.pa << ", " << t.pb << ", " << t.pc << ")\n";
    }
}

void PrintTrianglesWithTailsToFile(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                                   const std::vector<ChainAtom>& tail1,
                                   const std::vector<ChainAtom>& tail2, std::ostream& file_to_write,
                                   const int N, const std::vector<SelfIntersection>& vsi) {
    SnapNearZero(vp);
    std::ostream& out = file_to_write;
    WriteBoundaryArcs(out, vp, N);
    out << "gc1=Graphics3D[{Thickness[0.02], RGBColor[.45,.15,1], l1}];\n";
    out << "gc2=Graphics3D[{Thickness[0.02], RGBColor[.55,.05,.85], l2}];\n";
    out << "gc3=Graphics3D[{Thickness[0.02], RGBColor[.75,0,.65], l3}];\n";
    out << "gc4=Graphics3D[{Thickness[0.02], RGBColor[1,.1,.5], l4}];\n";
    out << "gtr=Graphics3D[Polygon[{";
    WriteMathPolygons(out, vp, vt);
    out << "}]];\n";
    std::string tails;
    WriteTailCurve(out, tail1, 1, "SunsetColors", tails);
    WriteTailCurve(out, tail2, 2, "BlueGreenYellow", tails);
    std::string selfint;
    WriteSelfCrossings(out, vp, vt, vsi, selfint);
    out << "Show[gc1,gc2,gc3,gc4,gtr," << tails << selfint << "PlotRange->All]\n";
}

void PrintTrianglesTCL_RWB(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                           const int N, const int endbr, const std::vector<Intersection>& vi,
                           char chain, std::ostream& file_to_write) {
    (void)N;
    NamedColourHead(file_to_write, TclChain(chain));
    NamedColourBody(file_to_write, vp, vt, endbr, vi, BridgeRadii{1.0, 0.5});
}

void PrintTrianglesTCL_RGB(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                           const int N, const int endbr, const std::vector<Intersection>& vi,
                           char chain, std::ostream& file_to_write) {
    (void)N;
    NamedColourHead(file_to_write, TclChain(chain));
    file_to_write << "color scale method RGB\n";
    file_to_write << "color scale min 0.240000\n";
    NamedColourBody(file_to_write, vp, vt, endbr, vi, RadiiFor(vp.size()));
}
