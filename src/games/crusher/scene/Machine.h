#pragma once

#include "games/crusher/Crusher.h"

namespace CrusherGame {

/// The tracked carrier with its driver, the arm and the arm's target. The fuel bar is left to the caller.
Crusher& AddMachine(Vec3 position);

}  // namespace CrusherGame
