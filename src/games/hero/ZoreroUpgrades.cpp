// The hero's growth: experience, the pick, and what a choice does.

#include "engine/core/Random.h"
#include "framework/ui/InGameUI.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/Zorero.h"
#include "games/hero/ui/SkillsUI.h"
#include "games/hero/ui/UpgradesUI.h"

namespace HeroGame {
namespace {

constexpr float kExpPerLevel = 30;

}  // namespace

// The need grows by 30 a level: 30 at level 1, 60 at level 2. An expScale of 2 halves it, and 0
// must not be used.
float Zorero::ExpNeeded(int atLevel) const {
    return kExpPerLevel * static_cast<float>(atLevel) / expScale;
}

void Zorero::ShowExp() const {
    // What carries over can be more than the new level needs, so the bar is capped at full.
    InGameUI::Instance().UpdateExp(std::min(exp, ExpNeeded(level)), ExpNeeded(level), level);
}

void Zorero::AddExp(float gained) {
    if (hp <= 0) return;
    exp += gained;
    ShowExp();
    if (exp < ExpNeeded(level)) return;
    // At level 1, 25 plus a gain of 70 makes 95; 30 are spent and 65 stay. That is already above
    // the 60 of level 2, but the next level waits for the next gain.
    exp -= ExpNeeded(level);
    LevelUp();
}

void Zorero::LevelUp() {
    ++level;
    Heal();
    ShowUpgradesUI(false);
}

void Zorero::ShowUpgradesUI(bool init) {
    DrawOffers(init);
    if (upgradeItems.empty()) {
        // With no pick there is no LevelUpCO to refresh the bar, so it is done here.
        ShowExp();
        return;
    }

    UpgradesUI& panel = UpgradesUI::Instance();
    panel.Owner().SetActive(true);
    for (int i = 0; i < UpgradesUI::kCards; ++i) {
        UpgradesUIItem& card = *panel.upgradesUIItems[i];
        card.Owner().SetActive(i < Count(upgradeItems));
        if (i >= Count(upgradeItems)) continue;
        const UpgradeItem& item = upgradeItems[i];
        const int owned = GetSkillLevel(item.upgradeType);
        // The level owned is the index of the next step's text. DrawOffers keeps only skills below
        // maxLevel, which is the length of desc, so the index is in range.
        card.SetValue(owned, item.name, item.image, item.desc.at(owned), item.isPassive);
    }
    StartRoutine(LevelUpCO());
}

void Zorero::DrawOffers(bool init) {
    // Works on a copy, since the config must stay whole for later picks.
    upgradeItems = upgradesConfig.upgrades;
    std::erase_if(upgradeItems, [&](const UpgradeItem& item) {
        return (init && item.isPassive) || GetSkillLevel(item.upgradeType) >= item.maxLevel;
    });
    // Shuffled before the cut, or the first entries of the table would take the cards each time.
    Random().Shuffle(upgradeItems);
    upgradeItems.resize(std::min(Count(upgradeItems), UpgradesUI::kCards));
}

// Holds the pause until SelectUpgrade clears waitChoosingUpgrades. Game time runs on during the
// pause, so the physics steps it waits for still come. The bar shows the new level only after the
// pick.
Routine Zorero::LevelUpCO() {
    waitChoosingUpgrades = true;
    ZorGameManager::Instance().paused = true;
    while (waitChoosingUpgrades) co_await NextPhysicsStep();
    ZorGameManager::Instance().paused = false;
    UpgradesUI::Instance().Owner().SetActive(false);
    ShowExp();
}

void Zorero::SelectUpgrade(int index) {
    // The cards stay up until the next physics step, and a second click must not take a skill past its top level.
    if (!waitChoosingUpgrades || index < 0 || index >= Count(upgradeItems)) return;
    UpgradeSkill(upgradeItems[index]);
    waitChoosingUpgrades = false;
}

void Zorero::UpgradeSkill(const UpgradeItem& item) {
    const Ref<ZorSkill> skill = FindSkill(item.upgradeType);
    if (!skill) return;
    if (!skill->activated) {
        std::vector<Ref<ZorSkill>>& taken = item.isPassive ? skillsPassive : skillsAttack;
        // The count before the push is the new skill's place: 0 for the first attack and,
        // separately, 0 for the first passive.
        skill->index = Count(taken);
        taken.push_back(skill);
        SkillsUI::Instance().AddSkill(item.image, skill->index, item.isPassive, skill->level + 1);
    }
    // Set before OnLevelUp and Values, so that both can work from the chosen item.
    skill->skillDef = item;
    skill->activated = true;
    skill->OnLevelUp();
    // Called for attacks too; their types fall through to the default case and change nothing.
    ApplyPassive(item.upgradeType, skill->Values().x);
}

void Zorero::ApplyPassive(SkillType type, float value) {
    switch (type) {
        // Multiplies the stored base, not the current radius: values of 1.5 and then 2 give 2
        // times the base, not 3 times.
        case SkillType::Magnet: pickupRadius = basePickupRadius_ * value; break;
        case SkillType::Armor: _def = value; break;
        case SkillType::Heart:
            // A base of 10, a value of 1.5 and a shop level of 3 give 10 * 1.5 * 1.1 = 16.5. Heal
            // comes after, because it fills hp up to the new maxHp.
            maxHp = baseMaxHp_ * value * ShopFactor(GameManager::SpeedLvl());
            Heal();
            break;
        default: break;
    }
}

// Gives null when the hero carries no skill of this type, which GetSkillLevel reports as level 0.
Ref<ZorSkill> Zorero::FindSkill(SkillType type) const {
    const auto skill =
        std::ranges::find_if(skills, [type](const Ref<ZorSkill>& each) { return each->SkillType == type; });
    return skill == skills.end() ? nullptr : *skill;
}

int Zorero::GetSkillLevel(SkillType type) const {
    const Ref<ZorSkill> skill = FindSkill(type);
    return skill ? skill->level : 0;
}

}  // namespace HeroGame
