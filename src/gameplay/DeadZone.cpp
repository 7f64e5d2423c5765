/*
 * Reacts to players and enemies that enter the trigger: a Mortal on the object hears of it first,
 * then a player's fall also fails the attempt.
 */
#include "gameplay/DeadZone.h"

#include "engine/physics/Collider.h"
#include "framework/GameManager.h"

namespace Tarvo {

void DeadZone::OnTriggerBegin(Collider& other) {
    const Object& object = other.Owner();
    const bool isPlayer = object.tag == "Player";
    if (!isPlayer && object.tag != "Enemy") return;
    if (auto* mortal = object.As<Mortal>()) mortal->OnDie();
    if (isPlayer) GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace Tarvo
