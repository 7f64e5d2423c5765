/*
 * Sends out `count` pooled copies per use, each flown `distance` units along the random heading
 * that Launch gave it.
 */
#include "games/hero/skills/ZorSkillFireball.h"

namespace HeroGame {

void ZorSkillFireball::Fire() {
    for (int i = 0; i < count; ++i) {
        Object& fireball = Launch();
        StartRoutine(FlyCO(fireball, fireball.Position() + fireball.Forward() * distance));
    }
}

void ZorSkillFireball::OnLevelUp() {
    ZorSkill::OnLevelUp();
    ArmCopies();
}

}  // namespace HeroGame
