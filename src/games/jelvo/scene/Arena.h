#pragma once

#include "games/jelvo/JelvoGameManager.h"

namespace JelvoGame {

using namespace Tarvo;

/// The floor, whose top is at height 0, the walls with the spawn points in their pipes, and the bullets' ceiling.
void AddArena(JelvoGameManager& manager);

}  // namespace JelvoGame
