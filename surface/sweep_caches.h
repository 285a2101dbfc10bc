// What the sweeps of the minimisation keep from sweep to sweep over one
// unchanged triangle list: the fans of the interior vertices, the numbered
// edges with their lengths, and the values a sweep can take over from the
// sweep before instead of computing them again.
#pragma once

#include "surface.h"

#include <array>
#include <cstddef>
#include <vector>

namespace surface_internal {

// The triangles that the edge query reports for the edge from a vertex to
// one of its neighbours: their count and the first two (-1 where none).
struct EdgeTriangles {
    int count = 0;
    int t1 = -1;
    int t2 = -1;
};

// The fans of the interior vertices of one triangle list: for interior
// vertex i, its neighbours in FindNeighbours order are nb[first[i - N]] to
// nb[first[i - N + 1] - 1], and edges[k] holds the triangles that
// FindTrianglesWithTheEdge reports for the edge (i, nb[k]). The sweeps move
// vertices but change no triangle, so the fans of one list serve every sweep
// until the next flip phase.
struct SurfaceFans {
    int N = 0;
    std::vector<int> first;
    std::vector<int> nb;
    std::vector<EdgeTriangles> edges;
};

// One vertex's part of the fans.
struct Fan {
    const int* nb;
    const EdgeTriangles* edges;
    std::size_t size;
};

// The fans of the vertices N .. count - 1.
void BuildFans(const std::vector<Triangle>& vt, const TriangleIndex& idx, int N, int count,
               SurfaceFans& f);

// The fan of interior vertex i.
Fan FanOf(const SurfaceFans& f, int i);

// The contribution of one triangle (i, n, m) to the local system of the
// area-minimising step of i: the terms added to C (upper triangle: (0,0),
// (0,1), (0,2), (1,1), (1,2), (2,2)) and to S, and whether the triangle's
// doubled area is away from 0.
struct AreaTerms {
    double c[6] = {0, 0, 0, 0, 0, 0};
    double s[3] = {0, 0, 0};
    bool sound = true;
};

// What the steps of a loop of sweeps keep for the steps after them: the
// cotangent of each triangle corner and the terms of each triangle at an
// interior vertex, each with the sweep whose positions gave it, and room for
// the neighbours of a neighbour.
struct StepMemo {
    std::vector<double> cot;       // per triangle corner (3 t + k): its cotangent
    std::vector<int> cotFrom;      // per corner: the sweep whose positions gave cot, 0 none
    std::vector<AreaTerms> terms;  // per interior vertex and triangle at it, as listed
    std::vector<int> termsFrom;    // per entry: the sweep whose positions gave it, 0 none
    std::vector<int> other;        // neighbours of a neighbour
};

// What one loop of sweeps over an unchanged triangle list carries from sweep
// to sweep, and from vertex to vertex within a sweep.
//
// The step of a vertex reads only the positions of the vertex and of its
// neighbours: the weights and the new position read those from before the
// sweep, the undo check those being written. So a vertex that its step left
// in place (with no message printed) and whose neighbours and itself have not
// moved since the sweep before will be left in place again: its step is
// skipped. Likewise every value computed from positions from before a sweep
// (the cotangent of a triangle corner, the terms of a triangle in the area
// step, the area of a triangle) holds as long as none of the positions it
// was computed from has changed; it is computed again only then.
struct SweepLoop {
    SurfaceFans fans;
    int sweep = 0;                 // sweeps begun; sweeps count from 1
    std::vector<int> movedIn;      // per vertex: the last sweep that moved it, 0 none
    std::vector<int> movedBefore;  // per vertex: the one before that, 0 none
    std::vector<int> stayedIn;     // per vertex: the last sweep that left it in place, 0 none
    std::vector<PointR3> vpc;      // the positions being written by a sweep
    std::vector<double> area;      // per triangle: its area after the last sweep
    std::vector<int> termsFirst;   // per interior vertex: its first entry in memo.terms
    std::vector<int> flatFirst;    // per interior vertex: its first entry in flatList
    std::vector<int> flatList;     // the triangles its flatness check tests
    // The edges of the list: their ends, and per triangle its sides
    // (pa, pb), (pa, pc), (pb, pc). len holds each edge's Dist in the
    // positions before the next sweep: every side length of a sweep is
    // computed once, not once per triangle and vertex that reads it.
    std::vector<std::array<int, 2>> edgeEnds;
    std::vector<std::array<int, 3>> sides;
    std::vector<double> len;
    StepMemo memo;
};

// What the step of a vertex reads of its loop and never writes: which sweep
// runs, when each vertex moved, the side lengths and triangle areas from
// before the sweep, where each interior vertex's terms begin and the
// triangles of its flatness check. The moves are those the sweep notes as it
// goes, vertex by vertex. A view lives for one sweep.
struct StepView {
    int N;      // the first interior vertex
    int sweep;  // the current sweep
    const std::vector<int>& movedIn;
    const std::vector<int>& movedBefore;
    const std::vector<double>& area;
    const std::vector<std::array<int, 3>>& sides;
    const std::vector<double>& len;
    const std::vector<int>& termsFirst;
    const std::vector<int>& flatFirst;
    const std::vector<int>& flatList;
};

// The view of the current sweep of loop.
StepView ViewOf(const SweepLoop& loop);

// Numbers the edges of vt into loop.edgeEnds and loop.sides, and sizes
// loop.len for them.
void NumberEdges(const std::vector<Triangle>& vt, const TriangleIndex& idx, SweepLoop& loop);

// Prepares a loop of sweeps for the current list and the positions vp, with
// every side length and triangle area computed; returns MeshArea(vp, vt).
double BeginLoop(SweepLoop& loop, const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                 const TriangleIndex& idx, int N);

// MeshArea(vp, vt) of the loop's list after its last sweep.
double LoopMeshArea(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                    SweepLoop& loop);

// True when the step of vertex i in sweep s can be skipped: it would repeat
// its step of the sweep before, which left it in place. Notes the skip.
bool SkipRepeatedStep(SweepLoop& loop, int i, int s);

// Notes what the step of vertex i did in sweep s (loop.vpc against vp);
// printed is true when the step printed a message.
void NoteStep(SweepLoop& loop, const std::vector<PointR3>& vp, int i, int s, bool printed);

// TriangleArea of triangle t in its stored order, in the positions before
// the current sweep.
double TriangleAreaBeforeSweep(const StepView& view, int t);

// FindCotangentInTheTriangle(vt[t], a, b, vp), kept per triangle corner in
// memo.
double CornerCotangent(const std::vector<Triangle>& vt, int t, int a, int b,
                       const std::vector<PointR3>& vp, const StepView& view, StepMemo& memo,
                       bool& printed, MessageSink& msg);

// The place of the first triangle of interior vertex i in the kept terms.
std::size_t FirstTermsOf(const StepView& view, int i);

// The terms of triangle t, the triangle at interior vertex i kept at place
// entry (FirstTermsOf(view, i) + k for the k-th triangle at i), in the local
// system of the area-minimising step of i.
const AreaTerms& TermsOfTriangle(const StepView& view, StepMemo& memo,
                                 const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                                 int i, std::size_t entry, int t);

// True when some triangle on an edge of the fan of i has AlmostOneLine at its
// stored third vertex in the positions vpc.
bool AnyTriangleAlmostFlat(const std::vector<PointR3>& vpc, const std::vector<Triangle>& vt, int i,
                           const Fan& fan, double margin, const StepView& view, bool& printed,
                           MessageSink& msg);

}  // namespace surface_internal
