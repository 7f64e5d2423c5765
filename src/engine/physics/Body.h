#pragma once

#include <optional>

#include "engine/core/Transient.h"
#include "engine/scene/Object.h"

namespace Tarvo {

namespace Detail {
class BodyActor;
class PhysicsWorld;
}  // namespace Detail

/// A choice of world axes.
struct Axes {
    bool x = false, y = false, z = false;
};

inline constexpr Axes kNoAxes{};
inline constexpr Axes kAllAxes{true, true, true};

/// How the amount of a push is meant.
enum class Push {
    Force,           ///< Acts through the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

struct Explosion {
    Vec3 center;
    float force = 0;   ///< At the centre; it fades to nothing at the radius.
    float radius = 0;  ///< 0 reaches everywhere at full force.
    float lift = 0;    ///< Throws things as if the centre were this much lower.
    Push push = Push::Force;
};

/// Makes one rigid thing of the colliders on and below its object, down to the next Body. A dynamic body is moved by
/// the simulation; a kinematic one only by moving its object. Angular speeds are in radians per second.
class Body final : public Component {
public:
    Body() = default;
    Body(const Body&) = default;
    ~Body() override;

    // ---- Make-up

    bool IsKinematic() const { return kinematic_; }
    /// Turning kinematic stops the body.
    Body& SetKinematic(bool kinematic = true);
    float Mass() const { return mass_; }
    Body& SetMass(float mass);
    /// The share of the speed that is lost per second.
    float Drag() const { return drag_; }
    Body& SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    Body& SetAngularDrag(float drag);
    bool UsesGravity() const { return gravity_; }
    Body& SetGravity(bool used);
    Body& FreezePosition(Axes axes = kAllAxes);
    Body& FreezeRotation(Axes axes = kAllAxes);
    Body& Unfreeze() { return FreezePosition(kNoAxes).FreezeRotation(kNoAxes); }
    /// Keeps a fast body from passing through thin things. Jointed bodies ignore it: use Physics::SetSubsteps.
    Body& SetContinuous(bool continuous = true);
    Body& SetMaxAngularSpeed(float speed);
    /// In the object's space. Without it, the centre follows from the solid colliders.
    Body& SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// When off, the body's colliders take no part in contacts, triggers or queries.
    Body& SetDetectsCollisions(bool detects);
    bool DetectsCollisions() const { return detects_; }

    // ---- Motion. Deactivating a body stops it, and a copy starts at rest.

    Vec3 Velocity() const { return motion_.velocity; }
    Body& SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return motion_.angularVelocity; }
    Body& SetAngularVelocity(Vec3 velocity);
    /// Moves the object without pushing what lies on the way, and without being drawn as a glide.
    void Teleport(Vec3 position, Quat rotation);

    // ---- Pushes, in world space. A kinematic body ignores them.

    void AddForce(Vec3 amount, Push push = Push::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, Push::Impulse); }
    void AddVelocity(Vec3 change) { AddForce(change, Push::VelocityChange); }
    void AddTorque(Vec3 amount, Push push = Push::Force);
    void AddForceAt(Vec3 amount, Vec3 point, Push push = Push::Force);
    void AddExplosion(const Explosion& explosion);

    // ---- Rest. A body falls asleep by itself, and wakes when it is pushed, moved or hit.

    void Sleep();
    void Wake();
    bool IsAsleep() const;
    Body& SetCanSleep(bool canSleep);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

private:
    friend class Detail::BodyActor;
    friend class Detail::PhysicsWorld;

    struct Motion {
        Vec3 velocity, angularVelocity;
        Vec3 force, torque, angularAcceleration;  ///< For the next step.
    };
    struct Link {
        Detail::BodyActor* actor = nullptr;  ///< Set while live.
    };

    Body& Rebuild();

    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, maxAngularSpeed_ = 7;
    bool kinematic_ = false, gravity_ = true, continuous_ = false, detects_ = true, canSleep_ = true;
    Vec3 freeToMove_ = kOne, freeToTurn_ = kOne;  ///< 0 on a frozen axis.
    std::optional<Vec3> centerOfMass_;
    Transient<Motion> motion_;
    Transient<Link> link_;
};

}  // namespace Tarvo
