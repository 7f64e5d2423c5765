#pragma once

#include "games/jelvo/JelvoGameManager.h"

namespace JelvoGame {

using namespace Tarvo;

/// The land round the arena, and the skies, hazes and extra scenery that the manager draws from.
void AddCandyland(JelvoGameManager& manager);

}  // namespace JelvoGame
