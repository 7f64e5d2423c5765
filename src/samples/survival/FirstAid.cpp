/*
 * Heals the player, then leaves the inventory before its object is destroyed, so that no slot goes
 * on listing it.
 */
#include "samples/survival/FirstAid.h"

#include "samples/survival/GameManager.h"
#include "samples/survival/PlayerController.h"

namespace SurvivalSample {

void FirstAid::OnUse() {
    PlayerController& player = *GameManager::Instance()->Player;
    player.Rehab(HealthPoints);
    player.Inventory->RemoveItem(*this);
    Owner().Destroy();
}

}  // namespace SurvivalSample
