/*
 * Carries a Body's settings, velocities and pose into Bullet, and the results back. NoteMove and
 * NoteChange only put the actor on the world's list; Update later moves it or rebuilds its mass,
 * centre and shape. In a step, BeginStep loads velocities and forces, BeginSubstep applies drag,
 * EndSubstep pulls a continuous body back to the first obstacle, and EndStep writes to the Body
 * and its object. known_ is the pose on which both sides last agreed, and any difference from it
 * counts as a move from outside.
 */
#include "engine/physics/bullet/BodyActor.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Detail {
namespace {

constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingAngularSpeed = 0.08f;
/// Per unit of mass, for a body without solid colliders.
constexpr float kPlainInertia = 1;
/// The share of a collider's thickness that a continuous body sweeps. The rest sinks in, and makes the contact.
constexpr float kSweptShare = 0.8f;

Bounds LocalBounds(const Part& part) {
    return BoundsOf(*part.shape.bullet, btTransform::getIdentity());
}

}  // namespace

// The actor is not in the world yet: the noted change makes the first Update rebuild it, and that
// enters it.
BodyActor::BodyActor(PhysicsWorld& world, Body& body, std::uint64_t serial) : Actor(world), body(body), serial(serial) {
    body.link_.actor = this;
    setSleepingThresholds(kRestingSpeed, kRestingAngularSpeed);
    NoteChange();
}

BodyActor::~BodyActor() {
    while (!joints.empty()) joints.back()->Detach();
    // Ends only because LeaveCarrier takes the part out of this list, as Detach does with the
    // joints above.
    while (!parts.empty()) {
        parts.back()->NoteChange();
        parts.back()->LeaveCarrier();
    }
    if (noted_) std::erase(world_.notedBodies, this);
    body.link_.actor = nullptr;
}

void BodyActor::NoteMove() {
    if (!std::exchange(noted_, true)) world_.notedBodies.push_back(this);
}

void BodyActor::NoteChange() {
    changed_ = true;
    NoteMove();
}

bool BodyActor::WasCarried() const {
    if (!IsDynamic() || !body.Owner().Parent()) return false;
    const Known now = ReadObject();
    // A parent that moves from 0 to 2 takes a child with local position 1 from 1 to 3: the world
    // pose differs while the local one does not.
    return now != known_ && now.localPosition == known_.localPosition && now.localRotation == known_.localRotation;
}

void BodyActor::Update() {
    noted_ = false;
    const Known now = ReadObject();
    // A position that is not finite is not taken over, so the body stays at the last known pose.
    const bool moved = now != known_ && IsFinite(now.position);
    if (moved) known_ = now;
    if (std::exchange(changed_, false)) {
        // Also places the body, since Become gets the new centre pose.
        Rebuild();
    } else if (moved) {
        // JumpTo clears Bullet's velocities, but BeginStep loads them from the Body again, so a
        // dynamic body keeps its speed when it is moved.
        !IsDynamic() && world_.MayGlide(body.Owner()) ? GlideTo(CenterPose()) : JumpTo(CenterPose());
    }
    if (!moved) return;
    for (JointLink* joint : joints) joint->Wake();
}

void BodyActor::BeginStep() {
    simulated_ = false;
    if (!IsDynamic()) return;
    const Body::Motion& motion = body.motion_;
    if (!body.canSleep_) activate();
    setLinearFactor(ToBullet(body.freeToMove_));
    setAngularFactor(ToBullet(body.freeToTurn_));
    // The factors limit only what forces and impulses add, so a locked axis is also cleared here:
    // (3, 4, 5) with (1, 0, 1) becomes (3, 0, 5).
    setLinearVelocity(ToBullet(motion.velocity * body.freeToMove_));
    setAngularVelocity(ToBullet(motion.angularVelocity * body.freeToTurn_));
    clearForces();
    // Gravity is multiplied by the mass because Bullet divides the force by it again.
    applyCentralForce(ToBullet(body.gravity_ ? motion.force + world_.gravity * body.mass_ : motion.force));
    applyTorque(ToBullet(motion.torque));
}

void BodyActor::BeginSubstep(float seconds) {
    if (!IsDynamic()) return;
    // A drag of 2 over 0.01 s leaves 0.98 of the speed. Without the clamp, a large drag would turn
    // the body round instead of stopping it.
    velocityBefore = FromBullet(getLinearVelocity()) * Clamp01(1 - body.drag_ * seconds);
    substepStart_ = FromBullet(getCenterOfMassPosition());
    // Added to the velocity directly, since an angular acceleration, unlike a torque, does not
    // depend on the inertia.
    const Vec3 angular =
        FromBullet(getAngularVelocity()) + body.motion_.angularAcceleration * body.freeToTurn_ * seconds;
    setLinearVelocity(ToBullet(velocityBefore));
    setAngularVelocity(
        ToBullet(ClampLength(angular * Clamp01(1 - body.angularDrag_ * seconds), body.maxAngularSpeed_)));
}

void BodyActor::EndSubstep() {
    if (!IsDynamic() || !isActive()) return;
    simulated_ = true;
    // A body with joints is left where it is, as pulling it back alone would draw the joints
    // apart.
    if (body.continuous_ && joints.empty()) StopAtFirstObstacle();
    world_.simulation.updateSingleAabb(this);
}

