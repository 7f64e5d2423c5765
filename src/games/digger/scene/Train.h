#pragma once

#include "engine/render/Mesh.h"
#include "games/digger/Digger.h"

namespace DiggerGame {

using namespace Tarvo;

/// The side of a block in a cart, and of an item's voxel.
inline constexpr float kBlockSize = 0.29f;

/// A white cube of that size.
const MeshPtr& BlockMesh();

/// The drill with its driver, trigger, spray and counter, and the carts behind it.
Digger& AddTrain();

}  // namespace DiggerGame
