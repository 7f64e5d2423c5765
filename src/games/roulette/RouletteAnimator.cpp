/*
 * Passes the walker's direction to the animator each frame and moves the walker ahead at a
 * constant speed. Update1 is a fuller alternative that OnFrame does not call.
 */
#include "games/roulette/RouletteAnimator.h"

#include "engine/core/Time.h"

namespace RouletteGame {

void RouletteAnimator::OnStart() {
    CharacterAnimation::OnStart();
    animator_ = Owner().Get<Animator>();
}

bool RouletteAnimator::animationGrounded() const {
    return animator_->StateName() == groundedDirectional || animator_->StateName() == groundedStrafe;
}

void RouletteAnimator::OnFrame() {
    ShowDirection();
    const Walker& walker = *characterController;
    // Only the sign of z counts, not its size: at a `moveSpeed` of 2, a frame of 0.02 seconds
    // moves it by 0.04.
    if (walker.state.moveDirection.z > 0) walker.Move(walker.Owner().Forward() * (Time::Delta() * moveSpeed));
}

void RouletteAnimator::ShowDirection() const {
    animator_->SetFloat("Forward", characterController->state.moveDirection.z);
    animator_->SetFloat("Right", characterController->state.moveDirection.x);
}

void RouletteAnimator::Update1() {
    if (Time::Delta() == 0) return;
    Locomotion& state = characterController->state;
    if (state.jump && !lastJump_) {
        // Picks the leg by the half of the run cycle: 0.9 plus the offset of 0.2 wraps to 0.1,
        // which gives 1.
        const float leg = Wrap(animator_->NormalizedTime() + runCycleLegOffset, 1) < 0.5f ? 1 : -1;
        animator_->SetFloat("JumpLeg", leg * state.moveDirection.z);
    }
    lastJump_ = state.jump;

    ShowDirection();
    animator_->SetBool("Crouch", state.crouch);
    animator_->SetBool("OnGround", state.onGround);
    animator_->SetBool("IsStrafing", state.isStrafing);
    if (!state.onGround) animator_->SetFloat("Jump", state.verticalVelocity);
    if (state.doubleJumpEnabled) animator_->SetBool("DoubleJump", state.doubleJump);
    // Used up here, so one double jump is reported once.
    state.doubleJump = false;
    animator_->speed = state.onGround && state.moveDirection.z > 0 ? animSpeedMultiplier : 1;
}

}  // namespace RouletteGame
