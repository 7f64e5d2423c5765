/*
 * Gathers the bodies and colliders of a character, holds its limbs to targets while the animator
 * runs, and turns it into a ragdoll on Crash. The four weights are shared state: OnPlaceLimbs
 * hands them to the animator through Pin.
 */
#include "gameplay/ShooterAnim.h"

namespace Tarvo {

void ShooterAnim::OnCreate() {
    rbs = Owner().GetAllBelow<Body>();
    cols = Owner().GetAllBelow<Collider>();
    ActiveRagdoll(false);
}

void ShooterAnim::ActiveRagdoll(bool active) {
    for (const Ref<Body>& body : rbs) {
        if (body) body->SetKinematic(!active);
    }
    for (const Ref<Collider>& collider : cols) {
        if (collider) collider->SetEnabled(active);
    }
}

void ShooterAnim::Crash(Vec3 velocity) {
    myAnimator->SetBool("Crashed", true);
    IK_rightWeight = IK_leftWeight = IK_rightLegWeight = IK_leftLegWeight = 0;
    // Passes on the zero weights while the animator still runs.
    OnPlaceLimbs();
    myAnimator->SetEnabled(false);
    Owner().SetParent(nullptr);
    // The bodies must be dynamic before they get their velocity, as a kinematic body does not move
    // by it.
    ActiveRagdoll(true);
    for (const Ref<Body>& body : rbs) {
        if (body) body->SetVelocity(velocity);
    }
}

void ShooterAnim::OnPlaceLimbs() {
    Pin(Limb::RightHand, IK_rightHandTarget, IK_rightWeight);
    Pin(Limb::LeftHand, IK_leftHandTarget, IK_leftWeight);
    Pin(Limb::RightFoot, IK_rightLegTarget, IK_rightLegWeight);
    Pin(Limb::LeftFoot, IK_leftLegTarget, IK_leftLegWeight);
}

void ShooterAnim::Pin(Limb limb, const Ref<Object>& target, int weight) {
    // Without a target the limb's goal is left untouched.
    if (!target) return;
    const auto share = static_cast<float>(weight);
    myAnimator->SetGoal(limb, {target->Position(), target->Rotation(), share, share});
}

}  // namespace Tarvo
