#pragma once

#include "engine/core/Random.h"
#include "framework/Singleton.h"

namespace SliceGame {
using namespace Tarvo;

/// The juice in the jar: frictionless beads that push each other apart, and so slosh and find their level. The
/// object stands on the middle of the jar's floor, and all measures are in its space.
class WaterSpawner final : public Singleton<WaterSpawner> {
public:
    struct Bead {
        Vec2 position, previous;  ///< Now and one step ago.
    };

    static constexpr float kSpacing = 0.2f;
    static constexpr int kBeadsPerDrop = 9;

    /// While on, the spawner works by itself: a small fountain of one drop's worth of juice.
    bool dynamic = true;
    float halfWidth = 1;  ///< At the floor.
    float flare = 0;      ///< What the half width gains per unit of height.
    int capacity = 28;    ///< Drops. More than these only stir what is there.

    /// They spray up from the floor over the next steps.
    void Spawn(int drops) { owed_ += drops * kBeadsPerDrop; }
    const std::vector<Bead>& Beads() const { return beads_; }
    float HalfWidthAt(float height) const { return halfWidth + flare * height; }

    void OnPhysicsStep() override;

private:
    void Spray(int mostBeads);
    void Fall();
    void FindNeighbours();
    void PushApart();
    void Thicken();

    std::vector<Bead> beads_;
    std::vector<std::pair<int, int>> neighbours_;
    int owed_ = 0;
    Generator chance_;
};

}  // namespace SliceGame
