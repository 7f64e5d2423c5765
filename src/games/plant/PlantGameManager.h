#pragma once

#include "framework/MiniGame.h"

namespace Tarvo {

class PlantEnemy;

/// A runner that ends in a battle: potted plants are gathered and watered along the track, and those that have grown
/// into fighters take on the level's enemies. Camera 0 follows the run and camera 1 frames the battle.
class PlantGameManager final : public Singleton<PlantGameManager, MiniGame> {
public:
    /// The z at which the progress bar is full.
    static constexpr int kTrackLength = 80;

    Ref<Object> levelHolder;  ///< The parent of the arrows.
    Ref<Object> arrowPrefab;
    int arrowCount = 50;
    /// Those of the layout in play that still stand. The battle cannot be won if it starts empty.
    std::vector<Ref<PlantEnemy>> enemies;
    std::vector<Ref<Object>> poses;  ///< The end slots, in the order in which they are handed out.

    PlantGameManager() : Singleton({.startOn = StartOn::PressOffUI, .hasPlayClock = true}) {}

    /// The next end slot. Once all are taken, latecomers share the last.
    Vec3 GetEndPos();

private:
    void GenerateLevel() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    void GameBegin() override;
    Routine EndShotCO();
    Routine GameEndCO() override;

    void PairOff() const;

    int posIndex_ = 0;
};

}  // namespace Tarvo
