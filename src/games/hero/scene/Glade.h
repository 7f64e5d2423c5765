#pragma once

#include "engine/math/Vector.h"

namespace HeroGame {

/// Of the ring of standing stones, which holds the hero in and lets the monsters through.
inline constexpr float kGladeRadius = 16;

/// A clearing in an autumn wood: its light, ground, scenery, colliders and navigation mesh.
void AddGlade();

}  // namespace HeroGame
