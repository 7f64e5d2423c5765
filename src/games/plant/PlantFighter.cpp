/*
 * Takes a fighter from rider to combatant. StartBattle frees it from its plant, and from then on
 * OnFrame shoots or walks, though only during END_SHOT. Contacts go through Clash, which may hurt
 * the enemy and then the fighter, and the last fighter to fall ends the game in failure.
 */
#include "games/plant/PlantFighter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/GoPool.h"
#include "games/plant/PlantBullet.h"
#include "games/plant/PlantEnemy.h"
#include "games/plant/PlantGameManager.h"
#include "games/plant/PlantPlayer.h"

namespace Tarvo {
namespace {

constexpr float kFirstShotSpread = 0.5f;  // Seconds.
constexpr float kHurtCooldown = 0.5f;

}  // namespace

void PlantFighter::StartBattle() {
    activated = true;
    OwnBody().SetKinematic(false);
    Owner().Get<Collider>()->SetEnabled(true);

    Object& carrier = *Owner().Parent()->Parent();
    // Must come before the carrier is switched off, or the fighter would vanish along with it.
    Owner().SetParent(nullptr);
    GoPool::Instance().GetGO(0, true).SetPosition(Owner().Position());
    carrier.SetActive(false);
    // The random part staggers the shooters: with a shootDelay of 0.8 the first shot falls between
    // 0.8 and 1.3 s.
    nextShootTime_ = Time::Now() + Random().Float(0, kFirstShotSpread) + shootDelay;
}

void PlantFighter::OnFrame() {
    if (!activated || !GameManager::IsPhase(GamePhase::END_SHOT)) {
        animator->SetBool("Walk", false);
    } else if (isShooter) {
        if (Time::Now() >= nextShootTime_) Shoot();
    } else {
        animator->SetBool("Walk", true);
        if (target) Face(*target);
        Advance();
    }
}

void PlantFighter::Shoot() {
    if (!target) return;
    const std::vector<Ref<PlantEnemy>>& enemies = PlantGameManager::Instance().enemies;
    if (target->HasFallen() && !enemies.empty()) target = enemies.front();
    // Still fallen means that no enemy was left to switch to.
    if (target->HasFallen()) return;

    animator->SetTrigger("Attack");
    nextShootTime_ = Time::Now() + shootDelay;
    const Object& shot = bulletPrefab->SpawnAt(shootPos->Position());
    // Turns first, because the shot below flies along Forward.
    Face(*target);
    if (const Ref<PlantBullet> bullet = shot.Get<PlantBullet>()) bullet->Shoot(Owner().Forward() * bulletSpeed);
}

/// A melee fighter stings even after it has fallen.
void PlantFighter::Clash(const Contact& contact) {
    const Ref<PlantEnemy> enemy = contact.Other().Get<PlantEnemy>();
    if (!enemy || contact.Other().tag != "Enemy") return;
    if (!isShooter) enemy->OnHurt();
    OnHurt();
}

void PlantFighter::OnHurt() {
    // Contacts keep reporting while the bodies touch, so without the cooldown one touch could use
    // up all hit points.
    if (!activated || Time::Now() - lastHurtTime_ < kHurtCooldown) return;
    lastHurtTime_ = Time::Now();
    LoseHitPoint();
    if (HasFallen()) {
        Fall();
    } else {
        StartRoutine(Stun());
    }
}

void PlantFighter::Fall() {
    activated = false;
    StopAllRoutines();  // The end of a stun would set the body loose again.
    OwnBody().SetKinematic(true);
    std::vector<Ref<PlantFighter>>& fighters = PlantPlayer::Instance().fighters;
    std::erase(fighters, Ref(*this));
    if (fighters.empty()) GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace Tarvo
