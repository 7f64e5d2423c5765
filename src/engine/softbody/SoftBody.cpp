/*
 * Couples a rigid core to a shell that is only for show. The physics step moves the core under the
 * solver's gravity and brakes it. Contacts give the shell's particles a push, which the late frame
 * plays out before it fits the shell to the scenery nearby. When the solver comes or goes, the
 * core switches between moving and kinematic, and heldVelocity_ carries its velocity across the
 * pause.
 */
#include "engine/softbody/SoftBody.h"

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

/// The shell's speed, in radii per second, for each unit per second of a hit.
constexpr float kSquashByScenery = 0.3f, kSquashByBody = 0.07f, kDentByBody = 0.3f;
/// A wobbling shell reaches this far beyond its radius.
constexpr float kReach = 1.3f;

}  // namespace

SoftBody& AddSoftBody(Object& object, const SoftBodyOptions& options) {
    object.Add<SphereCollider>(options.radius * options.coreShare).SetFriction(0).SetBounciness(options.bounciness);
    // The core starts out held, and the first simulated physics step releases it. The scene's
    // gravity stays off because OnPhysicsStep applies the solver's own.
    Body& core = object.Add<Body>().SetKinematic().SetGravity(false).SetCanSleep(false).FreezeRotation();
    auto& body = object.Add<SoftBody>();
    body.options_ = options;
    body.shell_ = Shell(options.shell);
    body.core_ = core;
    return body;
}

void SoftBody::AddVelocity(Vec3 change) {
    if (core_->IsKinematic()) {
        heldVelocity_ += change;
    } else {
        core_->AddVelocity(change);
    }
}

void SoftBody::OnPhysicsStep() {
    // Has to come before the return, since a body that has just lost its solver must still be
    // stopped.
    HoldOrRelease();
    if (!IsSimulated()) return;
    core_->AddForce(solver_->gravity, Push::Acceleration);
    Brake();
}

void SoftBody::HoldOrRelease() {
    // A simulated body should not be kinematic, and a held one should be. When the two flags
    // differ, the core is already in the right state.
    if (IsSimulated() != core_->IsKinematic()) return;
    if (IsSimulated()) {
        core_->SetKinematic(false).SetVelocity(heldVelocity_);
    } else {
        // Read before the core turns kinematic, because from then on Velocity() answers with this
        // field.
        heldVelocity_ = core_->Velocity();
        core_->SetKinematic();
    }
}

void SoftBody::Brake() const {
    const Vec3 level = WithY(core_->Velocity(), 0);
    const float excess = Length(level) - options_.cruiseSpeed;
    // Only the excess fades: at a level speed of 7 with a cruise speed of 5, a damp factor of 0.1
    // takes off 0.2.
    if (excess > 0) core_->AddVelocity(Normalized(level) * (-excess * DampFactor(options_.braking, Time::Delta())));
}

// The shell only shows, so it runs once per frame, against the pose that is drawn.
void SoftBody::OnLateFrame() {
    if (!IsSimulated()) return;
    shell_.Advance(Time::Delta());
    PressAgainstScenery();
}

void SoftBody::PressAgainstScenery() {
    const Vec3 center = Owner().DrawPosition();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, Radius() * kReach, {.triggers = false})) {
        if (collider->AttachedBody()) continue;
        const Vec3 away = center - collider->ClosestPoint(center);
        // The shell has radius 1, so distances are divided by the body's radius: a wall 0.4 away
        // from a body of radius 0.5 leaves a room of 0.8.
        shell_.Press(Normalized(away), Length(away) / Radius());
    }
}

void SoftBody::OnContactBegin(const Contact& contact) {
    if (!IsSimulated()) return;
    const float speed = std::abs(Dot(contact.relativeVelocity, contact.normal));
    const bool byBody = static_cast<bool>(contact.other.AttachedBody());
    shell_.Squash(contact.normal, speed * (byBody ? kSquashByBody : kSquashByScenery));
    // Squash acts alike for an axis and its opposite, but Dent needs the side that was hit. At
    // speed 10 another body gives a squash of 0.7 and a dent of 3, scenery a squash of 3 alone.
    if (byBody) shell_.Dent(-contact.normal, speed * kDentByBody);
}

}  // namespace Tarvo
