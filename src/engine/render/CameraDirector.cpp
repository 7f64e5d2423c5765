/*
 * Films the scene once a frame: it tracks every enabled rig, starts a glide if the live rig has
 * changed, and writes the resulting shot to the main camera. Until the first filmed frame, Prepare
 * cuts to the live rig instead. Unloading a scene clears `rolling_`, so the next scene opens with
 * a cut and not with a glide.
 */
#include "engine/render/CameraDirector.h"

namespace Tarvo {
namespace {

void Show(Camera& camera, const Shot& shot) {
    camera.Owner().SetPose(shot.position, shot.rotation).SkipSmoothing();
    camera.fieldOfView = shot.fieldOfView;
}

/// Turns about the vertical and tilts separately. The shortest turn between two level shots would tip the horizon.
Quat Pan(Quat from, Quat to, float t) {
    // The flattened right axis crossed with up gives the heading. Unlike the forward axis, it does
    // not shrink to nothing when a shot looks straight down.
    const auto heading = [](Quat rotation) { return LookRotation(Cross(WithY(rotation * kRight, 0), kUp)); };
    const Quat fromHeading = heading(from), toHeading = heading(to);
    return Slerp(fromHeading, toHeading, t) * Slerp(Inverse(fromHeading) * from, Inverse(toHeading) * to, t);
}

}  // namespace

void CameraDirector::Prepare(Camera& camera) {
    if (rolling_ || rigs_.empty()) return;
    CameraRig& rig = *rigs_.back();
    // No time means no lag. These calls bypass Track, so the frame is not marked as tracked and
    // Film still tracks the rig.
    rig.Follow(std::nullopt);
    rig.Aim(std::nullopt);
    Show(camera, rig.CurrentShot());
}

void CameraDirector::Run(Stage stage) {
    // Called for its side effect: Main calls Prepare.
    if (stage == Stage::FrameBegin && !rolling_ && !rigs_.empty()) Camera::Main();
    if (stage == Stage::Cameras) Film();
    if (stage == Stage::SceneUnloaded) rolling_ = false;
}

void CameraDirector::Film() {
    const bool firstFrame = !std::exchange(rolling_, true);
    // Rigs that are not live are tracked too, so a glide to one finds it already in place.
    for (const Ref<CameraRig>& rig : rigs_) rig->Track();

    const Ref<CameraRig> live = Live();
    if (firstFrame) {
        progress_ = 1;
    } else if (live && live != shown_) {
        BeginGlide(*live);
    }
    shown_ = live;
    if (live) Show(Camera::Main(), progress_ < 1 ? Glide(*live) : live->CurrentShot());
}

void CameraDirector::BeginGlide(CameraRig& rig) {
    const Ref<Camera> camera = Camera::FindMain();
    if (camera) from_ = {camera->Owner().Position(), camera->Owner().Rotation(), camera->fieldOfView};
    // When a glide is cut short, the view stands between two rigs, so the new glide starts from
    // the camera's fixed pose in `from_`.
    leaving_ = progress_ < 1 ? nullptr : shown_;
    progress_ = camera && rig.blendSeconds > 0 ? 0 : 1;
}

Shot CameraDirector::Glide(CameraRig& rig) {
    if (leaving_) {
        // Does nothing if the loop in Film has tracked it this frame; a disabled rig is no longer
        // in that loop.
        leaving_->Track();
        from_ = leaving_->CurrentShot();
    }
    // With a blend of 2 seconds, a frame of 0.02 adds 0.01, so the glide takes 100 frames.
    progress_ = rig.blendSeconds > 0 ? progress_ + rig.FrameSeconds() / rig.blendSeconds : 1;

    const float t = SmoothStep(progress_);
    const Shot to = rig.CurrentShot();
    return {Lerp(from_.position, to.position, t), Pan(from_.rotation, to.rotation, t),
            Lerp(from_.fieldOfView, to.fieldOfView, t)};
}

}  // namespace Tarvo
