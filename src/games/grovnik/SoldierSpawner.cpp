/*
 * Turns the player's touch into one new follower, set a unit above the spawner, and then switches
 * the spawner off so that it gives no second.
 */
#include "games/grovnik/SoldierSpawner.h"

#include "engine/physics/Collider.h"
#include "games/grovnik/DigSoldier.h"

namespace Tarvo {

void SoldierSpawner::OnTriggerBegin(Collider& other) {
    if (other.Owner().tag != "Player") return;
    const Object& recruit = SoldierPrefab->SpawnAt(Owner().Position() + kUp, SoldierPrefab->Rotation());
    DigSoldier::Instance().AddFollower(recruit.Get<SoliderFollower>());
    Owner().SetActive(false);
}

}  // namespace Tarvo
