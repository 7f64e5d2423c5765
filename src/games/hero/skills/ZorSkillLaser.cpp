/*
 * Sends a pooled beam toward each of the first `count` enemies found. Each flies the full
 * `distance`, however near its enemy is.
 */
#include "games/hero/skills/ZorSkillLaser.h"

#include "games/hero/Zorero.h"

namespace HeroGame {

void ZorSkillLaser::Fire() {
    const std::vector<Ref<ZorEnemy>> found = owner->DetectNearestEnemies();
    const Vec3 from = Owner().Position();
    for (int i = 0; i < std::min(Count(found), count); ++i) {
        // The height difference is dropped, so the beam flies level.
        const Vec3 way = Normalized(WithY(found[i]->Owner().Position() - from, 0));
        StartRoutine(FlyCO(Launch(), from + way * distance));
    }
}

void ZorSkillLaser::OnLevelUp() {
    ZorSkill::OnLevelUp();
    switch (level) {
        case 2: count = 2; break;
        case 3: Cooldown = 1; break;
        case 4: count = 3; break;
        case 6: count = 4; break;
        default: break;
    }
    // Follows the base call, because Values() depends on the new level.
    ArmCopies();
}

}  // namespace HeroGame
