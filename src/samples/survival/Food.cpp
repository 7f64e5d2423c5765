/*
 * Feeds the player, then leaves the inventory first and is destroyed second, since the removal's
 * listeners still use the item.
 */
#include "samples/survival/Food.h"

#include "samples/survival/GameManager.h"
#include "samples/survival/PlayerController.h"

namespace SurvivalSample {

void Food::OnUse() {
    PlayerController& player = *GameManager::Instance()->Player;
    player.Eat(FoodPoints);
    player.Inventory->RemoveItem(*this);
    Owner().Destroy();
}

}  // namespace SurvivalSample
