/*
 * Sells the three upgrades and keeps their labels and buttons current. Each purchase spends the
 * price first, then raises the stored level and redraws the labels, because prices are worked out
 * from the levels. The arrays are indexed by track, in the order of kCosts.
 */
#include "games/crusher/CrushUpgradeUI.h"

#include <fmt/format.h>

#include "framework/GameManager.h"
#include "games/crusher/Crusher.h"

namespace Tarvo {

int CrushUpgradeUI::Price(int track) {
    constexpr std::array kCosts{Crusher::LengthCost, Crusher::FuelCost, Crusher::DamageCost};
    return kCosts.at(track)();
}

void CrushUpgradeUI::RefreshUI() const {
    for (int track = 0; track < kTracks; ++track) costTexts[track]->SetText(fmt::format("{}", Price(track)));
    effectTexts[0]->SetText(fmt::format("+{}", Crusher::LengthLvl()));
    // The long long factor keeps a very large stored level from overflowing when multiplied by
    // ten.
    effectTexts[1]->SetText(fmt::format("+{}%", 10LL * Crusher::FuelLvl()));
    effectTexts[2]->SetText(fmt::format("+{}%", 10LL * Crusher::DamageLvl()));
}

void CrushUpgradeUI::OnPhysicsStep() {
    for (int track = 0; track < kTracks; ++track) {
        // Checked on every physics step, so the buttons follow the purse however it changes.
        buttons[track]->interactable = GameManager::Coins() >= static_cast<float>(Price(track));
    }
}

void CrushUpgradeUI::UpgradeLength() const {
    if (!GameManager::Spend(Crusher::LengthCost())) return;
    Crusher::SetLengthLvl(SaturatingAdd(Crusher::LengthLvl(), 1));
    // The arm is rebuilt at once, so the new length shows while the shop is open.
    Crusher::Instance().InitArms();
    RefreshUI();
}

void CrushUpgradeUI::UpgrageFuel() const {
    if (!GameManager::Spend(Crusher::FuelCost())) return;
    Crusher::SetFuelLvl(SaturatingAdd(Crusher::FuelLvl(), 1));
    RefreshUI();
}

void CrushUpgradeUI::UpgradePower() const {
    if (!GameManager::Spend(Crusher::DamageCost())) return;
    Crusher::SetDamageLvl(SaturatingAdd(Crusher::DamageLvl(), 1));
    RefreshUI();
}

}  // namespace Tarvo
