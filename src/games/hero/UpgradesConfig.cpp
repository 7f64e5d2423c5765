/*
 * Turns the JSON skill table into a list of upgrades, one entry at a time, and checks it on the
 * way. It rejects an unknown kind, a skill without levels, a kind listed twice and a table without
 * an attack.
 */
#include "games/hero/UpgradesConfig.h"

#include <algorithm>
#include <array>

namespace Tarvo {
namespace {

using UpgradeItem = UpgradesConfig::UpgradeItem;

/// In the order of SkillType.
constexpr std::array<std::string_view, 8> kKinds{"Sword", "Orbit", "Laser",  "Magnet",
                                                 "Armor", "Heart", "Freeze", "Fireball"};

// The place in kKinds becomes the enum value: "Magnet" is found at 3, and 3 is SkillType::Magnet.
// A new kind must go in the same place in both lists.
SkillType ReadKind(const Json& name) {
    const auto* kind = std::ranges::find(kKinds, name.Text());
    if (kind == kKinds.end()) name.Reject("there is no such kind of skill");
    return static_cast<SkillType>(kind - kKinds.begin());
}

UpgradeItem ReadItem(const Json& entry) {
    UpgradeItem item;
    item.upgradeType = ReadKind(entry["type"]);
    item.isPassive = entry.Has("passive") && entry["passive"].Bool();
    item.name = entry["name"].Text();
    item.image = entry["icon"].Text();
    for (const Json& level : entry["levels"].Items()) {
        item.desc.push_back(level["desc"].Text());
        if (item.isPassive) {
            item.values.emplace_back(level["value"].Float(), 0);
        } else {
            // Freeze needs no damage in the table but still gets a default pair, so that values
            // stays as long as desc.
            item.values.push_back(item.upgradeType == SkillType::Freeze ? Vec2() : level["damage"].Vec2());
        }
    }
    item.maxLevel = Count(item.desc);
    if (item.maxLevel == 0) entry.Reject("a skill needs at least one level");
    return item;
}

}  // namespace

UpgradesConfig UpgradesConfig::Read(const Json& table) {
    UpgradesConfig config;
    for (const Json& entry : table["upgrades"].Items()) {
        UpgradeItem item = ReadItem(entry);
        if (std::ranges::count(config.upgrades, item.upgradeType, &UpgradeItem::upgradeType) > 0) {
            entry.Reject("this kind of skill is listed twice");
        }
        config.upgrades.push_back(std::move(item));
    }
    // This is also true of an empty list, so a table with no upgrades is rejected here too.
    if (std::ranges::all_of(config.upgrades, &UpgradeItem::isPassive)) table.Reject("the first pick needs an attack");
    return config;
}

}  // namespace Tarvo
