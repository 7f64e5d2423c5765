#pragma once

#include <vector>

#include "engine/effects/Beam.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Fires from a giant's eyes at the target every few seconds, while its object is active.
class LaserEyes final : public Component {
public:
    std::vector<Ref<Beam>> laserLines;  ///< One for each eye, each on an object of its own.
    Physics::Layers hitLayers = Physics::kQueriedLayers;
    std::vector<Ref<Object>> spawnPositions;  ///< The eyes.
    float shootDelay = 5;
    Ref<Object> target;
    float nextShootTime = 0;

    /// Arms it: the first shot comes `shootDelay` from now.
    void GameBegin();
    void Shoot();

    void OnFrame() override;
    /// Hiding cuts ShootCO short, and the shot must not come back to life with the object.
    void OnDisable() override { isShooting_ = false; }

private:
    Routine ShootCO();
    void TestForHit();
    void ShowBeams(bool shown) const;

    bool isShooting_ = false;  ///< The beams are out and have met nothing yet.
};

}  // namespace Tarvo
