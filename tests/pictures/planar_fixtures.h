// Surfaces and layouts shared by the tests of the planar layout and of its
// two writers: a small hand-made surface and a real one from a protein chain.
#pragma once

#include "baricentre.h"
#include "intersections_zOrient_Varen130715.h"
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "surface.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A surface already laid out in the plane, with everything the planar
// writers take.
struct PlanarCase {
    std::vector<PointR2> layout;
    std::vector<Triangle> vt;
    int N = 0;
    int endbr = 0;
    int n1 = 0;
    int n2 = 0;
    std::vector<Intersection> kept;
    std::vector<SelfIntersection> vsi;
};

inline Intersection Crossing(int T, int B, int dir) {
    Intersection x;
    x.T = T;
    x.B = B;
    x.dir = dir;
    return x;
}

// Four boundary points on the unit square's diagonals, the bridge from vertex
// 0 to vertex 2 through vertex 3, and one interior vertex 4 whose y (below
// EPS) is snapped to 0 while its x (2.5e-05) keeps an exponent in its text.
// Triangles T0 and T1 have the same centroid y (1/3), T2 the lowest (-1/3).
// Crossings: T0 dir +1, T2 dir -1, T1 dir 0. Ramp interval (4 + 5 + 4) / 4 = 3.
// Self-crossings: a pair in T3 and a single one in T1.
inline PlanarCase SmallSquare() {
    PlanarCase c;
    c.layout = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {2.5e-05, -3e-06}};
    c.vt = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    c.N = 4;
    c.endbr = 2;
    c.n1 = 5;
    c.n2 = 4;
    c.kept = {Crossing(0, 12, 1), Crossing(2, 30, -1), Crossing(1, 7, 0)};
    c.vsi = {{3, 0, 0.5}, {1, 2, 0.25}, {3, 1, 0.5}};
    return c;
}

// One triangle and nothing else: N + n1 + n2 = 3, so the ramp interval
// (N + n1 + n2) / 4 is 0.
inline PlanarCase LoneTriangle() {
    PlanarCase c;
    c.layout = {{1, 0}, {-0.5, 0.75}, {-0.5, -0.75}};
    c.vt = {{0, 1, 2}};
    c.N = 3;
    c.endbr = 2;
    return c;
}

// The text of a file in the test data folder.
inline std::string ReadDataFile(const std::string& relative) {
    std::ifstream in(std::string(LOOPSURF_TEST_DATA) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The surface of a real loop, built and laid out as a run with -f 1 does it
// (default options: one ring, six middle points, edges up to 5).
inline PlanarCase RealSurface(const std::string& file, int begin, int end) {
    bool unable = false;
    const std::vector<ChainAtom> chain =
        ChainRead(std::string(LOOPSURF_TEST_DATA) + "/real/" + file, unable);
    std::vector<ChainAtom> tail1;
    std::vector<ChainAtom> tail2;
    int error = 0;
    std::vector<PointR3> vp = CreatePolygonAndTails(chain, tail1, tail2, begin, end, 1, error);
    PlanarCase c;
    c.endbr = MakePolygonDense(vp, 5.0);
    c.N = static_cast<int>(vp.size());
    Initialize_DiffMiddle(vp, c.vt, static_cast<unsigned int>(c.N), 1, 6);
    MinimalizeSurface(vp, c.vt, c.N, 1, CHANGE1, CHANGE2, false, 0.0, 5.0);
    AddOrientation(c.vt);
    std::vector<Intersection> vi1;
    std::vector<Intersection> vi2;
    IntersectLoop_forBari(vp, c.vt, tail1, vi1);
    IntersectLoop_forBari(vp, c.vt, tail2, vi2);
    const int first = chain.front().id;
    const int last = chain.back().id;
    DeleteCloseIntersections(vp, c.vt, vi1, begin, end, first, last, MIN_AMINO_DIST,
                             MIN_AMINO_DIST_FROM_BRIDGE, MIN_AMINO_DIST_FROM_TAIL);
    Reverse(vi2);
    DeleteCloseIntersections(vp, c.vt, vi2, begin, end, first, last, MIN_AMINO_DIST,
                             MIN_AMINO_DIST_FROM_BRIDGE, MIN_AMINO_DIST_FROM_TAIL);
    Reverse(vi2);
    for (const std::vector<Intersection>* vi : {&vi1, &vi2}) {
        for (const Intersection& x : *vi) {
            if (x.reduced == 0) {
                c.kept.push_back(x);
            }
        }
    }
    c.n1 = static_cast<int>(tail1.size());
    c.n2 = static_cast<int>(tail2.size());
    c.layout = PrepareBaricentre(c.vt, c.N, static_cast<int>(vp.size()));
    EvenBarricentre(c.layout, c.N);
    return c;
}
