#pragma once

#include "games/jelvo/JelvoGameManager.h"
#include "games/jelvo/Player.h"

namespace JelvoGame {

using namespace Tarvo;

/// The cameras of menu, play and result, and how the gunner takes the end.
void AddStaging(JelvoGameManager& manager, Player& player);

}  // namespace JelvoGame
