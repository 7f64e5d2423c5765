#pragma once

#include "engine/shapes/Model.h"

namespace TurningSample {

using namespace Tarvo;

/// What turns with the piece: the shaft, the chuck and the tail centre.
Model Spindle();

/// The bench, the lathe with its axis along x through the origin, and the current pattern on the wall.
void AddRoom();

}  // namespace TurningSample
