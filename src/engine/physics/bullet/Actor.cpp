/*
 * Puts one Bullet object into the world and moves it there, either at once or as a glide with a
 * speed that pushes others. GlideTo records start and goal and lists the actor in world_.gliding;
 * BeginGlide then turns the distance into velocities, AdvanceGlide walks the actor along and
 * EndGlide sets it on the goal. JumpTo, and leaving the world, drop any glide. glide_.listed must
 * agree with the actor's presence in that list.
 */
#include "engine/physics/bullet/Actor.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Detail {
namespace {

// A move that gains more speed than this from one step to the next is a jump to a new place.
constexpr float kSuddenSpeed = 15;
// In radians per second, so nearly five turns a second.
constexpr float kSuddenAngularSpeed = 30;

// The filter mask for a role. It has to agree both ways, because Bullet by default pairs two
// objects only if each one's group is in the other's mask.
int RolesThatMeet(int role) {
    switch (role) {
        case kAnchor: return 0;
        case kKinematic: return kDynamic | kAnyTrigger;
        case kStatic: return kDynamic | kTriggerWithBody;
        case kStaticTrigger: return kDynamic | kKinematic | kTriggerWithBody;
        default: return ~0;
    }
}

// Triggers and anchors are kinematic to Bullet as well, but without contact response, so they push
// nothing.
int FlagsOf(Role role) {
    if (role == kDynamic) return 0;
    if (role == kStatic) return btCollisionObject::CF_STATIC_OBJECT;
    return btCollisionObject::CF_KINEMATIC_OBJECT |
           (role == kKinematic ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

}  // namespace

Actor::Actor(PhysicsWorld& world) : btRigidBody(0, nullptr, &world.noShape), world_(world) {
    // BodyActor::BeginStep adds gravity as a force for each body that wants it, so Bullet must not
    // add its own.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Actor::~Actor() {
    Leave();
}

void Actor::Become(Role role, btCollisionShape* shape, const btTransform& pose) {
    Simulation& simulation = world_.simulation;
    const int group = shape ? role : kAnchor;
    btBroadphaseProxy* proxy = getBroadphaseHandle();
    // Group and mask are fixed on entry, so an actor that changes either leaves and enters again.
    // Otherwise it keeps its proxy and only swaps shape and pose.
    const bool stays = proxy && role == role_ && proxy->m_collisionFilterGroup == group;
    if (!stays) Leave();
    role_ = role;
    setCollisionShape(shape ? shape : &world_.noShape);
    setCollisionFlags(FlagsOf(role));
    if (stays) {
        // Cached pairs hold contacts and algorithms made for the old shape.
        simulation.getPairCache()->cleanProxyFromPairs(proxy, &simulation.dispatcher);
        JumpTo(pose);
        return;
    }
    setCenterOfMassTransform(pose);
    // To Bullet all that is not dynamic sleeps; it wakes its neighbours itself when it moves.
    forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (IsDynamic()) {
        simulation.addRigidBody(this, group, RolesThatMeet(group));
    } else {
        simulation.addCollisionObject(this, group, RolesThatMeet(group));
    }
    simulation.WakeAround(*this);
}

void Actor::JumpTo(const btTransform& pose) {
    StopGlide();
    // Woken at both ends: what rested on the actor may fall, and what it lands among must respond.
    world_.simulation.WakeAround(*this);
    Place(pose);
    world_.simulation.WakeAround(*this);
}

void Actor::GlideTo(const btTransform& pose) {
    if (!std::exchange(glide_.listed, true)) world_.gliding.push_back(this);
    // Only the first move since the last BeginGlide sets the start, so moves from 0 to 1 and on to
    // 3 become one glide from 0 to 3.
    if (!std::exchange(glide_.fresh, true)) glide_.from = getWorldTransform();
    glide_.to = pose;
    glide_.madeInStep = world_.WasMovedInStep();
    world_.simulation.WakeAround(*this);
    Place(pose);
}

bool Actor::BeginGlide(float frameSeconds) {
    if (!std::exchange(glide_.fresh, false)) {
        // One long frame's move lasts for all the steps that follow it.
        if (glide_.frame == Time::Frame() && glide_.elapsed < glide_.seconds) return true;
        // Keeps StopGlide from erasing the actor from world_.gliding, so a caller that gets false
        // has to take it out of the list.
        glide_.listed = false;
        StopGlide();
        return false;
    }
    // A move of 1 unit in a frame of 0.1 s glides at 10 units a second, and steps of 0.02 s spread
    // it over five.
    glide_.seconds = glide_.madeInStep || frameSeconds <= 0 ? Time::FixedStep() : frameSeconds;
    glide_.elapsed = 0;
    glide_.frame = Time::Frame();

    btQuaternion turn = glide_.to.getRotation() * glide_.from.getRotation().inverse();
    // Both signs mean the same rotation. A positive w picks the short way, so 350 degrees become
    // 10 the other way.
    if (turn.w() < 0) turn = -turn;
    // Exact enough for the turn of one step, and free of the noise of an arc cosine near zero.
    btVector3 angular = btVector3(turn.x(), turn.y(), turn.z()) * (2 / glide_.seconds);
    btVector3 linear = (glide_.to.getOrigin() - glide_.from.getOrigin()) / glide_.seconds;
    const bool sudden =
        linear.length() > glide_.speed + kSuddenSpeed || angular.length() > glide_.angularSpeed + kSuddenAngularSpeed;
    // Kept for a jump too. From rest, 20 units a second is a jump, as 20 > 0 + 15, but the next
    // move at that speed glides, as 20 < 20 + 15.
    glide_.speed = linear.length();
    glide_.angularSpeed = angular.length();
    if (sudden) {
        glide_.from = glide_.to;
        linear = angular = btVector3(0, 0, 0);
    }
    setLinearVelocity(linear);
    setAngularVelocity(angular);
    velocityBefore = FromBullet(linear);
    world_.simulation.WakeAround(*this);
    return true;
}

void Actor::AdvanceGlide(float seconds) {
    // Taken before the time is added, so the actor stands where the interval begins and its
    // velocity covers the rest. Five calls of 0.02 s in a glide of 0.1 s give 0, 0.2, 0.4, 0.6 and
    // 0.8; only EndGlide reaches the goal.
    const float t = glide_.elapsed / glide_.seconds;
    Place(ToBullet(Lerp(FromBullet(glide_.from.getOrigin()), FromBullet(glide_.to.getOrigin()), t),
                   Lerp(FromBullet(glide_.from.getRotation()), FromBullet(glide_.to.getRotation()), t)));
    glide_.elapsed += seconds;
}

void Actor::Place(const btTransform& pose) {
    setCenterOfMassTransform(pose);
    // Queries between steps find the actor by this box, so it cannot wait for the next step.
    world_.simulation.updateSingleAabb(this);
}

void Actor::Leave() {
    StopGlide();
    if (!getBroadphaseHandle()) return;
    // Before the removal, while the actor's neighbours can still be found around it.
    world_.simulation.WakeAround(*this);
    world_.simulation.removeRigidBody(this);
}

void Actor::StopGlide() {
    if (glide_.listed) std::erase(world_.gliding, this);
    glide_ = {};
    velocityBefore = kZero;
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
}

}  // namespace Tarvo::Detail
