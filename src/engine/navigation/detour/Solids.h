#pragma once

#include <recastnavigation/Recast.h>

#include "engine/physics/Physics.h"

namespace Tarvo::Detail {

/// Recast sees only surfaces, so the floor inside a tall solid looks like a closed room. This makes it unwalkable.
/// Each part of `solids` is one collider.
void MaskInsides(const MeshData& solids, rcCompactHeightfield& field);

}  // namespace Tarvo::Detail
