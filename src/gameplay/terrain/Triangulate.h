#pragma once

#include "engine/render/MeshData.h"

namespace Tarvo::Triangulate {

/// Clips the ears of the polygon in `vertices[start, end)`, which runs clockwise in x and y, and appends them to
/// `triangles`. The work is bounded: of an outline that crosses itself, some may stay uncovered.
void Execute(const std::vector<Vertex>& vertices, int start, int end, std::vector<std::uint32_t>& triangles);

}  // namespace Tarvo::Triangulate
