#pragma once

#include "games/hero/skills/CastingSkill.h"

namespace HeroGame {

/// Hurls fireballs in directions chosen by chance.
class ZorSkillFireball final : public CastingSkill {
public:
    float distance = 10;
    int count = 1;

    ZorSkillFireball() : CastingSkill(SkillType::Fireball) {}

    void OnLevelUp() override;

private:
    void Fire() override;
};

}  // namespace HeroGame
