/*
 * Eases its object toward a place set in the target's own axes, so that "above" tips over with the
 * target. It runs late in the frame and reads the target's drawn pose.
 */
#include "samples/surface-walker/MagneticFollower.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace SurfaceWalkerSample {

void MagneticFollower::RequireTarget() {
    if (target) return;
    Log::Warning("Missing reference at target.");
    // Switching itself off keeps OnLateFrame from using an empty target.
    SetEnabled(false);
}

void MagneticFollower::OnLateFrame() {
    const Quat facing = target->DrawRotation();
    const Vec3 targetPosition = target->DrawPosition() + facing * Vec3(0, height, -distance);
    // At 6 per second and a frame of 1/60 s, it covers a tenth of the remaining way.
    Owner().SetPose(Lerp(Owner().Position(), targetPosition, dampPosition * Time::Delta()),
                    Slerp(Owner().Rotation(), facing, dampRotation * Time::Delta()));
}

}  // namespace SurfaceWalkerSample
