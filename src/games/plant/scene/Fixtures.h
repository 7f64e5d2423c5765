#pragma once

#include "engine/scene/Object.h"

namespace PlantGame {
using namespace Tarvo;

/// A puddle under a pouring can, one lane wide.
void AddWater(Object& parent, Vec3 at);
/// Jaws that snap shut on one plant.
void AddTrap(Object& parent, Vec3 at);

}  // namespace PlantGame
