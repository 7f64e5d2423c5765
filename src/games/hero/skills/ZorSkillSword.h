#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "games/hero/ZorDamageOnTouch.h"
#include "games/hero/skills/ZorSkill.h"

namespace HeroGame {

/// A slash at whatever is close. Its object needs a Body of its own, or the hero would feel all that the blade touches.
class ZorSkillSword final : public ZorSkill {
public:
    std::array<Ref<ZorDamageOnTouch>, 2> damageArea;  ///< The second joins in from level 2.
    Ref<Animator> animator;                           ///< Has the trigger "throw".
    float attackDelay = 0.1f;                         ///< From the start of the swing to its bite.
    float damageDura = 0.5f;

    ZorSkillSword() : ZorSkill(SkillType::Sword) {}

    void OnLevelUp() override;

    void OnTriggerBegin(Collider& other) override;

private:
    void Fire() override { StartRoutine(OnUseCO()); }
    Routine OnUseCO() const;
};

}  // namespace HeroGame
