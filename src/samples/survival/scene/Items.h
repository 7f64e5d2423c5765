#pragma once

#include "engine/scene/Object.h"

namespace SurvivalSample {
using namespace Tarvo;

/// Item bodies bump the ground and each other, never the player.
inline constexpr int kItemLayer = 8;
inline constexpr int kPlayerLayer = 9;

void AddAxe(Vec3 at);
void AddGem(Vec3 at);
void AddKey(Vec3 at);
void AddFirstAid(Vec3 at);
void AddFood(Vec3 at);
void AddCrate(Vec3 at, float yaw);

}  // namespace SurvivalSample
