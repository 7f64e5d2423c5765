#pragma once

#include "engine/animation/StateMachine.h"

namespace PullupsGame {

using namespace Tarvo;

/// Where the right hand holds the bar, from between the feet of a hanging figure. The bar just clears its face.
inline constexpr Vec3 kGrip{0.43f, 1.7f, 0.33f};

/// What one "pullups" trigger does.
enum class Pull { Quarter, Whole };

/// An athlete's clips. The fall is timed to end with the jump back up, after `secondsOnTheGround`.
StateMachinePtr AthleteMachine(Pull pull, float secondsOnTheGround);
/// Shows off one's muscles, for ever.
StateMachinePtr FlexingMachine();

}  // namespace PullupsGame
