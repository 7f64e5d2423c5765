#pragma once

#include "games/hero/skills/CastingSkill.h"

namespace HeroGame {

/// Shoots a beam at each of the first enemies that the hero's scan finds.
class ZorSkillLaser final : public CastingSkill {
public:
    float distance = 10;
    int count = 1;

    ZorSkillLaser() : CastingSkill(SkillType::Laser) {}

    void OnLevelUp() override;

private:
    void Fire() override;
};

}  // namespace HeroGame
