// Scripts for molecular viewers: the JSmol script and the rainbow VMD Tcl
// script, and the parts that every VMD script shares. They draw the surface,
// the bridge and the pierced triangles; vertex coordinates are written as
// they are, without snapping.
#include "line_text.h"
#include "pictures.h"
#include "vmd_script_parts.h"

#include <cctype>
#include <cstddef>
#include <cstdint>

using pictures_internal::BridgeRadii;
using pictures_internal::CrossingColourWords;
using pictures_internal::RadiiFor;
using pictures_internal::TclChain;
using pictures_internal::VmdSurfaceBridgeCrossings;

namespace {

// A point as "x y z", default number format.
void WritePoint(std::ostream& f, const PointR3& p) {
    WriteDefaultNumber(f, p.x);
    f << " ";
    WriteDefaultNumber(f, p.y);
    f << " ";
    WriteDefaultNumber(f, p.z);
}

// The three corners of a triangle as "{A} {B} {C}", from the texts of the
// vertices (PointTexts with a blank: the form of WritePoint).
void WriteCorners(std::ostream& f, const std::vector<std::string>& corner, const Triangle& t) {
    f << "{" << corner[t.pa] << "} {" << corner[t.pb] << "} {" << corner[t.pc] << "}";
}

// Calls draw(i, x) for every pruned crossing of vi in list order, then for
// every kept one, i being the crossing's place in vi: pruned triangles are
// drawn first, so the coloured kept ones end up on top.
template <typename Draw> void PrunedThenKept(const std::vector<Intersection>& vi, Draw draw) {
    for (std::size_t i = 0; i < vi.size(); ++i) {
        if (vi[i].reduced != 0) {
            draw(i, vi[i]);
        }
    }
    for (std::size_t i = 0; i < vi.size(); ++i) {
        if (vi[i].reduced == 0) {
            draw(i, vi[i]);
        }
    }
}

// "draw triangle {A} {B} {C} \n".
void VmdTriangle(std::ostream& f, const std::vector<std::string>& corner, const Triangle& t) {
    f << "draw triangle ";
    WriteCorners(f, corner, t);
    f << " \n";
}

// Pruned crossings are gray whatever their direction; kept ones are coloured
// by direction.
const char* ColourOf(const Intersection& x, const CrossingColourWords& words) {
    if (x.reduced != 0) {
        return words.pruned;
    }
    if (x.dir == 1) {
        return words.plus;
    }
    return x.dir == -1 ? words.minus : words.zero;
}

}  // namespace

namespace pictures_internal {

BridgeRadii RadiiFor(std::size_t vertices) {
    if (vertices > 99) {
        return {1.0, 0.5};
    }
    if (vertices > 74) {
        return {0.8, 0.4};
    }
    if (vertices > 39) {
        return {0.6, 0.3};
    }
    return {0.46, 0.23};
}

// Escaping keeps characters such as $, [, ; or a blank as themselves in
// VMD's selection instead of being interpreted by Tcl. The run hands over a
// printable ASCII letter (the PDB file carries X for any other); a control
// character or a byte above 0x7F from another caller is written \xNN: a
// backslash before a newline would join two lines, and a byte that is not
// UTF-8 would be refused by a strict reader of the script. Tcl reads \xNN as
// the character U+00NN, as it reads such a byte of a file.
std::string TclChain(char chain) {
    const unsigned char c = static_cast<unsigned char>(chain);
    if (c < 0x20 || c >= 0x7f) {
        std::string text;
        AppendHexEscape(text, c);
        return text;
    }
    const bool plain = std::isalnum(c) != 0;
    return plain ? std::string(1, chain) : std::string("\\") + chain;
}

void VmdSurfaceBridgeCrossings(std::ostream& f, const std::vector<PointR3>& vp,
                               const std::vector<Triangle>& vt, int endbr,
                               const std::vector<Intersection>& vi, const BridgeRadii& r,
                               const char* bridgeColour, const CrossingColourWords& colours) {
    const std::vector<std::string> corner = PointTexts(vp, " ", false);
    for (const Triangle& t : vt) {
        VmdTriangle(f, corner, t);
    }
    f << "draw material Opaque\n";
    f << "draw color " << bridgeColour << "\n";
    f << "draw cylinder {";
    WritePoint(f, vp[0]);
    f << "} {";
    WritePoint(f, vp[endbr]);
    f << "} radius " << r.crad << " filled yes resolution 100\n";
    for (const PointR3& end : {vp[0], vp[endbr]}) {
        f << "draw sphere {";
        WritePoint(f, end);
        f << "} radius " << r.srad << " resolution 100\n";
    }
    PrunedThenKept(vi, [&](std::size_t, const Intersection& x) {
        f << "draw color " << ColourOf(x, colours) << "\n";
        VmdTriangle(f, corner, vt[x.T]);
    });
}

}  // namespace pictures_internal

