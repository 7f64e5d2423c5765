/*
 * Rolls a new damage for each character that enters the trigger, and can use the object up after a
 * number of hits.
 */
#include "games/hero/ZorDamageOnTouch.h"

#include "engine/core/Random.h"
#include "engine/tweens/Tween.h"
#include "games/hero/ZorGameManager.h"

namespace HeroGame {

float ZorDamageOnTouch::RollDamage() const {
    return Random().Float(damage.x, damage.y);
}

void ZorDamageOnTouch::OnTriggerBegin(Collider& other) {
    const Ref<ZorCharacter> victim = other.Owner().Get<ZorCharacter>();
    if (!victim || ZorGameManager::IsPaused()) return;

    const Vec3 source = (center ? *center : Owner()).Position();
    // The direction runs level from the victim to the source, which is why ZorEnemy subtracts it
    // to be pushed away.
    victim->OnHurt(RollDamage(), knockBackForce, Normalized(WithY(source - other.Owner().Position(), 0)));

    if (MaxPassThrough > 0 && ++passThrough >= MaxPassThrough) {
        passThrough = 0;
        Tween::KillAll(Owner());
        Owner().SetActive(false);
    }
}

}  // namespace HeroGame
