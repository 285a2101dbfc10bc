// Area minimisation of the surface: the three cycles of flip phases and
// sweep phases, and the single Laplacian and area-minimising sweeps.
#include "surface.h"
#include "sweep_caches.h"
#include "vertex_steps.h"

#include <algorithm>

using surface_internal::AreaStep;
using surface_internal::BeginLoop;
using surface_internal::Fan;
using surface_internal::FanOf;
using surface_internal::LaplacianStep;
using surface_internal::LoopMeshArea;
using surface_internal::NoteStep;
using surface_internal::SkipRepeatedStep;
using surface_internal::StepView;
using surface_internal::SweepLoop;
using surface_internal::ViewOf;

namespace {

// Upper bound on the passes of one flip phase. Flip phases that settle need
// a handful of passes; only rounding ties that flip an edge back and forth
// could run on without it.
constexpr int MAX_FLIP_PASSES = 1000;

// One sweep of the loop: the step of every interior vertex N.. in ascending
// order (the Laplacian step with the given weights, or the area-minimising
// step when laplacian is false), written into a copy that then becomes vp.
void Sweep(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N, bool laplacian,
           int option, const TriangleIndex& idx, SweepLoop& loop, MessageSink& msg) {
    const int s = ++loop.sweep;
    loop.vpc = vp;
    const StepView view = ViewOf(loop);
    const int count = static_cast<int>(vp.size());
    for (int i = std::max(N, 0); i < count; ++i) {
        if (SkipRepeatedStep(loop, i, s)) {
            continue;
        }
        bool printed = false;
        const Fan fan = FanOf(loop.fans, i);
        if (laplacian) {
            LaplacianStep(vp, loop.vpc, vt, idx, i, option, fan, view, loop.memo, printed, msg);
        } else {
            AreaStep(vp, loop.vpc, vt, idx, i, fan, view, loop.memo, printed, msg);
        }
        NoteStep(loop, vp, i, s, printed);
    }
    vp.swap(loop.vpc);
}

// Sweeps while a sweep lowers the mesh area by more than threshold, at most
// MAX_SWEEPS times (then with a warning); the positions of the last sweep
// stay.
void SweepWhileAreaFalls(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                         bool laplacian, int option, double threshold, const TriangleIndex& idx,
                         SweepLoop& loop, MessageSink& msg) {
    // The first change counts 1.0: with a threshold of 1.0 or more (the
    // coarse trajectory setting) no sweep runs, and the area that the loop
    // would start from is never read.
    if (!(1.0 > threshold)) {
        return;
    }
    double area = BeginLoop(loop, vp, vt, idx, N);
    double change = 1.0;
    int sweeps = 0;
    while (change > threshold) {
        if (sweeps == MAX_SWEEPS) {
            msg << "WARNING(23): The surface area still falls after " << MAX_SWEEPS
                << " sweeps; going on with the surface as it is.\n";
            return;
        }
        ++sweeps;
        Sweep(vp, vt, N, laplacian, option, idx, loop, msg);
        const double next = LoopMeshArea(vp, vt, loop);
        change = area - next;
        area = next;
    }
}

}  // namespace

int MinimalizeSurface(std::vector<PointR3>& VP, std::vector<Triangle>& VT, int N, int option,
                      double CH1, double CH2, bool check_lenghts, double minL, double maxL,
                      MessageSink& msg) {
    (void)check_lenghts;
    (void)minL;
    (void)maxL;
    // Built once: the flip passes keep it up to date, the sweeps change no
    // triangle.
    TriangleIndex idx = BuildTriangleIndex(VT, VP.size());
    SweepLoop loop;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx, msg);
        SweepWhileAreaFalls(VP, VT, N, true, option, CH1, idx, loop, msg);
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx, msg);
        SweepWhileAreaFalls(VP, VT, N, false, option, CH2, idx, loop, msg);
        SwapEdgesUntilStable(VP, VT, N, MAX_FLIP_PASSES, idx, msg);
    }
    return 0;
}

int Laplasian(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N, int option,
              const TriangleIndex& idx, MessageSink& msg) {
    SweepLoop loop;
    BeginLoop(loop, vp, vt, idx, N);
    Sweep(vp, vt, N, true, option, idx, loop, msg);
    return 0;
}

int AreaMinimazing(std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                   const TriangleIndex& idx, MessageSink& msg) {
    SweepLoop loop;
    BeginLoop(loop, vp, vt, idx, N);
    Sweep(vp, vt, N, false, 0, idx, loop, msg);
    return 0;
}

// The forms without an index: each builds the incidence index of the
// triangle list for the one call and hands it to the indexed form.

int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option,
              MessageSink& msg) {
    const TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return Laplasian(vp, vt, N, option, idx, msg);
}

int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, MessageSink& msg) {
    const TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
    return AreaMinimazing(vp, vt, N, idx, msg);
}
