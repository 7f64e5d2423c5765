/*
 * Rolls a chance for each enemy that the hero's scan returns, and holds the chosen ones for
 * `damageDura` seconds with `isFreezed` set and an ice copy on top. Levels lengthen the hold or
 * shorten the cooldown.
 */
#include "games/hero/skills/ZorSkillFreeze.h"

#include "engine/core/Random.h"
#include "games/hero/Zorero.h"

namespace HeroGame {

void ZorSkillFreeze::Fire() {
    for (const Ref<ZorEnemy>& enemy : owner->DetectNearestEnemies()) {
        if (chance > Random().Int(0, 100)) StartRoutine(OnUseCO(enemy));
    }
}

Routine ZorSkillFreeze::OnUseCO(Ref<ZorEnemy> enemy) {
    const Ref<Object> ice = ActiveFireball().SetPose(enemy->Owner().Position(), enemy->Owner().Rotation());
    ice->SetActive(true);
    enemy->isFreezed = true;
    co_await Seconds(damageDura);
    ice->SetActive(false);
    // The enemy may be gone after the wait, so the reference is tested again. The ice goes back to
    // the pool either way.
    if (enemy) enemy->isFreezed = false;
}

void ZorSkillFreeze::OnLevelUp() {
    ZorSkill::OnLevelUp();
    switch (level) {
        case 2: damageDura = 3; break;
        case 3: Cooldown = 1.5f; break;
        case 4: damageDura = 4; break;
        case 5: damageDura = 5; break;
        case 6: Cooldown = 1; break;
        case 7: damageDura = 6; break;
        default: break;
    }
}

}  // namespace HeroGame
