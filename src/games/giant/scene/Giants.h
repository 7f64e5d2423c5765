#pragma once

#include <vector>

#include "games/giant/Giant.h"
#include "games/giant/Giant2.h"

namespace GiantGame {

using namespace Tarvo;

/// Both stand some 18 tall on the figure's skeleton, so its clips move them. They face -z, with their toes at `z`.
Giant& AddRobot(Object& parent, float z, const std::vector<Color>& colors, Object& target);
Giant2& AddVoxelApe(Object& parent, float z, Color fur, Color skin);

}  // namespace GiantGame
