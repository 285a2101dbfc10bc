// The step of one interior vertex in a sweep of the minimisation: the
// Laplacian step with its weights and the area-minimising step with its
// local system.
#pragma once

#include "sweep_caches.h"

#include <vector>

namespace surface_internal {

// The Laplacian step of vertex i: its new position in vpc, or none.
void LaplacianStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
                   const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, int option,
                   const Fan& fan, const StepView& view, StepMemo& memo, bool& printed,
                   MessageSink& msg);

// The area-minimising step of vertex i: its new position in vpc, or none.
void AreaStep(const std::vector<PointR3>& vp, std::vector<PointR3>& vpc,
              const std::vector<Triangle>& vt, const TriangleIndex& idx, int i, const Fan& fan,
              const StepView& view, StepMemo& memo, bool& printed, MessageSink& msg);

}  // namespace surface_internal
