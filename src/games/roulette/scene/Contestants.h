#pragma once

#include "games/roulette/RouletteGameManager.h"

namespace RouletteGame {

/// The human's rig, the computer's looks, and their places at the start and on the podium.
void AddContestants(RouletteGameManager& manager);

}  // namespace RouletteGame
