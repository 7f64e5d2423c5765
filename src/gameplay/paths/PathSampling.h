#pragma once

#include <vector>

#include "gameplay/paths/BezierPath.h"

namespace Tarvo {

/// A corner of the polyline that stands for a curve, in the path's own space.
struct PathVertex {
    Vec3 point;
    Vec3 tangent, normal;  ///< Of unit length.
    float distance = 0;    ///< From the start, along the polyline.
};

/// Places vertices only where the curve bends, so straight stretches cost few. There are at least two, or none for a
/// path without points.
std::vector<PathVertex> SamplePath(const BezierPath& path);

}  // namespace Tarvo
