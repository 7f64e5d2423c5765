#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "framework/GamePhase.h"

namespace Tarvo {

/// The state that all games share. Reloading the scene is how a game restarts, so none of it belongs to a scene: the
/// attempt's state lasts as long as the process, and the rest is stored.
class GameManager {
public:
    GameManager() = delete;

    // ---- The phase

    /// Both arguments carry the new phase.
    using OnGamePhaseChanged = std::function<void(GamePhase oldPhase, GamePhase newPhase)>;

    static GamePhase CurrentPhase();
    static bool IsPhase(GamePhase phase) { return CurrentPhase() == phase; }
    /// Calls the handlers, in the order in which they subscribed, before it returns. It silently refuses the current
    /// phase and EMPTY, and once an attempt is won or lost, anything that would end it again.
    static void ChangePhase(GamePhase phase);
    /// The handler is dropped when its owner is destroyed.
    static void Subscribe(Component& owner, OnGamePhaseChanged handler);
    static void Unsubscribe(const Component& owner);

    // ---- The attempt

    static float Score();
    /// Shows its whole part in the HUD.
    static void SetScore(float score);
    static void AddScore(float points) { SetScore(Score() + points); }
    /// The coins of the attempt, which the result screen shows and pays.
    static float& currentCoin();
    /// The reward multiplier. It stays as the last bonus wheel left it.
    static int& bonus();
    /// True until the first offline popup has had its chance to show.
    static bool& firstOpen();

    static bool IsPointerOverUIObject();

    // ---- Stored progress

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static void RaiseLevel();
    /// Where the current level falls in a table that starts over at its end; `firstLevel` is the level of entry 0.
    static int LevelIndex(int tableSize, int firstLevel = 1);
    static int HighScore();
    static void SetHighScore(int score);
    static int Rank();
    static void SetRank(int rank);
    static int Param1();
    static void SetParam1(int value);
    static int Param2();
    static void SetParam2(int value);

    /// Always whole: a fraction that is added is lost.
    static float Coins();
    static void SetCoins(float coins);
    static void AddCoins(float coins) { SetCoins(Coins() + coins); }
    /// Takes the price if the balance covers it.
    static bool Spend(int price);

    // ---- Upgrades

    static int CoinLvl();
    static void SetCoinLvl(int level);
    static int SpeedLvl();
    static void SetSpeedLvl(int level);
    static int PowerLevel();
    static void SetPowerLevel(int level);
    static int OfflineLvl();
    static void SetOfflineLvl(int level);

    /// The price of going from `level` to the next, on every track.
    static int UpgradeCost(int level);
    static int CoinCost() { return UpgradeCost(CoinLvl()); }
    static int SpeedCost() { return UpgradeCost(SpeedLvl()); }
    static int PowerCost() { return UpgradeCost(PowerLevel()); }
    static int OfflineCost() { return UpgradeCost(OfflineLvl()); }

    /// What a coin pickup is worth, in hundredths of a coin.
    static int CoinValue();
    /// Shots per second.
    static int Speed();
    /// Damage in percent.
    static int Power();

    // ---- Offline earnings

    static constexpr float MaxOfflineSpan = 12;  ///< Hours.

    /// Coins per hour.
    static float CurrentOfflineEarnings();
    /// When earnings were last claimed, in ticks of 100 ns since 1601. The first read ever stores the present.
    static std::int64_t OfflineTime();
    /// Moves that moment up to the present, never back.
    static void SetOfflineTime();
    static int OfflineEarnings();
};

}  // namespace Tarvo
