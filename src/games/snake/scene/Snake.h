#pragma once

#include "games/snake/Crawler.h"

namespace SnakeGame {

/// Gives a crawler what it needs to run: a body to be moved by, a head, a segment template, a tail and a camera. Set
/// its `cameraHeight` first. Its middle belongs half a unit above the ground.
void Outfit(Crawler& crawler);

}  // namespace SnakeGame
