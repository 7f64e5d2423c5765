#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace Tarvo {

enum class SkillType { Sword, Orbit, Laser, Magnet, Armor, Heart, Freeze, Fireball };

/// The skill table: what a pick can offer.
struct UpgradesConfig {
    struct UpgradeItem {
        SkillType upgradeType = SkillType::Sword;
        bool isPassive = false;
        std::string name;
        std::vector<std::string> desc;  ///< desc[k] tells of the step from level k to k + 1.
        int maxLevel = 0;
        std::string image;  ///< An emoji.
        /// values[k] belongs to level k + 1: the lowest and highest damage of a hit, or in x a passive's one number.
        std::vector<Vec2> values;
    };

    std::vector<UpgradeItem> upgrades;

    /// Rejects a table that a pick or a skill would trip over.
    static UpgradesConfig Read(const Json& table);
};

}  // namespace Tarvo
