#pragma once

#include "games/plant/PlantEnemy.h"
#include "games/plant/PlantPlayer.h"

namespace PlantGame {
using namespace Tarvo;

/// The player's own layer, which lets it run through the finish that takes its followers.
inline constexpr int kPlayerLayer = 8;

Object& AddBulletTemplate();
PlantPlayer& AddPlayer(Object& bullet);
void AddLoosePlant(Object& parent, Vec3 at, Object& bullet);
PlantEnemy& AddWeed(Object& parent, Vec3 at, int hitPoints);

}  // namespace PlantGame
