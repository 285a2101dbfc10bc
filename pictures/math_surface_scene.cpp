// The three-dimensional Mathematica scene of one structure: the chain, the
// bridge, the surface, the pierced triangles with their labels, and the Show
// line that combines them.
#include "pictures.h"

#include <cstddef>
#include <utility>

namespace {

// A point as x,y,z with no blanks.
void WritePoint(std::ostream& f, const PointR3& p) {
    f << MathText(p.x) << "," << MathText(p.y) << "," << MathText(p.z);
}

// A triangle as {{A},{B},{C}}, corners in their stored order, from the
// texts of the vertices (PointTexts with a comma: the form of WritePoint).
void WriteTriangle(std::ostream& f, const std::vector<std::string>& corner, const Triangle& t) {
    f << "{{" << corner[t.pa] << "},{" << corner[t.pb] << "},{" << corner[t.pc] << "}}";
}

}  // namespace

void WriteMathSurfaceScene(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                           const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int endbr,
                           const std::vector<Intersection>& vi,
                           const std::vector<ColourRGB>& segment_colours) {
    std::ostream& f = file_to_write;
    SnapNearZero(vp);

    // Chain segment n joins residue n to residue n + 1; positions unsnapped.
    std::string gchain;
    if (ac.size() >= 2) {
        for (std::size_t n = 0; n + 1 < ac.size(); ++n) {
            const ColourRGB c = n < segment_colours.size() ? segment_colours[n] : ColourRGB{};
            f << "l" << n << "=Line[{{";
            WritePoint(f, ac[n].A);
            f << "},{";
            WritePoint(f, ac[n + 1].A);
            f << "}}];\n";
            f << "gl" << n << "=Graphics3D[{Thickness[0.008], RGBColor[" << MathText(c.r) << ","
              << MathText(c.g) << "," << MathText(c.b) << "], l" << n << "}];\n";
            gchain += "gl" + std::to_string(n) + ",";
        }
    }

    // The bridge between vertex 0 and vertex endbr, with both end residues.
    const PointR3& P0 = vp[0];
    const PointR3& PE = vp[endbr];
    f << "lm=Line[{{";
    WritePoint(f, P0);
    f << "},{";
    WritePoint(f, PE);
    f << "}}];\n";
    f << "gm=Graphics3D[{Thickness[0.015], Orange, lm}];\n";
    f << "gm1=Graphics3D[{PointSize[0.04], Orange, Point[{";
    WritePoint(f, P0);
    f << "}]}];\n";
    f << "gm2=Graphics3D[{PointSize[0.04], Orange, Point[{";
    WritePoint(f, PE);
    f << "}]}];\n";
    const std::string gmostek = "gm, gm1, gm2, ";

    // The whole surface as one polygon list.
    const std::vector<std::string> corner = PointTexts(vp, ",", true);
    f << "gtr=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}], RGBColor[.6, .6, "
         ".6],Polygon[{";
    for (std::size_t t = 0; t < vt.size(); ++t) {
        if (t > 0) {
            f << ",";
        }
        WriteTriangle(f, corner, vt[t]);
    }
    f << "}]}];\n";

    // Pruned crossings first, pale gray and unlabelled; then the kept ones in
    // their direction's colour, each with its residue number at the centroid.
    std::string gtriangles;
    for (std::size_t j = 0; j < vi.size(); ++j) {
        if (vi[j].reduced == 0) {
            continue;
        }
        f << "gtr" << j
          << "=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],RGBColor[.9, .9, .9], "
             "Polygon[";
        WriteTriangle(f, corner, vt[vi[j].T]);
        f << "]}];\n";
        gtriangles += "gtr" + std::to_string(j) + ",";
    }
    for (std::size_t j = 0; j < vi.size(); ++j) {
        if (vi[j].reduced != 0) {
            continue;
        }
        const Triangle& t = vt[vi[j].T];
        f << "gtr" << j;
        if (vi[j].dir == 1) {
            f << "=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Blue, Polygon[";
        } else if (vi[j].dir == -1) {
            f << "=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Green,Polygon[";
        } else {
            f << "=Graphics3D[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Yellow,Polygon[";
        }
        WriteTriangle(f, corner, t);
        f << "]}];\n";
        const PointR3 centre{(vp[t.pa].x + vp[t.pb].x + vp[t.pc].x) / 3,
                             (vp[t.pa].y + vp[t.pb].y + vp[t.pc].y) / 3,
                             (vp[t.pa].z + vp[t.pb].z + vp[t.pc].z) / 3};
        f << "glab" << j << "=Graphics3D[Text[" << vi[j].B << ",{";
        WritePoint(f, centre);
        f << "}]];\n";
        gtriangles += "gtr" + std::to_string(j) + ",glab" + std::to_string(j) + ",";
    }

    f << "Show[gtr," << gchain << gmostek << gtriangles << "PlotRange->All]\n";
}

void PrintTrianglesMath(std::vector<PointR3> vp, const std::vector<Triangle>& vt,
                        const std::vector<ChainAtom>& ac, std::ostream& file_to_write, int N,
                        int endbr, const std::vector<Intersection>& vi,
                        const std::vector<SelfIntersection>& vsi) {
    (void)N;
    (void)vsi;
    // Rainbow along the chain: four bands of a quarter of the residues each.
    const int interval = static_cast<int>(ac.size() / 4);
    std::vector<ColourRGB> colours;
    ColourRGB colour;
    for (std::size_t n = 0; n + 1 < ac.size(); ++n) {
        RainbowRamp(static_cast<int>(n), interval, colour);
        colours.push_back(colour);
    }
    WriteMathSurfaceScene(std::move(vp), vt, ac, file_to_write, endbr, vi, colours);
}
