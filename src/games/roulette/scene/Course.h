#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// What stands on the lane. It is all round and slippery, since the computer's runners never steer.
namespace RouletteGame {

using namespace Tarvo;

/// An inactive object for each layout of assets/roulette.
std::vector<Ref<Object>> AddLayouts();
/// Inactive too.
std::vector<Ref<Object>> AddObstacles();

}  // namespace RouletteGame
