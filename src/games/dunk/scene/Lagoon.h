#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace DunkGame {

/// The water, which is the "Deadzone", the islands behind it, and the unseen panes that keep the flight in its plane.
void AddLagoon();

std::vector<Tarvo::Gradient> LagoonSkies();

}  // namespace DunkGame
