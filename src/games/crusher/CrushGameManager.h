#pragma once

#include "engine/fracture/Connectivity.h"
#include "framework/MiniGame.h"

namespace Tarvo {

/// Demolition: bring the level's structure down before the arm's fuel runs out.
class CrushGameManager final : public Singleton<CrushGameManager, MiniGame> {
public:
    CrushGameManager() : Singleton({.startOn = StartOn::PressOffUI, .hasPlayClock = true}) {}

    /// Of the level's structure.
    Ref<Connectivity> connectivity;

private:
    void GenerateLevel() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    void GameBegin() override;
    Routine GameEndCO() override;

    Routine Celebrate();
    static Routine TryAgain();
};

}  // namespace Tarvo
