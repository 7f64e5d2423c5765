#pragma once

#include "engine/shapes/Model.h"

/// The funfair's models. They stand on their origin.
namespace RouletteGame {

using namespace Tarvo;

Model Tent(Color stripe);
Model Balloons();
/// Two poles along z with pennants between them.
Model Bunting(float length);
/// Centred on its hub, facing -z.
Model BigWheel();
Model BigWheelStand();
inline constexpr float kBigWheelHub = 9;

/// The painted ring that the contestants stand on.
Model Dial();
/// Lies on its side with its neck along z.
Model Bottle();
Model CannonMount();
/// About its pivot, with the mouth at kBarrelLength along z.
Model CannonBarrel();
inline constexpr float kBarrelLength = 0.95f;

// Inflatables: white and grey, to be tinted, and convex, to be their own colliders.
Model CanBunker();
Model ConeBunker();
Model DomeBunker();
/// Centred, with radius 1.
Model BeachBall();

}  // namespace RouletteGame
