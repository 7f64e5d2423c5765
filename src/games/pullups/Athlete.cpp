/*
 * Runs the parts of a pull-up contest that both sides share. A fall is a routine that waits,
 * drops, waits on the ground and jumps back up, and the end of the game cuts it short. ShooterAnim
 * is off whenever the athlete is away from the bar.
 */
#include "games/pullups/Athlete.h"

namespace PullupsGame {

bool Athlete::CountPull() {
    // Runs 1, 2, 3, 0, so the fourth pull completes the pull-up.
    pullupsPhrase = (pullupsPhrase + 1) % kPullsPerPullup;
    return pullupsPhrase == 0;
}

void Athlete::LetGo() {
    pullupsPhrase = 0;
    ShooterAnim->SetEnabled(false);
    SetSpeed(minSpeed);
    animator->SetTrigger("Fall");
    StopRoutine(fall_);
    fall_ = StartRoutine(FallCO());
}

Routine Athlete::FallCO() {
    co_await Seconds(kSlipSeconds);
    MoveToHeight(dist1, kDropSeconds);
    co_await Seconds(jumpDura);
    MoveToHeight(dist2, kDropSeconds);
    ShooterAnim->SetEnabled(true);
    OnBackOnTheBar();
}

void Athlete::Finish(bool won, float dropSeconds) {
    // A fall still waiting would otherwise jump back to the bar after the end.
    StopRoutine(fall_);
    animator->speed = 1;
    MoveToHeight(dist3, dropSeconds);
    ShooterAnim->SetEnabled(false);
    animator->SetTrigger(won ? "win" : "lose");
    if (!won) StartRoutine(GameEndCO());
}

Routine Athlete::GameEndCO() const {
    co_await Seconds(kEffectDelay);
    ps->SetActive(true);
    co_await Seconds(kUndressDelay);
    RandomCloth->Undress(false);
}

void Athlete::MoveToHeight(float height, float seconds) {
    // A jump that is under way when time runs out would outlast the drop, and leave the athlete in the air.
    move_.Kill();
    move_ = Tween::MoveY(Owner(), height, seconds);
}

}  // namespace PullupsGame
