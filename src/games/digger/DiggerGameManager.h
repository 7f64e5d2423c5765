#pragma once

#include "framework/MiniGame.h"
#include "games/digger/ClipperXY.h"

namespace Tarvo {

/// A side-view run through the ground, whose haul of blocks then goes into a sculpture. Every level is a fresh random
/// layout. Camera 0 follows the run and camera 1 shows the sculpture.
class DiggerGameManager final : public Singleton<DiggerGameManager, MiniGame> {
public:
    Ref<Object> terrainPrefab;  ///< With a DestructibleTerrain.
    Ref<Object> itemPrefab;     ///< Tagged "Item", with a VoxelObject.
    Ref<Object> bombPrefab;     ///< Tagged "Trap".
    Ref<Object> levelHolder;
    Ref<Object> rewardObj;  ///< One inactive child per sculpture, and nothing else.
    Ref<DiggerGame::ClipperXY> clipper;

    /// The least and the greatest distance from one item, or one bomb, to the next.
    Vec2 gapx, gapBomb;
    /// The least and the greatest height of an item. Bombs lie within `gapy.y` of the surface, above or below.
    Vec2 gapy;
    float levelLength = 50;

    std::vector<Ref<DestructibleTerrain>> terrains;  ///< Oldest first.
    int count = 0;                                   ///< Terrains made so far.

    DiggerGameManager();

    /// Lays the next terrain and hands it to the brush.
    void CreateTerrain();
    /// The oldest goes some seconds from now.
    void RemoveTerrain();

    void OnFrame() override;

private:
    void GenerateLevel() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    void GameBegin() override;
    Routine GameEndCO() override;
    Routine EndShotCO();

    void Strew(const Object& prefab, Vec2 gaps, Vec2 heights) const;
};

}  // namespace Tarvo
