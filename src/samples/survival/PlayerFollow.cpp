/*
 * On start the offset from player to camera is recorded, and from then on it is the only state
 * that orbiting changes. Each late frame turns it by the mouse if orbiting is active, then moves
 * the camera a share of the way toward the player's position plus the offset.
 */
#include "samples/survival/PlayerFollow.h"

#include <cmath>

#include "engine/input/Input.h"

namespace SurvivalSample {
namespace {

/// Turns the direction and blends the length, so that a camera swinging round its target keeps its distance.
Vec3 SphericalLerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = Length(from), toLength = Length(to);
    // A vector of almost no length has no direction to turn and can't be divided by its length, so
    // the blend is straight.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const Vec3 axis = Cross(from, to);
    const float degrees = Degrees(std::atan2(Length(axis), Dot(from, to)));
    // Parallel vectors have a vanishing cross product, which can't be normalized as an axis.
    const Vec3 direction =
        Length(axis) < 1e-6f ? from / fromLength : AngleAxis(degrees * t, Normalized(axis)) * from / fromLength;
    return direction * Lerp(fromLength, toLength, t);
}

}  // namespace

bool PlayerFollow::IsRotateActive() const {
    return RotateAroundPlayer && (!RotateMiddleMouseButton || Keys::Held(Tarvo::Key::MiddleButton));
}

void PlayerFollow::OnStart() {
    cameraOffset = Owner().Position() - PlayerTransform->Position();
}

void PlayerFollow::OnLateFrame() {
    if (IsRotateActive()) {
        const Quat yaw = AngleAxis(Input::Axis("Mouse X") * RotationsSpeed, kUp);
        const Quat pitch = AngleAxis(Input::Axis("Mouse Y") * RotationsSpeed, Owner().Right());
        const Vec3 candidate = yaw * pitch * cameraOffset;
        // Yaw about the up axis leaves the height alone, so it still applies when the pitch would
        // leave the band: from height 6.4, a pitch that leads to 6.6 is dropped for this frame.
        cameraOffset = candidate.y < CameraPitchMin || candidate.y > CameraPitchMax ? yaw * cameraOffset : candidate;
    }
    const Vec3 target = PlayerTransform->Position() + cameraOffset;
    Owner().SetPosition(SphericalLerp(Owner().Position(), target, SmoothFactor));
    if (LookAtPlayer || RotateAroundPlayer) Owner().LookAt(PlayerTransform->Position());
}

}  // namespace SurvivalSample
