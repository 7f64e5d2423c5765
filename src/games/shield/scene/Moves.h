#pragma once

#include "engine/animation/StateMachine.h"

namespace ShieldGame {

/// With the shield held out in the right hand. Bools: walk, aiming. Triggers: throw, Catch, Hurt, Die, Cheer.
Tarvo::StateMachinePtr KnightMoves();
/// With the bow in the left hand. Triggers: Idle, Aim, Shoot, Die.
Tarvo::StateMachinePtr ArcherMoves();

}  // namespace ShieldGame
