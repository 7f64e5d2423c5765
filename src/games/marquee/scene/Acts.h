#pragma once

#include <vector>

#include "engine/animation/StateMachine.h"

namespace MarqueeGame {

/// Three cycles of one second, each followed by its decoy. In each, something goes round like the hand of a clock, so
/// that the order of the poses can be read off them.
const std::vector<Tarvo::StateMachinePtr>& Acts();

}  // namespace MarqueeGame
