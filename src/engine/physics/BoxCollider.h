#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

class BoxCollider final : public Collider {
public:
    /// Fits the mesh that the object shows; a unit cube if it shows none.
    BoxCollider() : Collider({.kind = Detail::ShapeSpec::Kind::Box, .fitsView = true}) {}
    explicit BoxCollider(Vec3 size, Vec3 center = kZero)
        : Collider({.kind = Detail::ShapeSpec::Kind::Box, .center = center, .size = size}) {}

    Vec3 Size() const { return Shape().size; }
    void SetSize(Vec3 size) { EditShape().size = size; }
};

}  // namespace Tarvo
