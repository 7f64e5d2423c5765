#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/fracture/Shard.h"

namespace Tarvo {

/// Holds the Shards below its object in place for as long as a chain of neighbours joins them to the ground, which is
/// level with the object's origin. It surveys them once, when it starts.
class Connectivity final : public Component {
public:
    /// The widest joint that still holds, between two shards' bounds or above the ground.
    float gap = 0.1f;
    /// The most sideways speed that a falling shard is given, so that walls crumble instead of dropping in one piece.
    float scatter = 1.5f;
    /// How long a collapse takes to climb from the lowest shard to the highest.
    float collapseSeconds = 0.6f;

    /// The share of the shards that is still held, from 1 down to 0.
    float Integrity() const;
    /// Breaks a held shard loose at this velocity. Whatever stood only through it has let go when this returns.
    void Knock(Shard& shard, Vec3 velocity);
    /// Brings down all that still stands.
    void Collapse() { StartRoutine(CollapseUpward()); }

    void OnStart() override;

private:
    struct Node {
        Ref<Shard> shard;
        std::vector<int> neighbours;
        bool grounded = false;

        bool IsHeld() const { return shard && !shard->IsDynamic(); }
    };

    void Release(Shard& shard, Vec3 velocity);
    void Drop(Shard& shard);
    void DropUnsupported();
    Routine CollapseUpward();

    std::vector<Node> nodes_;  ///< Lowest first.
    Generator chance_;
};

}  // namespace Tarvo
