// The Python cairo script that draws the planar layout of the surface into an
// SVG picture: triangles, pierced triangles, loop, bridge and crossing labels.
#include "baricentre.h"
#include "number_texts.h"
#include "picture_rules.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace {

// Picture size in pixels; one script unit is HEIGHT pixels after ctx.scale.
constexpr double kWidth = 320.0;
constexpr double kHeight = 256.0;

// Layout points are written as expressions the script evaluates itself:
// 0.5+x/DX,0.5+y/DY (a negative coordinate gives 0.5+-0.25/DX).
std::string Placed(PointR2 v) {
    return "0.5+" + DefaultText(v.x) + "/DX,0.5+" + DefaultText(v.y) + "/DY";
}

void MoveTo(std::ostream& f, PointR2 v) {
    f << "ctx.move_to(" << Placed(v) << ")\n";
}

void LineTo(std::ostream& f, PointR2 v) {
    f << "ctx.line_to(" << Placed(v) << ")\n";
}

// The path P1 -> P2 -> P3 of triangle t, not closed.
void TrianglePath(std::ostream& f, const std::vector<PointR2>& vp, Triangle t) {
    MoveTo(f, vp[t.pa]);
    LineTo(f, vp[t.pb]);
    LineTo(f, vp[t.pc]);
}

void WriteHeader(std::ostream& f, double d, const std::string& protein) {
    f << "#!/usr/bin/env python\n\n";
    f << "import cairo\n";
    f << "import math\n\n";
    f << "WIDTH, HEIGHT = " << DefaultText(kWidth) << ", " << DefaultText(kHeight) << "\n";
    f << "SC=float(WIDTH)/HEIGHT\n";
    f << "DX,DY=" << DefaultText(d) << "," << DefaultText(d) << "\n";
    f << "surface = cairo.SVGSurface('barycentric_" << PythonStringText(protein)
      << ".svg', WIDTH, HEIGHT)\n";
    f << "ctx = cairo.Context (surface)\n";
    f << "ctx.scale (HEIGHT, HEIGHT)\n";
    f << "\n# BIALE TLO\n";
    f << "ctx.rectangle (0, 0, SC, 1)\n";
    f << "ctx.set_source_rgb (1, 1, 1) # Solid white color\n";
    f << "ctx.fill ()\n";
}

void WriteGradients(std::ostream& f) {
    f << "\n#DEFINING PATS\n";
    f << "#blue\n";
    f << "patblu = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)\n";
    f << "patblu.add_color_stop_rgba (1,0,0,1,0.5) # First stop, 50p opacity\n";
    f << "patblu.add_color_stop_rgba (0,0,0,1,0.8) # Last stop, 80p opacity\n";
    f << "#green\n";
    f << "patgre = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)\n";
    f << "patgre.add_color_stop_rgba (1,0,1,0,0.5) # First stop, 50p opacity\n";
    f << "patgre.add_color_stop_rgba (0,0,1,0,0.8) # Last stop, 80p opacity\n";
    f << "#black\n";
    f << "patbla = cairo.LinearGradient (1.0, 0.0, 0.0, 0.0)\n";
    f << "patbla.add_color_stop_rgba (0,0,0,0,0.5) # First stop, 30p opacity\n";
    f << "patbla.add_color_stop_rgba (1,0,0,0,0.9) # Last stop, 90p opacity\n";
    f << "#gray\n";
    f << "patgra = cairo.RadialGradient(0.5, 0.5, 0.25, 0.5, 0.5, 0.75)\n";
    f << "patgra.add_color_stop_rgba (1,0.6,0.6,0.6,0.7) # First stop, 80p opacity\n";
    f << "patgra.add_color_stop_rgba (0,0.8,0.8,0.8,0.9) # Last stop, 85p opacity\n";
    f << "#yellow\n";
    f << "paty = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)\n";
    f << "paty.add_color_stop_rgba (1,1,1,0,0.8) # First stop, 80p opacity\n";
    f << "paty.add_color_stop_rgba (0,1,1,0,0.85) # Last stop, 85p opacity\n";
}

void WriteTriangles(std::ostream& f, const std::vector<PointR2>& vp,
                    const std::vector<Triangle>& vt) {
    f << "\n# TROJKATY\n";
    for (std::size_t i = 0; i < vt.size(); ++i) {
        f << "#T" << i << "\n";
        TrianglePath(f, vp, vt[i]);
        f << "ctx.close_path()\n";
        f << "ctx.set_source_rgb (0, 0, 0) # Solid black color\n";
        f << "ctx.set_line_width (0.001)\n";
        f << "ctx.stroke()\n";
        TrianglePath(f, vp, vt[i]);
        f << "ctx.set_source (patgra)\n";
        f << "ctx.fill()\n";
    }
}

