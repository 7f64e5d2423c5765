#pragma once

#include "games/giant/Car.h"

namespace GiantGame {
using namespace Tarvo;

/// The height of a car's origin, which is its middle, above the road.
inline constexpr float kRideHeight = 0.5f;

Car& AddPlayerCar(Object& parent);
Object& AddParkedCarTemplate();

}  // namespace GiantGame
