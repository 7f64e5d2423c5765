#pragma once

#include "engine/scene/Object.h"

namespace PlantGame {

/// The lawn, the path between its flower beds, and the round terrace on which the battle is fought.
void AddGarden();
Tarvo::Object& AddArrowTemplate();

}  // namespace PlantGame
