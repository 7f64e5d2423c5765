#pragma once

#include "framework/GoPool.h"
#include "games/jelvo/JelvoGameManager.h"

namespace JelvoGame {

using namespace Tarvo;

/// The templates of the coin and of the freeze pickup.
void AddPickups(JelvoGameManager& manager, GoPool& pool);

}  // namespace JelvoGame
