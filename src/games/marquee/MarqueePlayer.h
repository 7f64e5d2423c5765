#pragma once

#include "engine/animation/Animator.h"

namespace MarqueeGame {
using namespace Tarvo;

/// A figure that shows one pose of the cycle. Its object has the collider that is tapped.
class MarqueePlayer final : public Component {
public:
    static constexpr int kPoses = 6;
    static constexpr int kDecoy = -1;

    Ref<Animator> animator;
    int frame = 0;        ///< Its place in the cycle, or kDecoy.
    bool isAway = false;  ///< Picked wrongly, and not yet back on its stand.

    void OnStart() override {
        if (frame > 0) animator->Play("walk", static_cast<float>(frame) / kPoses);
    }
};

}  // namespace MarqueeGame
