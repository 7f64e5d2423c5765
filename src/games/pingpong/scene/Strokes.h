#pragma once

#include "engine/animation/StateMachine.h"

namespace PingpongGame {

using namespace Tarvo;

// The clips' moments, in seconds. The scene gives the same numbers to the rules.
inline constexpr float kTossAt = 0.55f;
inline constexpr float kTossToSwing = 0.7f;
inline constexpr float kContactAt = 0.3f;

/// Where the blade meets the ball, in the figure's space.
inline constexpr Vec3 kContactPoint{0.44f, 1.17f, 0.48f};

/// A state for each of the player's triggers, and the bool "step" for footwork. Besides the bones the clips move two
/// markers that rest at kContactPoint, "Blade" and "Palm", for the arms to reach for.
StateMachinePtr PlayerMachine();

}  // namespace PingpongGame
