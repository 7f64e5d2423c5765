/*
 * Plays the rival by a clock instead of by input. When `nextTime` comes, a random draw makes the
 * try a pull or a miss; either changes the animator's speed, and the wait for the next try is
 * `dura` divided by that speed.
 */
#include "games/pullups/PullupsOpponent.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "framework/RandomNames.h"

namespace PullupsGame {
namespace {

constexpr float kLeastMissRate = 0.05f;
constexpr int kMissesPerFall = 3;
constexpr float kSecondsLostByAFall = 5;

}  // namespace

void PullupsOpponent::OnStart() {
    missRate = Random().Float(kLeastMissRate, missRate);
    SetName(RandomNames::GetName());
}

void PullupsOpponent::SetName(std::string name) {
    playerName = std::move(name);
    textScore->SetText(playerName);
}

void PullupsOpponent::GameBegin() {
    Activated = true;
    nextTime = Time::Now() + dura;
}

void PullupsOpponent::OnFrame() {
    if (!Activated || Time::Now() < nextTime) return;
    if (Random().Chance(missRate)) {
        Miss();
        return;
    }
    ChangeSpeed(speedAdd);
    Pullups();
    // Added to the time that was due and not to the present, so a late frame does not shift the
    // rhythm. With `dura` 1 and speed 1.25 the wait is 0.8 seconds.
    nextTime += dura / animator->speed;
}

void PullupsOpponent::Pullups() {
    animator->SetTrigger("pullups");
    if (CountPull()) ++score;
    textScore->SetText(fmt::format("{}: {}", playerName, score));
}

void PullupsOpponent::Miss() {
    // A miss waits at the speed it was made at; the slowdown counts from the next try.
    nextTime += dura / animator->speed;
    ChangeSpeed(-speedAdd);
    // Runs 1, 2, 0, so the third miss gives zero and is the fall.
    missCount = (missCount + 1) % kMissesPerFall;
    if (missCount == 0) Fall();
}

void PullupsOpponent::Fall() {
    nextTime += kSecondsLostByAFall;
    LetGo();
}

void PullupsOpponent::GameEnd() {
    Activated = false;
    Finish(!GameManager::IsPhase(GamePhase::SUCCESS), 0.01f);
}

}  // namespace PullupsGame
