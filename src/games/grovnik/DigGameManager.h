#pragma once

#include "framework/MiniGame.h"

namespace Tarvo {

/// Dig and seek: followers and one enemy squad lie buried at random, and the attempt is decided when the soldier runs
/// into the squad. Camera 0 follows the search and camera 1 shows the battle.
class DigGameManager final : public Singleton<DigGameManager, MiniGame> {
public:
    static constexpr int kBattleCamera = 1;

    Ref<Object> spawnerPrefab;
    Ref<Object> enemyPrefab;  ///< The squad itself, which is moved and not copied.
    Vec2 size;                ///< Things are buried from the world's origin to this x and z.
    int goal = 0;             ///< How many spawners are buried.
    bool Debug = false;       ///< Leaves the field as the scene has it.

    DigGameManager() : Singleton({.startOn = StartOn::PressOffUI, .hasPlayClock = true}) {}

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;

    Vec3 RandomSpot() const;
};

}  // namespace Tarvo
