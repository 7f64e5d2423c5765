#pragma once

#include "engine/shapes/Model.h"

/// Jellies of radius 1 that look along -z.
namespace JelvoGame {

using namespace Tarvo;

/// For a SoftMeshView. Its first part is the white body, its second the face, which leaves room for a number.
const MeshPtr& BlobMesh();
Model KingJelly(Color color);

}  // namespace JelvoGame
