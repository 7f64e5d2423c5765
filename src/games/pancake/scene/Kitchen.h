#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace PancakeGame {

/// A kitchen without a ceiling, which a good stack grows out of, and the cake stand whose top is the origin.
void AddKitchen();

std::vector<Tarvo::Gradient> KitchenSkies();

}  // namespace PancakeGame
