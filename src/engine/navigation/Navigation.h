#pragma once

#include <optional>

#include "engine/physics/Physics.h"

namespace Tarvo::Navigation {

struct BakeOptions {
    Physics::Layers layers = Physics::kAllLayers;
    float agentRadius = 0.5f;  ///< The mesh keeps this far from walls and drops.
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;  ///< Degrees.

    bool operator==(const BakeOptions&) const = default;
};

/// Replaces the scene's mesh by one over the solid colliders that are live now and have no body. Agents keep their
/// destinations. Geometry that was baked lately, in any scene, is not baked again.
void Bake(const BakeOptions& options = {});
/// A scene load does this too.
void Clear();
/// False too after a bake that found nowhere to stand.
bool IsBaked();

/// The closest point of the mesh, which need not be reachable from anywhere.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = kInfinity);

}  // namespace Tarvo::Navigation
