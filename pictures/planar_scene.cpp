// The Mathematica 2-D scene of the planar layout: loop, bridge, surface,
// pierced triangles with their labels, self-crossings and the Show line.
#include "baricentre.h"
#include "number_texts.h"
#include "picture_rules.h"
#include "pictures.h"

namespace {

// A point as Mathematica reads it: x,y with every number in MathText form.
std::string MathPoint(PointR2 v) {
    return MathText(v.x) + "," + MathText(v.y);
}

// {{P1},{P2},{P3}} for triangle t.
std::string TriangleText(const std::vector<PointR2>& vp, Triangle t) {
    return "{{" + MathPoint(vp[t.pa]) + "},{" + MathPoint(vp[t.pb]) + "},{" + MathPoint(vp[t.pc]) +
           "}}";
}

// Loop edges s -> s+1 for s < endbr in rainbow colours at k = n1 + s.
// Returns the graphics names for the Show line.
std::string WriteLoop(std::ostream& f, const std::vector<PointR2>& vp, int N, int endbr, int n1,
                      int n2) {
    std::string gchain;
    if (endbr == 0) {
        return gchain;
    }
    const int I = (N + n1 + n2) / 4;
    ColourRGB colour;
    for (int s = 0; s < endbr; ++s) {
        RainbowRamp(n1 + s, I, colour);
        f << "l" << s << "=Line[{{" << MathPoint(vp[s]) << "},{" << MathPoint(vp[s + 1])
          << "}}];\n";
        f << "gl" << s << "=Graphics[{Thickness[0.01], RGBColor[" << MathText(colour.r) << ","
          << MathText(colour.g) << "," << MathText(colour.b) << "], l" << s << "}];\n";
        gchain += "gl" + std::to_string(s) + ",";
    }
    return gchain;
}

void WriteBridge(std::ostream& f, const std::vector<PointR2>& vp, int endbr) {
    f << "lm=Line[{{" << MathPoint(vp[0]) << "},{" << MathPoint(vp[endbr]) << "}}];\n";
    f << "gm=Graphics[{Thickness[0.02], Orange, lm}];\n";
    f << "gm1=Graphics[{PointSize[0.05], Orange, Point[{" << MathPoint(vp[0]) << "}]}];\n";
    f << "gm2=Graphics[{PointSize[0.05], Orange, Point[{" << MathPoint(vp[endbr]) << "}]}];\n";
}

void WriteSurface(std::ostream& f, const std::vector<PointR2>& vp,
                  const std::vector<Triangle>& vt) {
    f << "gtr=Graphics[{Opacity[.8], EdgeForm[{Thickness[0.0015]}], RGBColor[.6, .6, .6],"
         "Polygon[{";
    for (std::size_t i = 0; i < vt.size(); ++i) {
        if (i > 0) {
            f << ",";
        }
        f << TriangleText(vp, vt[i]);
    }
    f << "}]}];\n";
}

// The head of a pierced triangle: Blue along the normal, Green against it,
// Yellow for a degenerate direction (and any other value).
const char* CrossingHead(int dir) {
    if (dir == 1) {
        return "=Graphics[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Blue, Polygon[";
    }
    if (dir == -1) {
        return "=Graphics[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Green,Polygon[";
    }
    return "=Graphics[{Opacity[.8], EdgeForm[{Thickness[0.002]}],Yellow,Polygon[";
}

// Every pierced triangle with its residue number at the centroid. Returns
// the graphics names for the Show line.
std::string WritePiercedTriangles(std::ostream& f, const std::vector<PointR2>& vp,
                                  const std::vector<Triangle>& vt,
                                  const std::vector<Intersection>& vi) {
    std::string names;
    for (std::size_t j = 0; j < vi.size(); ++j) {
        const Triangle t = vt[vi[j].T];
        const PointR2 P1 = vp[t.pa];
        const PointR2 P2 = vp[t.pb];
        const PointR2 P3 = vp[t.pc];
        f << "gtr" << j << CrossingHead(vi[j].dir) << TriangleText(vp, t) << "]}];\n";
        const PointR2 c{(P1.x + P2.x + P3.x) / 3, (P1.y + P2.y + P3.y) / 3};
        f << "glab" << j << "=Graphics[Text[" << vi[j].B << ",{" << MathPoint(c) << "}]];\n";
        names += "gtr" + std::to_string(j) + "," + "glab" + std::to_string(j) + ",";
    }
    return names;
}

// The point at fraction p along edge e of triangle t (0 pa-pb, 1 pb-pc,
// 2 pc-pa): Q0 + (Q1 - Q0) * p.
PointR2 EdgePoint(const std::vector<PointR2>& vp, Triangle t, int e, double p) {
    const int corners[3] = {t.pa, t.pb, t.pc};
    const PointR2 Q0 = vp[corners[e]];
    const PointR2 Q1 = vp[corners[(e + 1) % 3]];
    return {Q0.x + (Q1.x - Q0.x) * p, Q0.y + (Q1.y - Q0.y) * p};
}

// One segment per self-crossing pair in a triangle (the first element and
// the last later one in the same triangle), or from a single self-crossing
// to the triangle's centroid. Returns the graphics names for the Show line.
std::string WriteSelfCrossings(std::ostream& f, const std::vector<PointR2>& vp,
                               const std::vector<Triangle>& vt,
                               std::vector<SelfIntersection> rest) {
    std::string names;
    while (!rest.empty()) {
        const SelfIntersection first = rest[0];
        std::size_t partner = 0;  // 0: none
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i].T == first.T) {
                partner = i;
            }
        }
        const Triangle t = vt[first.T];
        const PointR2 S1 = EdgePoint(vp, t, first.E, first.p);
        PointR2 S2;
        if (partner != 0) {
            S2 = EdgePoint(vp, t, rest[partner].E, rest[partner].p);
        } else {
            S2 = {(vp[t.pa].x + vp[t.pb].x + vp[t.pc].x) / 3,
                  (vp[t.pa].y + vp[t.pb].y + vp[t.pc].y) / 3};
        }
        f << "lsi" << first.T << "=Line[{{" << MathPoint(S1) << "},{" << MathPoint(S2) << "}}];\n";
        f << "gsi" << first.T << "=Graphics[{Thickness[0.005], RGBColor[.9,.9,.9], lsi" << first.T
          << "}];\n";
        names += "gsi" + std::to_string(first.T) + ",";
        if (partner != 0) {
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(partner));
        }
        rest.erase(rest.begin());
    }
    return names;
}

}  // namespace

void PrintTriangles_R2_ToFile(std::vector<PointR2>& vp, const std::vector<Triangle>& vt,
                              std::ostream& file_to_write, const int N, int endbr, int n1, int n2,
                              const std::vector<Intersection>& vi,
                              const std::vector<SelfIntersection>& vsi) {
    // After a failed layout the file stays empty instead of reading points
    // that do not exist.
    if (!LayoutCoversSurface(vp, vt, endbr, vi, vsi)) {
        return;
    }
    SnapNearZero(vp);
    const std::string gchain = WriteLoop(file_to_write, vp, N, endbr, n1, n2);
    WriteBridge(file_to_write, vp, endbr);
    const std::string gmostek = "gm, gm1, gm2, ";
    WriteSurface(file_to_write, vp, vt);
    const std::string triangles = WritePiercedTriangles(file_to_write, vp, vt, vi);
    const std::string selfint = WriteSelfCrossings(file_to_write, vp, vt, vsi);
    file_to_write << "Show[gtr," << gchain << gmostek << triangles << selfint
                  << "PlotRange->All]\n";
}
