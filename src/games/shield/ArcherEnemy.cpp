/*
 * Runs an archer who waits, aims and shoots at the player. OnFrame starts aiming when the player
 * is near and calls Shoot after the reload time, while a troop calls Shoot directly. The arrow
 * comes from the pool and flies by itself once released. OnDie and Revive switch the archer
 * between its dead and living state.
 */
#include "games/shield/ArcherEnemy.h"

#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "games/shield/Arrow.h"
#include "games/shield/ShieldPlayer.h"
#include "games/shield/ShieldPools.h"

namespace Tarvo {
namespace {

constexpr float kSecondsLyingDead = 2;

Vec3 PlayerPosition() {
    return ShieldPlayer::Instance().Owner().Position();
}

}  // namespace

void ArcherEnemy::OnFrame() {
    if (!isAlive || !ShieldPlayer::Instance().isAlive || !GameManager::IsPhase(GamePhase::GAME)) return;

    if (isAiming) {
        // Looks at the player at its own height, so the archer turns without tilting.
        Owner().LookAt(WithY(PlayerPosition(), Owner().Position().y));
        if (isAutoShoot && Time::Now() >= nextShootTime_) {
            Shoot();
            // Aiming starts afresh on a later frame if the player is still near. Until the shot it
            // goes on, even if the player walks out of range.
            isAiming = false;
        }
    } else if (Distance(Owner().Position(), PlayerPosition()) <= fieldOfView) {
        isAiming = true;
        nextShootTime_ = Time::Now() + shootReload;
        animator->SetTrigger("Aim");
    }
}

void ArcherEnemy::Shoot() {
    if (isAlive) StartRoutine(ShootCO());
}

Routine ArcherEnemy::ShootCO() const {
    animator->SetTrigger("Shoot");
    const Ref<Object> arrow = GoPool::Instance().GetGO(ShieldPools::kArrow, false);
    arrow->SetPose(shootPos->Position(), Owner().Rotation());
    co_await Seconds(shootDelay);
    // Aimed again after the wait, so the arrow heads for where the player is at release. Dropping
    // the height keeps its flight level.
    arrow->SetRotation(LookRotation(WithY(PlayerPosition() - arrow->Position(), 0)));
    arrow->Get<Arrow>()->Shoot();
}

void ArcherEnemy::OnDie() {
    // A second hit on a dying archer must not score again.
    if (!isAlive) return;
    GameManager::AddScore(1);
    GoPool::Instance().GetGO(ShieldPools::kDeathEffect, true).SetPosition(Owner().Position() + kOne);
    isAlive = false;
    mr->material = materials[1];
    animator->SetTrigger("Die");
    Owner().Destroy(kSecondsLyingDead);
}

void ArcherEnemy::Revive() {
    isAlive = true;
    collider->SetEnabled(true);
    animator->SetTrigger("Idle");
    mr->material = materials[0];
}

}  // namespace Tarvo
