#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Tarvo {

class ArcherEnemy;

/// The shield, in the hand and in flight alike: it gathers energy from arrows, kills archers and sets off barrels.
class WeaponScript final : public Component {
public:
    bool activated = false;          ///< In flight, and spinning.
    float rotationSpeed = 0;         ///< Degrees per second.
    Physics::Layers enemyLayer = 0;  ///< What a barrel's blast searches.

    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    void OnDestroy() override;

private:
    static Routine HitEnemyCO(Ref<ArcherEnemy> archer);
    Routine ExplodeCO(Vec3 point) const;
};

}  // namespace Tarvo
