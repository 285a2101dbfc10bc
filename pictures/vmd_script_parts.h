// Parts that the VMD Tcl scripts share: the bridge radii for a surface size,
// the chain letter as a Tcl word, and the surface, bridge and pierced
// triangles that every script draws after its own head. The rainbow script
// of the analysis and the named-colour scripts of the diagnostic writers
// use them.
#pragma once

#include "pictures.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace pictures_internal {

// Radii of the bridge spheres and cylinder: bigger surfaces get thicker
// bridges, so that they stay visible at the zoom that shows the surface.
struct BridgeRadii {
    double srad;
    double crad;
};

// The radii for a surface of the given number of vertices: {1.0, 0.5} above
// 99, {0.8, 0.4} above 74, {0.6, 0.3} above 39, {0.46, 0.23} otherwise.
BridgeRadii RadiiFor(std::size_t vertices);

// The chain letter as a Tcl word: an ASCII letter or digit as itself, a
// control character or a byte above 0x7E as \xNN (lower-case hex digits),
// any other character escaped with a backslash.
std::string TclChain(char chain);

// How a script names the colours of the pierced triangles.
struct CrossingColourWords {
    const char* pruned;
    const char* plus;   // kept, dir 1
    const char* minus;  // kept, dir -1
    const char* zero;   // kept, dir 0
};

// The part every VMD script shares after its own head: the surface
// triangles, the bridge in bridgeColour (a cylinder and a sphere at each
// bridge residue), then the pierced triangles, pruned before kept.
void VmdSurfaceBridgeCrossings(std::ostream& f, const std::vector<PointR3>& vp,
                               const std::vector<Triangle>& vt, int endbr,
                               const std::vector<Intersection>& vi, const BridgeRadii& r,
                               const char* bridgeColour, const CrossingColourWords& colours);

}  // namespace pictures_internal
