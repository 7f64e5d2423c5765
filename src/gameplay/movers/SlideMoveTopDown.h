#pragma once

#include "engine/physics/Physics.h"

namespace Tarvo {

class Animator;

/// A joystick under the finger: the drag from where it came down gives the direction and the speed of a walk on the
/// ground. The object needs a Body, and a NavigationAgent too when `useNavMesh` is set.
///
/// The walker faces the drag, in pixels, read as a point of the world, so keep the scene near the origin. While the
/// pointer is over a button nothing changes, and a mover that is disabled in mid-drag leaves the velocity as it was.
class SlideMoveTopDown final : public Component {
public:
    float dashSpeed = 4;  ///< The top speed, in units per second.
    float minDist = 2;    ///< The drag, in pixels, at which the walk animation reaches full speed.
    float maxDist = 500;  ///< The drag that gives the top speed.
    bool flipX = false;
    bool useNavMesh = true;
    Ref<Animator> animator;  ///< Optional. Has the bool "walk"; its speed is set too.
    /// Without navigation, the walker stops where these layers end within `offCorner` ahead.
    Physics::Layers groudLayer = 0;
    float offCorner = 0.3f;

    /// Whether there is ground within 2 units below the point.
    bool IsGround(Vec3 pos) const;

    void OnEnable() override { anchored_ = false; }
    void OnFrame() override;

private:
    void Steer();
    void Stop();
    bool IsAtLedge() const;

    bool anchored_ = false;  ///< Enabled under a finger, the mover takes that as the touch-down.
    Vec2 initPos_;
};

}  // namespace Tarvo
