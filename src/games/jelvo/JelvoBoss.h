#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Roams the top of the arena and drops blobs until its `damage` has reached its `hp`.
class JelvoBoss final : public Component {
public:
    float moveRangeX = 0;
    Vec2 moveRangeY;         ///< The lower and the upper roaming height.
    Vec2 dura1, dura2;       ///< Their x are the shortest and the longest time that a move takes.
    float collideForce = 3;  ///< The sideways speed of a drop.
    float hp = 100;          ///< While it is 0 the boss cannot be hurt.
    float damage = 0;

    /// Starts it roaming, unhurt.
    void GameBegin();
    void OnHurt(float amount);

private:
    Routine RandomMoveCO() const;
    Routine DropJelvo() const;
    /// Each sets the boss moving, and returns the wait for its arrival.
    Wait MoveSideways() const;
    Wait MoveToHeight(float y) const;
    float RandomX() const;

    float lastHurtTime_ = 0;
};

}  // namespace Tarvo
