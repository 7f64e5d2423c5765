#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Knocks loose the Shards that its object runs into, and bats loose ones away. Held shards are kinematic, so it needs
/// a dynamic Body to meet them: freeze that body if the object is moved by hand.
class Breaker final : public Component {
public:
    float carry = 0.5f;  ///< The share of its own velocity that a shard takes.
    float fastestCarry = 5;
    /// The speed added away from the breaker's origin, per world axis. Make it high across a wall, or pieces stay
    /// wedged.
    Vec3 burst{3};

    void OnStart() override { lastPosition_ = Owner().Position(); }
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Vec3 lastPosition_, velocity_;
};

}  // namespace Tarvo
