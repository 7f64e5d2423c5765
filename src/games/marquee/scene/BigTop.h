#pragma once

#include "engine/shapes/Model.h"

namespace MarqueeGame {
using namespace Tarvo;

inline constexpr float kRimRadius = 5;
inline constexpr Vec3 kTurntableTop{0, 1, kRimRadius};
inline constexpr float kStandHeight = 0.36f;

/// The tent, its floor and its bunting.
void AddBigTop();

/// With its top at the origin. It looks the same after every 15 degrees, so that it seems still at full speed.
Model Turntable();
/// A circus drum that stands on its origin.
Model Drum(Color color, float height);
/// Held in a hand's socket.
Model Wand();

}  // namespace MarqueeGame
