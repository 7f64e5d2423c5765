/*
 * Keeps the players' progress in the preference store and derives the upgrade values from it. Most
 * getters read the store directly and name the value that holds until something is stored. Coins
 * go through the Purse instead, and SetCoins is where the purse, the store and the HUD are brought
 * to the same balance. Prices, coin value, speed and power are computed from the stored levels and
 * are not stored themselves.
 */
#include <optional>

#include "engine/core/Error.h"
#include "framework/BinaryPrefs.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {
namespace {

using BinaryPrefs::GetInt;
using BinaryPrefs::SetInt;

// The rank reported until one is stored.
constexpr int kFirstRank = 19997;

/// Read from the store once, so it outlasts a wipe of the store until the process ends.
struct Purse {
    // Empty until the balance is first read or set.
    std::optional<int> coins;
};

// Level 1 gives 100 percent and each further level adds 10, so level 5 gives 140.
int Percent(int level) {
    return ToInt(90 + 10.0 * level);
}

}  // namespace

int GameManager::CurrentLevel() {
    return GetInt(Constants::CurrentLevel, 1);
}
void GameManager::SetCurrentLevel(int level) {
    SetInt(Constants::CurrentLevel, level);
}
void GameManager::RaiseLevel() {
    // At the largest int the level stays put instead of overflowing.
    SetCurrentLevel(SaturatingAdd(CurrentLevel(), 1));
}

int GameManager::LevelIndex(int tableSize, int firstLevel) {
    if (tableSize <= 0) Fail("the scene has nothing to choose level {} from", CurrentLevel());
    // Widened before the subtraction, which could overflow an int. Level 7 in a table of 5 that
    // starts at level 1 gives 6, which wraps to index 1.
    return WrapIndex(static_cast<long long>(CurrentLevel()) - firstLevel, tableSize);
}

int GameManager::HighScore() {
    return GetInt(Constants::HighScore, 0);
}
void GameManager::SetHighScore(int score) {
    SetInt(Constants::HighScore, score);
}
int GameManager::Rank() {
    return GetInt(Constants::RANK, kFirstRank);
}
void GameManager::SetRank(int rank) {
    SetInt(Constants::RANK, rank);
}
int GameManager::Param1() {
    return GetInt(Constants::PARAM1, 0);
}
void GameManager::SetParam1(int value) {
    SetInt(Constants::PARAM1, value);
}
int GameManager::Param2() {
    return GetInt(Constants::PARAM2, 0);
}
void GameManager::SetParam2(int value) {
    SetInt(Constants::PARAM2, value);
}

float GameManager::Coins() {
    std::optional<int>& coins = Service<Purse>().coins;
    if (!coins) coins = GetInt(Constants::Coins, 0);
    return static_cast<float>(*coins);
}

void GameManager::SetCoins(float coins) {
    const int whole = ToInt(coins);
    // The HUD is told before the purse changes, so Coins() still returns the old balance while
    // UpdateCoins runs. Without a HUD the balance is set all the same.
    if (const Ref<InGameUI> hud = InGameUI::Existing()) hud->UpdateCoins(whole);
    Service<Purse>().coins = whole;
    SetInt(Constants::Coins, whole);
}

// A balance equal to the price is enough and leaves 0. Payment goes through AddCoins, so the HUD
// and the store follow; a refusal changes nothing.
bool GameManager::Spend(int price) {
    if (Coins() < static_cast<float>(price)) return false;
    AddCoins(-static_cast<float>(price));
    return true;
}

// The upgrade tracks start at level 1, the level at which UpgradeCost comes to its lowest price of
// 1.
int GameManager::CoinLvl() {
    return GetInt(Constants::CoinsLevel, 1);
}
void GameManager::SetCoinLvl(int level) {
    SetInt(Constants::CoinsLevel, level);
}
int GameManager::SpeedLvl() {
    return GetInt(Constants::SpeedLevel, 1);
}
void GameManager::SetSpeedLvl(int level) {
    SetInt(Constants::SpeedLevel, level);
}
int GameManager::PowerLevel() {
    return GetInt(Constants::PowerLevel, 1);
}
void GameManager::SetPowerLevel(int level) {
    SetInt(Constants::PowerLevel, level);
}
int GameManager::OfflineLvl() {
    return GetInt(Constants::OfflineLevel, 1);
}
void GameManager::SetOfflineLvl(int level) {
    SetInt(Constants::OfflineLevel, level);
}

int GameManager::UpgradeCost(int level) {
    constexpr float kSteeperFrom = 40;
    const auto at = static_cast<float>(level);
    // The growth per level is constant up to level 40 and then climbs: level 50 uses 1.0235 +
    // 0.002 * 10 = 1.0435.
    const float base = 1.0235f + 0.002f * std::max(at - kSteeperFrom, 0.0f);
    // The last factor is 0 at level 1, so the first upgrade costs 1. Level 2 gives 1 + 1.0476 * 2,
    // about 3.1, and costs 3.
    return ToInt(1 + std::pow(base, at) * (2 * at - 2));
}

int GameManager::CoinValue() {
    return Percent(CoinLvl());
}
int GameManager::Speed() {
    // Level 1 gives 3. The sum stops at the largest int.
    return SaturatingAdd(SpeedLvl(), 2);
}
int GameManager::Power() {
    return Percent(PowerLevel());
}

}  // namespace Tarvo
