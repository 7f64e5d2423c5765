#pragma once

#include "games/grovnik/DigSoldier.h"

/// The player's side and the enemy's, with their tuning.
namespace GrovnikGame {
using namespace Tarvo;

/// A straight rush picks up a follower or two, and loses. It takes half of the followers to win, or the tank and two.
inline constexpr int kFollowers = 12, kEnemies = 6;

DigSoldier& AddSoldier(DestructibleTerrain& sand);
Object& AddSpawnerTemplate();
Object& AddSquad();
void AddTankPickup();

}  // namespace GrovnikGame
