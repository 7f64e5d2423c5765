/*
 * Runs one enemy from Revive to Die. Each frame it chases the target through the agent or the
 * Body, or stands still while the game is paused or it is frozen. A hit shows a popup and may push
 * it back; the one that empties hp tells the EnemyManager, leaves an effect and a drop, and
 * switches the object off for a later Revive.
 */
#include "games/hero/ZorEnemy.h"

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/tweens/Tween.h"
#include "games/hero/EnemyManager.h"
#include "games/hero/Pooled.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/ZorPickup.h"

namespace HeroGame {
namespace {

constexpr float kTurnPerFrame = 0.3f;  // A share of the angle that is left.
constexpr float kKnockBackSeconds = 0.5f;
constexpr Vec3 kPopupOffset{0, 2, 1};

}  // namespace

void ZorEnemy::OnStart() {
    agent_ = Owner().Get<NavigationAgent>();
    rb_ = Owner().Get<Body>();
}

void ZorEnemy::Revive() {
    // The knock-back of the blow that killed it would drag it back to where it fell.
    Tween::KillAll(Owner());
    // Death can come with this still set from the last hit, and the revived enemy would then
    // ignore damage.
    invisible = false;
    hp = maxHp;
    for (Object* look : Owner().Children()) look->SetActive(false);
    Random().Pick(Owner().Children())->SetActive(true);
    Owner().SetActive(true);
}

void ZorEnemy::OnFrame() {
    const bool canMove = !ZorGameManager::IsPaused() && !isFreezed;
    animator->SetEnabled(canMove);
    if (agent_) agent_->SetEnabled(canMove);

    if (!canMove) {
        // A Body would keep its last velocity and glide on; an agent is stopped by being disabled.
        if (!useNavmesh) rb_->SetVelocity(kZero);
    } else if (target && useNavmesh) {
        agent_->SetDestination(target->Position());
    } else if (target) {
        SteerBody();
    }
}

void ZorEnemy::SteerBody() const {
    const Vec3 way = target->Position() - Owner().Position();
    // With 90 degrees left to turn, the next frames leave 63 and then about 44, so the turn slows
    // as it nears the target.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(WithY(way, 0)), kTurnPerFrame));
    rb_->SetVelocity(Length(way) > stopDistance ? Owner().Forward() * moveSpeed : kZero);
}

void ZorEnemy::OnHurt(float damage, float knockbackForce, Vec3 dir) {
    // The base class makes the same check, but its return would not stop the popup, the push and
    // Die below.
    if (invisible) return;
    Haptics::Pulse(Haptic::LightImpact);
    // Power level 3 gives 0.95 + 0.15 = 1.1, so a hit of 10 takes off 11, and the popup shows that
    // number.
    damage *= ShopFactor(GameManager::PowerLevel());
    ZorCharacter::OnHurt(damage, knockbackForce, dir);

    const Vec3 position = Owner().Position();
    ShowPopup(kEnemyPopup, position + kPopupOffset, std::to_string(ToInt(damage)));
    if (knockbackForce > 0) Tween::Move(Owner(), position - dir * knockbackForce, kKnockBackSeconds);
    if (hp <= 0) Die();
}

void ZorEnemy::Die() {
    EnemyManager::Instance().OnEnemyDeath(*this);
    const Vec3 above = Owner().Position() + kUp;
    GoPool::Instance().GetGO(kDeathEffect, true).SetPosition(above);
    Drop(above);
    Owner().SetActive(false);
}

void ZorEnemy::Drop(Vec3 position) const {
    // A coinRate of 100 makes the bound 0, so no gem drops; 70 makes it 30.
    const bool isGem = Random().Int(0, 100) < 100 - coinRate;
    Object& drop = GoPool::Instance().GetGO(isGem ? kGemDrop : kCoinDrop, false).SetPosition(position);
    // Zorero::DetectPickups switches the collider off when it takes a pickup, so a drop that comes
    // back from the pool needs it on again.
    drop.GetBelow<Collider>()->SetEnabled(true);
    if (isGem) drop.Get<ZorPickup>()->value = expOnDeath;
}

}  // namespace HeroGame
