#pragma once

#include "engine/scene/Object.h"
#include "games/snake/scene/Layouts.h"

namespace SnakeGame {

inline constexpr int kGroundLayer = 8;

/// How far a tile's collider juts out where the block ends. This apron makes the snake swing wide round an edge instead
/// of through it, and keeps it this far from any wall that it passes. It must be less than the snake's height, and more
/// than its step in the longest frame, or that step could take it through the wall.
inline constexpr float kApron = 0.42f;

/// Adds the layout's tiles, apples and traps under `block`.
void BuildBlock(Object& block, const Layout& layout);

}  // namespace SnakeGame
