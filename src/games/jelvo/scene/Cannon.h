#pragma once

#include "framework/GoPool.h"
#include "games/jelvo/JelvoGameManager.h"
#include "games/jelvo/Player.h"

namespace JelvoGame {

using namespace Tarvo;

/// A figure on a trolley who holds the gun upright, and the template of its bullets.
Player& AddCannon(JelvoGameManager& manager, GoPool& pool);

}  // namespace JelvoGame
