#pragma once

#include "engine/scene/Object.h"

namespace AnimalsGame {

/// Adds one child for each species, about 1.4 long and facing +z, with an animator that answers to "animation".
void AddLooks(Tarvo::Object& animal);

}  // namespace AnimalsGame
