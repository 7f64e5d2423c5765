/*
 * Sells upgrade levels for coins. A table pairs each track with its getter and setter in
 * GameManager, so pricing, buying and the state of the buttons share the same code and no level is
 * stored here.
 */
#include "games/hero/ui/HeroUpgradeUI.h"

#include "framework/GameManager.h"

namespace Tarvo {
namespace {

constexpr double kPricePerLevel = 100;

struct StoredLevel {
    int (*get)();
    void (*set)(int);
};

// Indexed by Track, so the rows must keep the order of that enum.
constexpr std::array<StoredLevel, HeroUpgradeUI::kTrackCount> kLevels{{
    {GameManager::SpeedLvl, GameManager::SetSpeedLvl},
    {GameManager::PowerLevel, GameManager::SetPowerLevel},
    {GameManager::OfflineLvl, GameManager::SetOfflineLvl},
}};

}  // namespace

int HeroUpgradeUI::Price(int track) {
    // A track at level 3 costs 3 * 100 = 300 coins.
    return ToInt(kLevels.at(track).get() * kPricePerLevel);
}

void HeroUpgradeUI::RefreshUI() const {
    for (int track = 0; track < kTrackCount; ++track) costTexts[track]->SetText(std::to_string(Price(track)));
}

void HeroUpgradeUI::Buy(Track track) const {
    // Payment comes first: when Spend returns false, the level stays as it was.
    if (!GameManager::Spend(Price(track))) return;
    kLevels[track].set(SaturatingAdd(kLevels[track].get(), 1));
    RefreshUI();
}

void HeroUpgradeUI::OnPhysicsStep() {
    for (int track = 0; track < kTrackCount; ++track) {
        buttons[track]->interactable = GameManager::Coins() >= static_cast<float>(Price(track));
    }
}

}  // namespace Tarvo
