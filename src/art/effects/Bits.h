#pragma once

#include "engine/render/Mesh.h"

/// White meshes for particles, one unit across. Emitters that use the same one share a draw call.
namespace Tarvo::Art::Bits {

const MeshPtr& Ball();
const MeshPtr& Chunk();
/// A slip that shows from both sides.
const MeshPtr& Paper();
/// Flat, to face the camera.
const MeshPtr& Star();
const MeshPtr& Glint();
/// Lies flat; solid at its rim and clear within.
const MeshPtr& Wave();

}  // namespace Tarvo::Art::Bits
