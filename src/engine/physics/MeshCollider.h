#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

/// The triangles of a mesh, solid from both sides. On a dynamic body or as a trigger it acts as its convex hull.
class MeshCollider final : public Collider {
public:
    /// Takes the mesh that the object shows.
    MeshCollider() : Collider({.kind = Detail::ShapeSpec::Kind::Triangles, .fitsView = true}) {}
    explicit MeshCollider(MeshPtr mesh)
        : Collider({.kind = Detail::ShapeSpec::Kind::Triangles, .mesh = std::move(mesh)}) {}

    /// Call it again after editing the mesh. With no triangles, nothing collides.
    void SetMesh(MeshPtr mesh) { EditShape().mesh = std::move(mesh); }
};

}  // namespace Tarvo
