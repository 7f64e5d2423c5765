#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/navigation/detour/WalkMesh.h"

namespace Tarvo::Detail {

/// Null when there is nowhere to stand. Each part of `solids` is one collider.
WalkMeshPtr BakeWalkMesh(const MeshData& solids, const Navigation::BakeOptions& options);

}  // namespace Tarvo::Detail
