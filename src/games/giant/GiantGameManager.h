#pragma once

#include "framework/MiniGame.h"
#include "games/giant/LaserEyes.h"

namespace Tarvo {

/// Lines the road to the giant with traps and parked cars, and keeps the laser firing for as long as play lasts.
class GiantGameManager final : public Singleton<GiantGameManager, MiniGame> {
public:
    /// Places in `vcams`.
    static constexpr int kDrivingView = 0, kFinishView = 1, kSuccessView = 2;
    /// Level 1 shows the second layout.
    static constexpr int kLevelOfFirstLayout = 0;
    static constexpr float kParkingX = 1.5f;

    Ref<Object> propCar, trapPrefab;
    Ref<Tarvo::LaserEyes> LaserEyes;
    float carDist = 5;       ///< Between the slots, which begin that far ahead of the manager.
    float levelLength = 50;  ///< Of the road that they fill.
    float fov = 45;          ///< Of the success view.

    GiantGameManager() : Singleton({.keepsScore = true}) { gravity = 5; }

private:
    void GenerateLevel() override;
    void FillSlot(Vec3 place) const;
    void GameBegin() override;
    void GameEnd() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
