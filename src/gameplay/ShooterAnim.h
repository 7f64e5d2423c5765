#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Tarvo {

/// Pins a character's hands and feet to targets while it is enabled, and switches its ragdoll. On creation it turns
/// every body on and below its object kinematic and every collider there off.
class ShooterAnim final : public LimbGuide {
public:
    /// Each is optional.
    Ref<Object> IK_rightHandTarget, IK_leftHandTarget, IK_rightLegTarget, IK_leftLegTarget;
    Ref<Animator> myAnimator;
    /// 0 leaves the limb to the animation, 1 pins it.
    int IK_rightWeight = 1, IK_leftWeight = 1, IK_rightLegWeight = 1, IK_leftLegWeight = 1;
    std::vector<Ref<Body>> rbs;
    std::vector<Ref<Collider>> cols;

    void ActiveRagdoll(bool active);
    /// Lets go of everything, its parent included, and flies off as a ragdoll.
    void Crash(Vec3 velocity);

    void OnCreate() override;
    void OnStart() override { myAnimator->AddGuide(this); }
    void OnPlaceLimbs() override;

private:
    void Pin(Limb limb, const Ref<Object>& target, int weight);
};

}  // namespace Tarvo
