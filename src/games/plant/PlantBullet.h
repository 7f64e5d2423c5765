#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// A shooter's seed, with a Body and a trigger. It flies through everything but an enemy.
class PlantBullet final : public Component {
public:
    void Shoot(Vec3 velocity) const;

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tarvo