// The gradient of a kept crossing: blue along the normal, green against it,
// yellow for a degenerate direction (and any other value).
const char* CrossingGradient(int dir) {
    if (dir == 1) {
        return "patblu";
    }
    if (dir == -1) {
        return "patgre";
    }
    return "paty";
}

void WritePiercedTriangles(std::ostream& f, const std::vector<PointR2>& vp,
                           const std::vector<Triangle>& vt, const std::vector<Intersection>& vi) {
    if (vi.empty()) {
        return;
    }
    f << "\n# PRZECIETE TROJKATY\n";
    for (std::size_t j = 0; j < vi.size(); ++j) {
        f << "# TI_" << j << "\n";
        TrianglePath(f, vp, vt[vi[j].T]);
        f << "ctx.set_source (" << CrossingGradient(vi[j].dir) << ")\n";
        f << "ctx.fill()\n";
    }
}

// Loop edges s -> s+1 for s < endbr (the chain part of the boundary), in
// rainbow colours at k = n1 + s + 1.
void WriteLoop(std::ostream& f, const std::vector<PointR2>& vp, int N, int endbr, int n1, int n2) {
    f << "\n# OBWOD\n";
    f << "ctx.set_line_width (0.01)\n";
    if (endbr == 0) {
        return;
    }
    const int I = (N + n1 + n2) / 4;
    ColourRGB colour;
    for (int s = 0; s < endbr; ++s) {
        RainbowRamp(n1 + s + 1, I, colour);
        MoveTo(f, vp[s]);
        LineTo(f, vp[s + 1]);
        f << "ctx.set_source_rgb (" << DefaultText(colour.r) << ", " << DefaultText(colour.g)
          << ", " << DefaultText(colour.b) << ")\n";
        f << "ctx.stroke ()\n";
    }
}

void WriteBridge(std::ostream& f, const std::vector<PointR2>& vp, int endbr) {
    f << "\n# KOLA - DO MOSTKA\n";
    for (const PointR2 v : {vp[0], vp[endbr]}) {
        f << "ctx.arc(" << Placed(v) << ", 0.017 * math.sqrt(2), 0, 2 * math.pi)\n";
        f << "ctx.set_source_rgb (1, 0.38, 0) # Solid orange color\n";
        f << "ctx.fill ()\n";
    }
    f << "\n# MOSTEK\n";
    MoveTo(f, vp[0]);
    LineTo(f, vp[endbr]);
    f << "ctx.set_source_rgb (1, 0.38, 0) # Solid color - ORANGE!\n";
    f << "ctx.set_line_width (0.017)\n";
    f << "ctx.stroke ()\n";
}

// Sum of the three layout corners of triangle t, in the order pa, pb, pc.
PointR2 CornerSum(const std::vector<PointR2>& vp, Triangle t) {
    return {vp[t.pa].x + vp[t.pb].x + vp[t.pc].x, vp[t.pa].y + vp[t.pb].y + vp[t.pc].y};
}

// The crossings by falling centroid y of their triangles (the first label
// belongs to the lowest triangle of the picture); ties keep list order.
std::vector<Intersection> LabelOrder(const std::vector<PointR2>& vp,
                                     const std::vector<Triangle>& vt,
                                     std::vector<Intersection> rest) {
    std::vector<Intersection> sorted;
    while (!rest.empty()) {
        std::size_t best = 0;
        double bestY = CornerSum(vp, vt[rest[0].T]).y / 3;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            const double y = CornerSum(vp, vt[rest[i].T]).y / 3;
            if (y > bestY) {
                bestY = y;
                best = i;
            }
        }
        sorted.push_back(rest[best]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return sorted;
}

// Label slots in the right margin, in drawing coordinates.
std::vector<PointR2> LabelSlots(std::size_t n) {
    if (n == 1) {
        return {{1.0625, 0.8}};
    }
    if (n == 2) {
        return {{1.0, 0.8}, {1.0, 0.2}};
    }
    std::vector<PointR2> slots;
    const double step = 1.0 / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        slots.push_back({1.0, 1.0 - step * (static_cast<double>(i) + 0.5)});
    }
    return slots;
}

