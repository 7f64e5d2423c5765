#pragma once

#include "games/digger/DiggerGameManager.h"

namespace DiggerGame {

using namespace Tarvo;

/// The height of the grass. The rules' surface, y = 0, is where the drill's axis is when it stands on it.
inline constexpr float kGrassLevel = -1.45f;
/// The z of the cut face. The train runs at z = 0, so its near side shows even outside the tunnel.
inline constexpr float kFaceZ = -0.6f;

/// The colour of the layer at a height in the world.
Color SoilColor(float y);

/// The terrain's template and holder, the wall that shows in the tunnel, and the country behind.
void AddGround(DiggerGameManager& manager);
/// Whole ground, to stand in for the terrain once that is hidden.
Object& AddUndugGround();

}  // namespace DiggerGame
