/*
 * Takes damage off hp, stopping at 0, then ignores further hits until invincibilityDuration is
 * over. A duration of 0 lets every hit through.
 */
#include "games/hero/ZorCharacter.h"

namespace HeroGame {

void ZorCharacter::OnHurt(float damage, float, Vec3) {
    if (invisible) return;
    hp = std::max(hp - damage, 0.0f);
    if (invincibilityDuration > 0) StartRoutine(OnHurtCO());
}

Routine ZorCharacter::OnHurtCO() {
    invisible = true;
    co_await Seconds(invincibilityDuration);
    invisible = false;
}

}  // namespace HeroGame
