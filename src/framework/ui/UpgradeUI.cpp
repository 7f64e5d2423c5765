/*
 * Shows level, price and effect of four upgrades and sells them. The public methods pass a current
 * level and its setter to Buy, which takes the coins, stores the next level and redraws
 * everything.
 */
#include "framework/ui/UpgradeUI.h"

#include <fmt/format.h>

#include "framework/BigNumberExpress.h"
#include "framework/GameManager.h"

namespace Tarvo {

void UpgradeUI::RefreshUI() const {
    // `track` is the index into all three label arrays, so the numbers below must match the order
    // in which the labels are assigned.
    const auto show = [this](int track, int level, const std::string& effect) {
        lvTexts[track]->SetText(std::to_string(level));
        costTexts[track]->SetText(BigNumberExpress::NumberToExpression(GameManager::UpgradeCost(level)));
        effectTexts[track]->SetText(effect);
    };
    show(0, GameManager::SpeedLvl(), fmt::format("{} bps", GameManager::Speed()));
    show(1, GameManager::PowerLevel(), fmt::format("{}%", GameManager::Power()));
    show(2, GameManager::CoinLvl(), fmt::format("{}%", GameManager::CoinValue()));
    // Seven significant digits at most, without trailing zeros: 12.5 shows as "12.5%".
    show(3, GameManager::OfflineLvl(), fmt::format("{:.7g}%", GameManager::CurrentOfflineEarnings()));
}

void UpgradeUI::UpgradeSpeed() const {
    Buy(GameManager::SpeedLvl(), GameManager::SetSpeedLvl);
}

void UpgradeUI::UpgradePower() const {
    Buy(GameManager::PowerLevel(), GameManager::SetPowerLevel);
}

void UpgradeUI::UpgrageCoin() const {
    Buy(GameManager::CoinLvl(), GameManager::SetCoinLvl);
}

void UpgradeUI::UpgrageOffline() const {
    Buy(GameManager::OfflineLvl(), GameManager::SetOfflineLvl);
}

void UpgradeUI::Buy(int level, void (*setLevel)(int)) const {
    // The price is that of the level held now, not of the one bought. Without enough coins nothing
    // changes.
    if (!GameManager::Spend(GameManager::UpgradeCost(level))) return;
    setLevel(SaturatingAdd(level, 1));
    RefreshUI();
}

}  // namespace Tarvo
