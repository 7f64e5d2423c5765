/*
 * Describes a capsule to the collider base by radius, height and axis, kept in the shared shape
 * spec.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

class CapsuleCollider : public Collider {
public:
    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero, Axis axis = Axis::Y)
        : Collider({.kind = Detail::ShapeSpec::Kind::Capsule,
                    .center = center,
                    .radius = radius,
                    .height = height,
                    .axis = axis}) {}

    float Radius() const { return Shape().radius; }
    // The height stays as it is: at height 2, going from 0.5 to 0.75 shortens the straight part
    // from 1 to 0.5.
    void SetRadius(float radius) { EditShape().radius = radius; }
    float Height() const { return Shape().height; }
    void SetHeight(float height) { EditShape().height = height; }
};

}  // namespace Tarvo
