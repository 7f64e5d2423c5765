/*
 * Watches how far the object has moved since the last frame and turns that into the run animation
 * and a smooth facing. It works in the late frame, once the frame's movement is done, and keeps
 * its own world rotation so that a parent's sudden turn does not show.
 */
#include "games/plant/scene/Manner.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"

namespace PlantGame {
namespace {

constexpr float kTurnSpeed = 540;  // Degrees per second.
/// Bridges the frames between physics steps, in which a running body does not move.
constexpr float kRestAfterSeconds = 0.08f;

Quat TowardViewer() {
    return Euler(0, 180, 0);
}

}  // namespace

void Manner::OnStart() {
    position_ = Owner().Position();
    facing_ = waiting ? TowardViewer() : Owner().Rotation();
}

void Manner::OnLateFrame() {
    const bool moved = Length(Owner().Position() - position_) > 0.005f;
    position_ = Owner().Position();
    restSeconds_ = moved ? 0 : restSeconds_ + Time::Delta();
    if (moved) waiting = false;

    const bool cheers = GameManager::IsPhase(cheersAt_);
    Animator& animator = *Owner().Get<Animator>();
    animator.SetBool("Run", restSeconds_ < kRestAfterSeconds);
    animator.SetBool("Cheer", cheers);
    if (animator.StateName() != "Die") {
        const Quat goal = waiting || cheers ? TowardViewer() : Owner().Parent()->Rotation();
        // At 540 degrees per second a half turn takes a third of a second.
        facing_ = RotateToward(facing_, goal, kTurnSpeed * Time::Delta());
    }
    Owner().SetRotation(facing_);
}

}  // namespace PlantGame
