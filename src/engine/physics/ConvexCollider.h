#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

/// The convex hull of a mesh. Hulls of up to about a hundred corners stack best.
class ConvexCollider final : public Collider {
public:
    /// Takes the mesh that the object shows.
    ConvexCollider() : Collider({.kind = Detail::ShapeSpec::Kind::Hull, .fitsView = true}) {}
    explicit ConvexCollider(MeshPtr mesh)
        : Collider({.kind = Detail::ShapeSpec::Kind::Hull, .mesh = std::move(mesh)}) {}

    /// Call it again after editing the mesh.
    void SetMesh(MeshPtr mesh) { EditShape().mesh = std::move(mesh); }
};

}  // namespace Tarvo
