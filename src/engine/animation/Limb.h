#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

enum class Limb { RightHand, LeftHand, RightFoot, LeftFoot };
inline constexpr int kLimbCount = 4;

/// Where a hand or foot is wanted, in the world. A weight of 0 leaves it to the clip, 1 pins it.
struct LimbGoal {
    Vec3 position;
    Quat rotation = kNoRotation;
    float weight = 1;
    float rotationWeight = 0;
};

/// Two bones and the hand or foot on their end, each the child of the one before.
struct LimbChain {
    Ref<Object> upper, lower, end;
    Vec3 joint = kForward;  ///< Where the knee or elbow points at rest, in the bones' own space.
    Vec3 pole = kForward;   ///< Where it should point when reaching, in the space of `upper`'s parent.
    float stretch = 1;      ///< How many times its length the limb may grow for a goal out of reach.

    /// Bends the limb from its present pose toward the goal.
    void Reach(const LimbGoal& goal) const;
};

/// Sets an Animator's limb goals once the clip has posed the bones, so that goals carried by bones do not lag.
class LimbGuide : public Component {
public:
    virtual void OnPlaceLimbs() = 0;
};

}  // namespace Tarvo
