/*
 * Turns touches and the held finger into the cannon's volleys, pickups and death. Entering the
 * GAME phase fixes the volley's size and delay from the current speed. From then on each frame
 * with the finger down asks for a shot, and Shoot turns it away until the delay has passed. Death
 * moves the game to FAILURE, which stops the firing and keeps a second enemy from killing again.
 */
#include "games/jelvo/Player.h"

#include <fmt/format.h>

#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {
namespace {

constexpr int kLargestVolley = 10;
/// Shots per second for each bullet that a volley grows by.
constexpr int kSpeedPerBullet = 20;

void Collect(Object& coin) {
    const Vec3 position = coin.Position();
    Haptics::Pulse(Haptic::Selection);
    coin.SetActive(false);
    InGameUI::Instance().ShowAddScore2(position, fmt::format("+{}", GameManager::CoinValue() / 100), 70, true);
    GameManager::AddCoins(static_cast<float>(GameManager::CoinValue()) / 100);
    InGameUI::Instance().ShowCoinAnimation(position, true);
}

}  // namespace

void Player::OnCreate() {
    GameManager::Subscribe(*this, [this](GamePhase, GamePhase newPhase) {
        if (newPhase == GamePhase::GAME) SetRateOfFire();
    });
}

// The delay grows with the volley, so bullets per second follow the speed: 45 gives 45 / 20 + 1 =
// 3 bullets every 3 / 45 s.
void Player::SetRateOfFire() {
    const int speed = GameManager::Speed();
    bulletPerShoot = std::min(speed / kSpeedPerBullet + 1, kLargestVolley);
    shootDelay = static_cast<float>(bulletPerShoot) / static_cast<float>(speed);
}

void Player::OnFrame() {
    if (GameManager::IsPhase(GamePhase::GAME) && Pointer::Held()) Shoot();
}

void Player::Shoot() {
    if (Time::Now() < lastShoot + shootDelay) return;
    lastShoot = Time::Now();
    const Vec3 muzzle = shootPos->Position();
    // A volley takes its offsets from the front of the list, and at() throws if the list is
    // shorter.
    const std::vector<float>& offsets = bulletPerShoot % 2 == 1 ? bulletsPos1 : bulletsPos2;
    for (int i = 0; i < bulletPerShoot; ++i) {
        Object& bullet = GoPool::Instance().GetGO(kPooledBullet, false);
        bullet.SetPosition(muzzle + kRight * offsets.at(i));
        bullet.Get<Body>()->SetVelocity(kUp * bulletSpeed);
    }
}

void Player::OnTriggerBegin(Collider& other) {
    Object& met = other.Owner();
    if (met.tag == "Coin") Collect(met);
    if (met.tag == "Enemy" && GameManager::IsPhase(GamePhase::GAME)) {
        Haptics::Pulse(Haptic::HeavyImpact);
        Die();
    }
}

void Player::Die() const {
    shooterAnim->SetEnabled(false);
    gun->Get<Collider>()->SetEnabled(true);
    gun->Add<Body>();
    slideMove_->SetEnabled(false);
    animator->SetTrigger("Die");
    GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace Tarvo
