#pragma once

#include "engine/math/Math.h"

/// The measures that the pieces of the scene share. The bottle lies at the origin, and the lane runs along z.
namespace RouletteGame {

using namespace Tarvo;

inline constexpr float kLaneHalfWidth = 4;
inline constexpr float kLaneStart = -10, kLaneEnd = 30;
inline constexpr float kObstacleZ = 18;
inline constexpr float kFinishZ = 25;
inline constexpr Vec3 kStand{0, 0, -3.5f};
inline constexpr Vec3 kPodium{0, 0, 39};

/// The upright capsules that contestants run in. They bump into things, but paint goes through to the limbs.
inline constexpr int kRunnerLayer = 8;
/// An inflatable has its true shape for paint and ragdolls, and a smooth fender for runners, who would stall on a
/// facet.
inline constexpr int kInflatableLayer = 6, kFenderLayer = 7;
inline constexpr int kPaintLayer = 9;
/// Each rig's limbs have a layer of their own from here on, so that nobody kicks a ragdoll about.
inline constexpr int kFirstLimbLayer = 10;

}  // namespace RouletteGame
