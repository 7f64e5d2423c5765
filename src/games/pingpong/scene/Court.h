#pragma once

#include <functional>

#include "engine/math/Math.h"

namespace PingpongGame {

using namespace Tarvo;

inline constexpr float kBallRadius = 0.17f;
/// The ball's centre comes down to y = 0, so the table lies that much lower.
inline constexpr float kTableY = -kBallRadius;
inline constexpr float kFloorY = -1.45f;
inline constexpr Vec2 kTableSize{4.6f, 8.2f};
/// The |z| and the y at which the ball is struck.
inline constexpr float kBaseline = 5, kHitHeight = 1.12f;

/// The table on its court in a park, and a stand of fans who jump up whenever `points` rises.
void AddCourt(const std::function<float()>& points);

}  // namespace PingpongGame
