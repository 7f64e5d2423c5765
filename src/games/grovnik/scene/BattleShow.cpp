/*
 * Runs as one routine that follows the soldier's state frame by frame: it waits out the walk,
 * opens a crater and waits out the battle. The tank is wrecked only if the game phase is then
 * failure.
 */
#include "games/grovnik/scene/BattleShow.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"

namespace GrovnikGame {
namespace {

constexpr float kCraterDiameter = 9.4f, kCraterSeconds = 0.5f;
constexpr float kCraterAhead = 0.9f;  ///< Of the soldier.

}  // namespace

Routine BattleShow::Run() {
    while (soldier->state == State::walk) co_await NextFrame();
    // The walker was switched off in mid-stride.
    soldier->animator->SetBool("walk", false);
    soldier->animator->speed = 1;
    BlowCrater();

    while (soldier->state == State::battle) co_await NextFrame();
    if (GameManager::IsPhase(GamePhase::FAILURE)) WreckTank();
}

void BattleShow::BlowCrater() const {
    Object& blast = crater->Owner();
    // Placed at floor height, 0.9 ahead of the soldier, before it is switched on, so that the
    // brush wakes in the right spot.
    blast.SetPosition(WithY(soldier->Owner().PointToWorld(kForward * kCraterAhead), 0)).SetActive(true);
    // Each step widens the brush and clips again, so that the sand goes in a growing disc.
    Tween::Value(blast, crater->diameter, kCraterDiameter, kCraterSeconds, [brush = crater](float diameter) {
        brush->diameter = diameter;
        brush->Clip();
    });
    Art::PlayOnceAt(Art::AddDust(blast, Art::kSand).SetScale(3.2f), blast.Position() + kUp);
    Audio::Play(Art::Sounds::Crumble());
}

void BattleShow::WreckTank() const {
    Object& tank = *soldier->transforms.at(DigSoldier::kTankBody);
    // An inactive tank body means that the soldier is not riding it.
    if (!tank.IsActive()) return;
    Art::PlayOnceAt(Art::AddExplosion(tank), tank.Position() + kUp);
    Audio::Play(Art::Sounds::Explosion());
    Tween::JumpLocal(tank, {0, 0.3f, -0.5f}, 1.2f, 1, 0.6f);
    Tween::RotateLocal(tank, {0, 35, 24}, 0.6f);
    tank.GetBelow<Animator>()->SetTrigger("Sulk");
}

}  // namespace GrovnikGame
