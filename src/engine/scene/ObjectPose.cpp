/*
 * Keeps each object's pose relative to its parent and derives the rest from it. World-space
 * setters convert into the parent's space and end in the local ones, which mark the subtree stale;
 * Place then rebuilds the world placement on top of the parent's. Moves made inside a physics step
 * are also summed up, and Drawn takes part of that sum back in frames for which the object was
 * marked for easing.
 */
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Tarvo {
namespace {

/// Anything that goes further than this in one step has been put there, not moved.
constexpr float kLongestGlide = 4;

const Detail::TimeState& Clockwork() {
    return Service<Detail::TimeState>();
}

/// A flattened axis holds no information, so it maps to zero instead of to infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(scale[axis]) > 1e-8f ? v[axis] / scale[axis] : 0;
    return v;
}

}  // namespace

Object& Object::SetLocalPosition(Vec3 position) {
    // Must come before the assignment: the note measures the move from the old position.
    if (Time::InPhysicsStep()) NoteStepMove(position, local_.rotation);
    local_.position = position;
    Invalidate();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    return SetLocalPose(local_.position, rotation);
}

Object& Object::SetLocalPose(Vec3 position, Quat rotation) {
    rotation = glm::normalize(rotation);
    if (Time::InPhysicsStep()) NoteStepMove(position, rotation);
    local_.position = position;
    local_.rotation = rotation;
    Invalidate();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    Invalidate();
    return *this;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Object& Object::SetPose(Vec3 position, Quat rotation) {
    if (!parent_) return SetLocalPose(position, rotation);
    return SetLocalPose(parent_->PointToLocal(position), Inverse(parent_->Rotation()) * rotation);
}

void Object::Orbit(Vec3 center, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPose(center + turn * (Position() - center), turn * Rotation());
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    return direction == kZero ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::WorldScale() const {
    if (!parent_) return local_.scale;
    const Placement& world = Placed();
    // Projecting each column on its rotated axis keeps the sign: a column of -2 times its axis
    // gives -2, where its length would give 2.
    const glm::mat3 axes = glm::mat3_cast(world.rotation);
    return {Dot(Vec3(world.matrix[0]), axes[0]), Dot(Vec3(world.matrix[1]), axes[1]),
            Dot(Vec3(world.matrix[2]), axes[2])};
}

// Undoes the ancestors' poses from the root down, each in the order move, turn, scale. With
// position 10, scale 2 and no turn, 14 becomes (14 - 10) / 2 = 2.
Vec3 Object::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    return Unscale(Inverse(local_.rotation) * (inParent - local_.position), local_.scale);
}

void Object::Place() const {
    world_ = {PoseMatrix(local_.position, local_.rotation, local_.scale), local_.rotation};
    if (parent_) world_ = parent_->Placed().Carry(world_);
    stale_ = false;
    smoothing_.easedIsFresh = false;
}

void Object::Invalidate() {
    // A stale object's subtree is stale already, so the walk can stop here. It also means that
    // OnMoved runs once for several moves in a row, until the placement is rebuilt.
    if (stale_) return;
    stale_ = true;
    for (Object* child : children_) child->Invalidate();
    if (!watched_) return;
    for (const auto& component : components_) {
        if (component->Overrides(Hook::Moved)) component->OnMoved();
    }
}

void Object::SkipSmoothing() {
    smoothing_.skippedStep = Clockwork().step;
}

void Object::NoteStepMove(Vec3 position, Quat rotation) {
    // The first move in a step resets the sums and enters the object in the world's list, so it is
    // listed once per step.
    if (smoothing_.step != Clockwork().step) {
        smoothing_.step = Clockwork().step;
        smoothing_.moved = kZero;
        smoothing_.turned = kNoRotation;
        World::Current().NoteStepMove(*this);
    }
    smoothing_.moved += position - local_.position;
    // The newest turn goes on the left, so 10 and then 20 degrees about one axis add up to 30 from
    // where the step began.
    smoothing_.turned = rotation * Inverse(local_.rotation) * smoothing_.turned;
}

bool Object::WasMovedByStep() const {
    return smoothing_.step == Clockwork().step && smoothing_.skippedStep != smoothing_.step &&
           Dot(smoothing_.moved, smoothing_.moved) < kLongestGlide * kLongestGlide;
}

void Object::MarkForEasing() {
    // Stops at inactive objects and at subtrees already marked this frame. Children are marked
    // too, since they are drawn relative to an eased parent.
    if (smoothing_.markedFrame == Time::Frame() || !active_) return;
    smoothing_.markedFrame = Time::Frame();
    smoothing_.easedIsFresh = false;
    for (Object* child : children_) child->MarkForEasing();
}

const Object::Placement& Object::Drawn() const {
    const Placement& actual = Placed();
    if (smoothing_.markedFrame != Time::Frame()) return actual;
    if (smoothing_.easedIsFresh) return smoothing_.eased;

    // Part of the step is taken back rather than two poses blended, so that what the frame moved still shows in full.
    LocalPose pose = local_;
    if (WasMovedByStep()) {
        // With a step debt of 0.25 the lag is 0.75, so an object that moved 2 is drawn 1.5 behind
        // its actual position.
        const float lag = Clamp01(1 - static_cast<float>(Clockwork().stepDebt));
        pose.position -= smoothing_.moved * lag;
        pose.rotation = Lerp(kNoRotation, Inverse(smoothing_.turned), lag) * pose.rotation;
    }
    const Placement own{PoseMatrix(pose.position, pose.rotation, pose.scale), pose.rotation};
    smoothing_.eased = parent_ ? parent_->Drawn().Carry(own) : own;
    smoothing_.easedIsFresh = true;
    return smoothing_.eased;
}

}  // namespace Tarvo
