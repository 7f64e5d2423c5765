#pragma once

#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Hit.h"

namespace Tarvo {

/// An upright capsule that walks: it slides along walls and climbs steps and slopes. It needs no Body, triggers see
/// it, and it has no gravity of its own: include the fall in every Move.
class CharacterMover final : public CapsuleCollider {
public:
    float stepHeight = 0.3f;
    float slopeLimit = 45;  ///< Degrees.

    explicit CharacterMover(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : CapsuleCollider(radius, height, center) {}

    /// Moves as far as the solid colliders allow, and returns those it ran into, each once.
    std::vector<Hit> Move(Vec3 offset);

    /// Whether the last Move met ground that can be stood on.
    bool IsGrounded() const { return grounded_; }
    /// What the last Move achieved, per second.
    Vec3 Velocity() const { return velocity_; }

private:
    bool MovesItself() const override { return true; }
    bool IsWalkable(Vec3 normal) const;
    bool IsStep(const Hit& hit, float feet) const;

    bool grounded_ = false;
    Vec3 velocity_;
};

}  // namespace Tarvo
