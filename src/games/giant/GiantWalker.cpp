/*
 * Plays the intro as one timed routine: the giant walks to its mark, the laser fires, the first
 * victim is thrown and the game takes over. The same LaserEyes serves both, so HandOver sets it up
 * again for play.
 */
#include "games/giant/GiantWalker.h"

#include "engine/tweens/Tween.h"
#include "games/giant/Car.h"
#include "games/giant/Giant.h"
#include "games/giant/GiantGameManager.h"

namespace Tarvo {
namespace {

constexpr float kShootDelayInPlay = 5;

}  // namespace

void GiantWalker::OnStart() {
    animator->SetBool("Walk", true);
    Tween::Move(Owner(), targetPos->Position(), duras[0]);
    StartRoutine(GameCO());
}

Routine GiantWalker::GameCO() const {
    co_await Seconds(duras[0]);
    animator->SetBool("Walk", false);
    laserEyes->spawnPositions = Owner().Get<Giant>()->eyes;
    laserEyes->GameBegin();
    laserEyes->Owner().SetActive(true);

    co_await Seconds(duras[1]);
    laserEyes->Owner().SetActive(false);
    GiantVictims.front()->Die(force);
    ps->SpawnAt(GiantVictims.front()->Owner().Position());

    co_await Seconds(duras[2]);
    HandOver();
}

void GiantWalker::HandOver() const {
    // Comes first, because the next line already uses the manager's instance.
    gameManager->SetActive(true);
    GiantGameManager::Instance().SwitchCamera(GiantGameManager::kDrivingView);
    // Set before GameBegin, which works out the time of the first shot from it.
    laserEyes->shootDelay = kShootDelayInPlay;
    laserEyes->GameBegin();
    laserEyes->target = Car::Instance().Owner();
    for (const auto& victim : GiantVictims) victim->Owner().SetActive(false);
    // Comes last, as it hides the object that this routine runs on.
    Owner().SetActive(false);
}

}  // namespace Tarvo
