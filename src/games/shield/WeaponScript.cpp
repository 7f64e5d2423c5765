/*
 * Answers what the shield touches. An arrow's trigger adds one energy to the player, while a solid
 * contact kills a living archer or sets off a barrel, each through a coroutine that slows the
 * game. The slowed time scale holds for the whole game, so these coroutines wait in real seconds
 * and set it back when they finish.
 */
#include "games/shield/WeaponScript.h"

#include "framework/TimeManager.h"
#include "games/shield/ArcherEnemy.h"
#include "games/shield/ExplosiveBarrel.h"
#include "games/shield/ShieldPlayer.h"

namespace Tarvo {
namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kKnockBackSpeed = 10;
constexpr float kBlastRadius = 5;

void Strike(ArcherEnemy& archer, Vec3 from) {
    archer.OnDie();
    archer.Owner().Get<Body>()->AddVelocity(Normalized(archer.Owner().Position() - from) * kKnockBackSpeed);
}

}  // namespace

void WeaponScript::OnFrame() {
    if (activated) Owner().SetLocalAngles(Owner().LocalAngles() + kDown * rotationSpeed * Time::Delta());
}

void WeaponScript::OnTriggerBegin(Collider& other) {
    if (other.Owner().tag != "Missile") return;
    ShieldPlayer& player = ShieldPlayer::Instance();
    player.SetEnergy(player.Energy() + 1);
}

void WeaponScript::OnContactBegin(const Contact& contact) {
    const Object& other = contact.Other();
    const Ref<ArcherEnemy> archer = other.Get<ArcherEnemy>();
    if (other.Layer() == ArcherEnemy::kLayer && archer && archer->isAlive) {
        StartRoutine(HitEnemyCO(archer));
    } else if (other.tag == "ExplosiveBarrel") {
        other.Get<ExplosiveBarrel>()->explode = true;
        StartRoutine(ExplodeCO(contact.point));
    }
}

Routine WeaponScript::HitEnemyCO(Ref<ArcherEnemy> archer) {
    // Thrown away from the player, not from the shield, so an archer struck on the far side of an
    // orbit still flies outward.
    Strike(*archer, ShieldPlayer::Instance().Owner().Position());
    TimeManager::SetTimeScale(kSlowMotion);
    co_await RealSeconds(0.01f);
    TimeManager::ResetTimeScale();
}

Routine WeaponScript::ExplodeCO(Vec3 point) const {
    // Who is caught is settled at the contact, yet they are struck 0.8 real seconds later, which
    // at a fifth of the speed is 0.16 seconds of play.
    const std::vector<Ref<Collider>> caught = Physics::OverlapSphere(point, kBlastRadius, {.layers = enemyLayer});
    TimeManager::SetTimeScale(kSlowMotion);
    co_await RealSeconds(0.8f);

    std::vector<Ref<ArcherEnemy>> struck;
    for (const Ref<Collider>& collider : caught) {
        if (!collider) continue;  // One that was dead already may have gone since.
        const Ref<ArcherEnemy> archer = collider->Owner().Get<ArcherEnemy>();
        // An archer reached through several colliders is struck once.
        if (!archer || std::ranges::count(struck, archer) > 0) continue;
        struck.push_back(archer);
        Strike(*archer, point);
    }
    co_await RealSeconds(1.2f);
    TimeManager::ResetTimeScale();
}

void WeaponScript::OnDestroy() {
    // A restart in mid-blast takes with it the routine that would have ended the slow motion.
    TimeManager::ResetTimeScale();
}

}  // namespace Tarvo
