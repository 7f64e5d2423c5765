#pragma once

#include "games/grovnik/DigSoldier.h"

/// The player's side and the enemy's, with their tuning.
namespace GrovnikGame {

/// A straight rush picks up a follower or two, and loses. It takes half of the followers to win, or the tank and two.
inline constexpr int kFollowers = 12, kEnemies = 6;

Tarvo::DigSoldier& AddSoldier(Tarvo::DestructibleTerrain& sand);
Tarvo::Object& AddSpawnerTemplate();
Tarvo::Object& AddSquad();
void AddTankPickup();

}  // namespace GrovnikGame
