#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/MiniGame.h"
#include "games/roulette/RoulettePlayer.h"

namespace Tarvo {

/// An elimination match of four, one turn to a scene load. A bottle picks the shooter and the others run for the line:
/// a runner who is hit is out, and if all get across, the shooter is.
class RouletteGameManager final : public Singleton<RouletteGameManager, MiniGame> {
public:
    using Contestant = RouletteGame::RoulettePlayer;

    static constexpr int MaxPlayerCount = 4;
    static constexpr int kHuman = 2;
    static constexpr std::array kComputerSlots{0, 1, 3};
    /// The places in `vcams`.
    static constexpr int kMenuView = 0, kSpinView = 1, kHitView = 2, kAimView = 3, kWalkView = 4, kPodiumView = 5;

    /// What outlasts the reloads between turns.
    struct Match {
        std::array<int, MaxPlayerCount> playerStats{};  ///< By slot: 0 is in, 1 is out.
        std::array<std::string, MaxPlayerCount> playerNames;
        std::vector<int> playerAvatars;  ///< A place in `playerPrefabs` for each of kComputerSlots.
    };

    std::vector<Ref<Object>> obstacles;      ///< All inactive; one is drawn for each turn.
    std::vector<Ref<Object>> playerPrefabs;  ///< The inactive rigs that the computer's contestants are drawn from.
    std::array<Ref<Contestant>, MaxPlayerCount> players;  ///< The scene sets the human's.
    Ref<Object> bottle;
    Ref<Object> safePos, shootPos;
    std::array<Ref<Object>, 3> poses;  ///< On the podium, by slot.
    std::array<Ref<Object>, MaxPlayerCount> posesInit;

    int shooterIndex = 0;  ///< Negative lets the bottle choose.
    float dura = 2;        ///< Seconds of the spin.
    float dura2 = 4;       ///< Seconds of the walk-in.

    int goal = 0;  ///< Runners across the line.
    bool canBegin = false;
    std::vector<int> playersAlive;  ///< The slots that were in the match at the spin.

    RouletteGameManager() : Singleton({.startOn = StartOn::PressOffUI, .hasPlayClock = true}) {}

    static Match& CurrentMatch() { return Service<Match>(); }
    static int PlayerLeft();
    static void ResetPlayerStats() { CurrentMatch().playerStats.fill(0); }

    void OnPlayerDie(int index);
    /// Someone has gone out in this turn, and so nobody else can.
    bool IsTurnDecided() const { return turnDecided_; }
    Contestant& GetShooter() const { return *players.at(shooterIndex); }
    /// Where one of those who are still running is; the origin if there is none.
    Vec3 GetRandomPlayerPos() const;

    void OnCreate() override;

private:
    void GenerateLevel() override;
    void OnStartPress() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    Routine GameEndCO() override;

    static bool IsNewMatch() { return PlayerLeft() == MaxPlayerCount; }
    void DrawAvatars() const;
    Routine GenerateLevelCO();
    void Roulette();
    Routine RouletteCO();
    void AnnounceShooter() const;
    void SendOff() const;
    Routine PlayerDieCO(int index) const;
    void FillPodium() const;

    bool turnDecided_ = false;
};

}  // namespace Tarvo
