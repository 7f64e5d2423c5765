/*
 * Keeps a rigid body's settings and motion on the component and tells its actor in the physics
 * world what changed. A change of mass, centre or kinematic state marks the actor through Rebuild,
 * while drag is just stored. Pushes gather in motion_, forces as sums for the next step and
 * impulses as a direct change of velocity. OnEnable adds the actor and OnDisable removes it; code
 * here that reads its mass centre or inertia calls Sync first.
 */
#include "engine/physics/Body.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo {
namespace {

using Detail::FromBullet;
using Detail::PhysicsWorld;
using Detail::ToBullet;

// Mass divides impulses, so it must stay above zero; SetMass turns 0, negative values and NaN into
// this.
constexpr float kSmallestMass = 1e-6f;

Vec3 FreeShare(Axes frozen) {
    return {frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1};
}

bool IgnoresMass(Push push) {
    return push == Push::Acceleration || push == Push::VelocityChange;
}

void ReassignColliders(const Object& root) {
    for (const Ref<Collider>& collider : root.GetAllBelow<Collider>()) {
        if (Detail::Part* part = Detail::Part::Of(*collider)) part->NoteChange();
    }
}

}  // namespace

// Still live here only when an error has cut the shutdown short.
Body::~Body() {
    if (link_.actor) Service<PhysicsWorld>().Remove(*link_.actor);
}

Body& Body::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return *this;
    if (kinematic) motion_ = Motion{};
    if (link_.actor) ReassignColliders(Owner());
    return Rebuild();
}

Body& Body::SetMass(float mass) {
    mass_ = std::max(kSmallestMass, mass);
    return Rebuild();
}

Body& Body::SetDrag(float drag) {
    drag_ = drag;
    return *this;
}

Body& Body::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    return *this;
}

Body& Body::SetGravity(bool used) {
    if (std::exchange(gravity_, used) != used) Wake();
    return *this;
}

Body& Body::FreezePosition(Axes axes) {
    freeToMove_ = FreeShare(axes);
    Wake();
    return *this;
}

Body& Body::FreezeRotation(Axes axes) {
    freeToTurn_ = FreeShare(axes);
    Wake();
    return *this;
}

Body& Body::SetContinuous(bool continuous) {
    continuous_ = continuous;
    return *this;
}

Body& Body::SetMaxAngularSpeed(float speed) {
    maxAngularSpeed_ = speed;
    return *this;
}

Body& Body::SetCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    return Rebuild();
}

Vec3 Body::WorldCenterOfMass() const {
    // A centre that follows from the colliders is known only to the actor, so without one the
    // object's origin stands in unless a centre was set.
    if (!link_.actor) return Owner().PointToWorld(centerOfMass_.value_or(kZero));
    Service<PhysicsWorld>().Sync();
    return FromBullet(link_.actor->getCenterOfMassPosition());
}

Body& Body::SetDetectsCollisions(bool detects) {
    if (std::exchange(detects_, detects) != detects && link_.actor) ReassignColliders(Owner());
    return *this;
}

Body& Body::SetVelocity(Vec3 velocity) {
    if (IsFinite(velocity)) motion_.velocity = velocity;
    // Setting zero leaves a sleeping body asleep.
    if (velocity != kZero) Wake();
    return *this;
}

Body& Body::SetAngularVelocity(Vec3 velocity) {
    if (IsFinite(velocity)) motion_.angularVelocity = velocity;
    if (velocity != kZero) Wake();
    return *this;
}

void Body::Teleport(Vec3 position, Quat rotation) {
    // Earlier moves are synced first, so that only this change of pose goes through as a jump.
    Service<PhysicsWorld>().Sync();
    Owner().SetPose(position, rotation).SkipSmoothing();
    Service<PhysicsWorld>().SyncAsJump();
}

void Body::AddForce(Vec3 amount, Push push) {
    if (kinematic_ || amount == kZero || !IsFinite(amount)) return;
    // With mass 2, an amount of 10 adds 10 to the force, 20 as an acceleration, 5 to the velocity
    // as an impulse and 10 as a velocity change.
    switch (push) {
        case Push::Force: motion_.force += amount; break;
        case Push::Acceleration: motion_.force += amount * mass_; break;
        case Push::Impulse: motion_.velocity += amount / mass_; break;
        case Push::VelocityChange: motion_.velocity += amount; break;
    }
    Wake();
}

void Body::AddTorque(Vec3 amount, Push push) {
    if (kinematic_ || amount == kZero || !IsFinite(amount)) return;
    switch (push) {
        case Push::Force: motion_.torque += amount; break;
        case Push::Acceleration: motion_.angularAcceleration += amount; break;
        case Push::VelocityChange: motion_.angularVelocity += amount; break;
        case Push::Impulse:
            // The inertia comes from the actor, so this kind of push is lost while the body is not
            // live.
            if (!link_.actor) return;
            Service<PhysicsWorld>().Sync();
            motion_.angularVelocity += FromBullet(link_.actor->getInvInertiaTensorWorld() * ToBullet(amount));
    }
    Wake();
}

void Body::AddForceAt(Vec3 amount, Vec3 point, Push push) {
    // Turned into a force or impulse first, so that the turning depends on the inertia; with mass
    // 2, an acceleration of 3 becomes a force of 6.
    if (IgnoresMass(push))
        return AddForceAt(amount * mass_, point, push == Push::Acceleration ? Push::Force : Push::Impulse);
    AddForce(amount, push);
    AddTorque(Cross(point - WorldCenterOfMass(), amount), push);
}

void Body::AddExplosion(const Explosion& explosion) {
    const Vec3 away = WorldCenterOfMass() - explosion.center;
    // At radius 10 and distance 4 the share is 0.6. The lift is left out here, so it bends the
    // direction without weakening the push.
    const float share = explosion.radius > 0 ? Clamp01(1 - Length(away) / explosion.radius) : 1;
    const Vec3 direction = Normalized(away + kUp * explosion.lift);
    // Dead centre without lift gives no direction, so the push goes up.
    AddForce((direction == kZero ? kUp : direction) * (explosion.force * share), explosion.push);
}

void Body::Sleep() {
    motion_ = Motion{};
    if (!link_.actor) return;
    Service<PhysicsWorld>().Sync();
    link_.actor->forceActivationState(ISLAND_SLEEPING);
}

void Body::Wake() {
    if (link_.actor) link_.actor->activate();
}

bool Body::IsAsleep() const {
    return link_.actor && link_.actor->IsDynamic() && !link_.actor->isActive();
}

Body& Body::SetCanSleep(bool canSleep) {
    canSleep_ = canSleep;
    return *this;
}

void Body::OnEnable() {
    if (link_.actor) return;
    Service<PhysicsWorld>().Add(*this);
    ReassignColliders(Owner());
}

void Body::OnDisable() {
    if (!link_.actor) return;
    Service<PhysicsWorld>().Remove(*link_.actor);
    motion_ = Motion{};
    ReassignColliders(Owner());
}

void Body::OnMoved() {
    if (link_.actor) link_.actor->NoteMove();
}

void Body::OnReparented() {
    if (link_.actor) Service<PhysicsWorld>().NoteReparenting();
}

Body& Body::Rebuild() {
    if (link_.actor) link_.actor->NoteChange();
    return *this;
}

}  // namespace Tarvo