std::int64_t ResidueColourId(std::int64_t i, std::int64_t span) {
    return span == 0 ? 0 : (29 * i) / span;
}

void PrintTrianglesJSMOL(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         const int N, const int endbr, const std::vector<Intersection>& vi,
                         std::ostream& file_to_write) {
    (void)N;
    std::ostream& f = file_to_write;
    const std::vector<std::string> corner = PointTexts(vp, " ", false);
    const auto polygon = [&](std::size_t index, const Triangle& t) {
        f << "draw polygon" << index << " [";
        WriteCorners(f, corner, t);
        f << "]; \n";
    };
    for (std::size_t i = 0; i < vt.size(); ++i) {
        polygon(i, vt[i]);
    }
    // The last triangle once more under the next index; an empty surface has
    // no last triangle, and then no line is repeated.
    if (!vt.empty()) {
        polygon(vt.size(), vt.back());
    }
    f << "color $polygon* [xDDDDDD];\n";

    const BridgeRadii r = RadiiFor(vp.size());
    f << "draw cylinder {";
    WritePoint(f, vp[0]);
    f << "} {";
    WritePoint(f, vp[endbr]);
    f << "} radius " << r.crad << ";\n";
    f << "draw color orange;\n";
    f << "isosurface i1 center {";
    WritePoint(f, vp[0]);
    f << "} color orange sphere " << r.srad << ";\n";
    f << "isosurface i2 center {";
    WritePoint(f, vp[endbr]);
    f << "} color orange sphere " << r.srad << ";\n";

    PrunedThenKept(vi, [&](std::size_t i, const Intersection& x) {
        f << "draw polygon_int" << i << " [";
        WriteCorners(f, corner, vt[x.T]);
        f << "]; \n";
        f << "color $polygon_int" << i << " " << ColourOf(x, {"gray", "blue", "green", "yellow"})
          << "; \n";
    });
}

void PrintTrianglesTCL_Rainbow(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                               const int N, const int endbr, int idbeg, int idend,
                               const std::vector<Intersection>& vi, char chain,
                               std::ostream& file_to_write) {
    (void)N;
    std::ostream& f = file_to_write;

    // Colour table: 30 rainbow entries, seven per band; 28 and 29 lie past
    // the last band and repeat entry 27.
    const int palete = 30;
    const int interval = 7;
    ColourRGB colour;
    for (int i = 0; i < palete; ++i) {
        RainbowRamp(i, interval, colour);
        f << "color change rgb " << i << " " << colour.r << " " << colour.g << " " << colour.b
          << "\n";
    }
    f << "color change rgb 30 0.97 0.93 0.7\n";
    f << "color change rgb 31 0.6 0.6 0.6\n";
    f << "color change rgb 32 0 0 0\n";
    f << "color Display Background orange3\n";

    // One tube and one alpha-carbon sphere per residue number from the first
    // to the last, gaps included, coloured from 0 to 29 along the chain. The
    // span and the representation numbers are 64-bit: residue numbers may lie
    // far apart.
    const std::string ch = TclChain(chain);
    const std::int64_t span = static_cast<std::int64_t>(idend) - idbeg;
    for (std::int64_t i = 0; i <= span; ++i) {
        const std::int64_t id = idbeg + i;
        const std::int64_t c = ResidueColourId(i, span);
        const std::int64_t tube = 2 * i;
        const std::int64_t sphere = 2 * i + 1;
        f << "mol modstyle " << tube << " 0 Tube 0.3 40.0\n";
        f << "mol modselect " << tube << " 0 chain " << ch << " and resid " << id << "\n";
        f << "mol modcolor  " << tube << " 0 ColorID " << c << "\n";
        f << "mol addrep 0\n";
        f << "mol modstyle " << sphere << " 0 VDW 0.3 40.0\n";
        f << "mol modselect " << sphere << " 0 chain " << ch << " and name CA and resid " << id
          << "\n";
        f << "mol modcolor " << sphere << " 0 ColorID " << c << "\n";
        if (i != span) {
            f << "mol addrep 0\n";
        }
    }

    f << "\nlight 2 on\n";
    f << "draw material AOChalky\n";
    f << "draw color 30\n\n";
    // Pierced triangles: pruned in colour 31 (gray), kept by direction in the
    // table's blue (29), green (14) and yellow (7).
    VmdSurfaceBridgeCrossings(f, vp, vt, endbr, vi, RadiiFor(vp.size()), "3",
                              {"31", "29", "14", "7"});
}
