#pragma once

#include "engine/shapes/Model.h"

namespace ShieldGame {

using namespace Tarvo;

// ---- Arms

/// Lies flat, and is painted on both sides.
Model RoundShield();
/// Held at its origin, shooting along z.
Model Bow();
/// Centred, pointing along z.
Model FeatheredArrow();
Model Quiver();
/// For the top of a helmet.
Model Plume();
Model PowderKeg();

// ---- One tile each, with the floor at y = 0

/// White, to be tinted.
Model Flagstone();
Model Hedge();
Model SpikeTrap();
/// Runs along a tile's +z edge.
Model Battlement();

// ---- Scenery

/// Stands on its origin, facing -z, with walls to either side.
Model Gatehouse();
/// The lawn and trees behind the gatehouse.
Model Bailey();
Model Tent();
/// Float at y = 0.
Model LilyPads();
Model Reeds();
Model Ripples();

}  // namespace ShieldGame