void BodyActor::EndStep() {
    if (!IsDynamic()) return;
    // The new Motion takes over only the velocities, so forces and torques have to be given again
    // for each step.
    body.motion_ = Body::Motion{FromBullet(getLinearVelocity()), FromBullet(getAngularVelocity())};
    // A sleeper is put back too when a body above it has just dragged its object along.
    if (!simulated_ && !noted_) return;
    const btTransform pose = ObjectPose();
    body.Owner().SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back instead of copied from the pose: the object may round it on the way through its
    // parents, and the exact comparison in Update would take that for a move.
    known_ = ReadObject();
}

BodyActor::Known BodyActor::ReadObject() const {
    const Object& owner = body.Owner();
    return {owner.Position(), owner.LocalPosition(), owner.Rotation(), owner.LocalRotation()};
}

btTransform BodyActor::CenterPose() const {
    return ToBullet(known_.position + known_.rotation * FromBullet(center_), known_.rotation);
}

void BodyActor::Rebuild() {
    while (!joints.empty()) joints.back()->Detach();
    // Goes first, because JoinParts and CenterPose both use the centre that it sets.
    const btVector3 inertia = WeighParts();
    // Setting the mass also sets flags, so it goes before Become.
    setMassProps(body.kinematic_ ? 0 : body.mass_, body.kinematic_ ? btVector3(0, 0, 0) : inertia * body.mass_);
    Become(body.kinematic_ ? kAnchor : kDynamic, JoinParts(), CenterPose());
}

// Sets the centre of mass and returns the inertia per unit of mass. Parts weigh by the volume of their bounds.
btVector3 BodyActor::WeighParts() {
    const auto volume = [](const Part* part) {
        const Vec3 size = LocalBounds(*part).Size();
        return size.x * size.y * size.z;
    };
    const auto middle = [](const Part* part) { return part->offset * ToBullet(LocalBounds(*part).Center()); };

    float total = 0;
    for (const Part* part : parts) total += volume(part);
    center_.setZero();
    // Volumes of 1 and 3 at x = 0 and x = 4 put the centre at 0 * 0.25 + 4 * 0.75 = 3.
    for (const Part* part : parts) center_ += middle(part) * (volume(part) / total);
    // A centre set on the Body replaces the weighed one, and the inertia below is then taken about
    // it.
    if (body.centerOfMass_) center_ = ToBullet(*body.centerOfMass_ * body.Owner().WorldScale());
    if (parts.empty()) return ToBullet(Vec3(kPlainInertia));

    btVector3 inertia(0, 0, 0);
    for (const Part* part : parts) {
        btVector3 own;
        part->shape.bullet->calculateLocalInertia(1, own);
        const btVector3 arm = middle(part) - center_;
        for (int i = 0; i < 3; ++i) {
            const btVector3& axis = part->offset.getBasis()[i];
            // The first term turns the part's own inertia into the body's axes, the rest is the
            // parallel axis theorem: an arm of (0, 3, 4) adds 25 about x, but 25 - 9 = 16 about y.
            // Only the diagonal is kept.
            inertia[i] += ((axis * axis).dot(own) + arm.length2() - arm[i] * arm[i]) * (volume(part) / total);
        }
    }
    return inertia;
}

btCollisionShape* BodyActor::JoinParts() {
    compound_.reset();
    if (parts.empty()) return nullptr;
    const btTransform toCenter(btQuaternion::getIdentity(), -center_);
    // A single part that sits exactly on the centre of mass needs no compound around it.
    if (parts.size() == 1 && toCenter * parts[0]->offset == btTransform::getIdentity())
        return parts[0]->shape.bullet.get();
    compound_ = std::make_unique<btCompoundShape>();
    for (const Part* part : parts) compound_->addChildShape(toCenter * part->offset, part->shape.bullet.get());
    return compound_.get();
}

// Bullet's own continuous mode brakes before the hit, which loses the bounce and the speed that a contact reports.
void BodyActor::StopAtFirstObstacle() {
    const Vec3 travel = FromBullet(getCenterOfMassPosition()) - substepStart_;
    const float length = Length(travel);
    float free = length;
    for (const Part* part : parts) {
        const Bounds bounds = LocalBounds(*part);
        // A part of 1 x 1 x 0.5 sweeps a sphere of radius 0.8 * 0.25 = 0.2.
        const float radius = kSweptShare * 0.5f * std::min({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        // A move shorter than the radius cannot carry the part through anything unnoticed.
        if (length < radius) continue;
        // The part already stands at the end of the move, so the travel is taken off to find its
        // start.
        const Ray ray{FromBullet(part->Placed().pose * ToBullet(bounds.Center())) - travel, travel / length};
        world_.simulation.ForEachPartAlong(ray, radius, free, [&](const Part& other) {
            if (other.body == part->body || other.collider.IsTrigger() ||
                !world_.simulation.filter.Allows(*part, other))
                return;
            // Each hit shortens the sweeps that follow, so the nearest obstacle of all the parts
            // decides.
            if (const auto hit = Sweep(ray, radius, free, other.Placed())) free = hit->distance;
        });
    }
    // Only the position changes. With 0.5 free of 2 the body goes a quarter of the way, and keeps
    // its full speed for the contact.
    if (free < length) getWorldTransform().setOrigin(ToBullet(substepStart_ + travel * (free / length)));
}

}  // namespace Tarvo::Detail
