#pragma once

#include "engine/scene/Object.h"

/// Everything that sits on a track has its origin on the track's axis and stands out from it along y. Carts are built
/// facing -z: see kTrainSpeed.
namespace CoasterGame {
using namespace Tarvo;

/// How far from the axis the middle of a cart, and of all that it can meet, is.
inline constexpr float kRideHeight = 1.3f;

/// A positive roll tips a cart toward its own left, and a drag to the right must tip it to the player's right. So the
/// train runs backward along its tracks, with the player looking the same way.
inline constexpr float kTrainSpeed = -12;

/// Inactive.
Object& AddTrainCart(bool isHead);
Object& AddLooseCartTemplate();
/// Three blocks of spikes, a third of a turn apart.
Object& AddRackTemplate();

}  // namespace CoasterGame
