#pragma once

#include "engine/animation/Animator.h"
#include "gameplay/characters/CharacterAnimation.h"

namespace RouletteGame {

using namespace Tarvo;

/// Feeds a contestant's animator from its walker, and takes the walker's steps.
class RouletteAnimator final : public CharacterAnimation {
public:
    static constexpr const char* groundedDirectional = "Grounded Directional";
    static constexpr const char* groundedStrafe = "Grounded Strafe";

    float runCycleLegOffset = 0.2f;
    float animSpeedMultiplier = 1;
    float moveSpeed = 2;

    Vec3 GetPivotPoint() const override { return animator_->Owner().Position(); }
    bool animationGrounded() const override;
    /// The full set of parameters, for a character that also jumps and crouches.
    void Update1();

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowDirection() const;

    Ref<Animator> animator_;
    bool lastJump_ = false;
};

}  // namespace RouletteGame
