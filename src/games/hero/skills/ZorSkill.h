#pragma once

#include "engine/scene/Object.h"
#include "games/hero/UpgradesConfig.h"

namespace HeroGame {

using namespace Tarvo;
using UpgradeItem = UpgradesConfig::UpgradeItem;

class Zorero;

/// A skill below the hero, dormant until it is picked. A plain one is a passive, whose effect the hero applies; an
/// attack overrides Fire.
class ZorSkill : public Component {
public:
    Tarvo::SkillType SkillType;
    float Cooldown = 1;  ///< Seconds between two uses, and before the first.

    int level = 0;
    bool activated = false;
    int index = 0;  ///< Its slot in the skill bar.
    Ref<Zorero> owner;
    UpgradeItem skillDef;

    explicit ZorSkill(Tarvo::SkillType type) : SkillType(type) {}

    /// One frame of play: cools down, and fires when that is done.
    void OnUse();
    virtual void OnLevelUp();
    /// The table's numbers for the present level.
    Vec2 Values() const { return skillDef.values.at(level - 1); }

    void OnCreate() override { cooldownLeft_ = Cooldown; }

protected:
    virtual void Fire() {}

private:
    float cooldownLeft_ = 0;
};

}  // namespace HeroGame
