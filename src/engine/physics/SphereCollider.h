#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

/// Stays round: it grows with the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero)
        : Collider({.kind = Detail::ShapeSpec::Kind::Sphere, .center = center, .radius = radius}) {}

    float Radius() const { return Shape().radius; }
    void SetRadius(float radius) { EditShape().radius = radius; }
};

}  // namespace Tarvo