void WriteLabels(std::ostream& f, const std::vector<PointR2>& vp, const std::vector<Triangle>& vt,
                 const std::vector<Intersection>& vi, double d) {
    f << "\n# LABELE - STRZALKI DO TROJKATOW PRZECIETYCH\n";
    const std::vector<Intersection> sorted = LabelOrder(vp, vt, vi);
    const std::size_t n = sorted.size();
    const std::vector<PointR2> slots = LabelSlots(n);
    const double count = static_cast<double>(n);
    // The text is moved down by fs/2; fs shrinks while the labels would
    // take more than 0.6 of the height.
    double fs = 0.05;
    while (fs * count > 0.6) {
        fs -= 0.005;
    }
    const double w = n <= 3 ? 0.0065 : (n <= 6 ? 0.0055 : 0.0045);
    const double halfRoot3 = std::sqrt(3.0) / 2.0;
    for (std::size_t i = 0; i < n; ++i) {
        const PointR2 slot = slots[i];
        const PointR2 sum = CornerSum(vp, vt[sorted[i].T]);
        // Arrow tip: the triangle's centroid in drawing coordinates.
        const double sx = 0.5 + sum.x / (3 * d);
        const double sy = 0.5 + sum.y / (3 * d);
        // Arm of length 0.04 from the tip towards the slot; the wings are the
        // arm turned by +30 and -30 degrees.
        const double dx = slot.x - sx;
        const double dy = slot.y - sy;
        const double len = std::sqrt(dx * dx + dy * dy);
        const double ux = 0.04 * dx / len;
        const double uy = 0.04 * dy / len;
        const std::string tip = "ctx.move_to(" + DefaultText(sx) + "," + DefaultText(sy) + ")\n";
        f << "#Arrow" << i << "\n";
        f << tip << "ctx.line_to(" << DefaultText(slot.x) << "," << DefaultText(slot.y) << ")\n";
        f << tip << "ctx.line_to(" << DefaultText(sx + halfRoot3 * ux - uy / 2) << ","
          << DefaultText(sy + halfRoot3 * uy + ux / 2) << ")\n";
        f << tip << "ctx.line_to(" << DefaultText(sx + halfRoot3 * ux + uy / 2) << ","
          << DefaultText(sy + halfRoot3 * uy - ux / 2) << ")\n";
        f << "ctx.set_source (patbla)\n";
        f << "ctx.set_line_width (" << DefaultText(w) << ")\n";
        f << "ctx.stroke ()\n";
        f << "ctx.set_source_rgb(0, 0, 0)\n";
        f << "ctx.select_font_face(\"Sans\", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)\n";
        f << "fs=" << DefaultText(fs) << "\n";
        f << "ctx.set_font_size(0.06)\n";
        f << "ctx.move_to(" << DefaultText(slot.x) << "+0.01, " << DefaultText(slot.y)
          << "+fs/2)\n";
        f << "ctx.show_text(\"" << sorted[i].B << "\")\n";
    }
}

}  // namespace

int PrintBari_ToPySvg(std::vector<PointR2>& vp, const std::vector<Triangle>& vt, std::ostream& f,
                      const int N, int endbr, int n1, int n2, const std::vector<Intersection>& vi,
                      std::string protein, MessageSink& msg) {
    if (!LayoutCoversSurface(vp, vt, endbr, vi, {}) ||
        (N > 0 && static_cast<std::size_t>(N) > vp.size())) {
        msg << "ERROR(23)\n";
        return -1;
    }
    SnapNearZero(vp);
    // Bounding box of the boundary points.
    double minx = vp[0].x;
    double maxx = vp[0].x;
    double miny = vp[0].y;
    double maxy = vp[0].y;
    for (int i = 0; i < N; ++i) {
        minx = std::min(minx, vp[i].x);
        maxx = std::max(maxx, vp[i].x);
        miny = std::min(miny, vp[i].y);
        maxy = std::max(maxy, vp[i].y);
    }
    const double d = 1.1 * std::max(maxx - minx, maxy - miny);

    WriteHeader(f, d, protein);
    WriteGradients(f);
    WriteTriangles(f, vp, vt);
    WritePiercedTriangles(f, vp, vt, vi);
    WriteLoop(f, vp, N, endbr, n1, n2);
    WriteBridge(f, vp, endbr);
    WriteLabels(f, vp, vt, vi, d);
    f << "ctx.show_page()\n";
    return 0;
}
