/*
 * Builds the road for a level and runs the start and end of an attempt. GenerateLevel shows one
 * layout, hands its giant's eyes to the shared laser and fills the slots along the road. The
 * laser's object is active from GameBegin to GameEnd.
 */
#include "games/giant/GiantGameManager.h"

#include "engine/core/Random.h"
#include "framework/TimeManager.h"
#include "games/giant/Giant.h"
#include "games/giant/Giant2.h"

namespace Tarvo {

void GiantGameManager::GenerateLevel() {
    Object& layout = *LevelPrefabs[GameManager::LevelIndex(Count(LevelPrefabs), kLevelOfFirstLayout)];
    layout.SetActive(true);
    if (const Ref<Giant> giant = layout.GetBelow<Giant>()) {
        LaserEyes->spawnPositions = giant->eyes;
    } else if (const Ref<Giant2> giant2 = layout.GetBelow<Giant2>()) {
        LaserEyes->spawnPositions = giant2->eyes;
    }
    // Slot 0, at the manager itself, stays empty. With a length of 50 and a spacing of 5, slots 1
    // to 9 are filled, 5 to 45 ahead.
    for (int slot = 1; slot < ToInt(levelLength / carDist); ++slot) {
        FillSlot(Owner().Position() + kForward * (static_cast<float>(slot) * carDist));
    }
}

void GiantGameManager::FillSlot(Vec3 place) const {
    if (Random().Int(0, 2) == 0) {
        trapPrefab->SpawnAt(place + kUp);
    } else if (Random().Int(0, 2) == 0) {
        propCar->SpawnAt(place + kLeft * kParkingX, Euler({0, 180, 0}));
    } else {
        propCar->SpawnAt(place + kRight * kParkingX);
    }
}

void GiantGameManager::GameBegin() {
    MiniGame::GameBegin();
    LaserEyes->Owner().SetActive(true);
    LaserEyes->GameBegin();
}

void GiantGameManager::GameEnd() {
    LaserEyes->Owner().SetActive(false);
    MiniGame::GameEnd();
}

Routine GiantGameManager::GameEndCO() {
    if (Won()) {
        SwitchCamera(kSuccessView);
        PlayConfetti();
        co_await RealSeconds(0.2f);
        GetActiveCamera()->fieldOfView = fov;
        co_await RealSeconds(0.5f);
    } else {
        // Without a target the driving camera no longer chases the wreck.
        vcams[kDrivingView]->follow = nullptr;
    }
    // A win reaches this 0.7 real seconds later than a loss, so the slow motion from the finish
    // line lasts into the success view.
    TimeManager::ResetTimeScale();
    co_await RealSeconds(5);
    ShowResult();
}

}  // namespace Tarvo
