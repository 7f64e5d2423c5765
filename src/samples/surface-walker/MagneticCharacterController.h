#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace SurfaceWalkerSample {
using namespace Tarvo;

/// Walks on any surface: it falls along its own down axis, and turns that toward the nearest ground. Its object has a
/// Body and a capsule round its origin. It rides on what is tagged "StickyPlatform".
class MagneticCharacterController final : public Component {
public:
    float movementSpeed = 2;
    float rotationSpeed = 100;  ///< Roughly degrees per second.
    /// How fast it lines up with the surface, in 1/s.
    float magneticRotationSpeedGrounded = 10, magneticRotationSpeedFly = 0.5f;
    float gravitySpeed = 500;  ///< Times the step's length, this is the force.
    float jumpForce = 500;
    Physics::Layers raycastLayers = Physics::kAllLayers;  ///< What counts as a surface.
    bool isGrounded = true;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    void Move();
    void Turn() const;
    void Align() const;
    std::optional<Hit> ClosestSurface() const;

    Ref<Body> rigidbody_;
    Ref<CapsuleCollider> collider_;
    Ref<Animator> animator_;
};

}  // namespace SurfaceWalkerSample
