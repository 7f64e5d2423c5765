#pragma once

#include "games/hero/ZorEnemy.h"
#include "games/hero/skills/CastingSkill.h"

namespace HeroGame {

/// Holds some of the enemies that the hero's scan finds in ice, which is its template. It does them no harm.
class ZorSkillFreeze final : public CastingSkill {
public:
    int chance = 50;  ///< Percent, for each enemy found.

    ZorSkillFreeze() : CastingSkill(SkillType::Freeze) {}

    void OnLevelUp() override;

private:
    void Fire() override;
    Routine OnUseCO(Ref<ZorEnemy> enemy);
};

}  // namespace HeroGame
