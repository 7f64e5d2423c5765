/*
 * Lays out a digger level and leads it through its phases. GenerateLevel puts down terrain, items
 * and bombs, and OnFrame moves from GAME to PRE_END once the drill has passed levelLength. The
 * Digger then brakes and changes to END_SHOT, which starts EndShotCO here to show the reward.
 */
#include "games/digger/DiggerGameManager.h"

#include "engine/core/Random.h"
#include "framework/TimeManager.h"
#include "games/digger/Digger.h"
#include "games/digger/VoxelObject.h"

namespace Tarvo {
namespace {

constexpr float kTerrainPitch = 100;
constexpr float kTerrainLingers = 5;  // Seconds.

}  // namespace

DiggerGameManager::DiggerGameManager() : Singleton({.keepsScore = true}) {
    gravity = 10;
}

void DiggerGameManager::GenerateLevel() {
    CreateTerrain();
    Strew(*itemPrefab, gapx, gapy);
    // Here gapy is a range of heights, not of spacing. Bombs use its upper end both ways: with 3,
    // they lie between -3 and 3.
    Strew(*bombPrefab, gapBomb, {-gapy.y, gapy.y});
}

void DiggerGameManager::Strew(const Object& prefab, Vec2 gaps, Vec2 heights) const {
    // Without a positive step x might never reach levelLength, and the loop below would not end.
    if (gaps.x <= 0 || gaps.y <= 0) Fail("The gaps between one '{}' and the next must be positive", prefab.name);
    float x = Random().Float(gaps.x, gaps.y);
    while (x < levelLength) {
        prefab.SpawnAt({x, Random().Float(heights.x, heights.y), 0}, kNoRotation, levelHolder);
        x += Random().Float(gaps.x, gaps.y);
    }
}

void DiggerGameManager::CreateTerrain() {
    const Vec3 place = levelHolder->PointToWorld(kRight * (kTerrainPitch * static_cast<float>(count++)));
    const Object& terrain = terrainPrefab->SpawnAt(place, terrainPrefab->Rotation(), levelHolder);
    // The clipper is pointed at the newest terrain, since emplace_back returns the element just
    // added.
    clipper->terrain = terrains.emplace_back(terrain.Get<DestructibleTerrain>());
}

void DiggerGameManager::RemoveTerrain() {
    if (terrains.empty()) return;
    terrains.front()->Owner().Destroy(kTerrainLingers);
    // The oldest terrain leaves the list at once, though its object stays for kTerrainLingers more
    // seconds.
    terrains.erase(terrains.begin());
}

void DiggerGameManager::GameBegin() {
    Digger::Instance().GameBegin();
    MiniGame::GameBegin();
}

void DiggerGameManager::OnFrame() {
    MiniGame::OnFrame();
    // The test for GAME keeps this from firing again once the phase is PRE_END.
    if (GameManager::IsPhase(GamePhase::GAME) && Digger::Instance().Owner().Position().x > levelLength) {
        GameManager::ChangePhase(GamePhase::PRE_END);
    }
}

void DiggerGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    if (newPhase == GamePhase::END_SHOT) StartRoutine(EndShotCO());
}

Routine DiggerGameManager::EndShotCO() {
    // The index is wrapped to the number of children, so a larger parameter still finds a
    // sculpture.
    const Ref<Object> sculpture = rewardObj->Child(WrapIndex(GameManager::Param2(), rewardObj->ChildCount()));
    sculpture->SetActive(true);
    SwitchCamera(1);
    levelHolder->SetActive(false);
    rewardObj->SetActive(true);
    co_await RealSeconds(1);
    if (const Ref<VoxelObject> voxels = sculpture->Get<VoxelObject>()) voxels->Show();
}

Routine DiggerGameManager::GameEndCO() {
    if (Won()) {
        PlayConfetti();
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    } else {
        co_await RealSeconds(1);
    }
    ShowResult();
}

}  // namespace Tarvo
