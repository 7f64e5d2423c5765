#pragma once

#include "engine/shapes/Outline.h"

namespace Tarvo::Detail {

/// Covers an outline with convex, anticlockwise ones of at most `mostCorners`. Parts too thin to collide are left out.
std::vector<Outline> ConvexParts(const Outline& outline, int mostCorners);

}  // namespace Tarvo::Detail
