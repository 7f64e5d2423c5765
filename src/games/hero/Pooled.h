#pragma once

#include "framework/GoPool.h"

namespace HeroGame {

using namespace Tarvo;

/// The templates' places in the GoPool.
enum PoolIndex { kEnemyPopup = 0, kHeroPopup = 1, kDeathEffect = 2, kCoinDrop = 4, kGemDrop = 5 };

/// A pooled number that swells and dwindles at a point of the world.
Object& ShowPopup(PoolIndex index, Vec3 position, std::string_view text);

}  // namespace HeroGame
