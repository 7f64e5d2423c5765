#pragma once

#include "gameplay/terrain/DestructibleTerrain.h"

namespace GrovnikGame {
using namespace Tarvo;

/// Where things are buried, from the origin. The pit is larger, so that a squad on the edge has room to turn.
inline constexpr Vec2 kFieldSize{14, 20};
/// Out of reach of anything that is buried.
inline constexpr Vec3 kStart{kFieldSize.x / 2, 0, -4.6f};
/// Just over the helmets. The floor is at 0.
inline constexpr float kSandDepth = 1.65f;

/// A temple floor under a pit full of sand, in an oasis. Returns the sand.
DestructibleTerrain& AddDigSite();

}  // namespace GrovnikGame
