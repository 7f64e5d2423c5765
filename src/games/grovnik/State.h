#pragma once

namespace Tarvo {

/// What the soldier, a follower or an enemy is doing. The dead are idle, and so is the soldier after the battle.
enum class State { idle, walk, battle };

}  // namespace Tarvo
