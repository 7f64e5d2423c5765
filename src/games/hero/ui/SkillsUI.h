#pragma once

#include "framework/Singleton.h"
#include "games/hero/ui/SkillSlotUI.h"

namespace HeroGame {

/// The bar of the skills taken so far. Its slots are hidden until they are filled.
class SkillsUI final : public Singleton<SkillsUI> {
public:
    std::vector<Ref<SkillSlotUI>> skillsAttack, skillsPassive;

    void AddSkill(std::string_view emoji, int index, bool isPassive, int lvl) const {
        Slot(index, isPassive).SetValue(emoji, lvl);
        Slot(index, isPassive).Owner().SetActive(true);
    }
    void UpdateCooldown(float v, int index) const { Slot(index, false).UpdateMask(v); }
    void UpdateLevel(int lvl, int index, bool isPassive) const { Slot(index, isPassive).UpdateLevel(lvl); }

private:
    SkillSlotUI& Slot(int index, bool isPassive) const { return *(isPassive ? skillsPassive : skillsAttack).at(index); }
};

}  // namespace HeroGame
