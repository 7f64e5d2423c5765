#pragma once

#include "engine/shapes/Model.h"

namespace GrovnikGame {

/// Held things run along z from the fist.
Tarvo::Model Shovel();
Tarvo::Model Blaster();
/// Faces z, 2 long and low enough to be buried.
Tarvo::Model Tank();
/// The camp's furniture stands on its origin.
Tarvo::Model Tent();
Tarvo::Model Sandbags();
Tarvo::Model Flag();
Tarvo::Model Pyramid();

}  // namespace GrovnikGame
