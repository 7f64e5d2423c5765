/*
 * Posts a ring of pooled archers and makes them shoot in volleys. OnStart fills the ring, collects
 * the archers and starts the endless volley routine, which calls Shoot on each in turn.
 */
#include "games/shield/ArchersTroop.h"

#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "games/shield/ShieldPools.h"

namespace Tarvo {

void ArchersTroop::OnStart() {
    for (int i = 0; i < troopCount; ++i) PostArcher(360 * static_cast<float>(i) / static_cast<float>(troopCount));
    // Collected after posting, or the new archers would be left out.
    archerEnemies = Owner().GetAllBelow<ArcherEnemy>();
    StartRoutine(ShootCO());
}

void ArchersTroop::PostArcher(float degrees) const {
    Object& object = GoPool::Instance().GetGO(ShieldPools::kTroopArcher, false);
    ArcherEnemy& archer = *object.Get<ArcherEnemy>();
    // Otherwise the archer would also shoot on its own timer between volleys.
    archer.isAutoShoot = false;
    archer.Revive();

    const Vec3 outward{CosDeg(degrees), 0, SinDeg(degrees)};
    object.SetParent(Owner());
    object.SetPose(Owner().Position() + outward * radius, LookRotation(-outward));
}

Routine ArchersTroop::ShootCO() const {
    while (true) {
        co_await Seconds(shootReload);
        if (!GameManager::IsPhase(GamePhase::GAME)) continue;
        // Ten archers at 0.05 seconds take half a second, so volleys start about 3.5 seconds
        // apart. A fallen archer still uses up its delay.
        for (const Ref<ArcherEnemy>& archer : archerEnemies) {
            if (archer) archer->Shoot();
            co_await Seconds(delay);
        }
    }
}

}  // namespace Tarvo
