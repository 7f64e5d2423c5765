/*
 * Sends a seed off at a given velocity; touching an enemy, it deals one hit and switches itself
 * off.
 */
#include "games/plant/PlantBullet.h"

#include "engine/physics/Collider.h"
#include "games/plant/PlantEnemy.h"

namespace Tarvo {

void PlantBullet::Shoot(Vec3 velocity) const {
    Owner().Get<Body>()->SetVelocity(velocity);
}

void PlantBullet::OnTriggerBegin(Collider& other) {
    const Ref<PlantEnemy> enemy = other.Owner().Get<PlantEnemy>();
    if (!enemy) return;
    enemy->OnHurt();
    Owner().SetActive(false);
}

}  // namespace Tarvo
