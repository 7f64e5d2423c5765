#pragma once

#include "games/roulette/RouletteCannon.h"

namespace RouletteGame {

using namespace Tarvo;

/// The cannon with its paint, its dots and its aim point. The reticle goes under `widgets`.
RouletteCannon& AddCannon(Object& widgets);

}  // namespace RouletteGame
