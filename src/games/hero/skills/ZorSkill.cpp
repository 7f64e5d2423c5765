/*
 * Counts a skill's cooldown down from frame to frame and reports it, like each level gained, to
 * the skill bar.
 */
#include "games/hero/skills/ZorSkill.h"

#include "games/hero/ui/SkillsUI.h"

namespace HeroGame {

void ZorSkill::OnUse() {
    cooldownLeft_ -= Time::Delta();
    // The share may be below 0 here; the slot clamps it.
    if (!skillDef.isPassive) SkillsUI::Instance().UpdateCooldown(cooldownLeft_ / Cooldown, index);
    if (cooldownLeft_ > 0) return;
    cooldownLeft_ = Cooldown;
    Fire();
}

void ZorSkill::OnLevelUp() {
    // Values() reads entry `level - 1`, so it needs at least one call of this.
    ++level;
    SkillsUI::Instance().UpdateLevel(level, index, skillDef.isPassive);
}

}  // namespace HeroGame
