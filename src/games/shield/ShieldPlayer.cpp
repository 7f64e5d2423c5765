/*
 * Holds the player's health, shield energy and pickups. Arrows report hits through OnDie, which
 * costs one point of health and ends the game at zero. Energy builds up through SetEnergy and is
 * spent on a throw, and touching the finish wins. The throw controller is on only from the GAME
 * phase until death.
 */
#include "games/shield/ShieldPlayer.h"

#include "engine/feedback/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"
#include "gameplay/movers/SlideMoveTopDown.h"

namespace Tarvo {
namespace {

constexpr float kHealthBarHeight = 3;
constexpr float kCoinTextRise = 70;  // Pixels.

void Collect(Object& coin) {
    Haptics::Pulse(Haptic::Selection);
    // Deactivated and not destroyed, so its position can still be read below.
    coin.SetActive(false);
    InGameUI::Instance().ShowAddScore2(coin.Position(), fmt::format("+{}", GameManager::CoinValue() / 100),
                                       kCoinTextRise, true);
    GameManager::AddCoins(static_cast<float>(GameManager::CoinValue()) / 100);
    InGameUI::Instance().ShowCoinAnimation(coin.Position(), true);
}

}  // namespace

void ShieldPlayer::OnCreate() {
    Singleton::OnCreate();
    GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) thrower_->SetEnabled(true);
    });
    thrower_ = Owner().GetBelow<ThrowController>();
    // Stays off until the subscription above sees the GAME phase.
    thrower_->SetEnabled(false);
    hp = maxHp;
}

void ShieldPlayer::OnFrame() {
    hpUI->SetPosition(WithZ(Camera::Main().WorldToScreen(Owner().Position() + kUp * kHealthBarHeight), 0));
}

void ShieldPlayer::SetEnergy(int energy) {
    energy_ = energy;
    if (energy < kFullEnergy) return;
    ThrowWeapon(ThrowController::Mode::curve);
    // Any energy above kFullEnergy is lost with the throw.
    energy_ = 0;
}

void ShieldPlayer::OnContactBegin(const Contact& contact) {
    if (contact.Other().tag == "Finish") GameManager::ChangePhase(GamePhase::SUCCESS);
}

void ShieldPlayer::OnTriggerBegin(Collider& other) {
    Object& object = other.Owner();
    if (object.tag == "Coin") Collect(object);
    if (GameManager::IsPhase(GamePhase::GAME) && object.tag == "Enemy") Haptics::Pulse(Haptic::HeavyImpact);
}

void ShieldPlayer::OnDie() {
    // Hits don't count after death, while the thrower is invisible or outside the GAME phase.
    if (!isAlive || thrower_->invisible || !GameManager::IsPhase(GamePhase::GAME)) return;
    --hp;
    // Converted to float first, or 2 of 3 would show as 0.
    hpBar->value = static_cast<float>(hp) / static_cast<float>(maxHp);
    if (hp > 0) {
        animator->SetTrigger("Hurt");
    } else {
        Die();
    }
}

void ShieldPlayer::Die() {
    isAlive = false;
    Owner().Get<SlideMoveTopDown>()->SetEnabled(false);
    // Let go before physics takes over, so the shield falls by itself instead of staying with the
    // player.
    shield->SetParent(nullptr);
    shield->Get<Body>()->SetKinematic(false).SetGravity(true);
    thrower_->SetEnabled(false);
    animator->SetTrigger("Die");
    GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace Tarvo
