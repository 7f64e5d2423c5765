/*
 * Keeps a collider's counterpart in Bullet up to date. NoteMove and NoteChange merely queue the
 * part in the world's notedParts, and Update later compares poses and scales to choose between
 * doing nothing, moving the actor and a full Rebuild. Rebuild picks the role, makes the shape, and
 * then either joins the body's actor as one of its parts, sets up an actor of its own, or goes
 * without one.
 */
#include "engine/physics/bullet/Part.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Detail {
namespace {

/// Poses and scales that went through a chain of parents come back slightly different.
constexpr float kNoise = 1e-3f;

// The tolerance is relative, per axis: for a scale of 2 it is 0.002.
bool IsSameScale(Vec3 a, Vec3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * kNoise));
}

// Two rows of the basis are enough, because in a rotation the third follows from them.
bool IsSamePose(const btTransform& a, const btTransform& b) {
    const auto isSame = [](const btVector3& u, const btVector3& v) { return u.distance2(v) < kNoise * kNoise; };
    return isSame(a.getOrigin(), b.getOrigin()) && isSame(a.getBasis()[0], b.getBasis()[0]) &&
           isSame(a.getBasis()[1], b.getBasis()[1]);
}

}  // namespace

Part::Part(PhysicsWorld& world, Collider& collider, std::uint64_t serial)
    : collider(collider), serial(serial), world_(world) {
    collider.link_.part = this;
    NoteChange();
}

// The world's list and the carrier hold plain pointers to this part, so both must let go of it
// here.
Part::~Part() {
    LeaveCarrier();
    if (noted_) std::erase(world_.notedParts, this);
    if (role_ & kAnyTrigger) --world_.triggerCount;
    collider.link_.part = nullptr;
}

PlacedShape Part::Placed() const {
    // Needs a shape and either a carrier or an own actor; a part in the kAnchor role has neither
    // of the latter.
    return {*shape.bullet, carrier_ ? carrier_->ObjectPose() * offset : own_->getWorldTransform()};
}

std::pair<Shape, btTransform> Part::Snapshot(const Collider& collider) {
    const Object& owner = collider.Owner();
    const ShapeSpec spec = collider.Shape();
    return {Service<PhysicsWorld>().shapes.Make(spec, owner.WorldScale(), collider.IsTrigger()),
            ToBullet(owner.PointToWorld(spec.center), owner.Rotation())};
}

void Part::NoteMove() {
    if (!std::exchange(noted_, true)) world_.notedParts.push_back(this);
}

void Part::NoteChange() {
    changed_ = true;
    NoteMove();
}

void Part::Update() {
    noted_ = false;
    // Reading the pose is also what makes the scene report the next move.
    const Object& owner = collider.Owner();
    // `changed_` stays set here, so a pending rebuild happens at the first update with a finite
    // position.
    if (!IsFinite(owner.Position())) {
        if (changed_) own_.reset();
        if (changed_) LeaveCarrier();
        return;
    }
    if (changed_ || !IsSameScale(scale_, owner.WorldScale())) {
        Rebuild();
    } else if (carrier_) {
        // On the body's own object the offset depends on centre and scale alone, so a move cannot
        // alter it. A child may have shifted relative to the body.
        if (&owner != &body->Owner() && !IsSamePose(offset, OffsetFromBody())) Rebuild();
    } else if (own_) {
        const btTransform pose = WorldPose();
        if (pose == own_->getWorldTransform()) return;
        role_ == kKinematic&& world_.MayGlide(owner) ? own_->GlideTo(pose) : own_->JumpTo(pose);
    }
}

void Part::LeaveCarrier() {
    if (!carrier_) return;
    std::erase(carrier_->parts, this);
    std::exchange(carrier_, nullptr)->NoteChange();
}

void Part::Rebuild() {
    changed_ = false;
    LeaveCarrier();
    // Uncounts the old role before it is replaced; the new one is counted below.
    if (role_ & kAnyTrigger) --world_.triggerCount;
    body = collider.AttachedBody();
    role_ = ChooseRole();
    if (role_ & kAnyTrigger) ++world_.triggerCount;

    // Must precede WorldPose and OffsetFromBody, which read this stored shape and `scale_`.
    collider.shape_ = collider.Shape();
    scale_ = collider.Owner().WorldScale();
    shape = world_.shapes.Make(collider.shape_, scale_, role_ != kStatic && role_ != kKinematic);

    if (!shape.bullet || role_ == kAnchor) {
        own_.reset();
    } else if (role_ == kDynamic) {
        own_.reset();
        offset = OffsetFromBody();
        carrier_ = BodyActor::Of(*body);
        carrier_->parts.push_back(this);
        carrier_->NoteChange();
    } else {
        // An existing actor is reused across rebuilds and just takes on the new role.
        if (!own_) own_ = std::make_unique<Actor>(world_);
        own_->parts = {this};
        own_->Become(role_, shape.bullet.get(), WorldPose());
    }
}

// The order matters: a body that detects no collisions overrides everything, and a trigger gets
// its own actor even on a dynamic body. A non-kinematic body that has no live actor makes its
// solid colliders kinematic.
Role Part::ChooseRole() const {
    if (body && !body->DetectsCollisions()) return kAnchor;
    const bool moves = body || collider.MovesItself();
    if (collider.IsTrigger()) return moves ? kTriggerWithBody : kStaticTrigger;
    if (body && !body->IsKinematic() && BodyActor::Of(*body)) return kDynamic;
    return moves ? kKinematic : kStatic;
}

btTransform Part::WorldPose() const {
    return ToBullet(collider.Owner().PointToWorld(collider.shape_.center), collider.Owner().Rotation());
}

btTransform Part::OffsetFromBody() const {
    const Object& root = body->Owner();
    // Skips the trip through world space and its rounding. A centre of (0, 0.5, 0) at scale 2
    // gives an offset of (0, 1, 0).
    if (&root == &collider.Owner()) return ToBullet(collider.shape_.center * scale_, kNoRotation);
    return ToBullet(root.Position(), root.Rotation()).inverseTimes(WorldPose());
}

}  // namespace Tarvo::Detail
