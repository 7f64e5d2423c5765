#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// What a character is doing, for its animation to show.
struct Locomotion {
    Vec3 moveDirection;  ///< In the character's own axes, at most 1 long.
    float verticalVelocity = 0;
    bool onGround = true, crouch = false, isStrafing = false;
    bool jump = false, doubleJump = false, doubleJumpEnabled = false;
};

/// Heads a character with a kinematic Body for a target over level ground. It only turns and says which way to go: the
/// steps are taken by the character's animation, with Move. A dynamic body is left to physics, and only reported on.
class Walker final : public Component {
public:
    Ref<Object> moveTarget;
    float stoppingDistance = 0.3f;
    float turnSpeed = 540;  ///< Degrees per second.
    float radius = 0.35f;   ///< How far it keeps from the solid things on these layers.
    Physics::Layers obstacles = Physics::LayerBits(0);

    Locomotion state;

    /// Slides round what is in the way.
    void Move(Vec3 offset) const;

    void OnFrame() override;
    void OnDisable() override { state.moveDirection = kZero; }

private:
    Body& OwnBody() const { return *Owner().Get<Body>(); }
};

}  // namespace Tarvo
