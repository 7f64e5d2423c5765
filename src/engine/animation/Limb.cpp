/*
 * Bends a two-bone limb so that its end meets a goal. Reach notes the present pose, lets Solve
 * write the full solution into the objects, then blends between the two by weight. Lengths are
 * measured from the present pose, so a stretch left from an earlier call would count as the limb's
 * own.
 */
#include "engine/animation/Limb.h"

namespace Tarvo {
namespace {

constexpr float kTiny = 1e-4f;

/// Points a bone's child along `direction`, with the bone's hinge on `hinge`.
void Point(Object& bone, const Object& child, Vec3 joint, Vec3 direction, Vec3 hinge) {
    const Vec3 along = Normalized(child.LocalPosition());
    bone.SetRotation(LookRotation(direction, hinge) * Inverse(LookRotation(along, Cross(along, joint))));
}

void Solve(const LimbChain& limb, Vec3 goal) {
    Object &upper = *limb.upper, &lower = *limb.lower, &end = *limb.end;
    const Vec3 root = upper.Position();
    float first = Distance(root, lower.Position());
    const float second = Distance(lower.Position(), end.Position());
    const float wanted = Distance(root, goal);
    // These lengths are divided by or normalized below.
    if (std::min({first, second, wanted}) < kTiny) return;

    // Only the upper bone grows. With two bones of 1, a stretch of 1.2 and a goal at 2.3, extra is
    // 0.3 of at most 0.4, and first becomes 1.3.
    const float extra = Clamp(wanted - first - second, 0, (first + second) * (limb.stretch - 1));
    lower.SetLocalPosition(lower.LocalPosition() * (1 + extra / first));
    first += extra;

    const Vec3 toward = (goal - root) / wanted;
    const Vec3 pole = upper.Parent() ? upper.Parent()->Rotation() * limb.pole : limb.pole;
    Vec3 aside = Normalized(ProjectOnPlane(pole, toward));
    if (aside == kZero) aside = Perpendicular(toward);

    const float span = Clamp(wanted, std::abs(first - second) + kTiny, first + second);
    // By the law of cosines, bones of 3 and 4 with a span of 5 put the joint 1.8 along the line
    // and 2.4 aside.
    const float along = (span * span + first * first - second * second) / (2 * span);
    const Vec3 toJoint = toward * along + aside * std::sqrt(std::max(first * first - along * along, 0.0f));
    const Vec3 hinge = Cross(toward, aside);
    Point(upper, lower, limb.joint, toJoint, hinge);
    // Comes after the upper bone, whose turn carries this one along.
    Point(lower, end, limb.joint, toward * span - toJoint, hinge);
}

}  // namespace

void LimbChain::Reach(const LimbGoal& goal) const {
    if (goal.weight > 0) {
        const Quat upperBefore = upper->LocalRotation(), lowerBefore = lower->LocalRotation();
        const Vec3 jointBefore = lower->LocalPosition();
        Solve(*this, goal.position);
        upper->SetLocalRotation(Slerp(upperBefore, upper->LocalRotation(), goal.weight));
        lower->SetLocalPose(Lerp(jointBefore, lower->LocalPosition(), goal.weight),
                            Slerp(lowerBefore, lower->LocalRotation(), goal.weight));
    }
    // Comes last, since bending the limb turns its end too.
    if (goal.rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace Tarvo
