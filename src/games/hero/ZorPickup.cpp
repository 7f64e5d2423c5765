/*
 * Carries a pickup from the ground to the hero. SetValue stores the hero and starts a hop of one
 * unit; when that is over, OnFrame flies after the hero and OnUse pays out and switches the object
 * off.
 */
#include "games/hero/ZorPickup.h"

#include "engine/core/Time.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"

namespace HeroGame {
namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void ZorPickup::SetValue(Zorero& hero) {
    target = hero;
    StartRoutine(SetValueCO());
}

Routine ZorPickup::SetValueCO() {
    Tween::Move(Owner(), Owner().Position() + kUp, kHopSeconds);
    co_await Seconds(kHopSeconds);
    isFlying = true;
}

void ZorPickup::OnFrame() {
    if (!isFlying) return;
    const Vec3 goal = target->Owner().Position();
    if (Distance(Owner().Position(), goal) < kArrivalDistance) {
        // Cleared before the payout, so that the object does not fly off at once when the pool
        // hands it out again.
        isFlying = false;
        OnUse();
    } else {
        Owner().SetPosition(MoveToward(Owner().Position(), goal, speed * Time::Delta()));
    }
}

void ZorPickup::OnUse() const {
    if (type == Type::Coin) {
        GameManager::AddCoins(value);
    } else {
        target->AddExp(value);
    }
    Owner().SetActive(false);
}

}  // namespace HeroGame
