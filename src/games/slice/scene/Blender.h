#pragma once

#include "games/slice/FruitBlender.h"

namespace SliceGame {

/// The machine, its juice, and the walls and chutes that lead every piece to it.
FruitBlender& AddBlender(Color juice);

}  // namespace SliceGame
