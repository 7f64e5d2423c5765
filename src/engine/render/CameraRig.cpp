/*
 * Moves a rig's object towards its goal once a frame and reports the pose as a shot. Track works
 * out the time since the last frame, then runs Follow before Aim, because Aim looks from the
 * position that Follow has just reached. Both remember the pose they steered to, apart from the
 * object's real pose, so that movement from elsewhere is kept and does not feed back into the lag.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Time.h"
#include "engine/render/CameraDirector.h"

namespace Tarvo {
namespace {

/// The share of a gap to close; all of it when there is no time to go by.
float CatchUp(float lagSeconds, std::optional<float> seconds) {
    return seconds && lagSeconds > 0 ? DampFactor(1 / lagSeconds, *seconds) : 1;
}

}  // namespace

CameraRig& CameraRig::FollowFromHere(Object& target) {
    follow = target;
    // `follow` must be set by now, since OffsetAxes reads its rotation. The inverse undoes the
    // turn that Follow applies to the offset.
    offset = Inverse(OffsetAxes()) * (Owner().Position() - target.Position());
    return *this;
}

Ref<CameraRig> CameraRig::Live() {
    return Service<CameraDirector>().Live();
}

void CameraRig::OnEnable() {
    Service<CameraDirector>().Add(*this);
}

void CameraRig::OnDisable() {
    Service<CameraDirector>().Remove(*this);
}

float CameraRig::FrameSeconds() const {
    return inRealTime ? Time::RealDelta() : Time::Delta();
}

void CameraRig::Track() {
    if (trackedFrame_ == Time::Frame()) return;
    std::optional<float> seconds;
    // After a gap `seconds` stays empty and the rig jumps to its goal. kNever is -2 so that it is
    // not taken for the frame before frame 0, which is -1.
    if (trackedFrame_ == Time::Frame() - 1) seconds = FrameSeconds();
    trackedFrame_ = Time::Frame();
    Follow(seconds);
    Aim(seconds);
}

void CameraRig::Follow(std::optional<float> seconds) {
    if (!follow) return position_.reset();
    Object& owner = Owner();
    const Steered<Vec3> last = position_.value_or(Steered<Vec3>{owner.Position(), owner.LocalPosition()});

    const Vec3 goal = follow->DrawPosition() + OffsetAxes() * offset;
    // A share of 0 keeps the old coordinate and 1 reaches the goal. From 0 towards 10, a share of
    // 0.25 gives 2.5.
    const Vec3 share(locked.x ? 0 : CatchUp(damping.x, seconds), locked.y ? 0 : CatchUp(damping.y, seconds),
                     locked.z ? 0 : CatchUp(damping.z, seconds));
    const Vec3 world = last.world + (goal - last.world) * share;
    const Vec3 local = owner.Parent() ? owner.Parent()->PointToLocal(world) : world;

    // Carries over what others have added since the last frame. If the rig left x at 5, a shake
    // made it 5.2 and the new x is 6, the object goes to 6.2.
    owner.SetLocalPosition(local + (owner.LocalPosition() - last.local));
    position_ = {world, local};
}

void CameraRig::Aim(std::optional<float> seconds) {
    if (!lookAt) return rotation_.reset();
    Object& owner = Owner();
    const Steered<Quat> last = rotation_.value_or(Steered<Quat>{owner.Rotation(), owner.LocalRotation()});

    // The steered position leaves out any shake, so shaking the rig does not also swing its aim.
    const Vec3 eye = position_ ? position_->world : owner.DrawPosition();
    const Vec3 toTarget = Normalized(lookAt->DrawPosition() + lookOffset - eye);
    // With the eye right on the target there is no direction to look in, so the rig keeps its last
    // one.
    const Quat goal = toTarget == kZero ? last.world : LookRotation(toTarget);
    const Quat world = Slerp(last.world, goal, CatchUp(lookDamping, seconds));
    const Quat local = owner.Parent() ? Inverse(owner.Parent()->Rotation()) * world : world;

    // The same carrying over as in Follow, as a turn in the rig's own axes. Normalizing stops
    // rounding errors from building up over many frames.
    owner.SetLocalRotation(glm::normalize(local * (Inverse(last.local) * owner.LocalRotation())));
    rotation_ = {world, local};
}

Quat CameraRig::OffsetAxes() const {
    if (followFrame == FollowFrame::World) return kNoRotation;
    const Quat rotation = follow->DrawRotation();
    return followFrame == FollowFrame::Target ? rotation : LookRotation(WithY(rotation * kForward, 0));
}

Shot CameraRig::CurrentShot() const {
    // What the rig has steered is smooth already, since it goes by where its targets are drawn.
    return {position_ ? Owner().Position() : Owner().DrawPosition(),
            rotation_ ? Owner().Rotation() : Owner().DrawRotation(), fieldOfView};
}

}  // namespace Tarvo
