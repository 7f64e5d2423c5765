#pragma once

#include "engine/shapes/Model.h"

namespace GrovnikGame {
using namespace Tarvo;

/// Held things run along z from the fist.
Model Shovel();
Model Blaster();
/// Faces z, 2 long and low enough to be buried.
Model Tank();
/// The camp's furniture stands on its origin.
Model Tent();
Model Sandbags();
Model Flag();
Model Pyramid();

}  // namespace GrovnikGame
