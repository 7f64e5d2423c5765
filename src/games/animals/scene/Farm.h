#pragma once

namespace AnimalsGame {

/// A fenced lane along z between meadows, which ends at a barn.
void AddFarm(float laneEnd);

}  // namespace AnimalsGame
