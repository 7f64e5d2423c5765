#pragma once

#include <functional>

#include "engine/render/MeshView.h"

namespace Tarvo::Art {

/// A new child that shows the mesh. The position is in the parent's space.
Object& Place(Object& parent, const MeshPtr& mesh, Vec3 position = kZero, float yawDegrees = 0, float scale = 1,
              const Material& material = {});

struct ScatterOptions {
    int count = 20;
    Bounds area;        ///< In the parent's space. Leave it flat for things on the ground.
    float spacing = 1;  ///< The least distance between two props.
    float smallest = 0.8f, largest = 1.25f;
    float turn = 180;                     ///< The most yaw, in degrees either way.
    std::function<bool(Vec3)> keepClear;  ///< True where nothing may stand, such as on the track.
    Material material;
    std::uint64_t seed = 1;
};

/// Strews props, each one of the meshes, under a new child. It is the same every time and leaves the rules' chance
/// alone. A crowded area gets fewer than asked for.
Object& Scatter(Object& parent, const std::vector<MeshPtr>& meshes, const ScatterOptions& options);

}  // namespace Tarvo::Art
