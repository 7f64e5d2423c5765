#pragma once

namespace RouletteGame {

/// What every level has: the light, the ground, the lane's walls, the finish, the podium and the fair around them.
void AddFairground();

}  // namespace RouletteGame
