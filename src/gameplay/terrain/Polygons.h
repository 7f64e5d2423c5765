#pragma once

#include "gameplay/terrain/VectorEx.h"

namespace Tarvo {

/// Twice the area: positive for an anticlockwise polygon.
std::int64_t DoubleArea(const ClipPolygon& polygon);

/// Whether two edges pass through each other. Touching does not count.
bool CrossesItself(const ClipPolygon& polygon);

/// A quick test that an edge of the anticlockwise `cutter` parts it from `piece`. False proves nothing.
bool IsClearOf(const ClipPolygon& piece, const ClipPolygon& cutter);

/// What is left of `piece` outside `cutter`. All polygons run anticlockwise and have no holes: a piece that would get
/// one comes back in halves.
std::vector<ClipPolygon> Difference(const ClipPolygon& piece, const ClipPolygon& cutter);

}  // namespace Tarvo
